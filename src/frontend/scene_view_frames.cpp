// The view's frame clock: the scene's time moves on at the window's frames, and frames go on only
// while the scene has something moving.
#include "frontend/scene_view.h"
#include "ui/scene.h"

#include <QQuickWindow>
#include <algorithm>

namespace frontend {

namespace {

// A slow frame (the window was covered, the machine busy) does not make animations jump.
constexpr double longestFrame = 0.25;
// A scene's first frame moves on by the time since the scene was set, at most a frame at 60 Hz:
// what its start-up began (the opening fade) is then already under way on that frame, which
// would otherwise draw it at its first instant, the fading content not drawn at all, while a
// window that takes long to appear still shows the whole fade.
constexpr double firstFrameOfScene = 1.0 / 60;

} // namespace

void SceneView::requestFrame() {
    if (window() != nullptr) {
        window()->update();
    }
}

void SceneView::runFrame(double seconds) {
    if (m_scene == nullptr) {
        return;
    }
    m_visuals->answerLoader();
    m_scene->advance(seconds);
    if (m_scene == nullptr) {
        return; // the frame replaced the scene
    }
    m_focusFollower.follow(*m_scene);
    m_popup.layout();
    m_mirror.sync(*m_scene);
    if (m_frameListener) {
        m_frameListener();
    }
}

void SceneView::onAfterAnimating() {
    if (m_scene == nullptr) {
        return;
    }
    const qint64 now = m_clock.elapsed();
    const double seconds = m_lastFrame < 0
                               ? 0.0
                               : std::min(m_sceneJustSet ? firstFrameOfScene : longestFrame,
                                          double(now - m_lastFrame) / 1000.0);
    m_sceneJustSet = false;
    const std::uint64_t before = m_scene->revision();
    const ui::Scene* shown = m_scene;
    runFrame(seconds);
    // Frames go on while the scene has work of its own (animations, gliding content, waiting
    // routines), even when this frame changed nothing: after an idle spell a frame runs with no
    // time, and an animation that started before it in an input event moves only at the frames
    // after it. Then they stop until input or a request arrives.
    const bool moving = m_scene != nullptr && (m_scene != shown || m_scene->revision() != before ||
                                               m_scene->moving() || (m_press && m_press->dragging));
    m_lastFrame = moving ? now : -1;
    if (moving) {
        requestFrame();
    }
}

void SceneView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        disconnect(m_frameConnection);
        if (value.window != nullptr) {
            m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this,
                                        &SceneView::onAfterAnimating);
        }
    }
    QQuickItem::itemChange(change, value);
}

} // namespace frontend
