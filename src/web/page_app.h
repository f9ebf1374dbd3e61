#pragma once

#include "host/scene_runner.h"
#include "ui/input_rules.h"
#include "ui/ref.h"
#include "web/page_system_bars.h"
#include "web/page_text_metrics.h"
#include "web/scene_snapshot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace launch {
class PlatformServices;
}

namespace web {

// The scenes of the page: the scene host with the page's text metrics and system bars, frames on
// the page's clock, the description the page draws from, and what the user does, addressed by
// object id as the page knows them. Every user action runs as one event of the scene, through
// the same validation hooks and notifications as in the window; a scene asked for meanwhile
// replaces the current one when the action is over.
class PageApp final : private host::ScenePresenter {
public:
    PageApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services);
    ~PageApp() override;
    PageApp(const PageApp&) = delete;
    PageApp& operator=(const PageApp&) = delete;

    // Loads scene `name` laid out on a page of `width` x `height` CSS pixels; false, with the
    // fault on the console, when it does not load.
    bool open(std::string_view name, float width, float height);
    void resize(float width, float height);

    // Runs one frame `seconds` after the last (0 after a pause); true while the scene moves by
    // itself (animations, gliding content, waiting routines, a held drag), so that the page asks
    // for another.
    bool frame(double seconds);
    // The scene as JSON (see SceneSnapshot).
    const std::string& describe();
    // Moves with every change of the shown scene, a switch to another scene included: while it
    // stays, a new description would tell nothing new.
    std::uint64_t revision() const;

    // The page's control for object `id` was pressed (tap, Enter or Space): buttons and toggles
    // are clicked, fields pressed (a read-only one tells why); every operable control takes the
    // focus.
    void activate(std::uint64_t id);
    void focus(std::uint64_t id);
    void choose(std::uint64_t id, std::int32_t index);
    void slide(std::uint64_t id, float value);
    // A press or drag `x` CSS pixels from the left of slider `id`, drawn `width` x `height`.
    void slideAt(std::uint64_t id, float x, float width, float height);
    void type(std::uint64_t id, std::string_view text);
    void erase(std::uint64_t id, bool forward);
    // Enter in the field: its editing is finished.
    void finishEditing(std::uint64_t id);
    void moveCaret(std::uint64_t id, std::size_t position, bool extend);
    // A press began on object `id`: the scroll view above it, if any, may be dragged.
    void press(std::uint64_t id);
    // Whether the pressed content began to move with this step.
    bool drag(float dx, float dy);
    void release();
    void wheel(std::uint64_t id, float dx, float dy);
    // A key of the screen's (see ui::keyCommand): Tab and Shift+Tab move the focus along the
    // controls the keyboard may reach (those of an open focus scope only, such as the side menu),
    // Escape and Alt+Left press the back action, and the arrows and page keys move among
    // neighbouring controls or scroll the page unless `controlOwnsMoves` (the page's field or
    // list that has the focus uses them). False when the key did nothing.
    bool key(ui::Key key, ui::KeyModifiers modifiers, bool controlOwnsMoves);

private:
    void show(ui::Scene* scene) override;
    void runFrame(double seconds) override;
    void switchRequested() override { m_switchPending = true; }

    ui::SceneObject* object(std::uint64_t id) const;
    // Runs what an action or a frame asked for once it is over: the scene switch, and the focus
    // following a focus scope that opened or closed.
    void afterAction();

    PageSystemBars m_systemBars;
    PageTextMetrics m_textMetrics;
    host::SceneRunner m_scenes;
    SceneSnapshot m_snapshot;
    ui::Scene* m_scene = nullptr;
    std::uint64_t m_sceneNumber = 0;
    ui::Size m_viewport{};
    bool m_switchPending = false;
    ui::Ref m_scroller;
    bool m_dragging = false;
    ui::FocusScopeFollower m_focusFollower;
};

} // namespace web
