/*
 * Checks name search in two stages: folding and ranking over plain strings, then the list that
 * shows matches on a screen. In the first stage, find returns positions in the given names, best
 * first. In the second, text entered in the query field reaches the list through the field's
 * change listener, the list fills a container with rows, and pressing a row reports a position,
 * which the test records as a name.
 */
#include "calculators/name_search.h"
#include "calculators/name_search_list.h"
#include "test_world.h"
#include "ui/scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each punctuation mark becomes a space of its own and runs are not collapsed: in "25% (inək)" the
// percent sign, the space and the bracket give three spaces.
TEST(FoldForSearch, LowersCaseAndTakesAzerbaijaniLettersAsTheirLatinNeighbours) {
    EXPECT_EQ(calculators::foldForSearch("ƏLİ Şəkər ÇÖRƏK ĞÜI ığüö"), "eli seker corek gui iguo");
    EXPECT_EQ(calculators::foldForSearch("Süd, 3,25% (inək)"), "sud  3 25   inek ");
}

const std::vector<std::string> names{"Alma, qabıqlı",       "Alma qurusu", "Alma şirəsi",
                                     "Pomidor şirəsi",      "Qızılalma",   "İnək südü, 3,25%",
                                     "Südlü şokolad",       "Soya südü",   "Çay xərçəngi",
                                     "Qara çay, dəmlənmiş", "Şəkər"};

struct Query {
    const char* typed;
    std::vector<std::string> found;
};

// The words of a query must all occur in a name, in any order, and repeating one changes nothing.
// For "sud", "Südlü şokolad" starts with it; the other two both match at offset 5, so "Soya südü"
// with 9 characters precedes the longer "İnək südü, 3,25%". A query without words finds nothing
// rather than everything.
const Query queries[] = {
    // The start of a name first; among equals the shorter, then the earlier in the list.
    {"alma", {"Alma qurusu", "Alma şirəsi", "Alma, qabıqlı", "Qızılalma"}},
    {"SIRESI", {"Alma şirəsi", "Pomidor şirəsi"}},
    {"sud", {"Südlü şokolad", "Soya südü", "İnək südü, 3,25%"}},
    {"ÇAY", {"Çay xərçəngi", "Qara çay, dəmlənmiş"}},
    {"qara cay", {"Qara çay, dəmlənmiş"}},
    {"cay qara", {"Qara çay, dəmlənmiş"}},
    {"alma ALMA alma", {"Alma qurusu", "Alma şirəsi", "Alma, qabıqlı", "Qızılalma"}},
    {"sire alma sire", {"Alma şirəsi"}},
    {"3,25", {"İnək südü, 3,25%"}},
    // Inside words only: the earlier the match, the better.
    {"ek", {"Şəkər", "İnək südü, 3,25%"}},
    {"xyz", {}},
    {"  ", {}},
    {"", {}},
};

TEST(NameSearch, FindsPartsOfNamesBestFirst) {
    const calculators::NameSearch search(names);
    for (const Query& q : queries) {
        SCOPED_TRACE(std::string("query \"") + q.typed + "\"");
        std::vector<std::string> found;
        for (std::size_t position : search.find(q.typed, 10)) {
            found.push_back(names[position]);
        }
        EXPECT_EQ(found, q.found);
    }
}

TEST(NameSearch, KeepsOnlyTheBestUpToTheLimit) {
    const calculators::NameSearch search(names);
    // Four names match. The best two are both 11 characters long, so list order puts position 1
    // before 2; "Alma, qabıqlı" at position 0 loses by being longer.
    EXPECT_EQ(search.find("alma", 2), (std::vector<std::size_t>{1, 2}));
}

// The list on a hand-built screen: a query field, a row template with a button and a label, and
// a container.
struct SearchWorld {
    SearchWorld() {
        auto& scene = world.scene;
        auto& field = world.add("Query");
        query = &field.addElement<ui::InputField>();
        rows = &world.add("Results");
        // The template sits among the scene's templates, not in the results container, so shown()
        // does not count it as a result.
        auto& row = scene.createObject("Result", scene.templates());
        row.addElement<ui::Button>();
        scene.createObject("ResultName", row).addElement<ui::TextLabel>();
        auto& holder = world.add("Search");
        list = &holder.addComponent<calculators::NameSearchList>();
        list->QueryInput = field.ref();
        list->ResultTemplate = row.ref();
        list->ResultContainer = rows->ref();
        list->MaxResults = 3;
        // This listener and the callbacks below capture this, so a SearchWorld must stay where it
        // was built and not be copied or moved.
        query->onValueChanged().addListener([this](const std::string& text) {
            ++searches;
            list->Typed(text);
        });
        list->setSource(
            [this] {
                ++asked;
                return names;
            },
            [this](std::size_t position) { chosen.push_back(names[position]); });
    }
    void type(const std::string& text) {
        // Works byte by byte, so the text must be ASCII: a letter such as "ə" takes two bytes in
        // UTF-8 and would arrive as two characters.
        for (char ch : text) {
            world.scene.runEvent([&] { query->type(static_cast<unsigned char>(ch)); });
        }
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const ui::SceneObject* row : rows->children()) {
            texts.push_back(row->child(0)->text()->text());
        }
        return texts;
    }

    ui::test::TestWorld world;
    ui::InputField* query = nullptr;
    ui::SceneObject* rows = nullptr;
    calculators::NameSearchList* list = nullptr;
    int asked = 0;
    int searches = 0;
    std::vector<std::string> chosen;
};

TEST(NameSearchList, ListsTheMatchesAsTypedAndAClickChoosesOne) {
    SearchWorld search;
    search.type("al");
    EXPECT_EQ(search.shown(),
              (std::vector<std::string>{"Alma qurusu", "Alma şirəsi", "Alma, qabıqlı"}));
    search.type("ma si");
    EXPECT_EQ(search.shown(), (std::vector<std::string>{"Alma şirəsi"}));
    // Seven characters have been typed by now, yet the source was asked once: the list keeps the
    // names between searches.
    EXPECT_EQ(search.asked, 1);

    auto* row = search.rows->child(0);
    search.world.scene.runEvent([&] { row->button()->press(); });
    EXPECT_EQ(search.chosen, std::vector<std::string>{"Alma şirəsi"});
    EXPECT_EQ(search.query->text(), "");
    EXPECT_TRUE(search.shown().empty());
}

// Pasted text is one change of the query, however long: one search, not one per character.
TEST(NameSearchList, APasteSearchesOnceAndFindsWhatTypingWould) {
    SearchWorld search;
    std::string pasted;
    for (int i = 0; i < 4000; ++i) {
        pasted += "a ";
    }
    search.world.scene.runEvent([&] { search.query->paste(pasted); });
    EXPECT_EQ(search.searches, 1);
    EXPECT_EQ(search.query->text(), pasted);
    EXPECT_EQ(search.shown(),
              (std::vector<std::string>{"Alma qurusu", "Alma şirəsi", "Alma, qabıqlı"}));
}

// More matches than the list holds: the rest are counted, and can be listed all until the query
// changes or a match is chosen.
TEST(NameSearchList, SaysHowManyMoreMatchAndListsThemAllOnRequest) {
    SearchWorld search;
    auto& more = search.world.add("More");
    more.setActive(false);
    // The list is given just the More object, so the label has to sit beneath it to be found and
    // filled.
    auto& message = search.world.add("MoreText", &more).addElement<ui::TextLabel>();
    search.list->MoreResults = more.ref();
    search.list->MoreMessage = "Daha {0} məhsul";

    search.type("a");
    // Counted by the search itself, so the test follows changes to names. With the present ones
    // eight contain an "a", three are listed and the message reads "Daha 5 məhsul".
    const std::size_t matches = calculators::NameSearch(names).find("a", names.size()).size();
    ASSERT_GT(matches, 4u);
    ASSERT_EQ(search.shown().size(), 3u);
    EXPECT_TRUE(more.activeSelf());
    EXPECT_EQ(message.text(), "Daha " + std::to_string(matches - 3) + " məhsul");

    search.world.scene.runEvent([&] { search.list->ShowAll(); });
    EXPECT_EQ(search.shown().size(), matches);
    EXPECT_FALSE(more.activeSelf());

    // The query becomes "al", which four names contain: one over the limit, enough to bring More
    // back.
    search.type("l");
    EXPECT_EQ(search.shown().size(), 3u) << "a new query lists the first few again";
    EXPECT_TRUE(more.activeSelf());
    search.world.scene.runEvent([&] { search.rows->child(0)->button()->press(); });
    EXPECT_FALSE(more.activeSelf());

    // The click emptied the query, so this searches for "ma si"; "Alma şirəsi" alone contains both
    // words.
    search.type("ma si");
    EXPECT_FALSE(more.activeSelf()) << "one match: nothing more to show";
}

} // namespace
