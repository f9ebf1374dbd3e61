#pragma once

#include <QString>
#include <filesystem>

namespace frontend {

// The family every text of the app is drawn in, from the font files shipped with it.
inline const QString fontFamily = QStringLiteral("Noto Sans");

// Loads the shipped regular and bold faces from fontsFolder and makes them the application's
// default font, so that the look does not depend on the fonts of the machine. A face that cannot
// be loaded is reported on standard error; the result is false then.
bool loadBundledFonts(const std::filesystem::path& fontsFolder);

} // namespace frontend
