#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <array>
#include <memory>

class QQmlEngine;

namespace frontend {

// The QML looks the front end draws with; each file only draws.
enum class Look {
    PlainRect,
    PictureImage,
    SlicedImage,
    TextView,
    ToggleSwitch,
    SliderTrack,
    DropdownBox,
    DropdownPopup,
    Caret,
    FocusRing,
    ControlAccess,
};

// Compiles each look once and makes items of it. The looks every screen draws with start
// compiling on the QML loader thread at once, so that the first scene loads and lays out
// meanwhile.
class Visuals {
public:
    explicit Visuals(QQmlEngine& engine);

    // A new item of `look` under `parent` (which also owns it), or nullptr when the look failed
    // to compile (reported on standard error once). Waits for a look still compiling.
    QQuickItem* make(Look look, QQuickItem& parent);
    // While looks compile, answers what the QML loader thread asks of this thread: importing Qt
    // Quick runs part of the module's set-up here, and the loader waits for it. Called between
    // the long steps of a start, it lets the loader go on meanwhile, rather than at the first
    // look made, which then waits for the rest of the compiling.
    void answerLoader();

private:
    QQmlComponent& component(Look look, QQmlComponent::CompilationMode mode);

    QQmlEngine& m_engine;
    std::array<std::unique_ptr<QQmlComponent>, 11> m_components;
    std::array<bool, 11> m_reported{};
};

} // namespace frontend
