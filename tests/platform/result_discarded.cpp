// Compiled, not run, by ResultMustBeUsed.cmake: a caller that drops a result must not build.
#include "platform/result.h"

platform::Result<int> count();
platform::Result<void> save();

void caller() {
#if defined(DROP_VALUE_RESULT)
    count();
#elif defined(DROP_VOID_RESULT)
    save();
#else
    static_cast<void>(count().ok());
    static_cast<void>(save().ok());
#endif
}
