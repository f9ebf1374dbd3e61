/*
 * Looks up pictures and texts among the resources and throws with the attribute's line when one is
 * absent.
 */
#include "ui/scene_file/property_reader.h"

#include "platform/resources.h"

namespace ui::scene_file {

Picture PropertyReader::picture(const std::string& name, int line) const {
    if (!m_resources.picture(name)) {
        fail(line, "no picture '" + name + "' among the resources");
    }
    return Picture{name};
}

TextResource PropertyReader::textResource(const std::string& path, int line) const {
    auto text = m_resources.text(path);
    if (!text) {
        fail(line, "no text resource '" + path + "' among the resources");
    }
    // fail does not return, so the text is present here and can be moved out.
    return TextResource{path, std::move(*text)};
}

} // namespace ui::scene_file
