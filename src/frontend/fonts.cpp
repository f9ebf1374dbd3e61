#include "frontend/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <iostream>

namespace frontend {

BundledFonts::BundledFonts(std::filesystem::path fontsFolder)
    : m_added(m_addedPromise.get_future().share()),
      m_loading([this, folder = std::move(fontsFolder)] {
          // The font database guards itself with a lock; only the default font must be set on
          // the application's thread, in use().
          bool loaded = true;
          for (const char* file : {"VitanorSans-Regular.ttf", "VitanorSans-Bold.ttf"}) {
              const auto path = folder / file;
              if (QFontDatabase::addApplicationFont(QString::fromStdString(path.string())) < 0) {
                  std::cerr << "vitanor: cannot load the font " << path.string() << '\n';
                  loaded = false;
              }
          }
          m_addedPromise.set_value(loaded);
          // Asking about the family builds the database's list of the system's fonts now, while
          // the application's thread loads the scene, rather than at the first text measured.
          QFontDatabase::hasFamily(fontFamily);
      }) {}

BundledFonts::~BundledFonts() {
    if (m_loading.joinable()) {
        m_loading.join();
    }
}

bool BundledFonts::use() {
    const bool loaded = m_added.get();
    QFont font(fontFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return loaded;
}

void useOwnFontConfiguration(const std::filesystem::path& fontsFolder) {
    const std::filesystem::path file = fontsFolder / "fonts.conf";
    std::error_code error;
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH") ||
        !std::filesystem::is_regular_file(file, error)) {
        return;
    }
    // Made current before Qt initialises fontconfig, which then keeps it: naming the file in
    // FONTCONFIG_FILE instead would still read every file of the system's conf.avail folder.
    FcConfig* config = FcConfigCreate();
    const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
    if (config != nullptr && FcConfigParseAndLoad(config, name, FcTrue) != FcFalse &&
        FcConfigBuildFonts(config) != FcFalse) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config); // the current configuration holds a reference of its own
}

bool loadBundledFonts(const std::filesystem::path& fontsFolder) {
    BundledFonts fonts(fontsFolder);
    return fonts.use();
}

} // namespace frontend
