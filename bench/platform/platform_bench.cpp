// Prints the time per call of the platform services the screens use on every event.
#include "platform/key_value_store.h"
#include "platform/numbers.h"
#include "platform/regex.h"
#include "platform/xml_reader.h"
#include "platform/xml_well_formed.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs `action` `count` times and prints the mean time per call in `unit` ("ns", "us", "ms").
template <typename Action>
void measure(const char* name, int count, const char* unit, Action action) {
    // The loop and the call of `action` are timed too, so figures in nanoseconds include that
    // small overhead.
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        action(i);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    const double perCall = elapsed.count() / count;
    const std::string_view u(unit);
    // Seconds per call times the unit's factor; a unit other than "ns" or "us" counts as "ms". 200
    // calls in 0.5 s are 0.0025 s each, printed as 2.5 ms.
    const double scaled = perCall * (u == "ns" ? 1e9 : u == "us" ? 1e6 : 1e3);
    std::printf("%-44s %10.1f %s per call (%d calls)\n", name, scaled, unit, count);
}

// Keeps the optimiser from dropping a result.
volatile std::size_t sink = 0;

} // namespace

int main(int argc, char** argv) {
    // The index `i % 6` below must match this list's six entries.
    const std::vector<std::string> typed = {"170", "70.5", " 99.96 ", "1,5", "-12.25e1", "abc"};
    measure("parseInvariantFloat (typed inputs)", 1'000'000, "ns", [&](int i) {
        sink = sink +
               platform::parseInvariantFloat(typed[static_cast<std::size_t>(i) % 6]).has_value();
    });
    measure("parseXsdFloat (\"12.5\")", 1'000'000, "ns",
            [&](int) { sink = sink + platform::parseXsdFloat("12.5").has_value(); });

    // Checked once here, since the format measurements dereference this result and the lookup
    // measurement dereferences a fresh one on each call.
    const auto azerbaijani = platform::NumberFormat::forLocale("az-AZ");
    if (!azerbaijani) {
        std::fprintf(stderr, "no locale data for az-AZ\n");
        return 1;
    }
    measure("formatFixed2 (az-AZ)", 1'000'000, "ns", [&](int i) {
        sink = sink + platform::formatFixed2(static_cast<float>(i) * 0.37f, *azerbaijani).size();
    });
    measure("formatGeneral (az-AZ)", 1'000'000, "ns", [&](int i) {
        sink = sink + platform::formatGeneral(static_cast<float>(i) * 0.37f, *azerbaijani).size();
    });
    measure("NumberFormat::forLocale", 1'000, "us", [&](int) {
        sink = sink + platform::NumberFormat::forLocale("az-AZ")->decimalSeparator.size();
    });

    // Compiled once outside the timed loop, so that the next figure is the search alone. Even
    // turns find a match, odd ones find none.
    const auto digits = platform::Regex::compile("[0-9.,]");
    measure("Regex::search (one character)", 1'000'000, "ns",
            [&](int i) { sink = sink + digits.value().search(i % 2 == 0 ? "5" : "ə"); });
    measure("Regex::compile", 100'000, "ns",
            [&](int) { sink = sink + platform::Regex::compile("[0-9.,]").ok(); });

    // The largest document the app reads, at every launch: the check against pugixml's own pass.
    std::ostringstream articles;
    // Read into memory before the timing, so that the three XML figures leave out reading the
    // file.
    articles << std::ifstream(VITANOR_ARTICLE_DOCUMENT).rdbuf();
    const std::string document = articles.str();
    measure("findXmlFault (article document, 100 kB)", 200, "us",
            [&](int) { sink = sink + platform::findXmlFault(document).has_value(); });
    // The tree is built and freed within each call, so both count, here and in the readXml figure.
    measure("pugixml load alone (article document)", 200, "us", [&](int) {
        pugi::xml_document tree;
        sink = sink + static_cast<bool>(tree.load_buffer(document.data(), document.size()));
    });
    measure("readXml (check and tree, article document)", 200, "us", [&](int) {
        pugi::xml_document tree;
        sink = sink + platform::readXml(tree, document, "articles").ok();
    });

    // The folder can be chosen because the cost of a synced write depends on the disk that holds
    // it.
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    // The process number keeps runs at the same time off each other's file.
    const std::filesystem::path file =
        folder / ("vitanor-bench-settings-" + std::to_string(getpid()));
    {
        platform::KeyValueStore store(file);
        bool allWritten = true;
        // `setInt` stands left of `&&` so that a write is still made after an earlier one failed.
        // `i % 8` makes each value differ from the one before.
        measure("KeyValueStore::setInt (synced write)", 200, "ms",
                [&](int i) { allWritten = store.setInt("SelectedTheme", i % 8) && allWritten; });
        if (!allWritten)
            std::fprintf(stderr, "some writes to %s failed\n", file.c_str());
    }
    // Each call builds a new store on the file the block above wrote, so this must come before the
    // removal.
    measure("KeyValueStore load", 2'000, "us", [&](int) {
        sink =
            sink + static_cast<std::size_t>(platform::KeyValueStore(file).getInt("SelectedTheme"));
    });
    std::filesystem::remove(file);
    return 0;
}
