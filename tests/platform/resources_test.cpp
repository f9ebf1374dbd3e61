/*
 * Looks up texts and pictures by path without extension in a small folder tree written anew for
 * each test. Resources is opened on the "root" subfolder only, and both lookups answer a refused
 * or missing path with an empty optional.
 */
#include "platform/resources.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using platform::Resources;

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        // Lies beside root, so "../secret" names a real file and an empty answer means refusal,
        // not absence.
        m_folder.write("secret.xml", "outside");
        m_folder.write("root/XMLFiles/Calculators/DailyCalorieNeeds.xml", "<ActivityCollection/>");
        m_folder.write("root/notes/readme.txt", "plain");
        m_folder.write("root/both.xml", "xml");
        m_folder.write("root/both.txt", "txt");
        m_folder.write("root/empty.xml", "");
        // A folder with a text's extension: a lookup that checked only for existence would take it
        // for a file.
        std::filesystem::create_directories(m_folder.path() / "root/folder.xml");
        m_folder.write("root/pictures/logo.svg", "<svg/>");
        m_folder.write("root/pictures/icon.png", "png");
        m_folder.write("root/pictures/both.svg", "<svg/>");
        m_folder.write("root/pictures/both.png", "png");
        m_folder.write("root/pictures/themes/day.png", "png");
    }

    // Must stay above m_resources, which is initialised from its path. The constructor body runs
    // after both, so Resources is constructed before its root exists.
    TemporaryFolder m_folder;
    Resources m_resources{m_folder.path() / "root"};
};

TEST_F(ResourcesTest, FindsTextsByPathWithoutExtension) {
    const struct {
        const char* path;
        // "empty" gives an empty string, a found text without content, which differs from nullopt.
        std::optional<std::string> expected;
    } cases[] = {
        {"XMLFiles/Calculators/DailyCalorieNeeds", "<ActivityCollection/>"},
        {"notes/readme", "plain"},
        {"both", "xml"},
        {"empty", ""},
        {"both.xml", std::nullopt}, // Would be both.xml.xml.
        {"missing", std::nullopt},
        {"folder", std::nullopt},
        {"XMLFiles/Calculators/FNVCategories/", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(m_resources.text(c.path), c.expected);
    }
}

TEST_F(ResourcesTest, NeverLooksOutsideTheRoot) {
    // Joining root with an absolute path yields the absolute path alone, so the join would not
    // confine it.
    const std::string absoluteInside = (m_resources.root() / "notes/readme").string();
    for (const std::string& path :
         {std::string(""), std::string("../secret"), std::string("notes/../both"),
          std::string("notes//readme"), std::string("./both"), std::string("notes/./readme"),
          std::string("notes\\readme"), std::string("both/"), std::string("both\0.txt", 9),
          absoluteInside}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(m_resources.text(path).has_value());
        EXPECT_FALSE(m_resources.picture(path).has_value());
    }
    // Stays inside the root but leaves its pictures folder.
    EXPECT_FALSE(m_resources.picture("../notes/readme").has_value());
}

TEST_F(ResourcesTest, FindsPicturesByName) {
    const std::filesystem::path pictures = m_resources.root() / "pictures";
    EXPECT_EQ(m_resources.picture("logo"), pictures / "logo.svg");
    EXPECT_EQ(m_resources.picture("icon"), pictures / "icon.png");
    // With both extensions present, the svg wins.
    EXPECT_EQ(m_resources.picture("both"), pictures / "both.svg");
    EXPECT_EQ(m_resources.picture("themes/day"), pictures / "themes/day.png");
    EXPECT_EQ(m_resources.picture("logo.svg"), std::nullopt);
    EXPECT_EQ(m_resources.picture("missing"), std::nullopt);
}

} // namespace
