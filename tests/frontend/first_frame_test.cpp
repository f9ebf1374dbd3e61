// The app's first frame, as the user sees it at start-up: every picture of the main menu is
// drawn in it, backgrounds included, from pictures drawn ahead at build time, which hold the very
// pixels that drawing their SVG gives; and none of it waits for the QML engine.
#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "frontend/app_window.h"
#include "frontend/picture_item.h"
#include "frontend/picture_tint.h"
#include "frontend/scene_view.h"
#include "frontend/svg_picture.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "test_application.h"
#include "ui/registry.h"
#include "ui/scene.h"

#include <QFile>
#include <QQmlEngine>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path resources{VITANOR_RESOURCE_DIR};

// The pictures under `item` that are shown, and how many of them are not ready to be drawn.
struct PictureCount {
    int shown = 0;
    int notReady = 0;
    int fromQml = 0; // items a QML engine made
};

void countPictures(const QQuickItem& item, PictureCount& count) {
    if (!item.isVisible()) {
        return;
    }
    count.fromQml += qmlEngine(&item) != nullptr ? 1 : 0;
    if (const auto* picture = dynamic_cast<const frontend::PictureItem*>(&item)) {
        ++count.shown;
        count.notReady += picture->picture().isNull() ? 1 : 0;
    } else if (const QVariant status = item.property("status"); status.isValid()) {
        ++count.shown;
        count.notReady += status.toInt() != 1 ? 1 : 0; // 1: Image.Ready
    }
    for (const QQuickItem* child : item.childItems()) {
        countPictures(*child, count);
    }
}

// The SVG pictures of shown objects whose size in the window has no picture drawn ahead.
void collectNotDrawnAhead(const ui::SceneObject& object, const frontend::SceneMirror& mirror,
                          const platform::Resources& files, std::string& missing) {
    if (!object.activeSelf()) {
        return;
    }
    const ui::Image* image = object.image();
    const QQuickItem* item = mirror.itemOf(object.id());
    if (image != nullptr && image->enabled() && !image->picture().empty() && item != nullptr &&
        image->drawMode() != ui::DrawMode::Sliced && image->drawMode() != ui::DrawMode::Tiled) {
        const auto file = files.picture(image->picture().name);
        const QSize size(int(std::ceil(item->width())), int(std::ceil(item->height())));
        if (file && file->extension() == ".svg" &&
            !std::filesystem::exists(frontend::drawnAheadFile(*file, size))) {
            missing += image->picture().name + " " + std::to_string(size.width()) + "x" +
                       std::to_string(size.height()) + "; ";
        }
    }
    for (const ui::SceneObject* child : object.children()) {
        collectNotDrawnAhead(*child, mirror, files, missing);
    }
}

// The opacity the window draws `object`'s item with: its own and its ancestors', 0 when hidden.
qreal drawnOpacity(const ui::SceneObject& object, const frontend::SceneMirror& mirror) {
    qreal opacity = 1;
    for (const QQuickItem* item = mirror.itemOf(object.id()); item != nullptr;
         item = item->parentItem()) {
        opacity *= item->isVisible() ? item->opacity() : 0;
    }
    return opacity;
}

TEST(FirstFrame, DrawsEveryPictureOfTheMainMenuBackgroundsIncluded) {
    frontend::test::application({.bundledFonts = false});
    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("vitanor-first-frame-" + std::to_string(getpid()));
    launch::PlatformServices services(platform::NumberFormat::invariant(), resources, store);
    ui::ComponentRegistry registry;
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
    frontend::AppWindow main(services, registry, QSize(420, 860));
    ASSERT_TRUE(main.app().open("Main"));

    PictureCount atFirstFrame;
    qreal menuOpacity = 0;
    bool swapped = false;
    QObject::connect(
        &main.window(), &QQuickWindow::frameSwapped, &main.window(),
        [&] {
            countPictures(main.view().sceneLayer(), atFirstFrame);
            const ui::SceneObject* menu = main.app().scene()->root().findDescendant("MainMenu");
            menuOpacity = menu != nullptr ? drawnOpacity(*menu, main.view().mirror()) : 0;
            swapped = true;
        },
        Qt::SingleShotConnection);
    main.window().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return swapped; }));
    // Gradient, pattern, menu button and six tiles.
    EXPECT_GE(atFirstFrame.shown, 9);
    EXPECT_EQ(atFirstFrame.notReady, 0);
    // Nothing of it waits for the QML engine and its import of Qt Quick.
    EXPECT_EQ(atFirstFrame.fromQml, 0);
    // The menu's fade-in is under way on that frame already: the launch draws no blank frame.
    EXPECT_GT(menuOpacity, 0);
    EXPECT_LT(menuOpacity, 0.5);
    std::string missing;
    collectNotDrawnAhead(main.app().scene()->root(), main.view().mirror(), services.resources(),
                         missing);
    EXPECT_EQ(missing, "") << "add these to tools/pictures/drawn_ahead.txt";
    std::filesystem::remove(store);
}

TEST(FirstFrame, PicturesDrawnAheadHoldThePixelsTheirSvgGives) {
    frontend::test::application({.bundledFonts = false});
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(resources / "pictures" / "drawn")) {
        const std::string name = entry.path().stem().string(); // NAME@WxH
        const auto at = name.rfind('@');
        const auto times = name.rfind('x');
        ASSERT_TRUE(at != std::string::npos && times != std::string::npos && times > at) << name;
        const QSize size(std::stoi(name.substr(at + 1, times - at - 1)),
                         std::stoi(name.substr(times + 1)));
        const std::filesystem::path svg = resources / "pictures" / (name.substr(0, at) + ".svg");
        const QImage drawn = frontend::drawSvg(svg, size);
        ASSERT_FALSE(drawn.isNull()) << svg;
        // As the window draws it: stretched to its size, pixel for pixel.
        EXPECT_EQ(frontend::readDrawnAhead(entry.path()).scaled(size), drawn) << name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A picture whose rows are each of one colour is kept as one column; any other keeps its width.
TEST(FirstFrame, PicturesDrawnAheadKeepOneColumnOfRowsOfOneColour) {
    frontend::test::application({.bundledFonts = false});
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("vitanor-drawn-" + std::to_string(getpid()) + ".argb");
    QImage gradient(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x) {
            gradient.setPixelColor(x, y, QColor(10 * y, 20, 30, 128));
        }
    }
    QImage speck = gradient;
    speck.setPixelColor(4, 1, QColor(0, 0, 0, 0));
    const struct {
        const char* name;
        const QImage& image;
        int widthKept;
    } cases[] = {{"vertical gradient", gradient, 1}, {"one speck", speck, 5}};
    for (const auto& c : cases) {
        ASSERT_TRUE(frontend::writeDrawnAhead(c.image, file)) << c.name;
        const QImage read = frontend::readDrawnAhead(file);
        EXPECT_EQ(read.width(), c.widthKept) << c.name;
        EXPECT_EQ(read.scaled(c.image.size()), c.image) << c.name;
    }
    std::filesystem::remove(file);
}

// Read with a tint, a picture drawn ahead gives the pixels that tinting it whole gives.
TEST(FirstFrame, APictureDrawnAheadIsTintedAsItIsRead) {
    frontend::test::application({.bundledFonts = false});
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("vitanor-tinted-" + std::to_string(getpid()) + ".argb");
    QImage specks(7, 3, QImage::Format_ARGB32_Premultiplied);
    specks.fill(Qt::transparent);
    specks.setPixelColor(0, 0, QColor(200, 200, 200, 128));
    specks.setPixelColor(5, 1, QColor(255, 255, 255));
    specks.setPixelColor(6, 1, QColor(90, 40, 10, 200));
    specks.setPixelColor(6, 2, QColor(221, 221, 221, 127));
    ASSERT_TRUE(frontend::writeDrawnAhead(specks, file));
    const QColor tint(41, 197, 100, 180);
    EXPECT_EQ(frontend::readDrawnAhead(file, tint), frontend::tinted(specks, tint));
    EXPECT_EQ(frontend::readDrawnAhead(file), specks);
    std::filesystem::remove(file);
}

TEST(FirstFrame, ADamagedPictureDrawnAheadIsNotRead) {
    frontend::test::application({.bundledFonts = false});
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("vitanor-damaged-" + std::to_string(getpid()) + ".argb");
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(1, 1, QColor(10, 20, 30, 128));
    ASSERT_TRUE(frontend::writeDrawnAhead(image, file));
    EXPECT_EQ(frontend::readDrawnAhead(file), image);
    QFile soundFile(QString::fromStdString(file.string()));
    ASSERT_TRUE(soundFile.open(QIODevice::ReadOnly));
    const QByteArray sound = soundFile.readAll();
    soundFile.close();
    // The file: a 12-byte header, then runs of a transparent count, a shown count and the pixels.
    const auto withNumber = [&](qsizetype at, char value) {
        QByteArray damaged = sound;
        damaged[at] = value;
        return damaged;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short", sound.first(sound.size() - 1)},
        {"a run past the picture's end", withNumber(12, 9)},
        {"pixels missing at the end", sound.first(sound.size() - 8)},
        {"a size larger than any screen", withNumber(6, 0x40)},
        // 16384 x 16384 with no runs: nothing to allocate a gigabyte for.
        {"a header alone", QByteArray("VPA2\0\x40\0\0\0\x40\0\0", 12)},
        {"more bytes than the picture's runs can take", sound + QByteArray(sound.size() * 20, 0)},
    };
    for (const auto& c : cases) {
        QFile damaged(QString::fromStdString(file.string()));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.bytes);
        damaged.close();
        EXPECT_TRUE(frontend::readDrawnAhead(file).isNull()) << c.name;
    }
    std::filesystem::remove(file);
}

} // namespace
