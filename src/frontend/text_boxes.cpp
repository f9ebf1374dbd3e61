#include "frontend/text_boxes.h"

#include "frontend/scene_view.h"
#include "frontend/text_view.h"
#include "ui/scene_object.h"
#include "ui/scroll_view.h"
#include "ui/text_label.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace frontend {

namespace {

// Rounding of the layout and of the text's own metrics: less than this is no fault.
constexpr qreal tolerance = 1.0;
// Texts side by side closer than this read as one.
constexpr qreal sideGap = 2.0;

struct LaidOutText {
    const ui::SceneObject* object;
    const std::string* words;
    const ui::SceneObject* scrolled;
    QRectF box;
    QRectF text;
    // The column along which the scroll view that moves the text draws its bar, if it has one.
    std::optional<QRectF> barColumn;
};

// The text item among the item's looks.
const TextView* textItemOf(const QQuickItem& item) {
    for (const QQuickItem* child : item.childItems()) {
        if (const auto* text = dynamic_cast<const TextView*>(child)) {
            return text;
        }
    }
    return nullptr;
}

double effectiveOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        opacity *= at->opacity();
    }
    return opacity;
}

// `rect` of `item` in the window, cut to the items above it that clip, up to the scroll view
// that moves it: what the user can bring into view by scrolling counts whole.
QRectF drawnPart(const QQuickItem& item, const QRectF& rect, const QQuickItem* scrolled) {
    QRectF drawn = item.mapRectToScene(rect);
    for (const QQuickItem* at = &item; at != nullptr && at != scrolled; at = at->parentItem()) {
        if (at->clip()) {
            drawn &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        }
    }
    return drawn;
}

// The nearest scroll view above `object`, if any: texts under different ones move apart.
const ui::SceneObject* scrollingAncestor(const ui::SceneObject& object) {
    for (const ui::SceneObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at->scrollView() != nullptr) {
            return at;
        }
    }
    return nullptr;
}

bool outside(const QRectF& text, const QRectF& box) {
    return text.left() < box.left() - tolerance || text.right() > box.right() + tolerance ||
           text.top() < box.top() - tolerance || text.bottom() > box.bottom() + tolerance;
}

// The same words drawn twice in one place read as one text: a copy laid under another on purpose.
bool sameTextInOnePlace(const LaidOutText& a, const LaidOutText& b) {
    const auto near = [](qreal x, qreal y) { return std::abs(x - y) <= tolerance; };
    return *a.words == *b.words && near(a.text.left(), b.text.left()) &&
           near(a.text.top(), b.text.top()) && near(a.text.right(), b.text.right()) &&
           near(a.text.bottom(), b.text.bottom());
}

bool overlapOrTouch(const QRectF& a, const QRectF& b) {
    const QRectF common = a & b;
    if (common.width() > tolerance && common.height() > tolerance) {
        return true;
    }
    // Side by side on one line: more than half the lower text's height is shared.
    const qreal shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    const qreal gap = std::max(b.left() - a.right(), a.left() - b.right());
    return shared > std::min(a.height(), b.height()) / 2 && gap < sideGap;
}

} // namespace

std::vector<TextBoxFinding> measureTextBoxes(SceneView& view,
                                             const std::vector<ui::SceneObject*>& roots) {
    view.runFrame(0);
    std::vector<LaidOutText> texts;
    const auto add = [&](const ui::Label* label) {
        const ui::SceneObject& object = label->object();
        const QQuickItem* item = view.mirror().itemOf(object.id());
        if (!label->enabled() || label->text().empty() || label->color().a == 0 ||
            item == nullptr || !item->isVisible() || effectiveOpacity(*item) < 0.01) {
            return;
        }
        const TextView* text = textItemOf(*item);
        if (text == nullptr) {
            return;
        }
        // The part of the text that is drawn, against the whole box: a scroll view that shows
        // part of a label cuts both alike.
        const ui::SceneObject* scrolled = scrollingAncestor(object);
        const QRectF drawn =
            drawnPart(*text, text->contentRect(),
                      scrolled != nullptr ? view.mirror().itemOf(scrolled->id()) : nullptr);
        if (drawn.isEmpty()) {
            return;
        }
        std::optional<QRectF> barColumn;
        if (scrolled != nullptr) {
            const QQuickItem* viewport = view.mirror().itemOf(scrolled->id());
            if (const auto bar = scrolled->scrollView()->shownIndicator(); bar && viewport) {
                barColumn = viewport->mapRectToScene(
                    QRectF(qreal(bar->x), 0, qreal(bar->width), viewport->height()));
            }
        }
        texts.push_back({&object, &label->text(), scrolled,
                         item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), drawn,
                         barColumn});
    };
    for (ui::SceneObject* root : roots) {
        for (const ui::TextLabel* label : root->findAllInChildren<ui::TextLabel>()) {
            add(label);
        }
        for (const ui::RichTextLabel* label : root->findAllInChildren<ui::RichTextLabel>()) {
            add(label);
        }
    }
    std::vector<TextBoxFinding> findings;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LaidOutText& a = texts[i];
        if (outside(a.text, a.box)) {
            findings.push_back({TextBoxFault::LeavesBox,
                                a.object->name(),
                                {},
                                a.box.toAlignedRect(),
                                a.text.toAlignedRect()});
        }
        if (a.barColumn && a.text.right() > a.barColumn->left() + tolerance &&
            a.text.left() < a.barColumn->right()) {
            findings.push_back({TextBoxFault::UnderScrollBar,
                                a.object->name(),
                                {},
                                a.text.toAlignedRect(),
                                a.barColumn->toAlignedRect()});
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const LaidOutText& b = texts[j];
            if (a.scrolled == b.scrolled && !sameTextInOnePlace(a, b) &&
                overlapOrTouch(a.text, b.text)) {
                findings.push_back({TextBoxFault::Overlaps, a.object->name(), b.object->name(),
                                    a.text.toAlignedRect(), b.text.toAlignedRect()});
            }
        }
    }
    return findings;
}

} // namespace frontend
