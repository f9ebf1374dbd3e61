#pragma once

#include "platform/result.h"
#include "ui/scene_file/scene_description.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ui::scene_file {

// Reads the XML text of a scene file (UTF-8) into its description. Checks the structure: the known
// XML elements in their places, names that are well formed and unique across the scene's files
// (templates included), one value per field, well-formed bindings, at most one element of each
// kind and one component of each type per object. Attribute values are checked when the scene is
// built, except those of the palette: a look attribute or field value written "@name" is replaced
// here by that palette entry's value. fileName is only used in messages.
//
// <include file="PATH"/> reads the file at PATH under the scene folder (its root is <scene-part>)
// and puts its objects where the include stands and its templates among the scene's. includedFiles
// gives the text of PATH, asked without its ".xml"; absent, or when it has no such file, the
// include is a fault, as is a path that is not a plain relative one or a file that includes itself
// again. Faults in an included file name that file ("scenes/PATH") and its own line.
using IncludedFiles =
    std::function<std::optional<std::string>(std::string_view pathWithoutExtension)>;
platform::Result<SceneDescription> parseSceneText(std::string_view text, std::string fileName,
                                                  const IncludedFiles& includedFiles = {});

// Whether a name can name an object: ASCII letters, digits, '_' and '-', at least one.
bool isValidObjectName(std::string_view name);

} // namespace ui::scene_file
