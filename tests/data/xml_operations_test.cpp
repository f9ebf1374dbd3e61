/*
 * Checks how XML documents become collections of foods, activities, actions, categories and meals,
 * and which documents are refused. The tests write documents below a temporary resource root, load
 * them by name without the extension through XMLOperations::Deserialize, and look at the result's
 * value or its error. The table-driven tests overwrite the one file "f" before each load, so they
 * hold only if a load reads the disk again. Food documents get their outer elements from
 * products(), and summary() flattens a loaded collection into one line of text to compare.
 */
#include "data/resource_paths.h"
#include "data/xml_operations.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using data::XMLOperations;

// A resource root in a fresh temporary folder; files are written as name + ".xml".
class XmlOperationsTest : public ::testing::Test {
protected:
    // The process id and the test name in the folder name keep tests that run at the same time in
    // separate processes from sharing files.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = fs::temp_directory_path() /
                 ("vitanor-data-" + std::to_string(getpid()) + "-" + test->name());
        // Clears what an interrupted run with the same process id may have left; a folder that
        // does not exist is no error here.
        fs::remove_all(m_base);
        // The root lies one level below m_base, so that a test can put a file beside the root and
        // show that it cannot be reached.
        fs::create_directories(m_base / "root");
    }
    void TearDown() override { fs::remove_all(m_base); }

    // The name may hold folders, which are created as needed. An existing file is replaced, which
    // is how the loops below reuse "f".
    void write(const std::string& name, const std::string& text) {
        const fs::path file = root() / (name + ".xml");
        fs::create_directories(file.parent_path());
        // Binary mode keeps line ends such as "\r\n" byte for byte. The unnamed stream is
        // destroyed at the end of the statement, so the text is on disk before the next load.
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path root() const { return m_base / "root"; }
    fs::path base() const { return m_base; }
    // Made anew for each call, so two loads share nothing but the folder on disk.
    platform::Resources resources() const { return platform::Resources(root()); }

private:
    fs::path m_base;
};

// The items go in as they are, neither escaped nor checked, so a test can pass broken markup as
// well. An empty string gives a container that is present but has no items.
std::string products(const std::string& items) {
    return "<ProductionCollection><Products>" + items + "</Products></ProductionCollection>";
}

// Several fields are named otherwise in the XML: Kalsium fills Calcium, Demir fills Ferrum,
// Karotin fills Carotene. All sixteen numbers differ, so two fields read from each other's
// elements cannot go unnoticed.
TEST_F(XmlOperationsTest, ReadsEveryFoodFieldByItsOwnXmlName) {
    write("f", products(R"(<Product Name="Qoz">
        <Calorie>654</Calorie><Protein>15.23</Protein><Fat>65.21</Fat><Hydrocarbon>13.71</Hydrocarbon>
        <Natrium>2</Natrium><Kalium>441</Kalium><Kalsium>98</Kalsium><Maqnezium>158</Maqnezium>
        <Fosfor>346</Fosfor><Demir>2.91</Demir><Karotin>12</Karotin><VitaminA>1</VitaminA>
        <VitaminB1>0.341</VitaminB1><VitaminB2>0.15</VitaminB2><VitaminPP>1.125</VitaminPP>
        <VitaminC>1.3</VitaminC></Product><Product/>)"));
    auto result = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
    ASSERT_TRUE(result.ok()) << result.error().describe();
    const auto& list = result.value().Products;
    // Fatal when it fails, as both elements are dereferenced below.
    ASSERT_EQ(list.size(), 2u);
    const data::ProductInfo& p = *list[0];
    EXPECT_EQ(p.Name, "Qoz");
    // Both arrays must keep the same order; Calorie stands last here though it comes first in the
    // document. The fractions are written as float literals because the comparison is exact: 15.23
    // as a double is not equal to 15.23f.
    const float expected[] = {15.23f, 65.21f, 13.71f, 2,      441,   98,     158,  346,
                              2.91f,  12,     1,      0.341f, 0.15f, 1.125f, 1.3f, 654};
    const float actual[] = {p.Protein,   p.Fat,       p.Hydrocarbon, p.Natrium,
                            p.Kalium,    p.Calcium,   p.Magnesium,   p.Phosphorus,
                            p.Ferrum,    p.Carotene,  p.VitaminA,    p.VitaminB1,
                            p.VitaminB2, p.VitaminPP, p.VitaminC,    p.Calorie};
    // The index in the message leads back to the arrays: 0 is Protein, 15 is Calorie.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "field " << i;
    }
    // The bare <Product/> has neither attribute nor children, so it shows the defaults: the name
    // "Product" and zero for numbers.
    const data::ProductInfo& empty = *list[1];
    EXPECT_EQ(empty.Name, "Product");
    EXPECT_EQ(empty.Protein, 0);
    EXPECT_EQ(empty.Calorie, 0);
}

// Documents that load, each with the protein, fat and name of every food it yields.
struct LoadCase {
    const char* what;
    std::string document;
    std::string expected; // "name:protein:fat" per food, separated by ";"
};

// Only name, protein and fat are written, in file order, so other fields can go wrong without
// changing the text. An empty collection gives an empty string.
std::string summary(const data::ProductCollection& collection) {
    std::string text;
    for (const auto& p : collection.Products) {
        // Puts the separator between foods only. Testing the text is enough, as even a food with
        // an empty name adds its two colons.
        if (!text.empty()) {
            text += ";";
        }
        // The %g format keeps six significant digits and drops trailing zeros, which hides the
        // rounding of single precision: -0.2f gives "-0.2", 15 gives "15" and infinity gives
        // "inf".
        auto number = [](float v) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
            return std::string(buffer);
        };
        text += p->Name + ":" + number(p->Protein) + ":" + number(p->Fat);
    }
    return text;
}

// A count of zero or less gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST_F(XmlOperationsTest, MatchingRules) {
    // The expected text follows from the rules in each label. For instance "+1.5E1" is 15 and ".5"
    // is 0.5, so that food reads "Product:15:0.5"; "&#49;" is the digit 1, so a number may be
    // written as a character reference. The last case opens 100,000 elements inside one another,
    // which a reader that calls itself for each level could not be sure to survive on its stack.
    const LoadCase cases[] = {
        {"no Name attribute gives the default name",
         products("<Product><Protein>1</Protein></Product>"), "Product:1:0"},
        {"white space around a number",
         products("<Product><Protein> \t\n2.5 \r\n</Protein></Product>"), "Product:2.5:0"},
        {"XML Schema forms: sign, exponent, leading point",
         products("<Product><Protein>+1.5E1</Protein><Fat>.5</Fat></Product>"
                  "<Product><Protein>-2e-1</Protein><Fat>INF</Fat></Product>"),
         "Product:15:0.5;Product:-0.2:inf"},
        {"children in another order",
         products("<Product Name='a'><Fat>2</Fat><Protein>1</Protein></Product>"), "a:1:2"},
        {"unknown child, unknown attribute, unknown element among items",
         products("<Product Name='a' Colour='red'><Sugar>9</Sugar><Protein>1</Protein></Product>"
                  "<Note>x</Note><Product Name='b'/>"),
         "a:1:0;b:0:0"},
        {"names match with case",
         products("<product Name='x'/><Product Name='a'><protein>5</protein></Product>"), "a:0:0"},
        {"an element in a declared namespace is not a field or item",
         products("<Product xmlns:n='urn:n' Name='a'><n:Protein>5</n:Protein></Product>"
                  "<Product xmlns='urn:n' Name='b'/>"),
         "a:0:0"},
        {"entities and character references decoded",
         products("<Product Name='&#x018F;t &amp; s&#252;d'><Protein>&#49;</Protein></Product>"),
         "Ət & süd:1:0"},
        {"number in CDATA, comments beside it",
         products("<Product><Protein><!-- g --><![CDATA[7]]></Protein></Product>"), "Product:7:0"},
        {"empty container gives an empty list", products(""), ""},
        {"xmlns=\"\" is no namespace",
         "<ProductionCollection xmlns=''><Products><Product "
         "Name='a'/></Products></ProductionCollection>",
         "a:0:0"},
        {"a repeated field keeps the last value",
         products("<Product><Protein>1</Protein><Protein>3</Protein></Product>"), "Product:3:0"},
        {"items of a repeated container are appended",
         "<ProductionCollection><Products><Product Name='a'/></Products><Other/>"
         "<Products><Product Name='b'/></Products></ProductionCollection>",
         "a:0:0;b:0:0"},
        {"declaration, comment and processing instruction around the root",
         "<?xml version='1.0' encoding='utf-8'?><!-- c --><?pi x?>" +
             products("<Product Name='a'/>"),
         "a:0:0"},
        {"deep nesting inside an item is skipped",
         products("<Product Name='a'>" + repeat("<x>", 100000) + repeat("</x>", 100000) +
                  "</Product>"),
         "a:0:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("f", c.document);
        auto result = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
        // Stops the whole test at the first document that does not load, since value() on a failed
        // result throws.
        ASSERT_TRUE(result.ok()) << result.error().describe();
        EXPECT_EQ(summary(result.value()), c.expected);
    }
}

TEST_F(XmlOperationsTest, FailuresGiveNoRecord) {
    // The cases go from broken markup through wrong document elements, namespaces and a missing
    // container to bad numbers. Commas are refused both as group separator and as decimal sign, so
    // no local number format plays a part. 1e39 is refused because the largest float is about
    // 3.4e38, though a written INF loads. The last case shows that one bad number refuses the
    // whole document, good items before it included.
    const std::pair<const char*, std::string> cases[] = {
        {"empty text", ""},
        {"not well-formed", "<ProductionCollection><Products></ProductionCollection>"},
        {"two document elements", products("") + "<ProductionCollection/>"},
        {"text beside the document element", products("") + "tail"},
        {"another document element", "<MealCollection><Products/></MealCollection>"},
        {"document element with other case",
         "<productioncollection><Products/></productioncollection>"},
        {"document element in a default namespace",
         "<ProductionCollection xmlns='urn:x'><Products/></ProductionCollection>"},
        {"document element with a prefix",
         "<p:ProductionCollection xmlns:p='urn:x'><Products/></p:ProductionCollection>"},
        {"undeclared prefix deep inside", products("<Product><q:Extra/></Product>")},
        {"prefix declared only on an earlier sibling",
         products("<Product xmlns:q='urn:x'/><Product><q:Extra/></Product>")},
        {"no container element",
         "<ProductionCollection><Product Name='a'/></ProductionCollection>"},
        {"container in a namespace only",
         "<ProductionCollection><Products xmlns='urn:x'/></ProductionCollection>"},
        {"empty number element", products("<Product><Protein></Protein></Product>")},
        {"self-closed number element", products("<Product><Protein/></Product>")},
        {"white space only", products("<Product><Protein>  </Protein></Product>")},
        {"group separator", products("<Product><Protein>1,5</Protein></Product>")},
        {"decimal comma", products("<Product><Protein>2,5</Protein></Product>")},
        {"a word", products("<Product><Protein>many</Protein></Product>")},
        {"Infinity is not XML Schema", products("<Product><Protein>Infinity</Protein></Product>")},
        {"beyond single precision", products("<Product><Protein>1e39</Protein></Product>")},
        {"number with an element inside", products("<Product><Protein>1<b/>2</Protein></Product>")},
        {"bad number after good items",
         products("<Product Name='a'/><Product Name='b'><Fat>x</Fat></Product>")},
    };
    for (const auto& [what, document] : cases) {
        SCOPED_TRACE(what);
        write("f", document);
        auto result = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
        EXPECT_FALSE(result.ok());
        // With start position 0, rfind can match only at the beginning, so this asks whether the
        // description starts with the resource name and a colon.
        EXPECT_EQ(result.error().describe().rfind("f:", 0), 0u) << result.error().describe();
        // The cast to void marks the value as discarded on purpose; a failed result must throw
        // here and not hand out a half-filled collection.
        EXPECT_THROW(static_cast<void>(result.value()), std::bad_variant_access);
    }
    // Nothing was written under this name, and the folder is new for each test. A missing file is
    // reported in the result like a bad document, not thrown.
    auto missing = XMLOperations::Deserialize<data::ProductCollection>(resources(), "absent");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().describe(), "absent: no such text resource");
}

// Each element once looked through all its ancestors for the declarations: 80,000 nested
// elements took minutes to judge.
TEST_F(XmlOperationsTest, DeeplyNestedPrefixedElementsAreJudgedInOneWalk) {
    // Deep enough that work growing with the square of the depth would show: 80,000 levels that
    // each look through their ancestors make about 3.2 billion steps.
    constexpr int depth = 80'000;
    std::string nested;
    for (int i = 0; i < depth; ++i) {
        // Each level declares the prefix p again, so all 80,000 declarations are in scope at the
        // innermost element.
        nested += "<p:e xmlns:p='urn:x'>";
    }
    // The prefix q is declared nowhere, and its element sits at the deepest point, where a search
    // through the ancestors would be longest.
    nested += "<q:x/>";
    for (int i = 0; i < depth; ++i) {
        nested += "</p:e>";
    }
    write("f", products("<Product Name='a'>" + nested + "</Product>"));
    const auto result = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
    ASSERT_FALSE(result.ok());
    // The message alone carries no resource name; describe() is what puts it in front.
    EXPECT_EQ(result.error().message, "not well-formed XML: undeclared namespace prefix \"q\"");
}

TEST_F(XmlOperationsTest, EachKindOfFileReadsItsOwnNames) {
    // The second activity has a Kkal child, which is not a field of this kind of file, so its
    // Value must stay 0.
    write("levels",
          "<ActivityCollection><Activities><Activity Name='Az'><Value>1.2</Value>"
          "</Activity><Activity><Kkal>9</Kkal></Activity></Activities></ActivityCollection>");
    // Here it is the other way round: Kkal fills the Value field, and the element called Value is
    // ignored.
    write("actions", "<ActionCollection><Actions><Action Name='Qaçış'><Kkal>8.575</Kkal>"
                     "<Value>1</Value></Action></Actions></ActionCollection>");
    // The spaces around the file name are there to show that text, unlike a number, is not
    // trimmed.
    write("categories", "<CategoryCollection><Categories><Category Name='Ət'>"
                        "<FileName> Meat.xml </FileName></Category><Category/></Categories>"
                        "</CategoryCollection>");
    write("meals", "<MealCollection><Meals><Meal Name='Plov'><Protein>7</Protein><Fat>11</Fat>"
                   "<Hydrocarbon>29.5</Hydrocarbon><Calorie>244</Calorie></Meal><Meal/></Meals>"
                   "</MealCollection>");

    auto levels = XMLOperations::Deserialize<data::DailyCalorieNeedsCalc>(resources(), "levels");
    ASSERT_TRUE(levels.ok()) << levels.error().describe();
    ASSERT_EQ(levels.value().Activities.size(), 2u);
    EXPECT_EQ(levels.value().Activities[0].Name, "Az");
    EXPECT_EQ(levels.value().Activities[0].Value, 1.2f);
    // A missing name stays empty here and for categories, whereas foods and meals get the name
    // "Product".
    EXPECT_EQ(levels.value().Activities[1].Name, std::nullopt);
    EXPECT_EQ(levels.value().Activities[1].Value, 0);

    auto actions = XMLOperations::Deserialize<data::EnergyConsumptionCalc>(resources(), "actions");
    ASSERT_TRUE(actions.ok()) << actions.error().describe();
    ASSERT_EQ(actions.value().Actions.size(), 1u);
    EXPECT_EQ(actions.value().Actions[0].Name, "Qaçış");
    EXPECT_EQ(actions.value().Actions[0].Value, 8.575f);

    auto categories =
        XMLOperations::Deserialize<data::FoodNutritionalValueCalc>(resources(), "categories");
    ASSERT_TRUE(categories.ok()) << categories.error().describe();
    ASSERT_EQ(categories.value().Categories.size(), 2u);
    EXPECT_EQ(categories.value().Categories[0].FileName, " Meat.xml ");
    EXPECT_EQ(categories.value().Categories[1].Name, std::nullopt);
    EXPECT_EQ(categories.value().Categories[1].FileName, std::nullopt);

    auto meals = XMLOperations::Deserialize<data::MealNutritionalValueCalc>(resources(), "meals");
    ASSERT_TRUE(meals.ok()) << meals.error().describe();
    ASSERT_EQ(meals.value().Meals.size(), 2u);
    const data::MealInfo& plov = *meals.value().Meals[0];
    EXPECT_EQ(plov.Name, "Plov");
    EXPECT_EQ(plov.Protein, 7);
    EXPECT_EQ(plov.Fat, 11);
    EXPECT_EQ(plov.Hydrocarbon, 29.5f);
    EXPECT_EQ(plov.Calorie, 244);
    // A meal without a name takes the same default as a food.
    EXPECT_EQ(meals.value().Meals[1]->Name, "Product");

    // The same document read as another kind of file is refused by its document element.
    EXPECT_FALSE(XMLOperations::Deserialize<data::ProductCollection>(resources(), "meals").ok());
}

TEST_F(XmlOperationsTest, CategoryFileNameIsAppendedExactlyAndNeverLeavesTheRoot) {
    const std::string food = products("<Product Name='a'/>");
    write("XMLFiles/Calculators/FNVCategories/Meat", food);
    // Written directly, as write() starts from the resource root.
    std::ofstream(base() / "Secret.xml") << food; // beside the resource root, not in it
    // A second Secret inside the root, one folder above the categories, so that "../Secret" names
    // a file that does exist and its refusal is not just a missing file.
    write("XMLFiles/Calculators/Secret", food);

    // Four steps up from FNVCategories pass Calculators, XMLFiles and the root and end in base(),
    // where the outer Secret.xml lies. "Meat.xml" fails because the extension is added once more,
    // and " Meat" because the space is kept.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"Meat", true},
        {" Meat", false},
        {"Meat.xml", false},
        {"/Meat", false},
        {"../Secret", false},
        {"../../../../Secret", false},
        {(base() / "Secret").string(), false},
        {std::nullopt, false},
    };
    for (const auto& [fileName, loads] : cases) {
        SCOPED_TRACE(fileName.value_or("(none)"));
        data::CategoryPath category;
        category.FileName = fileName;
        const std::string path = data::categoryFilePath(category);
        // The path is plain joining: a bad name passes through unchanged, and a missing one leaves
        // the folder with its closing slash. The refusal comes only when the path is loaded.
        EXPECT_EQ(path, "XMLFiles/Calculators/FNVCategories/" + fileName.value_or(""));
        EXPECT_EQ(XMLOperations::Deserialize<data::ProductCollection>(resources(), path).ok(),
                  loads);
    }
}

TEST_F(XmlOperationsTest, EveryLoadReadsAnewAndRecordsOutliveTheirCollection) {
    write("f", products("<Product Name='a'><Protein>1</Protein></Product>"));
    auto first = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
    ASSERT_TRUE(first.ok());
    // A second owner of the record, beside the collection's own pointer.
    std::shared_ptr<data::ProductInfo> kept = first.value().Products[0];

    write("f", products("<Product Name='b'><Protein>2</Protein></Product>"));
    auto second = XMLOperations::Deserialize<data::ProductCollection>(resources(), "f");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().Products[0]->Name, "b");

    // Drops the first collection's list; the food named a now lives through kept alone.
    first.value() = std::move(second).value(); // the screen replaces its collection
    EXPECT_EQ(kept->Name, "a");
    EXPECT_EQ(kept->Protein, 1);
    // Compares the pointers, not the contents: the second load made a record of its own.
    EXPECT_NE(kept, first.value().Products[0]);
}

} // namespace
