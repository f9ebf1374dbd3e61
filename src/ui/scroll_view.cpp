/*
 * Scrolls a content object inside the view's rectangle by drag, wheel and glide. The scroll
 * position is the content's local position, read by position() and written by moveContentTo(),
 * while range() gives its bounds. A drag runs from beginDrag() through dragBy() to endDrag(), with
 * step() measuring its speed in between; afterwards step() lets the content glide on or springs it
 * back from beyond an edge. The indicator is worked out from the same position and sizes.
 */
#include "ui/scroll_view.h"

#include "ui/scene.h"
#include "ui/scene_object.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Content closer than this to where it springs back to is put there.
constexpr float snapDistance = 0.5f;
// The share of gliding speed kept after one second.
constexpr float decelerationRate = 0.135f;
// Gliding slower than this, in layout units per second, stops.
constexpr float stopSpeed = 1.0f;

// One step of a critically damped spring from `current` towards `target` (the formula of the
// usual "smooth damp" helper of game engines), updating `velocity`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps a smoothing time of 0 from dividing by zero.
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long steps too. With smoothTime 0.1 and
    // dt 0.05, x is 1 and decay about 0.37, so content at rest 100 from its target ends about 74
    // away.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// How far content dragged `overshoot` beyond an edge actually goes: less and less the further.
float rubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Grows towards viewSize without passing it: an overshoot of 100 in a view of 200 gives about
    // 43. The sign is lost in abs() and put back below.
    const float magnitude =
        (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(magnitude, overshoot);
}

// The member pointer picks x or y in both position and velocity, so step() handles the two axes
// with one loop.
struct Axis {
    float Vec2::*member;
    float min;
    float max;
    float viewSize;
};

} // namespace

void ScrollView::setContent(Ref content) {
    m_content = content;
    changed();
}

void ScrollView::setAxes(bool vertical, bool horizontal) {
    m_vertical = vertical;
    m_horizontal = horizontal;
    changed();
}

void ScrollView::setElasticity(float seconds) {
    m_elasticity = seconds;
    changed();
}

Vec2 ScrollView::position() const {
    const SceneObject* content = m_content.get();
    if (content == nullptr) {
        return {};
    }
    const Vec3 p = content->rectTransform().localPosition;
    return {p.x, p.y};
}

void ScrollView::moveContentTo(Vec2 position) {
    SceneObject* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    Vec3 p = content->rectTransform().localPosition;
    p.x = position.x;
    p.y = position.y;
    content->setLocalPosition(p);
}

Rect ScrollView::range() const {
    const SceneObject* content = m_content.get();
    if (content == nullptr) {
        return {};
    }
    const Rect view = object().layoutRect();
    const Rect inner = content->layoutRect();
    const float spanX = m_horizontal ? std::max(0.0f, inner.width - view.width) : 0.0f;
    const float spanY = m_vertical ? std::max(0.0f, inner.height - view.height) : 0.0f;
    // Holds bounds for the position, not an area on screen: x runs from -spanX to 0, y from 0 to
    // spanY. A view 400 high with content 1000 high lets y go from 0 to 600.
    return Rect{-spanX, 0, spanX, spanY};
}

std::optional<ScrollView::Span> ScrollView::verticalShown() const {
    const SceneObject* content = m_content.get();
    if (!m_vertical || content == nullptr) {
        return std::nullopt;
    }
    const float viewHeight = object().layoutRect().height;
    const float contentHeight = content->layoutRect().height;
    if (contentHeight <= viewHeight + snapDistance || contentHeight <= 0) {
        return std::nullopt;
    }
    const float top = std::clamp(position().y / contentHeight, 0.0f, 1.0f);
    // Each end is clamped by itself, so the part shrinks when content is pulled past an edge: 400
    // of 1000 in view at y -100 gives 0 to 0.3.
    const float bottom = std::clamp((position().y + viewHeight) / contentHeight, 0.0f, 1.0f);
    return Span{top, bottom - top};
}

std::optional<Rect> ScrollView::verticalIndicator(float width, float inset, float minLength) const {
    const std::optional<Span> shown = verticalShown();
    if (!shown) {
        return std::nullopt;
    }
    const Rect view = object().layoutRect();
    const float track = std::max(0.0f, view.height - 2 * inset);
    const float length = std::min(track, std::max(minLength, shown->length * track));
    // The start runs from 0 to 1 - length as the part in view goes down; pushed beyond the end,
    // the part shrinks while its start reaches past that.
    const float travel = std::max(0.0f, 1.0f - shown->length);
    // Dividing by the travel lets the bar reach the track's end even when minLength made it longer
    // than its share. A start of 0.3 with length 0.4 gives 0.3 / 0.6, halfway.
    const float along = travel > 0 ? std::min(1.0f, shown->start / travel) : 0.0f;
    return Rect{view.width - inset - width, inset + along * (track - length), width, length};
}

std::optional<Rect> ScrollView::shownIndicator() const {
    const Palette& palette = object().scene().palette();
    const float width = palette.number("scroll-indicator-width").value_or(0);
    if (!enabled() || width <= 0) {
        return std::nullopt;
    }
    return verticalIndicator(width, palette.number("scroll-indicator-inset").value_or(0),
                             palette.number("scroll-indicator-min").value_or(0));
}

void ScrollView::beginDrag() {
    m_dragging = true;
    m_dragRaw = m_previous = position();
    m_velocity = {};
}

void ScrollView::dragBy(float dx, float dy) {
    if (!m_dragging) {
        return;
    }
    if (m_horizontal) {
        m_dragRaw.x += dx;
    }
    if (m_vertical) {
        // Dragging down brings earlier content into view, which lowers y.
        m_dragRaw.y -= dy;
    }
    const Rect r = range();
    const Rect view = object().layoutRect();
    const Vec2 clamped{std::clamp(m_dragRaw.x, r.x, r.x + r.width),
                       std::clamp(m_dragRaw.y, r.y, r.y + r.height)};
    // The resistance is worked out from the raw drag each time, not from the position already held
    // back, so it does not compound and dragging back retraces the same path.
    moveContentTo({clamped.x + rubberBand(m_dragRaw.x - clamped.x, view.width),
                   clamped.y + rubberBand(m_dragRaw.y - clamped.y, view.height)});
}

void ScrollView::endDrag() {
    // The velocity is kept, so the next step() carries on from the drag's speed.
    m_dragging = false;
}

void ScrollView::wheel(float dx, float dy) {
    const Rect r = range();
    Vec2 p = position();
    if (m_horizontal) {
        p.x = std::clamp(p.x - dx, r.x, r.x + r.width);
    }
    if (m_vertical) {
        p.y = std::clamp(p.y + dy, r.y, r.y + r.height);
    }
    m_velocity = {};
    moveContentTo(p);
}

bool ScrollView::gliding() const {
    if (m_content.get() == nullptr || m_dragging) {
        return false;
    }
    const Rect r = range();
    const Vec2 p = position();
    const bool beyondX = m_horizontal && (p.x < r.x || p.x > r.x + r.width);
    const bool beyondY = m_vertical && (p.y < r.y || p.y > r.y + r.height);
    // Speed counts only on enabled axes, because step() never slows the others down.
    return beyondX || beyondY || (m_horizontal && m_velocity.x != 0) ||
           (m_vertical && m_velocity.y != 0);
}

void ScrollView::step(float dt) {
    if (m_content.get() == nullptr || dt <= 0) {
        return;
    }
    const Rect r = range();
    const Rect view = object().layoutRect();
    Vec2 p = position();
    std::vector<Axis> axes;
    if (m_horizontal) {
        axes.push_back({&Vec2::x, r.x, r.x + r.width, view.width});
    }
    if (m_vertical) {
        axes.push_back({&Vec2::y, r.y, r.y + r.height, view.height});
    }
    for (const Axis& axis : axes) {
        float& value = p.*axis.member;
        float& speed = m_velocity.*axis.member;
        if (m_dragging) {
            const float moved = (value - m_previous.*axis.member) / dt;
            // Blends in part of the newly measured speed, 16% at dt 0.016 and all of it from 0.1
            // seconds on, so one jerky move does not decide the glide.
            speed += (moved - speed) * std::min(1.0f, dt * 10.0f);
            continue;
        }
        const float target = std::clamp(value, axis.min, axis.max);
        if (value != target) {
            value = smoothDamp(value, target, speed, m_elasticity, dt);
            if (std::abs(value - target) < snapDistance) {
                value = target;
                speed = 0;
            }
        } else if (speed != 0) {
            // The power makes slowing independent of the step length: two steps of half a second
            // keep the same 0.135 as one of a second.
            speed *= std::pow(decelerationRate, dt);
            if (std::abs(speed) < stopSpeed) {
                speed = 0;
            }
            // This may carry the content past an edge; the next step then takes the spring branch
            // with the speed it still has.
            value += speed * dt;
        }
    }
    m_previous = p;
    moveContentTo(p);
}

void ScrollView::remap(const CloneMap& map) {
    m_content = map.remap(m_content);
    // The drag and the glide are dropped, so the remapped view starts without motion of its own.
    m_dragging = false;
    m_velocity = {};
}

} // namespace ui
