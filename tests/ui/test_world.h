#pragma once

#include "platform/key_value_store.h"
#include "platform/number_format.h"
#include "platform/resources.h"
#include "platform/system_bars.h"
#include "ui/component_type.h"
#include "ui/environment.h"
#include "ui/scene.h"
#include "ui/text_metrics.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui::test {

// A scene host that knows no scenes.
class NoScenes final : public SceneHost {
public:
    bool loadScene(std::string_view) override { return false; }
};

// A scene with a complete environment; nothing in it touches the disk unless a test writes.
struct TestWorld {
    platform::NumberFormat numberFormat = platform::NumberFormat::invariant();
    platform::Resources resources{std::filesystem::temp_directory_path()};
    platform::KeyValueStore store{std::filesystem::temp_directory_path() / "vitanor-ui-tests" /
                                  "unused-settings"};
    platform::RecordingSystemBars systemBars;
    ApproximateTextMetrics metrics;
    NoScenes host;
    Environment environment{numberFormat, resources, store, systemBars, metrics, host};
    Scene scene{environment};

    // A new object under `parent` (the root by default).
    SceneObject& add(const std::string& name, SceneObject* parent = nullptr) {
        return scene.createObject(name, parent ? *parent : scene.root());
    }
};

// A component that records what happens to it; it declares a field of every kind, an operation
// for every kind of argument and a routine.
class Probe : public Component {
public:
    bool flag = false;
    std::int32_t number = 0;
    float amount = 0;
    std::uint8_t alpha = 0;
    std::string label;
    Color tint;
    DrawMode mode = DrawMode::Stretched;
    Ref target;
    std::vector<Ref> targets;
    Picture picture;
    std::vector<Picture> pictures;
    TextResource document;

    // What happened, in order ("start", "Ping", "TakeInt 3", ...); not a declared field.
    std::vector<std::string> calls;
    // Where the calls of every probe of a test also go, when set.
    std::vector<std::string>* journal = nullptr;

    void start() override { record("start"); }
    void Ping() { record("Ping"); }
    void TakeBool(bool value) { record(std::string("TakeBool ") + (value ? "true" : "false")); }
    void TakeInt(std::int32_t value) { record("TakeInt " + std::to_string(value)); }
    void TakeFloat(float value) { record("TakeFloat " + std::to_string(value)); }
    void TakeString(std::string value) { record("TakeString " + value); }
    void Fail() { throw std::runtime_error("probe failed"); }
    Routine Countdown() {
        record("countdown begins");
        co_await wait(0.5);
        record("countdown ends");
    }

    static const ComponentType& type();

protected:
    void record(std::string what) {
        if (journal != nullptr) {
            journal->push_back(object().name() + " " + what);
        }
        calls.push_back(std::move(what));
    }
};

// The Probe on `object`; throws when there is none, so that a test fails instead of crashing.
inline Probe& probeOf(const SceneObject& object) {
    if (Probe* probe = object.component<Probe>()) {
        return *probe;
    }
    throw std::logic_error(object.name() + " carries no Probe");
}

// A second component type, for start order and type lookups.
class OtherProbe : public Probe {
public:
    void start() override { record("start (other)"); }
    static const ComponentType& type();
};

} // namespace ui::test
