#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <array>
#include <functional>
#include <memory>

class QQmlEngine;

namespace frontend {

// The looks the front end draws with; each only draws.
enum class Look {
    PictureImage,
    SlicedImage,
    ToggleSwitch,
    SliderTrack,
    DropdownBox,
    DropdownPopup,
    Caret,
    FocusRing,
    ControlAccess, // a text's
    PressAccess,
    ToggleAccess,
    SliderAccess,
};

// Makes items of each look. Every look is a QML file, compiled once, with a QML engine made when
// one is first needed (the rectangles and texts that a first frame draws are items of our own,
// which need no engine). prepare() makes the engine and starts compiling the files on the QML
// loader thread, so that a screen that needs them later does not wait.
class Visuals {
public:
    // `engine` makes the QML engine (once) and gives it.
    explicit Visuals(std::function<QQmlEngine&()> engine);

    // A new item of `look` under `parent` (which also owns it), or nullptr when the look failed
    // to compile (reported on standard error once). Waits for a look still compiling.
    QQuickItem* make(Look look, QQuickItem& parent);
    // Makes the engine and starts compiling every QML look, unless done before.
    void prepare();
    // Makes the engine and compiles `look` now, with the QML types it imports, unless done
    // before.
    void load(Look look);
    // While looks compile, answers what the QML loader thread asks of this thread: importing Qt
    // Quick runs part of the module's set-up here, and the loader waits for it. Called between
    // the long steps of a frame, it lets the loader go on meanwhile, rather than at the first
    // look made, which then waits for the rest of the compiling.
    void answerLoader();

private:
    QQmlComponent& component(Look look, QQmlComponent::CompilationMode mode);

    std::function<QQmlEngine&()> m_engine;
    std::array<std::unique_ptr<QQmlComponent>, 12> m_components;
    std::array<bool, 12> m_reported{};
};

} // namespace frontend
