// The rectangles and texts of the window, drawn by the software renderer offscreen.
#include "frontend/plain_rect.h"
#include "frontend/qt_text_metrics.h"
#include "frontend/text_view.h"
#include "test_application.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DrawnItems : public ::testing::Test {
protected:
    DrawnItems() { newWindow(); }

    void newWindow() {
        frontend::test::application({.softwareRenderer = true});
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(300, 200);
    }

    QImage drawn() {
        window->show();
        return window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<QQuickWindow> window;
};

// How a rounded rectangle with an edge looks painted whole, on white, at `at`: its corners round
// at most to half its shorter side.
QImage paintedWhole(QSize window, QRectF at, qreal radius, QColor colour, qreal edge,
                    QColor edgeColour) {
    radius = std::min({radius, at.width() / 2, at.height() / 2});
    QImage image(window, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage rect(at.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    rect.fill(Qt::transparent);
    QPainter painter(&rect);
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(QPointF(0, 0), at.size()), radius, radius);
    if (edge > 0) {
        painter.fillPath(outer, edgeColour);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    QPainterPath inner;
    const qreal innerRadius = std::max(0.0, radius - edge);
    inner.addRoundedRect(QRectF(QPointF(0, 0), at.size()).adjusted(edge, edge, -edge, -edge),
                         innerRadius, innerRadius);
    painter.fillPath(inner, colour);
    painter.end();
    QPainter(&image).drawImage(at.topLeft(), rect);
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

// Drawn in pieces, corners apart from the stretched sides, a rectangle looks as painted whole:
// long and short sides, too small to stretch along one axis or both, an edge with and without
// corners, a translucent inside over an edge.
TEST_F(DrawnItems, ARoundedRectangleLooksAsPaintedWhole) {
    const struct {
        const char* name;
        QRectF at;
        qreal radius;
        QColor colour;
        qreal edge;
    } cases[] = {
        {"card", {20, 30, 187, 120}, 12, QColor(41, 197, 100), 0},
        {"edged card", {10, 10, 120, 80}, 10, QColor(240, 240, 240), 2},
        {"scroll bar", {280, 10, 4, 150}, 2, QColor(0, 0, 0, 90), 0},
        {"smaller than its corners", {40, 40, 20, 14}, 12, QColor(200, 30, 30), 0},
        {"square with an edge", {50, 60, 64, 36}, 0, QColor(240, 240, 240), 3},
        {"translucent inside", {30, 20, 100, 100}, 16, QColor(0, 0, 255, 100), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newWindow();
        auto* rect = new frontend::PlainRect(window->contentItem());
        rect->setPosition(c.at.topLeft());
        rect->setSize(c.at.size());
        rect->setColour(c.colour);
        rect->setRadius(c.radius);
        rect->setEdge(QColor(255, 0, 0), c.edge);
        const QImage shown = drawn();
        EXPECT_LE(largestDifference(shown, paintedWhole(shown.size(), c.at, c.radius, c.colour,
                                                        c.edge, QColor(255, 0, 0))),
                  1);
    }
}

// A label's lines follow its box: wrapped again when it narrows, aligned to its bottom, and a
// word that does not fit is drawn past the box, as far as it reaches.
TEST_F(DrawnItems, ATextsLinesFollowItsBoxAndAreDrawnPastIt) {
    auto* text = new frontend::TextView(window->contentItem());
    text->setPosition({10, 10});
    text->setSize({280, 150});
    text->setFont(frontend::QtTextMetrics::font({.fontSize = 16}));
    text->setColour(Qt::black);
    text->setWraps(true);
    text->setText({QStringLiteral("Sağlam həyat üçün gündə səkkiz stəkan su için"), {}});
    drawn();
    const QRectF wide = text->contentRect();
    text->setWidth(90);
    text->setAlignment(Qt::AlignLeft, Qt::AlignBottom);
    drawn();
    const QRectF narrow = text->contentRect();
    EXPECT_GT(narrow.height(), 2 * wide.height()) << "wrapped again";
    EXPECT_NEAR(narrow.bottom(), 150, 0.5) << "at the bottom";

    text->setWraps(false);
    text->setAlignment(Qt::AlignLeft, Qt::AlignTop);
    const QImage shown = drawn();
    ASSERT_GT(text->contentRect().right(), 150);
    bool drawnPast = false;
    for (int y = 10; y < 40 && !drawnPast; ++y) {
        for (int x = 120; x < 150 && !drawnPast; ++x) {
            drawnPast = qGray(shown.pixel(x, y)) < 128;
        }
    }
    EXPECT_TRUE(drawnPast);
}

} // namespace
