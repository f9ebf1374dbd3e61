#include "frontend/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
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

bool loadBundledFonts(const std::filesystem::path& fontsFolder) {
    BundledFonts fonts(fontsFolder);
    return fonts.use();
}

} // namespace frontend
