#pragma once

#include <QString>
#include <filesystem>
#include <future>
#include <thread>

namespace frontend {

// The family every text of the app is drawn in, from the font files shipped with it.
inline const QString fontFamily = QStringLiteral("Vitanor Sans");

// Loads the shipped regular and bold faces from a folder on a worker thread (reading the font
// files and the system's font configuration takes a while), so that the window can be made
// meanwhile; the worker then goes on listing the system's fonts. Needs a QGuiApplication.
class BundledFonts {
public:
    explicit BundledFonts(std::filesystem::path fontsFolder);
    ~BundledFonts();
    BundledFonts(const BundledFonts&) = delete;
    BundledFonts& operator=(const BundledFonts&) = delete;

    // Waits for the faces and makes them the application's default font, so that the look does
    // not depend on the fonts of the machine. False when a face could not be loaded (reported on
    // standard error). Call before any text is measured or drawn.
    bool use();

private:
    std::promise<bool> m_addedPromise; // whether every face was added, set by the worker
    std::shared_future<bool> m_added;
    std::thread m_loading;
};

// Makes fontconfig use the app's own configuration beside the fonts (fonts.conf: two of the
// system's fonts as a fallback, without the system's configuration files, whose reading delayed
// every start), unless the user chose a configuration with FONTCONFIG_FILE or FONTCONFIG_PATH. Call
// before the QGuiApplication is made.
void useOwnFontConfiguration(const std::filesystem::path& fontsFolder);

// Loads the shipped faces and uses them at once.
bool loadBundledFonts(const std::filesystem::path& fontsFolder);

} // namespace frontend
