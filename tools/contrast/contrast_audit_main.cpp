// vitanor_contrast_audit: renders every screen of the app offscreen in each colour theme and in
// day and night mode, measures its labels and controls against the WCAG 2.2 AA thresholds,
// prints the worst pairs and exits with 1 when any pair falls short. With --boxes it looks
// instead for text that leaves its label's box or overlaps another label's text.
#include "app/components.h"
#include "app/screen_control.h"
#include "articles/articles.h"
#include "calculators/components.h"
#include "contrast_measure.h"
#include "frontend/app_window.h"
#include "frontend/fonts.h"
#include "frontend/scene_view.h"
#include "frontend/text_boxes.h"
#include "frontend/windowed_app.h"
#include "headless/driver.h"
#include "headless/scene_lookup.h"
#include "launch/platform_services.h"
#include "launch/screen_size.h"
#include "platform/number_format.h"
#include "ui/registry.h"
#include "ui/scene.h"
#include "ui/scene_object.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

// Themes are numbered from 0, so 7 is the highest one parseOptions accepts.
constexpr int themeCount = 8;

// One block of the screens file, as readScreens parses it.
struct Screen {
    std::string name;
    // Names of the objects handed to the measurement. auditScreen looks them up only after the
    // commands have run, so a command may bring them into being.
    std::vector<std::string> roots;
    std::vector<std::string> commands;
    // Labels whose colours the app's behaviour fixes (a state shown by colour, the same by day
    // and by night): measured and printed, but not counted as short.
    std::set<std::string> fixedColours;
};

struct Options {
    std::vector<int> themes;
    std::vector<bool> nights;
    // The screens to audit, by name; all of them when empty.
    std::set<std::string> namedScreens;
    std::filesystem::path report;
    std::filesystem::path screens = VITANOR_CONTRAST_SCREENS;
    std::filesystem::path resources = VITANOR_RESOURCE_DIR;
    int worst = 30;
    // Look for text out of its box instead of measuring contrast.
    bool boxes = false;
    QSize size{int(launch::phoneScreenSize.width), int(launch::phoneScreenSize.height)};
    // Device pixels per logical pixel; 0 leaves the platform's.
    double scale = 0;
};

struct Result {
    std::string screen;
    int theme;
    bool night;
    contrast::ContrastFinding finding;
    bool fixedColour = false;

    // Decides both the exit status and the "short in" figures. A pair whose colours are fixed can
    // fall below its threshold and still not count.
    bool counts() const { return finding.fails() && !fixedColour; }
};

// Empty parts are dropped: "0,,3," gives "0" and "3", and a text of separators alone gives an
// empty list.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int theme = 0; theme < themeCount; ++theme) {
        options.themes.push_back(theme);
    }
    options.nights = {false, true};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--boxes") {
            options.boxes = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "vitanor_contrast_audit: " << option << " needs a value\n";
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--themes") {
            options.themes.clear();
            for (const std::string& part : split(value, ',')) {
                const int theme = std::atoi(part.c_str());
                if (part.find_first_not_of("0123456789") != std::string::npos ||
                    theme >= themeCount) {
                    std::cerr << "vitanor_contrast_audit: no theme " << part << '\n';
                    return false;
                }
                options.themes.push_back(theme);
            }
        } else if (option == "--modes") {
            options.nights.clear();
            for (const std::string& part : split(value, ',')) {
                if (part != "day" && part != "night") {
                    std::cerr << "vitanor_contrast_audit: no mode " << part << '\n';
                    return false;
                }
                options.nights.push_back(part == "night");
            }
        } else if (option == "--screen") {
            for (const std::string& name : split(value, ',')) {
                options.namedScreens.insert(name);
            }
        } else if (option == "--report") {
            options.report = value;
        } else if (option == "--screens") {
            options.screens = value;
        } else if (option == "--resources") {
            options.resources = value;
        } else if (option == "--size") {
            int width = 0;
            int height = 0;
            char x = 0;
            std::istringstream in(value);
            if (!(in >> width >> x >> height) || x != 'x' || width < 200 || height < 200) {
                std::cerr << "vitanor_contrast_audit: no size " << value << '\n';
                return false;
            }
            options.size = QSize(width, height);
        } else if (option == "--scale") {
            options.scale = std::atof(value.c_str());
            if (options.scale < 0.5 || options.scale > 4) {
                std::cerr << "vitanor_contrast_audit: no scale " << value << '\n';
                return false;
            }
        } else {
            std::cerr
                << "usage: vitanor_contrast_audit [--boxes] [--themes 0,3,5] [--modes day,night] "
                   "[--screen NAME,...] [--size WxH] [--scale F] [--report FILE] "
                   "[--screens FILE] [--resources DIR]\n";
            return false;
        }
    }
    return !options.themes.empty() && !options.nights.empty();
}

// Blocks of "screen NAME ROOT..." followed by the driver commands that open it, and
// "fixed-colour SCREEN OBJECT" lines for any screen, the controller's included.
struct ScreensFile {
    std::vector<Screen> screens;
    std::map<std::string, std::set<std::string>> fixedColours;
};

ScreensFile readScreens(const std::filesystem::path& file) {
    std::ifstream in(file);
    ScreensFile read;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> words = split(line, ' ');
        if (words.front() == "screen" && words.size() >= 3) {
            read.screens.push_back(Screen{words[1], {words.begin() + 2, words.end()}, {}, {}});
        } else if (words.front() == "fixed-colour" && words.size() == 3) {
            read.fixedColours[words[1]].insert(words[2]);
        } else if (!read.screens.empty()) {
            read.screens.back().commands.push_back(line);
        }
    }
    return read;
}

// Every screen of the controller's list, under the header, opened by its show operation; named
// after its panel in the scene. Empty when the main scene does not load.
std::vector<Screen> controllerScreens(frontend::WindowedApp& app) {
    if (const auto opened = app.scenes().open("Main"); !opened) {
        std::cerr << "error: " << opened.error().message << '\n';
        return {};
    }
    const auto control = headless::findSoleComponent(*app.scene(), "ScreenControl");
    if (!control) {
        std::cerr << "vitanor_contrast_audit: " << control.error().message << '\n';
        return {};
    }
    const auto& controller = static_cast<const app::ScreenControl&>(*control.value());
    std::vector<Screen> screens;
    for (const auto& screen : app::ScreenControl::screens()) {
        const ui::SceneObject* panel = (controller.*screen.panel).get();
        if (panel == nullptr) {
            std::cerr << "vitanor_contrast_audit: no panel in " << screen.panelField << '\n';
            return {};
        }
        screens.push_back(Screen{panel->name(),
                                 {"Header", panel->name()},
                                 {"call ScreenControl." + std::string(screen.showOperation)},
                                 {}});
    }
    return screens;
}

std::string hex(QRgb colour) {
    // Room for "#", six digits and the closing null. The alpha of the colour is not shown.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour));
    return text;
}

std::string subjectName(contrast::ContrastSubject subject) {
    switch (subject) {
    case contrast::ContrastSubject::Text:
        return "text";
    case contrast::ContrastSubject::LargeText:
        return "large-text";
    case contrast::ContrastSubject::Control:
        return "control";
    }
    return "";
}

std::string describe(const Result& result) {
    const contrast::ContrastFinding& f = result.finding;
    char figures[64];
    std::snprintf(figures, sizeof figures, "%5.2f %s %.1f", f.ratio,
                  f.fails() ? "<" : ">=", contrast::contrastThreshold(f.subject));
    return result.screen + '\t' + f.object + "\ttheme " + std::to_string(result.theme) + '\t' +
           (result.night ? "night" : "day") + '\t' + figures + '\t' + subjectName(f.subject) +
           '\t' + hex(f.foreground) + " on " + hex(f.background);
}

// Opens `screen` from a fresh start of the main scene in the stored theme and mode, unseen as in
// a screenshot's script, then shows it in the window and gives the objects to look at. False when
// the scene did not load or a command of the screen failed.
bool openScreen(frontend::AppWindow& appWindow, const Screen& screen,
                std::vector<ui::SceneObject*>& roots) {
    frontend::WindowedApp& app = appWindow.app();
    app.setShown(false);
    if (const auto opened = app.scenes().open("Main"); !opened) {
        std::cerr << "error: " << opened.error().message << '\n';
        return false;
    }
    std::ostringstream transcript;
    headless::Driver driver(app.scenes(), transcript);
    bool ran = true;
    int number = 0;
    for (const std::string& command : screen.commands) {
        ran = driver.runLine(command, ++number) && ran;
    }
    // Past the screens' opening animations and the delayed first calculation.
    ran = driver.runLine("wait 0.6", ++number) && ran;
    std::cerr << transcript.str();
    for (const std::string& name : screen.roots) {
        ui::SceneObject* root = driver.scene().root().findDescendant(name);
        if (root == nullptr) {
            std::cerr << "vitanor_contrast_audit: screen " << screen.name << ": no object " << name
                      << '\n';
            ran = false;
        } else {
            roots.push_back(root);
        }
    }
    app.setShown(true);
    return ran;
}

struct BoxResult {
    std::string screen;
    int theme;
    bool night;
    frontend::TextBoxFinding finding;
};

std::string rect(const QRect& r) {
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) +
           'x' + std::to_string(r.height());
}

std::string describe(const frontend::TextBoxFinding& f) {
    switch (f.fault) {
    case frontend::TextBoxFault::LeavesBox:
        return "text " + rect(f.second) + " leaves its box " + rect(f.first);
    case frontend::TextBoxFault::Overlaps:
        return "text " + rect(f.first) + " overlaps " + f.other + "'s " + rect(f.second);
    case frontend::TextBoxFault::UnderScrollBar:
        return "text " + rect(f.first) + " runs under the scroll bar " + rect(f.second);
    }
    return "";
}

// One line for each fault of a screen's object, at its first combination, with how often it was
// found; 1 when there is any.
int reportBoxes(const std::vector<BoxResult>& results, std::size_t screens,
                std::size_t combinations, double seconds) {
    std::map<std::tuple<std::string, frontend::TextBoxFault, std::string, std::string>,
             std::pair<const BoxResult*, std::size_t>>
        faults;
    for (const BoxResult& result : results) {
        const frontend::TextBoxFinding& f = result.finding;
        auto& [first, count] = faults[{result.screen, f.fault, f.object, f.other}];
        first = first == nullptr ? &result : first;
        ++count;
    }
    for (const auto& [key, found] : faults) {
        const auto& [result, count] = found;
        const frontend::TextBoxFinding& f = result->finding;
        std::cout << result->screen << '\t' << f.object << '\t' << describe(f) << "\ttheme "
                  << result->theme << '\t' << (result->night ? "night" : "day") << "\tfound in "
                  << count << '\n';
    }
    char summary[160];
    std::snprintf(summary, sizeof summary,
                  "%zu text faults on %zu screens in %zu combinations; %.2f s", faults.size(),
                  screens, combinations, seconds);
    std::cout << summary << std::endl;
    return faults.empty() ? 0 : 1;
}

// The screens of the file and of the controller's list, with their fixed colours, narrowed to
// those the options name; nullopt, with the fault told, when none is left or a name is unknown.
std::optional<std::vector<Screen>> screensToAudit(const Options& options,
                                                  frontend::WindowedApp& app) {
    ScreensFile file = readScreens(options.screens);
    std::vector<Screen> screens = std::move(file.screens);
    const std::vector<Screen> listed = controllerScreens(app);
    if (listed.empty()) {
        return std::nullopt;
    }
    screens.insert(screens.end(), listed.begin(), listed.end());
    for (Screen& screen : screens) {
        screen.fixedColours = file.fixedColours[screen.name];
    }
    for (const std::string& name : options.namedScreens) {
        if (std::none_of(screens.begin(), screens.end(),
                         [&](const Screen& s) { return s.name == name; })) {
            std::cerr << "vitanor_contrast_audit: no screen " << name << " in "
                      << options.screens.string() << '\n';
            return std::nullopt;
        }
    }
    if (!options.namedScreens.empty()) {
        std::erase_if(screens,
                      [&](const Screen& s) { return !options.namedScreens.count(s.name); });
    }
    if (screens.empty()) {
        std::cerr << "vitanor_contrast_audit: no screen to audit in " << options.screens.string()
                  << '\n';
        return std::nullopt;
    }
    return screens;
}

// What every screen showed in every theme and mode.
struct Findings {
    std::vector<Result> contrast;
    std::vector<BoxResult> boxes;
    // False when a screen did not open as its commands say.
    bool complete = true;
    double seconds = 0;
};

// Measures one shown screen: its text boxes with --boxes, else its contrast.
void measureScreen(frontend::AppWindow& appWindow, const Options& options, const Screen& screen,
                   int theme, bool night, Findings& findings) {
    std::vector<ui::SceneObject*> roots;
    findings.complete = openScreen(appWindow, screen, roots) && findings.complete;
    if (options.boxes) {
        for (frontend::TextBoxFinding& finding :
             frontend::measureTextBoxes(appWindow.view(), roots)) {
            findings.boxes.push_back({screen.name, theme, night, std::move(finding)});
        }
        return;
    }
    for (contrast::ContrastFinding& finding :
         contrast::measureContrast(appWindow.window(), appWindow.view(), roots)) {
        const bool fixed = screen.fixedColours.count(finding.object) != 0;
        findings.contrast.push_back(Result{screen.name, theme, night, std::move(finding), fixed});
    }
}

// Every screen in every theme and mode of the options, each stored as the user would choose it;
// nullopt when the store cannot be written.
std::optional<Findings> measureAll(frontend::AppWindow& appWindow,
                                   launch::PlatformServices& services, const Options& options,
                                   const std::vector<Screen>& screens) {
    const auto started = std::chrono::steady_clock::now();
    Findings findings;
    for (const int theme : options.themes) {
        for (const bool night : options.nights) {
            const bool stored = services.store().setInt("SelectedTheme", theme) &&
                                services.store().setInt("isNightTheme", night ? 1 : 0);
            if (!stored) {
                return std::nullopt;
            }
            for (const Screen& screen : screens) {
                measureScreen(appWindow, options, screen, theme, night, findings);
            }
        }
    }
    findings.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return findings;
}

// One line for each screen's object, at its worst combination, with how often it falls short;
// `results` are worst first.
void printWorst(const std::vector<Result>& results, int worst) {
    std::map<std::pair<std::string, std::string>, std::size_t> shortfalls;
    for (const Result& result : results) {
        shortfalls[{result.screen, result.finding.object}] += result.counts() ? 1u : 0u;
    }
    std::set<std::pair<std::string, std::string>> printed;
    for (const Result& result : results) {
        if (printed.size() >= std::size_t(worst) ||
            !printed.insert({result.screen, result.finding.object}).second) {
            continue;
        }
        std::cout << describe(result) << "\tshort in "
                  << shortfalls[{result.screen, result.finding.object}]
                  << (result.fixedColour ? "\tcolour fixed by the app's behaviour" : "") << '\n';
    }
}

void writeReport(const std::vector<Result>& results, const std::filesystem::path& file) {
    std::ofstream report(file);
    report << "screen\tobject\ttheme\tmode\tratio\tsubject\tcolours\n";
    for (const Result& result : results) {
        report << describe(result) << '\n';
    }
}

// The worst pairs, a summary, and every pair in the report file when asked; 1 when a pair counts
// as short.
int reportContrast(std::vector<Result>& results, const Options& options, std::size_t screens,
                   std::size_t combinations, double seconds) {
    // Worst first, as a share of the threshold each pair must meet.
    std::stable_sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
        return a.finding.ratio / contrast::contrastThreshold(a.finding.subject) <
               b.finding.ratio / contrast::contrastThreshold(b.finding.subject);
    });
    printWorst(results, options.worst);
    const auto failing =
        std::count_if(results.begin(), results.end(), [](const Result& r) { return r.counts(); });
    char summary[160];
    std::snprintf(
        summary, sizeof summary,
        "%zu pairs measured on %zu screens in %zu combinations, %td below their threshold; "
        "%.2f s (%.3f s a combination)",
        results.size(), screens, combinations, failing, seconds, seconds / double(combinations));
    std::cout << summary << std::endl;
    if (!options.report.empty()) {
        writeReport(results, options.report);
    }
    return failing > 0 ? 1 : 0;
}

int audit(const Options& options) {
    ui::ComponentRegistry registry;
    app::registerComponents(registry);
    calculators::registerComponents(registry);
    articles::registerComponents(registry);
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("vitanor-contrast-" + std::to_string(::getpid()));
    launch::PlatformServices services(platform::NumberFormat::invariant(), options.resources,
                                      store);
    frontend::BundledFonts fonts(options.resources / "fonts");
    frontend::AppWindow appWindow(
        services, registry,
        QSize(int(launch::phoneScreenSize.width), int(launch::phoneScreenSize.height)), &fonts);

    const std::optional<std::vector<Screen>> screens = screensToAudit(options, appWindow.app());
    if (!screens) {
        return 2;
    }
    appWindow.window().show();
    std::optional<Findings> findings = measureAll(appWindow, services, options, *screens);
    std::filesystem::remove(store);
    if (!findings) {
        std::cerr << "vitanor_contrast_audit: cannot write " << store.string() << '\n';
        return 2;
    }
    const std::size_t combinations = options.themes.size() * options.nights.size();
    const int status = options.boxes ? reportBoxes(findings->boxes, screens->size(), combinations,
                                                   findings->seconds)
                                     : reportContrast(findings->contrast, options, screens->size(),
                                                      combinations, findings->seconds);
    return findings->complete ? status : 2;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    if (options.scale > 0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The same pictures with and without a GPU, as the screenshots.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int qtArgc = 1;
    char name[] = "vitanor_contrast_audit";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    const int status = audit(options);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
