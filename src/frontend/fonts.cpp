#include "frontend/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <iostream>

namespace frontend {

BundledFonts::BundledFonts(std::filesystem::path fontsFolder)
    : m_loading([this, folder = std::move(fontsFolder)] {
          // The font database guards itself with a lock; only the default font must be set on
          // the application's thread, in use().
          bool loaded = true;
          for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
              const auto path = folder / file;
              if (QFontDatabase::addApplicationFont(QString::fromStdString(path.string())) < 0) {
                  std::cerr << "vitanor: cannot load the font " << path.string() << '\n';
                  loaded = false;
              }
          }
          m_loaded = loaded;
      }) {}

BundledFonts::~BundledFonts() {
    if (m_loading.joinable()) {
        m_loading.join();
    }
}

bool BundledFonts::use() {
    if (m_loading.joinable()) {
        m_loading.join();
    }
    QFont font(fontFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return m_loaded;
}

bool loadBundledFonts(const std::filesystem::path& fontsFolder) {
    BundledFonts fonts(fontsFolder);
    return fonts.use();
}

} // namespace frontend
