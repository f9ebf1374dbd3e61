#include "ui/scene_file/scene_file_error.h"

namespace ui::scene_file {

std::string SceneFileError::describe() const {
    if (line <= 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ": " + message;
}

} // namespace ui::scene_file
