#pragma once

#include "ui/clone_map.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/ref.h"

#include <optional>

namespace ui {

// A viewport (its object's rectangle) onto a larger content object that the user drags or wheels.
// The content position is the content object's local position (y up: a larger y shows content
// further down). Within range, 0 <= y <= content height - viewport height and
// -(content width - viewport width) <= x <= 0; content pushed beyond an edge springs back, most
// of the way within a quarter of a second (a critically damped spring of time constant
// `elasticity`), however far it was pushed.
class ScrollView : public Element {
public:
    // A part of the content along one axis, as shares of the content's extent from its start.
    struct Span {
        float start;
        float length;
        bool operator==(const Span&) const = default;
    };

    // The object that moves.
    const Ref& content() const { return m_content; }
    void setContent(Ref content);
    // Which axes scroll.
    bool vertical() const { return m_vertical; }
    bool horizontal() const { return m_horizontal; }
    void setAxes(bool vertical, bool horizontal);
    // The time constant of the spring that brings content back from beyond an edge, in seconds.
    float elasticity() const { return m_elasticity; }
    void setElasticity(float seconds);
    // True while the user holds the content.
    bool dragging() const { return m_dragging; }
    // The content's current velocity, in layout units per second (y up).
    Vec2 velocity() const { return m_velocity; }

    // The user takes hold of the content.
    void beginDrag();
    // The pointer moved by (dx, dy) in layout units, y down; beyond an edge the content lags.
    void dragBy(float dx, float dy);
    // The user lets go; the content glides on and springs back if beyond an edge.
    void endDrag();
    // The wheel turned by (dx, dy) in layout units, y down (positive shows content further down).
    void wheel(float dx, float dy);
    // The range the content position may take when at rest.
    Rect range() const;
    // The part of the content in view vertically, where a scroll indicator shows it; none when
    // the view does not scroll vertically or all of the content fits. Content pushed beyond an
    // edge shortens it, as the part in view shrinks.
    std::optional<Span> verticalShown() const;
    // Where a vertical scroll indicator `width` wide lies in the view's own space (y down): along
    // the right edge, `inset` from it and from the top and bottom, at least `minLength` long, as
    // far down the track as the part in view is down the content. None with verticalShown().
    std::optional<Rect> verticalIndicator(float width, float inset, float minLength) const;
    // The indicator as the front ends draw it, sized by the scene's palette
    // ("scroll-indicator-width", "scroll-indicator-inset", "scroll-indicator-min"); none when the
    // view is switched off or the palette gives the indicator no width.
    std::optional<Rect> shownIndicator() const;
    // True while the content moves by itself: it glides, or springs back from beyond an edge.
    bool gliding() const;
    // One frame of `dt` seconds: glide, spring back.
    void step(float dt);

    // Retargets the content into a clone.
    void remap(const CloneMap& map);

private:
    Vec2 position() const;
    void moveContentTo(Vec2 position);

    Ref m_content;
    bool m_vertical = true;
    bool m_horizontal = false;
    float m_elasticity = 0.1f;
    bool m_dragging = false;
    Vec2 m_dragRaw;
    Vec2 m_previous;
    Vec2 m_velocity;
};

} // namespace ui
