/*
 * Turns an object id in decimal text and an action number into a handler call, dropping malformed
 * requests.
 */
#include "frontend/access_actions.h"

namespace frontend {

void AccessActions::perform(const QString& object, int action) {
    bool read = false;
    const qulonglong id = object.toULongLong(&read);
    if (read && m_handler && action >= 0 && action <= int(AccessAction::Focus)) {
        m_handler(id, static_cast<AccessAction>(action));
    }
}

} // namespace frontend
