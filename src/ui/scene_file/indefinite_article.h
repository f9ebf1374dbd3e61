#pragma once

#include <string>
#include <string_view>

namespace ui::scene_file {

// "a NOUN" or "an NOUN", for messages that name a kind ("an int", "a bool").
std::string withArticle(std::string_view noun);

} // namespace ui::scene_file
