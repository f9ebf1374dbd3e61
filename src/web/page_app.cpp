/*
 * Turns the page's input and frame calls into actions on the current scene, which arrives through
 * show(), and gives back a description and a revision number. Ids are looked up afresh on each
 * call, and one that finds no object is ignored. Clicking, choosing, sliding, typing and frames
 * end in afterAction(), which makes a pending scene switch and then runs the focus follower.
 * Pointer scrolling goes through press(), drag() and release(), which share m_scroller and
 * m_dragging.
 */
#include "web/page_app.h"

#include "launch/platform_services.h"
#include "ui/control_access.h"
#include "ui/input_actions.h"
#include "ui/input_rules.h"
#include "ui/scene.h"

#include <cstdio>

namespace web {

namespace {

void report(const std::string& message) {
    std::fprintf(stderr, "vitanor: %s\n", message.c_str());
}

} // namespace

PageApp::PageApp(const ui::ComponentRegistry& registry, launch::PlatformServices& services)
    : m_scenes(registry, services, m_systemBars, m_textMetrics, report),
      m_snapshot(services.resources()) {
    // Comes once all members are built, since show() writes to them.
    m_scenes.present(this);
}

PageApp::~PageApp() {
    m_scenes.present(nullptr);
}

bool PageApp::open(std::string_view name, float width, float height) {
    // Set first, so that a show() during the opening gives the scene this size.
    m_viewport = {width, height};
    if (const auto opened = m_scenes.open(name); !opened) {
        report(opened.error().message);
        return false;
    }
    return true;
}

void PageApp::resize(float width, float height) {
    m_viewport = {width, height};
    if (m_scene != nullptr) {
        m_scene->setViewportSize(m_viewport);
    }
}

// Resets the drag and focus state, so that nothing carries over from the scene shown before. A
// null scene leaves the scene number as it is.
void PageApp::show(ui::Scene* scene) {
    m_scene = scene;
    m_scroller = {};
    m_dragging = false;
    m_focusFollower = {};
    if (scene != nullptr) {
        ++m_sceneNumber;
        scene->setViewportSize(m_viewport);
    }
}

void PageApp::runFrame(double seconds) {
    if (m_scene != nullptr) {
        m_scene->advance(seconds);
    }
}

bool PageApp::frame(double seconds) {
    if (m_scene == nullptr) {
        return false;
    }
    // Both are taken before the step, as afterAction() may switch scenes. The pointers are
    // compared before the revisions, so a replaced or null m_scene ends the test before it is
    // read.
    const ui::Scene* shown = m_scene;
    const std::uint64_t before = m_scene->revision();
    runFrame(seconds);
    afterAction();
    // A frame of no time shows nothing of an animation that has just begun: one more tells.
    return seconds == 0 || m_scene != shown || m_scene->revision() != before ||
           m_scene->waitingRoutines() > 0 || m_dragging;
}

const std::string& PageApp::describe() {
    static const std::string none = "null";
    if (m_scene == nullptr) {
        return none;
    }
    m_scene->layoutChanged();
    return m_snapshot.describe(*m_scene, m_sceneNumber);
}

std::uint64_t PageApp::revision() const {
    constexpr int revisionBits = 32;
    const std::uint64_t sceneRevision = m_scene != nullptr ? m_scene->revision() : 0;
    // Scene 2 at revision 5 gives 2 * 2^32 + 5, so a new scene changes the number even at an equal
    // revision. The mask keeps a scene revision beyond 32 bits out of the scene number.
    return (m_sceneNumber << revisionBits) |
           (sceneRevision & ((std::uint64_t{1} << revisionBits) - 1));
}

ui::SceneObject* PageApp::object(std::uint64_t id) const {
    return m_scene != nullptr ? m_scene->find(static_cast<ui::ObjectId>(id)) : nullptr;
}

void PageApp::afterAction() {
    if (m_switchPending) {
        // Cleared before the switch, so that a request raised during it waits for the next call; a
        // failed switch is reported, not retried.
        m_switchPending = false;
        if (const auto switched = m_scenes.switchScenes(); !switched) {
            report(switched.error().message);
        }
    }
    if (m_scene != nullptr) {
        m_focusFollower.follow(*m_scene);
    }
}

void PageApp::activate(std::uint64_t id) {
    ui::SceneObject* control = object(id);
    if (control == nullptr || !ui::operable(*control)) {
        return;
    }
    ui::focus(*control);
    if (control->button() != nullptr || control->toggle() != nullptr) {
        ui::click(*control);
    } else if (control->input() != nullptr) {
        ui::pressField(*control);
    }
    afterAction();
}

void PageApp::focus(std::uint64_t id) {
    if (ui::SceneObject* control = object(id); control != nullptr && ui::operable(*control)) {
        ui::focus(*control);
    }
}

void PageApp::choose(std::uint64_t id, std::int32_t index) {
    if (ui::SceneObject* dropdown = object(id)) {
        ui::chooseOption(*dropdown, index);
        afterAction();
    }
}

void PageApp::slide(std::uint64_t id, float value) {
    if (ui::SceneObject* slider = object(id)) {
        ui::moveSlider(*slider, value);
        afterAction();
    }
}

void PageApp::slideAt(std::uint64_t id, float x, float width, float height) {
    ui::SceneObject* slider = object(id);
    if (slider == nullptr) {
        return;
    }
    if (const auto value = ui::sliderValueAt(*slider, x, width, height)) {
        ui::moveSlider(*slider, *value);
        afterAction();
    }
}

void PageApp::type(std::uint64_t id, std::string_view text) {
    if (ui::SceneObject* field = object(id)) {
        ui::typeText(*field, text);
        afterAction();
    }
}

void PageApp::erase(std::uint64_t id, bool forward) {
    if (ui::SceneObject* field = object(id)) {
        forward ? ui::eraseForward(*field) : ui::eraseBackward(*field);
        afterAction();
    }
}

void PageApp::finishEditing(std::uint64_t id) {
    if (ui::SceneObject* field = object(id)) {
        ui::finishEditing(*field);
        afterAction();
    }
}

void PageApp::moveCaret(std::uint64_t id, std::size_t position, bool extend) {
    if (ui::SceneObject* field = object(id)) {
        ui::moveCaret(*field, position, extend);
    }
}

void PageApp::press(std::uint64_t id) {
    // Only remembers the scroller: the drag begins with the first drag(), so a press without
    // movement never takes hold of the content.
    m_scroller = {};
    m_dragging = false;
    if (ui::SceneObject* scroller = ui::scrollerAbove(object(id))) {
        m_scroller = scroller->ref();
    }
}

bool PageApp::drag(float dx, float dy) {
    ui::SceneObject* scroller = m_scroller.get();
    if (scroller == nullptr) {
        return false;
    }
    const bool began = !m_dragging;
    // A refused beginDrag() leaves m_dragging false, so the next move tries again. The result is
    // true only for the move that starts the drag, which also scrolls by its own dx and dy.
    if (began) {
        m_dragging = ui::beginDrag(*scroller);
    }
    if (m_dragging) {
        ui::drag(*scroller, dx, dy);
    }
    return began && m_dragging;
}

void PageApp::release() {
    if (ui::SceneObject* scroller = m_scroller.get(); scroller != nullptr && m_dragging) {
        ui::endDrag(*scroller);
    }
    m_scroller = {};
    m_dragging = false;
}

void PageApp::wheel(std::uint64_t id, float dx, float dy) {
    if (ui::SceneObject* scroller = ui::scrollerAbove(object(id))) {
        ui::scrollWheel(*scroller, dx, dy);
    }
}

bool PageApp::key(ui::Key key, ui::KeyModifiers modifiers, bool controlOwnsMoves) {
    const std::optional<ui::KeyCommand> command = ui::keyCommand(key, modifiers);
    if (m_scene == nullptr || !command) {
        return false;
    }
    if (const auto* step = std::get_if<ui::FocusStep>(&*command)) {
        ui::stepFocus(*m_scene, *step);
        return true;
    }
    if (std::holds_alternative<ui::BackCommand>(*command)) {
        ui::pressBackAction(*m_scene);
        afterAction();
        return true;
    }
    // Focus steps and back are handled above even when the control owns moves. std::get throws for
    // any other alternative, so a new command kind needs its own branch before this line.
    return !controlOwnsMoves && ui::moveByKey(*m_scene, std::get<ui::MoveKey>(*command));
}

} // namespace web
