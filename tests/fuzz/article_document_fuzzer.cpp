// Parses the input as the article document and reads it as the reader does: every article's
// numbers, every page the catalogue asks for, and the kind, text and picture sizes of each
// element on a page. A parse either fails with its fault or every read gives a value or nothing.
#include "articles/article_document.h"
#include "articles/article_values.h"
#include "platform/number_format.h"

#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

namespace {

void readPage(pugi::xml_node page, const platform::NumberFormat& format) {
    for (const pugi::xml_node element : page.children()) {
        if (!articles::elementKind(element)) {
            continue;
        }
        (void)articles::elementText(element);
        for (const char* size : {"Width", "Height"}) {
            (void)articles::readSize(element.attribute(size).value(), format);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::NumberFormat format = platform::NumberFormat::invariant();
    pugi::xml_document document;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = articles::parseArticleDocument(document, text, "fuzz"); !parsed) {
        if (parsed.error().message.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto all = articles::selectArticles(document);
    if (!all) {
        std::abort(); // A parsed document holds a tree.
    }
    for (const pugi::xml_node article : *all) {
        const auto artNum = articles::readIntegerAttribute(article, "artNum");
        (void)articles::readIntegerAttribute(article, "TitleImage");
        if (!artNum) {
            continue;
        }
        for (const pugi::xml_node page : article.children("Page")) {
            const auto pageNum = articles::readIntegerAttribute(page, "pageNum");
            if (!pageNum) {
                continue;
            }
            const auto pages = articles::selectPages(document, *artNum, *pageNum);
            if (!pages) {
                std::abort();
            }
            for (const pugi::xml_node selected : *pages) {
                readPage(selected, format);
            }
        }
    }
    return 0;
}
