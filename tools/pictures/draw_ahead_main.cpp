// Draws the SVG pictures listed in a file at their sizes into the pictures' "drawn/" folder,
// with the very code the app draws SVG with, so that reading them gives the same pixels.
//     vitanor_draw_pictures_ahead LIST PICTURES_DIR
#include "frontend/svg_picture.h"

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vitanor_draw_pictures_ahead LIST PICTURES_DIR\n";
        return 2;
    }
    // Qt gets arguments of its own instead of LIST and PICTURES_DIR. The platform option lets the
    // tool draw without a display.
    int qtArgc = 3;
    char name[] = "vitanor_draw_pictures_ahead";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {name, platformOption, platform, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);

    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::filesystem::path pictures = argv[2];
    std::string line;
    int lineNumber = 0;
    while (std::getline(list, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message is that
        // of the line in the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string picture;
        int width = 0;
        int height = 0;
        char times = 0;
        // In "logo 24x32" the first number ends at the "x", which lands in `times`, and 32
        // follows. "24*32" and sizes of zero or less are refused.
        if (!(fields >> picture >> width >> times >> height) || times != 'x' || width <= 0 ||
            height <= 0) {
            std::cerr << argv[1] << ':' << lineNumber << ": expected NAME WIDTHxHEIGHT\n";
            return 1;
        }
        const std::filesystem::path svg = pictures / (picture + ".svg");
        const QSize size(width, height);
        const QImage image = frontend::drawSvg(svg, size);
        const std::filesystem::path out = frontend::drawnAheadFile(svg, size);
        // Folders that already exist are no error, so this can run for each picture.
        std::filesystem::create_directories(out.parent_path());
        // A null image is not passed on for writing. The first failure ends the run, and pictures
        // written before it stay in place.
        if (image.isNull() || !frontend::writeDrawnAhead(image, out)) {
            std::cerr << argv[1] << ':' << lineNumber << ": cannot draw " << svg.string()
                      << " into " << out.string() << '\n';
            return 1;
        }
    }
    return 0;
}
