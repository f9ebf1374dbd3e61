/*
 * Compiles one QML component per look and creates items from them. Compiling can be started for
 * all looks in the background, or finished for one on demand, and creating an item finishes it if
 * need be. While background compiling runs, this thread has to keep answering the loader's
 * requests. The engine is fetched through a function, so it is not asked for until a component or
 * an item is made.
 */
#include "frontend/visuals.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <iostream>

namespace frontend {

namespace {

// The names become part of the resource URL in component(), so each has to match its QML file.
const char* fileOf(Look look) {
    switch (look) {
    case Look::PictureImage:
        return "PictureImage";
    case Look::SlicedImage:
        return "SlicedImage";
    case Look::ToggleSwitch:
        return "ToggleSwitch";
    case Look::SliderTrack:
        return "SliderTrack";
    case Look::DropdownBox:
        return "DropdownBox";
    case Look::DropdownPopup:
        return "DropdownPopup";
    case Look::Caret:
        return "Caret";
    case Look::FocusRing:
        return "FocusRing";
    case Look::ControlAccess:
        return "ControlAccess";
    case Look::PressAccess:
        return "PressAccess";
    case Look::ToggleAccess:
        return "ToggleAccess";
    case Look::SliderAccess:
        return "SliderAccess";
    }
    return "";
}

} // namespace

Visuals::Visuals(std::function<QQmlEngine&()> engine) : m_engine(std::move(engine)) {}

void Visuals::prepare() {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // Casting the index needs the looks to be numbered from zero without gaps. Components that
        // exist already are left as they are.
        component(static_cast<Look>(i), QQmlComponent::Asynchronous);
    }
}

void Visuals::load(Look look) {
    component(look, QQmlComponent::PreferSynchronous);
}

QQmlComponent& Visuals::component(Look look, QQmlComponent::CompilationMode mode) {
    auto& component = m_components[static_cast<std::size_t>(look)];
    // A synchronous load of a file the loader thread is still compiling waits for it there.
    if (!component || (mode != QQmlComponent::Asynchronous && component->isLoading())) {
        component = std::make_unique<QQmlComponent>(
            &m_engine(), QUrl(QStringLiteral("qrc:/Vitanor/Frontend/qml/%1.qml").arg(fileOf(look))),
            mode);
    }
    return *component;
}

void Visuals::answerLoader() {
    const bool compiling = std::any_of(m_components.begin(), m_components.end(), [](const auto& c) {
        return c != nullptr && c->isLoading();
    });
    if (compiling) {
        // The loader thread posts its requests to this thread as QEvent::User events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
    }
}

QQuickItem* Visuals::make(Look look, QQuickItem& parent) {
    QQmlComponent& component = this->component(look, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        // One report per look, however often an item of it is asked for.
        bool& reported = m_reported[static_cast<std::size_t>(look)];
        if (component.isError() && !reported) {
            std::cerr << "vitanor: " << component.errorString().toStdString();
            reported = true;
        }
        return nullptr;
    }
    QObject* object = component.beginCreate(m_engine().rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        return nullptr;
    }
    // The first parent owns the item, the second places it in the scene. Both are set before
    // completeCreate(), so that the item's bindings and completion handlers already find its
    // parent.
    item->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    return item;
}

} // namespace frontend
