/*
 * Turns XML text into a pugixml tree, but only once findXmlFault has accepted it, because pugixml
 * by itself lets some malformed input through. Each entry point ends in `read`, which empties the
 * document, checks the text and then runs the loader it was given. The resource forms first look
 * the text up by path, and the one with a root name also checks the element that came out.
 */
#include "platform/xml_reader.h"

#include "platform/xml_well_formed.h"

#include <algorithm>

namespace platform {
namespace {

// Checks the text, then has pugixml build the tree with `load`.
template <class Load>
Result<void> read(pugi::xml_document& document, std::string_view text, std::string file,
                  Load load) {
    document.reset();
    if (const auto fault = findXmlFault(text)) {
        return Error{"not well-formed XML: " + fault->what, std::move(file), fault->line};
    }
    const pugi::xml_parse_result parsed = load();
    if (!parsed) {
        // Only a fault the check above does not know of (running out of memory) comes here.
        document.reset();
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
        const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
        return Error{std::string("XML not read: ") + parsed.description(), std::move(file),
                     1 + static_cast<int>(std::count(text.begin(), end, '\n'))};
    }
    return {};
}

} // namespace

Result<void> readXml(pugi::xml_document& document, std::string_view text, std::string file) {
    return read(document, text, std::move(file), [&] {
        return document.load_buffer(text.data(), text.size(), pugi::parse_default,
                                    pugi::encoding_utf8);
    });
}

Result<void> readXmlResource(pugi::xml_document& document, const Resources& resources,
                             std::string_view path) {
    const auto text = resources.text(path);
    if (!text) {
        // `read` is not reached on this path, so the old tree has to be dropped here.
        document.reset();
        return Error{"no such text resource", std::string(path)};
    }
    return readXml(document, *text, std::string(path));
}

Result<pugi::xml_node> readXmlResource(pugi::xml_document& document, const Resources& resources,
                                       std::string_view path, std::string_view root) {
    if (auto read = readXmlResource(document, resources, path); !read) {
        return read.error();
    }
    // The node is a handle into `document` and is good only while that tree lives. On a wrong root
    // name the tree stays loaded.
    const pugi::xml_node element = document.document_element();
    if (std::string_view(element.name()) != root) {
        return Error{"document element is <" + std::string(element.name()) + ">, expected <" +
                         std::string(root) + ">",
                     std::string(path)};
    }
    return element;
}

Result<void> readXmlInPlace(pugi::xml_document& document, std::string& buffer, std::string file) {
    return read(document, buffer, std::move(file), [&] {
        // pugixml parses by writing into the buffer, so the check in `read` must come first, while
        // the text is still whole.
        return document.load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default,
                                            pugi::encoding_utf8);
    });
}

} // namespace platform
