// Prints the cost of turning onto the longest page of the shipped article document in the shipped
// main scene, headless: the click's whole event (teardown of the page, the three page queries, the
// clones, their colours, the theme applied again and the second theme event, the destructions at
// its end), then the frame after it (layout and the scroll view's step). Microseconds, the median
// of many turns, against the 16,667 of one frame at 60 Hz.
#include "app/screen_control.h"
#include "articles/article_document.h"
#include "articles/article_values.h"
#include "common/bench_world.h"
#include "common/main_scene.h"
#include "common/timing.h"
#include "ui/input_actions.h"
#include "ui/scene.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

struct Page {
    std::size_t article = 0; // index among the articles, as the list shows them
    std::int32_t artNum = 0;
    std::int32_t pageNum = 0;
    std::size_t elements = 0;
};

// The page with the most child elements.
Page longestPage(const pugi::xml_document& document) {
    Page longest;
    const auto all = articles::selectArticles(document).value_or(std::vector<pugi::xml_node>{});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto artNum = articles::readIntegerAttribute(all[i], "artNum").value_or(0);
        for (const auto page : all[i].children("Page")) {
            const auto elements = static_cast<std::size_t>(
                std::distance(page.children().begin(), page.children().end()));
            if (elements > longest.elements) {
                longest = {i, artNum, articles::readIntegerAttribute(page, "pageNum").value_or(0),
                           elements};
            }
        }
    }
    return longest;
}

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

void click(ui::Scene& scene, std::string_view name) {
    if (!ui::click(bench::named(scene, name))) {
        fail("the main scene's article reader cannot be driven");
    }
}

} // namespace

int main() {
    bench::MainScene shipped("articles-bench", platform::NumberFormat::invariant(),
                             VITANOR_RESOURCE_DIR, ui::Size{420, 796});
    ui::Scene& scene = shipped.scene();
    scene.advance(0.5);

    const auto& control = *scene.findWithTag("SceneManager")->component<app::ScreenControl>();
    const Page longest = longestPage(control.artXD);
    if (longest.elements == 0) {
        fail("the article document holds no page");
    }
    click(scene, "ArticlesTile");
    scene.advance(0.5);
    ui::click(*scene.findAllWithTag("articleTitle").at(longest.article));
    // Onto the longest page from its neighbour: from the one before it, or back from page 2.
    const bool forward = longest.pageNum > 1;
    for (std::int32_t page = 1; page < (forward ? longest.pageNum - 1 : 2); ++page) {
        click(scene, "ArtNextBtn");
    }
    const auto onto = forward ? "ArtNextBtn" : "ArtBackBtn";
    const auto away = forward ? "ArtBackBtn" : "ArtNextBtn";
    const auto content = scene.root().findDescendant("ArticlesContent");

    constexpr int runs = 201;
    const double turn = bench::medianMicroseconds(runs, [&] { click(scene, onto); }, {.after = [&] {
                                                      scene.advance(1.0 / 60);
                                                      click(scene, away);
                                                      scene.advance(1.0 / 60);
                                                  }});
    // The frame right after each turn: the layout of the new page and the first spring step.
    click(scene, onto);
    const double frame =
        bench::medianMicroseconds(runs, [&] { scene.advance(1.0 / 60); }, {.after = [&] {
                                      click(scene, away);
                                      scene.advance(1.0 / 60);
                                      click(scene, onto);
                                  }});
    std::printf("longest page: article %d, page %d, %zu elements, %zu objects in the content\n",
                longest.artNum, longest.pageNum, longest.elements,
                content != nullptr ? content->childCount() : 0);
    std::printf("page turn onto it (one event):  %8.1f us\n", turn);
    std::printf("the frame after it:             %8.1f us\n", frame);
    std::printf("one frame at 60 Hz:             %8.1f us\n", 1e6 / 60);
}
