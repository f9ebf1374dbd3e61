#include "contrast_measure.h"

#include "frontend/scene_view.h"
#include "ui/dropdown.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/scene_object.h"
#include "ui/slider.h"
#include "ui/text_label.h"
#include "ui/toggle.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace contrast {

namespace {

// Linear light of each 8-bit channel value, so that a pixel costs three look-ups.
const std::array<double, 256>& linearChannel() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = double(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double ratioOfLuminances(double first, double second) {
    const auto [darker, lighter] = std::minmax(first, second);
    return (lighter + 0.05) / (darker + 0.05);
}

// How far out of a control's box its boundary is looked for, and how deep into its drawing a
// boundary pixel looks for its strongest colour (an outline or the far side of antialiasing).
constexpr int boundaryReach = 2;
// The share of boundary pixels allowed to stand out less than the figure reported: rounded
// corners and antialiased edges are a few pixels of every boundary.
constexpr double boundaryLeniency = 0.1;
// Pixels around a label's ink that count as under its text.
constexpr int inkMargin = 2;

// The rectangle of `item` as drawn in the window's pixels: cut to the items above it that clip
// and to the window; nullopt when nothing of it is visible.
std::optional<QRect> drawnRect(const QQuickItem& item, const QImage& image) {
    if (!item.isVisible()) {
        return std::nullopt;
    }
    QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    for (const QQuickItem* above = item.parentItem(); above != nullptr;
         above = above->parentItem()) {
        if (above->clip()) {
            rect &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        }
    }
    const qreal ratio = image.devicePixelRatio();
    const QRectF pixels(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                        rect.height() * ratio);
    const QRect cut = pixels.toAlignedRect() & image.rect();
    return cut.isEmpty() ? std::nullopt : std::optional<QRect>(cut);
}

// The rectangle of `item` in the window's pixels, as if nothing clipped it.
QRect wholeRect(const QQuickItem& item, const QImage& image) {
    const QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const qreal ratio = image.devicePixelRatio();
    return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
        .toAlignedRect();
}

double effectiveOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

struct MeasuredLabel {
    const ui::SceneObject* object;
    ui::Label* label;
    ui::Color colour;
    double opacity;
    QRect box;
};

struct MeasuredControl {
    const ui::SceneObject* object;
    QRect box;
};

ui::Element* controlElement(const ui::SceneObject& object) {
    if (object.input() != nullptr) {
        return object.input();
    }
    if (object.toggle() != nullptr) {
        return object.toggle();
    }
    if (object.slider() != nullptr) {
        return object.slider();
    }
    return object.dropdown();
}

QImage render(QQuickWindow& window, frontend::SceneView& view) {
    view.runFrame(0);
    return window.grabWindow().convertToFormat(QImage::Format_RGB32);
}

// The text's ink is where the label's two renders differ; the pixels under and around it, within
// the label's box, are its background. A label whose ink cannot be told from its background
// anywhere is measured over its whole box.
QRect inkRect(const QRect& box, const QImage& shown, const QImage& background) {
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* shownRow = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* backgroundRow = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            if (shownRow[x] != backgroundRow[x]) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.isEmpty() ? box : ink.adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin) & box;
}

ContrastFinding measureLabel(const MeasuredLabel& measured, const QImage& shown,
                             const QImage& background) {
    ContrastFinding worst{measured.object->name(),
                          textSubject(measured.label->fontSize(), measured.label->bold()), 22.0, 0,
                          0};
    const QRect area = inkRect(measured.box, shown, background);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb text = blendOver(measured.colour, measured.opacity, row[x]);
            const double ratio = contrastRatio(text, row[x]);
            if (ratio < worst.ratio) {
                worst.ratio = ratio;
                worst.foreground = text;
                worst.background = row[x];
            }
        }
    }
    return worst;
}

// The drawing of a control is where the two renders differ; each pixel of it next to a pixel
// that is not drawn is a boundary pixel, measured against what lies behind it.
ContrastFinding measureControl(const MeasuredControl& measured, const QImage& drawn,
                               const QImage& behind) {
    const QRect box = measured.box;
    const auto isDrawn = [&](int x, int y) {
        return box.contains(x, y) && drawn.pixel(x, y) != behind.pixel(x, y);
    };
    struct Edge {
        double ratio;
        QRgb foreground;
        QRgb background;
    };
    std::vector<Edge> edges;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!isDrawn(x, y) || (isDrawn(x - 1, y) && isDrawn(x + 1, y) && isDrawn(x, y - 1) &&
                                   isDrawn(x, y + 1))) {
                continue;
            }
            Edge edge{1.0, drawn.pixel(x, y), behind.pixel(x, y)};
            for (int dy = -boundaryReach; dy <= boundaryReach; ++dy) {
                for (int dx = -boundaryReach; dx <= boundaryReach; ++dx) {
                    if (isDrawn(x + dx, y + dy)) {
                        const QRgb colour = drawn.pixel(x + dx, y + dy);
                        const double ratio = contrastRatio(colour, edge.background);
                        if (ratio > edge.ratio) {
                            edge = Edge{ratio, colour, edge.background};
                        }
                    }
                }
            }
            edges.push_back(edge);
        }
    }
    if (edges.empty()) {
        const QRgb colour = behind.pixel(box.center());
        return ContrastFinding{measured.object->name(), ContrastSubject::Control, 1.0, colour,
                               colour};
    }
    const auto at = edges.begin() + std::ptrdiff_t(double(edges.size()) * boundaryLeniency);
    std::nth_element(edges.begin(), at, edges.end(),
                     [](const Edge& a, const Edge& b) { return a.ratio < b.ratio; });
    return ContrastFinding{measured.object->name(), ContrastSubject::Control, at->ratio,
                           at->foreground, at->background};
}

// WCAG sets no contrast for a control that cannot be used at the moment (a button waiting for
// its fields, a read-only field), nor for its text, which the window draws dimmed on purpose.
bool insideInactiveControl(const ui::SceneObject& object) {
    for (const ui::SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (const ui::Selectable* control = at->selectable()) {
            return !control->interactable() || (at->input() != nullptr && at->input()->readOnly());
        }
    }
    return false;
}

} // namespace

double relativeLuminance(QRgb colour) {
    const auto& linear = linearChannel();
    return 0.2126 * linear[std::size_t(qRed(colour))] +
           0.7152 * linear[std::size_t(qGreen(colour))] +
           0.0722 * linear[std::size_t(qBlue(colour))];
}

double contrastRatio(QRgb first, QRgb second) {
    return ratioOfLuminances(relativeLuminance(first), relativeLuminance(second));
}

QRgb blendOver(ui::Color colour, double opacity, QRgb background) {
    const double alpha = std::clamp(double(colour.a) / 255.0 * opacity, 0.0, 1.0);
    const auto mix = [alpha](int over, int under) {
        return int(std::lround(alpha * over + (1 - alpha) * under));
    };
    return qRgb(mix(colour.r, qRed(background)), mix(colour.g, qGreen(background)),
                mix(colour.b, qBlue(background)));
}

double contrastThreshold(ContrastSubject subject) {
    return subject == ContrastSubject::Text ? 4.5 : 3.0;
}

ContrastSubject textSubject(float fontSize, bool bold) {
    return fontSize >= 24.0f || (bold && fontSize >= 18.7f) ? ContrastSubject::LargeText
                                                            : ContrastSubject::Text;
}

std::vector<ContrastFinding> measureContrast(QQuickWindow& window, frontend::SceneView& view,
                                             const std::vector<ui::SceneObject*>& roots) {
    const QImage shown = render(window, view);
    std::vector<MeasuredLabel> labels;
    std::vector<MeasuredControl> controls;
    const auto itemOf = [&view](const ui::SceneObject& object) {
        return view.mirror().itemOf(object.id());
    };
    const auto addLabel = [&](ui::Label* label) {
        const QQuickItem* item = itemOf(label->object());
        if (!label->enabled() || label->text().empty() || item == nullptr ||
            insideInactiveControl(label->object())) {
            return;
        }
        if (const auto box = drawnRect(*item, shown)) {
            labels.push_back(
                {&label->object(), label, label->color(), effectiveOpacity(*item), *box});
        }
    };
    const auto addControls = [&](const auto& found) {
        for (ui::Selectable* control : found) {
            const ui::SceneObject& object = control->object();
            const QQuickItem* item = itemOf(object);
            if (controlElement(object) != control || !control->enabled() || item == nullptr ||
                insideInactiveControl(object)) {
                continue;
            }
            // A control cut by the edge of a scrolling list shows an edge that is not its
            // boundary; the list's other rows, of the same look, are measured whole.
            auto box = drawnRect(*item, shown);
            if (box && *box == wholeRect(*item, shown)) {
                const int reach = boundaryReach;
                controls.push_back(
                    {&object, box->adjusted(-reach, -reach, reach, reach) & shown.rect()});
            }
        }
    };
    for (ui::SceneObject* root : roots) {
        for (ui::TextLabel* label : root->findAllInChildren<ui::TextLabel>()) {
            addLabel(label);
        }
        for (ui::RichTextLabel* label : root->findAllInChildren<ui::RichTextLabel>()) {
            addLabel(label);
        }
        addControls(root->findAllInChildren<ui::InputField>());
        addControls(root->findAllInChildren<ui::Toggle>());
        addControls(root->findAllInChildren<ui::Slider>());
        addControls(root->findAllInChildren<ui::Dropdown>());
    }

    for (const MeasuredLabel& measured : labels) {
        measured.label->setColor(
            ui::Color{measured.colour.r, measured.colour.g, measured.colour.b, 0});
    }
    const QImage background = render(window, view);
    std::vector<std::pair<ui::Element*, bool>> removed;
    for (const MeasuredControl& measured : controls) {
        for (ui::Element* element : {static_cast<ui::Element*>(measured.object->image()),
                                     controlElement(*measured.object)}) {
            if (element != nullptr) {
                removed.emplace_back(element, element->enabled());
                element->setEnabled(false);
            }
        }
    }
    const QImage bare = render(window, view);
    for (const auto& [element, enabled] : removed) {
        element->setEnabled(enabled);
    }
    for (const MeasuredLabel& measured : labels) {
        measured.label->setColor(measured.colour);
    }
    view.runFrame(0);

    std::vector<ContrastFinding> findings;
    for (const MeasuredLabel& measured : labels) {
        findings.push_back(measureLabel(measured, shown, background));
    }
    for (const MeasuredControl& measured : controls) {
        findings.push_back(measureControl(measured, background, bare));
    }
    return findings;
}

} // namespace contrast
