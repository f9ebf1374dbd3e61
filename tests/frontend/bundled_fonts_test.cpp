#include "frontend/fonts.h"
#include "test_application.h"

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

const std::filesystem::path resources{VITANOR_RESOURCE_DIR};

// Every character of the shipped XML files: what a scene, a data file or an article can show.
std::set<char32_t> shippedCharacters() {
    std::set<char32_t> characters;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        QFile file(QString::fromStdString(entry.path().string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
        for (const char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
            if (c >= 0x20) {
                characters.insert(c);
            }
        }
    }
    return characters;
}

// An installed Noto Sans must not be drawn in place of the shipped faces, which carry a family
// name of their own.
TEST(BundledFonts, AreTheFacesTheAppDrawsIn) {
    frontend::test::application({.bundledFonts = false, .ownFontConfiguration = true});
    ASSERT_TRUE(frontend::loadBundledFonts(resources / "fonts"));
    for (const bool bold : {false, true}) {
        QFont font = QGuiApplication::font();
        font.setBold(bold);
        EXPECT_EQ(QFontInfo(font).family(), frontend::fontFamily) << "bold " << bold;
    }
}

// A Russian number format writes "не число" for not-a-number: characters the faces lack, which
// the system's fonts must still draw under the app's own font configuration.
TEST(BundledFonts, LeaveCharactersTheyLackToTheSystemsFonts) {
    frontend::test::application({.bundledFonts = false, .ownFontConfiguration = true});
    ASSERT_TRUE(frontend::loadBundledFonts(resources / "fonts"));
    QTextLayout layout(QStringLiteral("не число"), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool fellBack = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        fellBack = fellBack || run.rawFont().familyName() != frontend::fontFamily;
        for (const quint32 glyph : run.glyphIndexes()) {
            EXPECT_NE(glyph, 0u) << "drawn as a missing glyph in "
                                 << run.rawFont().familyName().toStdString();
        }
    }
    EXPECT_TRUE(fellBack);
}

TEST(BundledFonts, HoldEveryCharacterTheShippedTextsUse) {
    frontend::test::application({.bundledFonts = false, .ownFontConfiguration = true});
    const std::set<char32_t> characters = shippedCharacters();
    ASSERT_GT(characters.size(), 100u);
    for (const char* file : {"VitanorSans-Regular.ttf", "VitanorSans-Bold.ttf"}) {
        const QRawFont font(QString::fromStdString((resources / "fonts" / file).string()), 16);
        ASSERT_TRUE(font.isValid()) << file;
        EXPECT_EQ(font.familyName(), frontend::fontFamily) << file;
        for (const char32_t c : characters) {
            EXPECT_TRUE(font.supportsCharacter(c))
                << file << " lacks U+" << std::hex << static_cast<unsigned>(c)
                << ": run tools/fonts/subset_fonts.py again";
        }
    }
}

} // namespace
