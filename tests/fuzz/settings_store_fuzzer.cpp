// Reads the input as a settings file: a damaged one is set aside and reads as empty, a sound one
// keeps its values through a write of another key, and a write always leaves a file that reads
// back whole.
#include "platform/key_value_store.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path made = [] {
        fs::path path =
            fs::temp_directory_path() / ("vitanor-fuzz-store-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return made;
}

void check(bool held) {
    if (!held) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = folder() / "settings";
    fs::remove_all(folder());
    fs::create_directories(folder());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::KeyValueStore store(file);
    const std::int32_t theme = store.getInt("SelectedTheme");
    const bool setAside = fs::exists(folder() / "settings.corrupt");
    check(!setAside || theme == 0);
    check(store.setInt("SelectedPattern", 7).ok());
    const platform::KeyValueStore reopened(file);
    check(reopened.getInt("SelectedPattern") == 7);
    check(reopened.getInt("SelectedTheme") == theme);
    return 0;
}
