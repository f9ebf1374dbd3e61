#include "frontend/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <iostream>

namespace frontend {

bool loadBundledFonts(const std::filesystem::path& fontsFolder) {
    bool allLoaded = true;
    for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
        const auto path = fontsFolder / file;
        if (QFontDatabase::addApplicationFont(QString::fromStdString(path.string())) < 0) {
            std::cerr << "vitanor: cannot load the font " << path.string() << '\n';
            allLoaded = false;
        }
    }
    QFont font(fontFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return allLoaded;
}

} // namespace frontend
