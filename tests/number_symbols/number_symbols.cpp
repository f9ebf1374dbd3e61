#include "platform/number_format.h"

#include <iostream>
#include <string_view>

// Prints the number symbols of each locale named on the command line, one line each, so that the
// desktop build (ICU's data) and the web build (the browser's Intl data) can be held to one
// transcript.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view tag = argv[i];
        const auto format = platform::NumberFormat::forLocale(tag);
        std::cout << tag << ':';
        if (!format) {
            std::cout << " unknown\n";
            continue;
        }
        std::cout << " decimal=\"" << format->decimalSeparator << "\" group=\""
                  << format->groupSeparator << "\" minus=\"" << format->negativeSign << "\" plus=\""
                  << format->positiveSign << "\" infinity=\"" << format->positiveInfinity
                  << "\" negative-infinity=\"" << format->negativeInfinity << "\" nan=\""
                  << format->nan << "\"\n";
    }
    return 0;
}
