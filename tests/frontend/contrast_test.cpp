// The contrast measure: the WCAG formulas, and what it finds in a rendered scene of pairs whose
// contrast is known.
#include "contrast_measure.h"
#include "frontend/app_window.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"
#include "test_application.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_object.h"
#include "ui/text_label.h"
#include "ui/toggle.h"

#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using contrast::ContrastFinding;
using contrast::ContrastSubject;

// The first two rows swap black and white to show that the order does not matter. The lighter
// luminance plus 0.05 is divided by the darker plus 0.05, so white on black gives 1.05 / 0.05 =
// 21, and equal colours give 1.
TEST(ContrastFormula, RatiosOfKnownPairs) {
    const struct {
        QRgb first;
        QRgb second;
        double ratio;
    } cases[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
        {qRgb(255, 255, 255), qRgb(41, 197, 100), 2.27},
        {qRgb(50, 50, 50), qRgb(255, 255, 255), 12.82},
        {qRgb(118, 118, 118), qRgb(255, 255, 255), 4.54},
        {qRgb(29, 197, 100), qRgb(29, 197, 100), 1.0},
    };
    for (const auto& c : cases) {
        // The expected ratios are rounded to two decimals, hence a tolerance of half a hundredth.
        EXPECT_NEAR(contrast::contrastRatio(c.first, c.second), c.ratio, 0.005)
            << std::hex << c.first << " against " << c.second;
    }
}

// The colour's alpha and the opacity both weaken the text. Black at opacity 0.5 over white gives
// 127.5, rounded to 128; alpha 51 is a fifth of 255, which leaves 255 * 0.8 = 204; alpha 0 leaves
// the background untouched.
TEST(ContrastFormula, TranslucentTextIsBlendedOverItsBackground) {
    EXPECT_EQ(contrast::blendOver(ui::Color{0, 0, 0, 255}, 1.0, qRgb(255, 255, 255)),
              qRgb(0, 0, 0));
    EXPECT_EQ(contrast::blendOver(ui::Color{0, 0, 0, 255}, 0.5, qRgb(255, 255, 255)),
              qRgb(128, 128, 128));
    EXPECT_EQ(contrast::blendOver(ui::Color{0, 0, 0, 51}, 1.0, qRgb(255, 255, 255)),
              qRgb(204, 204, 204));
    EXPECT_EQ(contrast::blendOver(ui::Color{0, 0, 0, 0}, 1.0, qRgb(10, 20, 30)), qRgb(10, 20, 30));
}

TEST(ContrastFormula, ThresholdsFollowTheTextSize) {
    // The sizes sit on both sides of each limit: regular text counts as large from 24 on, 24
    // included, and bold text from somewhere between 18.6 and 18.7.
    const struct {
        float size;
        bool bold;
        ContrastSubject subject;
    } cases[] = {
        {14, false, ContrastSubject::Text},        {23.9f, false, ContrastSubject::Text},
        {24, false, ContrastSubject::LargeText},   {18.6f, true, ContrastSubject::Text},
        {18.7f, true, ContrastSubject::LargeText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(contrast::textSubject(c.size, c.bold), c.subject) << c.size << ' ' << c.bold;
    }
    EXPECT_EQ(contrast::contrastThreshold(ContrastSubject::Text), 4.5);
    EXPECT_EQ(contrast::contrastThreshold(ContrastSubject::LargeText), 3.0);
    EXPECT_EQ(contrast::contrastThreshold(ContrastSubject::Control), 3.0);
}

// Opens the scene "Contrast" in a real window and measures parts of it by object name. SetUp must
// succeed before any helper is used, since they all reach through main to the open scene; its
// fatal assertions keep the test body from running otherwise.
class ContrastMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before a window can be made.
        frontend::test::application({.softwareRenderer = true});
        store = std::filesystem::temp_directory_path() /
                ("vitanor-contrast-test-" + std::to_string(::getpid()));
        // The test folder itself serves as the resource root, so the scene comes from there and
        // not from the shipped resources.
        services = std::make_unique<launch::PlatformServices>(
            platform::NumberFormat::invariant(),
            std::filesystem::path(VITANOR_SOURCE_DIR) / "tests" / "frontend", store);
        main = std::make_unique<frontend::AppWindow>(*services, registry, QSize(420, 860));
        ASSERT_TRUE(main->app().open("Contrast"));
        main->window().show();
        // The measure works on the rendered window, so the tests wait until it is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
    }
    void TearDown() override {
        // The window goes first, while the services and the registry it was built from still
        // exist; only then is the store removed.
        main.reset();
        std::filesystem::remove(store);
    }

    // The name must exist in the open scene. It is looked up at each call, so a test can change an
    // object and measure again.
    ui::SceneObject& object(const std::string& name) {
        ui::SceneObject* found = main->app().scene()->root().findDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Covers the named object's part of the scene only, which lets each test count or search its
    // own findings.
    std::vector<ContrastFinding> measure(const std::string& root) {
        return contrast::measureContrast(main->window(), main->view(), {&object(root)});
    }
    // Points into the vector it is given, so the result is good only as long as that vector lives;
    // null means that nothing was measured under the name.
    static const ContrastFinding* findingOf(const std::vector<ContrastFinding>& findings,
                                            const std::string& name) {
        const auto found = std::find_if(findings.begin(), findings.end(),
                                        [&](const ContrastFinding& f) { return f.object == name; });
        return found == findings.end() ? nullptr : &*found;
    }

    std::filesystem::path store;
    std::unique_ptr<launch::PlatformServices> services;
    ui::ComponentRegistry registry;
    std::unique_ptr<frontend::AppWindow> main;
};

TEST_F(ContrastMeasure, FlagsTheFaintLabelOnlyAtItsKnownRatio) {
    const std::vector<ContrastFinding> findings = measure("Labels");
    // Pairs with enough contrast are reported too, so a finding is not yet a failure; fails()
    // tells them apart.
    ASSERT_EQ(findings.size(), 2u);
    const ContrastFinding* faint = findingOf(findings, "Faint");
    const ContrastFinding* dark = findingOf(findings, "Dark");
    ASSERT_NE(faint, nullptr);
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(faint->fails());
    EXPECT_FALSE(dark->fails());
    // Grey 170 on white comes to about 2.32, well below the 4.5 that normal text needs.
    EXPECT_NEAR(faint->ratio, contrast::contrastRatio(qRgb(170, 170, 170), qRgb(255, 255, 255)),
                0.01);
    // The same ratio as grey 50 on white in the formula test above.
    EXPECT_NEAR(dark->ratio, 12.82, 0.01);
    EXPECT_EQ(faint->subject, ContrastSubject::Text);
    EXPECT_EQ(faint->background, qRgb(255, 255, 255));
}

// The text of a control that cannot be used yet has no contrast to meet.
TEST_F(ContrastMeasure, PassesOverTheTextOfAnInactiveControl) {
    EXPECT_EQ(findingOf(measure("Inactive"), "WaitingLabel"), nullptr);
    // The same label is measured once its button can be used, and it fails. So it was left out
    // before because of the button's state, not because it was missing or had enough contrast.
    object("WaitingButton").button()->setInteractable(true);
    // Kept, as the finding points into it.
    const std::vector<ContrastFinding> findings = measure("Inactive");
    const ContrastFinding* label = findingOf(findings, "WaitingLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->fails());
}

TEST_F(ContrastMeasure, MeasuresEachControlsBoundaryAgainstWhatLiesBehindIt) {
    const std::vector<ContrastFinding> findings = measure("Controls");
    const ContrastFinding* flat = findingOf(findings, "FlatField");
    const ContrastFinding* dark = findingOf(findings, "DarkField");
    const ContrastFinding* toggle = findingOf(findings, "Switch");
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(dark, nullptr);
    ASSERT_NE(toggle, nullptr);
    const QRgb white = qRgb(255, 255, 255);
    // The fill stands for the control's boundary: grey 240 on white gives about 1.14, below the
    // 3.0 a control needs, while grey 90 gives about 6.9.
    EXPECT_NEAR(flat->ratio, contrast::contrastRatio(qRgb(240, 240, 240), white), 0.01);
    EXPECT_TRUE(flat->fails());
    EXPECT_NEAR(dark->ratio, contrast::contrastRatio(qRgb(90, 90, 90), white), 0.01);
    EXPECT_FALSE(dark->fails());
    // The switch's grey track (its look's off colour) on white.
    EXPECT_NEAR(toggle->ratio, contrast::contrastRatio(qRgb(0xb8, 0xbc, 0xc2), white), 0.01);
    EXPECT_EQ(toggle->subject, ContrastSubject::Control);
    // The field's own label is text measured on the field's fill.
    const ContrastFinding* text = findingOf(findings, "FlatFieldText");
    ASSERT_NE(text, nullptr);
    // The background is the nearest thing drawn behind the text, the field's grey, and not the
    // white further back.
    EXPECT_EQ(text->background, qRgb(240, 240, 240));
}

TEST_F(ContrastMeasure, LeavesTheSceneAsItWas) {
    // The result is not needed; the checks after it compare the objects with the values the scene
    // gave them.
    measure("Root");
    EXPECT_EQ(object("Faint").text()->color(), (ui::Color{170, 170, 170, 255}));
    EXPECT_TRUE(object("Switch").toggle()->enabled());
    EXPECT_TRUE(object("FlatField").image()->enabled());
    // Taken after the first measure, so the comparison shows that measuring once more changes no
    // pixel.
    const QImage before = main->window().grabWindow();
    measure("Root");
    EXPECT_EQ(main->window().grabWindow(), before);
}

} // namespace
