#pragma once

#include "platform/result.h"

#include <string>
#include <vector>

namespace ui::scene_file {

// The line numbers of a scene read from several files (a main file and the files it includes).
// Each file's lines are numbered on after the lines of the files added before it, so that one int
// names a file and a line; fault() turns it back into that file's own line for the message.
class SourceLines {
public:
    // Adds a file of lineCount lines and returns its offset: its own line n is numbered offset + n.
    int add(std::string file, int lineCount);

    // The fault at a numbered line, in the file and line it stands on; line 0 (no line) names the
    // first file.
    platform::Error fault(int line, std::string message) const;

private:
    struct File {
        std::string name;
        int offset = 0;
    };
    std::vector<File> m_files;
    int m_next = 0;
};

} // namespace ui::scene_file
