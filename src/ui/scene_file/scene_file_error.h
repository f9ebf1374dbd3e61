#pragma once

#include <string>
#include <string_view>

namespace ui::scene_file {

// A fault found while reading or building a scene file: where it is and what is wrong.
struct SceneFileError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message", or "file: message" when the fault has no line.
    std::string describe() const;
};

// "a NOUN" or "an NOUN", for messages that name a kind ("an int", "a bool").
std::string withArticle(std::string_view noun);

} // namespace ui::scene_file
