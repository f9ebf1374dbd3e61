/*
 * Formats a fault as one line of text and chooses the article for a noun.
 */
#include "ui/scene_file/scene_file_error.h"

namespace ui::scene_file {

std::string SceneFileError::describe() const {
    if (line <= 0) {
        return file + ": " + message;
    }
    return file + ":" + std::to_string(line) + ": " + message;
}

std::string withArticle(std::string_view noun) {
    // Goes by the first letter, lowercase only; an empty noun gives "a ".
    const bool vowel =
        !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

} // namespace ui::scene_file
