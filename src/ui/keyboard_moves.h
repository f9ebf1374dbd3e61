#pragma once

namespace ui {

class Scene;
class SceneObject;

// The keys that move rather than act, shared by every backend: the focus between controls set
// side by side (the colour swatches), and the page under the keys.

// Which way an arrow key points.
enum class Arrow { Left, Right, Up, Down };

// The control an arrow key moves the focus to among its neighbours: the controls beside it and
// those of the rows beside its own (swatches in rows of a card, tiles in rows of a menu, the
// switches of a list's rows). The nearest operable one whose centre lies that way, the nearer the
// closer it lies to the arrow's line. nullptr when there is none, or no control has the focus:
// the arrow then scrolls.
SceneObject* arrowTarget(const Scene& scene, Arrow arrow);

// How far a key scrolls.
enum class ScrollKey { LineUp, LineDown, PageUp, PageDown, Home, End };

// Layout units an arrow key scrolls.
inline constexpr float scrollLine = 48;

// Scrolls the page the keys act on: the nearest vertical scroll view around the focused
// control, else the last shown one that has content beyond its view (the screen's or the
// article's page). A page is the view's height less a line, so that a line stays in sight. False
// when there is nothing to scroll.
bool scrollByKey(Scene& scene, ScrollKey key);

// The keys that move.
enum class MoveKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// What a moving key does: an arrow gives the focus to the arrowTarget and scrolls it into view
// when there is one; otherwise Up, Down and the page keys scroll (scrollByKey). False when the key
// did nothing.
bool moveByKey(Scene& scene, MoveKey key);

// Scrolls every scroll view around `control` just enough that all of it shows, or its top when
// it is taller than the view, as a keyboard user who moved to it needs to see it.
void scrollIntoView(SceneObject& control);

} // namespace ui
