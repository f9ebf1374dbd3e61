#pragma once

class QGuiApplication;

namespace frontend::test {

// What the one application of a test program starts with.
struct ApplicationOptions {
    // Qt's software renderer, for pixels that do not depend on a GPU.
    bool softwareRenderer = false;
    // The bundled fonts set as the default, as the app does.
    bool bundledFonts = true;
    // Fontconfig reads the app's own configuration, as in the app.
    bool ownFontConfiguration = false;
};

// The test program's application, made at the first call on the offscreen platform (unless the
// environment names another); later calls return it as it is.
QGuiApplication& application(ApplicationOptions options = {});

} // namespace frontend::test
