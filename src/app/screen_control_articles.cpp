// The screen controller's article reader: the list of articles and the page-by-page view, built
// by cloning templates into the reader's content area.
#include "app/screen_control.h"
#include "articles/article_document.h"
#include "articles/articles.h"
#include "ui/scene.h"

#include <iostream>

namespace app {

void ScreenControl::openArticlesTitles() {
    playAnim();
    bindBackButton(&ScreenControl::setBackBtnToMain);
}

void ScreenControl::removePageElements() {
    // The page view is not built yet, so there is no page content to remove.
}

void ScreenControl::parseArticleDocument() {
    if (const auto parsed = articles::parseArticleDocument(artXD, articles->artXML.text); !parsed) {
        std::cerr << parsed.error().message << '\n';
    }
}

} // namespace app
