#pragma once

#include "frontend/app_window.h"
#include "launch/platform_services.h"
#include "ui/registry.h"

#include <QSize>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ui {
class SceneObject;
} // namespace ui

namespace frontend::test {

// A test of the shipped main scene in a shown window on a settings store of its own, which
// goes with the test.
class MainSceneWindow : public ::testing::Test {
protected:
    // Opens the main scene in a window of `size`, shows it and lets the launch settle.
    void open(QSize size);
    void TearDown() override;

    // The object named `name` (a failure of the test when there is none).
    ui::SceneObject& object(const std::string& name);
    // Frames past the screens' opening animation.
    void settle();

    std::filesystem::path store;
    std::unique_ptr<launch::PlatformServices> services;
    ui::ComponentRegistry registry;
    std::unique_ptr<AppWindow> main;
};

} // namespace frontend::test
