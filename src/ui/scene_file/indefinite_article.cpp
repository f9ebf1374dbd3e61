/*
 * Chooses the article by the first letter alone, lower case only; an empty noun gets "a ".
 */
#include "ui/scene_file/indefinite_article.h"

namespace ui::scene_file {

std::string withArticle(std::string_view noun) {
    const bool vowel =
        !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

} // namespace ui::scene_file
