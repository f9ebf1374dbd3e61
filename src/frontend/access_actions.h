#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace frontend {

// What assistive technology asks a control to do.
enum class AccessAction { Press, Increase, Decrease, Focus };

// Receives the actions that assistive technology asks of the accessible items.
class AccessActions final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(std::uint64_t object, AccessAction)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Called from the accessible item of the object whose id is `object`, as decimal text.
    Q_INVOKABLE void perform(const QString& object, int action);

private:
    Handler m_handler;
};

} // namespace frontend
