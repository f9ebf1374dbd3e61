/*
 * Moves the focus with the arrow keys and scrolls pages from the keyboard. moveByKey first offers
 * an arrow to arrowTarget and falls back on scrollByKey when no neighbour takes the focus.
 * Positions are compared by adding up rectangles from parent to parent into one common space, with
 * y growing downwards. Scrolling goes through scrollWheel, and scrollIntoView works outwards from
 * the innermost scroll view, reading the positions again for each one.
 */
#include "ui/keyboard_moves.h"

#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/keyboard_focus.h"
#include "ui/scene.h"
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// Where `object` lies within its parent's space, as drawn (animation offsets included). A scroll
// view's content is where its position puts it now, even before the next layout pass has seen
// that position (two moves within one event).
Rect rectInParent(const SceneObject& object) {
    Rect rect = object.layoutRect();
    rect.x += object.overlay().offset.x;
    rect.y += object.overlay().offset.y;
    if (const SceneObject* parent = object.parent();
        parent != nullptr && parent->scrollView() != nullptr &&
        parent->scrollView()->content().get() == &object) {
        // Local positions count y upwards and rectangles count it downwards, hence the sign:
        // content at localPosition.y = 120 has its top 120 units above the view's.
        rect.y = -object.rectTransform().localPosition.y + object.overlay().offset.y;
    }
    return rect;
}

// Where `object` lies within `ancestor`'s own space.
Rect rectWithin(const SceneObject& object, const SceneObject& ancestor) {
    Rect rect = rectInParent(object);
    // Stops short of the ancestor, whose own place doesn't count. If `ancestor` weren't above the
    // object, the sum would run on to the root.
    for (const SceneObject* above = object.parent(); above != nullptr && above != &ancestor;
         above = above->parent()) {
        const Rect step = rectInParent(*above);
        rect.x += step.x;
        rect.y += step.y;
    }
    return rect;
}

// Starts at the parent, so that passing a scroller back in yields the next one outwards. Disabled
// scroll views and those that don't scroll vertically are passed over.
SceneObject* scrollerAround(const SceneObject& object) {
    for (SceneObject* above = object.parent(); above != nullptr; above = above->parent()) {
        if (above->scrollView() != nullptr && above->scrollView()->enabled() &&
            above->scrollView()->vertical()) {
            return above;
        }
    }
    return nullptr;
}

// The last shown vertical scroll view with content beyond its view, in tree order under `from`.
SceneObject* lastScrollable(SceneObject& from) {
    if (!from.activeSelf()) {
        return nullptr;
    }
    SceneObject* found = nullptr;
    if (const ScrollView* view = from.scrollView();
        view != nullptr && view->enabled() && view->vertical() && view->range().height > 0) {
        found = &from;
    }
    for (SceneObject* child : from.children()) {
        if (SceneObject* inner = lastScrollable(*child)) {
            // Later finds replace earlier ones, so a scroll view inside another wins over the one
            // around it.
            found = inner;
        }
    }
    return found;
}

} // namespace

SceneObject* arrowTarget(const Scene& scene, Arrow arrow) {
    SceneObject* focused = keyTarget(scene);
    const SceneObject* row = focused != nullptr ? focused->parent() : nullptr;
    const SceneObject* group = row != nullptr ? row->parent() : nullptr;
    if (group == nullptr) {
        return nullptr;
    }
    const Rect from = rectWithin(*focused, *group);
    const float fromX = from.x + from.width / 2;
    const float fromY = from.y + from.height / 2;
    SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const SceneObject* line : group->children()) {
        for (SceneObject* control : line->children()) {
            if (control == focused || !operable(*control)) {
                continue;
            }
            const Rect to = rectWithin(*control, *group);
            const float dx = to.x + to.width / 2 - fromX;
            const float dy = to.y + to.height / 2 - fromY;
            // How far it lies the arrow's way, and how far off the arrow's line.
            const float along = arrow == Arrow::Left    ? -dx
                                : arrow == Arrow::Right ? dx
                                : arrow == Arrow::Up    ? -dy
                                                        : dy;
            const float across = arrow == Arrow::Left || arrow == Arrow::Right ? dy : dx;
            // Leaves out controls that lie behind the focused one or less than one unit ahead.
            if (along < 1) {
                continue;
            }
            // Lying off the arrow's line costs double: a control 100 ahead and 0 off scores 100
            // and beats one 60 ahead and 30 off, which scores 120. On a tie the first one visited
            // stays.
            const float distance = along + 2 * std::abs(across);
            if (distance < best) {
                best = distance;
                nearest = control;
            }
        }
    }
    return nearest;
}

bool scrollByKey(Scene& scene, ScrollKey key) {
    const SceneObject* focused = keyTarget(scene);
    SceneObject* scroller = focused != nullptr ? scrollerAround(*focused) : nullptr;
    if (scroller == nullptr) {
        const SceneObject* scope = openFocusScope(scene);
        scroller =
            lastScrollable(scope != nullptr ? const_cast<SceneObject&>(*scope) : scene.root());
    }
    if (scroller == nullptr) {
        return false;
    }
    // A view 600 high pages by 552; one lower than 96 still moves by a full line.
    const float page = std::max(scrollLine, scroller->layoutRect().height - scrollLine);
    // Longer than the whole scroll range, so that one step spans it from any position.
    const float far = scroller->scrollView()->range().height + page;
    float step = 0;
    switch (key) {
    case ScrollKey::LineUp:
        step = -scrollLine;
        break;
    case ScrollKey::LineDown:
        step = scrollLine;
        break;
    case ScrollKey::PageUp:
        step = -page;
        break;
    case ScrollKey::PageDown:
        step = page;
        break;
    case ScrollKey::Home:
        step = -far;
        break;
    case ScrollKey::End:
        step = far;
        break;
    }
    return scrollWheel(*scroller, 0, step);
}

bool moveByKey(Scene& scene, MoveKey key) {
    // Indexed by the key's value: MoveKey has to begin with the four arrows in this order, with
    // Down the last of them.
    constexpr Arrow arrows[] = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};
    if (key <= MoveKey::Down) {
        if (SceneObject* target = arrowTarget(scene, arrows[static_cast<int>(key)]);
            target != nullptr && focus(*target)) {
            scrollIntoView(*target);
            return true;
        }
    }
    // An arrow without a willing neighbour gets here too; Left and Right then do nothing, as
    // scrollByKey only scrolls vertically.
    switch (key) {
    case MoveKey::Left:
    case MoveKey::Right:
        return false;
    case MoveKey::Up:
        return scrollByKey(scene, ScrollKey::LineUp);
    case MoveKey::Down:
        return scrollByKey(scene, ScrollKey::LineDown);
    case MoveKey::PageUp:
        return scrollByKey(scene, ScrollKey::PageUp);
    case MoveKey::PageDown:
        return scrollByKey(scene, ScrollKey::PageDown);
    case MoveKey::Home:
        return scrollByKey(scene, ScrollKey::Home);
    case MoveKey::End:
        return scrollByKey(scene, ScrollKey::End);
    }
    return false;
}

void scrollIntoView(SceneObject& control) {
    for (SceneObject* scroller = scrollerAround(control); scroller != nullptr;
         scroller = scrollerAround(*scroller)) {
        const Rect rect = rectWithin(control, *scroller);
        const float height = scroller->layoutRect().height;
        const float above = -rect.y;
        const float below = rect.y + rect.height - height;
        if (above > 0) {
            scrollWheel(*scroller, 0, -above);
        } else if (below > 0) {
            // The limit -above keeps the control's top in sight. In a view 300 high, a control at
            // y = 280 and 50 high moves by 30, while one at y = 100 and 400 high moves by 100, not
            // 200.
            scrollWheel(*scroller, 0, std::min(below, -above));
        }
    }
}

} // namespace ui
