#pragma once

#include "platform/result.h"
#include "ui/scene_file/scene_description.h"

#include <string>
#include <string_view>

namespace ui::scene_file {

// Reads the XML text of a scene file (UTF-8) into its description. Checks the structure: the known
// XML elements in their places, names that are well formed and unique across the file (templates
// included), one value per field, well-formed bindings, at most one element of each kind and one
// component of each type per object. Attribute values are checked when the scene is built.
// fileName is only used in messages.
platform::Result<SceneDescription> parseSceneText(std::string_view text, std::string fileName);

// Whether a name can name an object: ASCII letters, digits, '_' and '-', at least one.
bool isValidObjectName(std::string_view name);

} // namespace ui::scene_file
