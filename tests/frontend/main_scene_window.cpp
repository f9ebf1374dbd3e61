/*
 * Brings up the main scene in a real window for a test and takes it down again. Opening builds the
 * application, the store path, the services, the registered components and then the window,
 * because each step uses what came before. Frames are then run by hand, so a test acts on a scene
 * at rest.
 */
#include "main_scene_window.h"

#include "app/components.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "platform/number_format.h"
#include "test_application.h"
#include "ui/scene.h"

#include <QTest>
#include <unistd.h>

namespace frontend::test {

void MainSceneWindow::open(QSize size) {
    application();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite name and process id keep test programs running side by side apart. Tests of one suite
    // in one process share the path, so each relies on the removal in TearDown.
    store = std::filesystem::temp_directory_path() /
            ("vitanor-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()));
    services = std::make_unique<launch::PlatformServices>(platform::NumberFormat::invariant(),
                                                          VITANOR_RESOURCE_DIR, store);
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
    main = std::make_unique<AppWindow>(*services, registry, size);
    ASSERT_TRUE(main->app().open("Main"));
    main->window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
    settle();
}

void MainSceneWindow::TearDown() {
    // The window goes before its store is removed, as it was built on the services that hold the
    // path.
    main.reset();
    std::filesystem::remove(store);
}

ui::SceneObject& MainSceneWindow::object(const std::string& name) {
    ui::SceneObject* found = main->app().scene()->root().findDescendant(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

void MainSceneWindow::settle() {
    for (int i = 0; i < 30; ++i) {
        main->view().runFrame(1.0 / 60);
    }
}

} // namespace frontend::test
