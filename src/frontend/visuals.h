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

// Compiles each look once and makes items of it.
class Visuals {
public:
    explicit Visuals(QQmlEngine& engine);

    // A new item of `look` under `parent` (which also owns it), or nullptr when the look failed
    // to compile (reported on standard error once).
    QQuickItem* make(Look look, QQuickItem& parent);

private:
    QQmlEngine& m_engine;
    std::array<std::unique_ptr<QQmlComponent>, 11> m_components;
};

} // namespace frontend
