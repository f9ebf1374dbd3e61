#include "launch/platform_services.h"
#include "platform/number_format.h"
#include "program/all_components.h"
#include "ui/registry.h"
#include "web/page_app.h"

#include <emscripten/emscripten.h>
#include <memory>
#include <string>

// The functions the page calls (src/web/page/app.js). Objects are addressed by their ids, as the
// scene description names them; texts are UTF-8.
namespace {

struct Program {
    ui::ComponentRegistry registry;
    std::unique_ptr<launch::PlatformServices> services;
    std::unique_ptr<web::PageApp> app;
};

Program& running() {
    static Program instance;
    return instance;
}

web::PageApp* app() {
    return running().app.get();
}

// clang-format off
EM_JS(int, keepSettingsOnPage, (const char* contents), {
    return Module.vitanorSettings.keep(UTF8ToString(contents)) ? 1 : 0;
});
// clang-format on

// The settings file lives in the page's memory; it lasts only once the page's storage holds it.
platform::Result<void> keepSettings(std::string_view contents) {
    const std::string copy(contents);
    if (keepSettingsOnPage(copy.c_str()) == 0) {
        return platform::Error{"the browser's storage did not keep the settings (it is full or "
                               "turned off)"};
    }
    return {};
}

} // namespace

extern "C" {

// Loads the main scene on a page of `width` x `height` CSS pixels, with the number format of the
// browser's locale `locale`; the resources and the settings file lie in the page's file system.
EMSCRIPTEN_KEEPALIVE int vitanor_open(const char* locale, float width, float height) {
    Program& p = running();
    program::registerAllComponents(p.registry);
    p.services = std::make_unique<launch::PlatformServices>(
        platform::NumberFormat::forLocale(locale).value_or(platform::NumberFormat::invariant()),
        "/resources", "/settings/settings");
    p.services->store().keepWith(keepSettings);
    p.app = std::make_unique<web::PageApp>(p.registry, *p.services);
    return p.app->open("Main", width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vitanor_resize(float width, float height) {
    app()->resize(width, height);
}

EMSCRIPTEN_KEEPALIVE int vitanor_frame(double seconds) {
    return app()->frame(seconds) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* vitanor_describe() {
    return app()->describe().c_str();
}

// A double holds the revision exactly (scene numbers stay far below 2^21).
EMSCRIPTEN_KEEPALIVE double vitanor_revision() {
    return static_cast<double>(app()->revision());
}

EMSCRIPTEN_KEEPALIVE void vitanor_activate(double id) {
    app()->activate(static_cast<std::uint64_t>(id));
}

EMSCRIPTEN_KEEPALIVE void vitanor_focus(double id) {
    app()->focus(static_cast<std::uint64_t>(id));
}

EMSCRIPTEN_KEEPALIVE void vitanor_choose(double id, int index) {
    app()->choose(static_cast<std::uint64_t>(id), index);
}

EMSCRIPTEN_KEEPALIVE void vitanor_slide(double id, float value) {
    app()->slide(static_cast<std::uint64_t>(id), value);
}

EMSCRIPTEN_KEEPALIVE void vitanor_slide_at(double id, float x, float width, float height) {
    app()->slideAt(static_cast<std::uint64_t>(id), x, width, height);
}

EMSCRIPTEN_KEEPALIVE void vitanor_type(double id, const char* text) {
    app()->type(static_cast<std::uint64_t>(id), text);
}

EMSCRIPTEN_KEEPALIVE void vitanor_erase(double id, int forward) {
    app()->erase(static_cast<std::uint64_t>(id), forward != 0);
}

EMSCRIPTEN_KEEPALIVE void vitanor_finish_editing(double id) {
    app()->finishEditing(static_cast<std::uint64_t>(id));
}

EMSCRIPTEN_KEEPALIVE void vitanor_move_caret(double id, int position, int extend) {
    app()->moveCaret(static_cast<std::uint64_t>(id), static_cast<std::size_t>(position),
                     extend != 0);
}

EMSCRIPTEN_KEEPALIVE void vitanor_press(double id) {
    app()->press(static_cast<std::uint64_t>(id));
}

EMSCRIPTEN_KEEPALIVE int vitanor_drag(float dx, float dy) {
    return app()->drag(dx, dy) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vitanor_release() {
    app()->release();
}

EMSCRIPTEN_KEEPALIVE void vitanor_wheel(double id, float dx, float dy) {
    app()->wheel(static_cast<std::uint64_t>(id), dx, dy);
}

// `key`: a ui::Key (tab, escape, left, right, up, down, page up, page down, home, end from 0).
EMSCRIPTEN_KEEPALIVE int vitanor_key(int key, int shift, int alt, int control,
                                     int controlOwnsMoves) {
    return key >= 0 && key <= static_cast<int>(ui::Key::End) &&
                   app()->key(static_cast<ui::Key>(key), {shift != 0, alt != 0, control != 0},
                              controlOwnsMoves != 0)
               ? 1
               : 0;
}
}
