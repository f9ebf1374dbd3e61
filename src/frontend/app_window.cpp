#include "frontend/app_window.h"

#include "frontend/fonts.h"
#include "frontend/picture_provider.h"
#include "frontend/scene_view.h"
#include "frontend/windowed_app.h"
#include "launch/platform_services.h"

#include <QIcon>
#include <QSGRendererInterface>
#include <QThreadPool>

namespace frontend {

namespace {

// Loaded only when the window system asks for it.
QIcon appIcon(const std::filesystem::path& resources) {
    const std::filesystem::path file = resources / "icons" / "vitanor.png";
    std::error_code error;
    return std::filesystem::is_regular_file(file, error)
               ? QIcon(QString::fromStdString(file.string()))
               : QIcon();
}

// How long the window goes without a frame before it counts as settled.
constexpr int settleMilliseconds = 100;

} // namespace

AppWindow::AppWindow(launch::PlatformServices& services, const ui::ComponentRegistry& registry,
                     QSize size, BundledFonts* fonts)
    : m_unsharedPictures(std::make_unique<PictureProvider>(
          [&services](std::string_view picture) { return services.resources().picture(picture); })),
      m_pictures(m_unsharedPictures.get()) {
    m_view = std::make_unique<SceneView>([this]() -> QQmlEngine& { return engine(); }, *m_pictures,
                                         m_metrics);
    if (fonts != nullptr) {
        fonts->use();
    }
    // Qt's software painter splits every large fill among the threads of the global pool and
    // waits for them; at each frame of a fade that waking and waiting cost more processor time than
    // the drawing itself. One helper thread keeps the drawing and drops most of that cost.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    m_window = std::make_unique<QQuickWindow>();
    m_window->setTitle(QStringLiteral("Vitanor"));
    // Reading the icon and making the QML engine take milliseconds and several MiB that neither
    // the first frame nor the launch fade needs: done once the frames stop, when no frame came
    // for a while (a look needed before makes the engine then).
    m_settled.setSingleShot(true);
    m_settled.setInterval(settleMilliseconds);
    QObject::connect(&m_settled, &QTimer::timeout, m_window.get(),
                     [this, resources = services.resources().root()] {
                         QObject::disconnect(m_frameWatch);
                         m_window->setIcon(appIcon(resources));
                         m_view->prepareLooks();
                     });
    m_frameWatch = QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &m_settled,
                                    qOverload<>(&QTimer::start), Qt::QueuedConnection);
    m_window->setColor(Qt::white);
    m_window->resize(size);

    // The view follows the window's size as soon as it is asked for, not when the window system
    // has carried it out, so that a scene is laid out at its real size before the first frame.
    m_view->setParentItem(m_window->contentItem());
    m_view->setSize(size);
    QObject::connect(m_window.get(), &QWindow::widthChanged, m_view.get(),
                     [this](int width) { m_view->setWidth(width); });
    QObject::connect(m_window.get(), &QWindow::heightChanged, m_view.get(),
                     [this](int height) { m_view->setHeight(height); });
    m_app = std::make_unique<WindowedApp>(registry, services, *m_view);
}

QQmlEngine& AppWindow::engine() {
    if (!m_engine) {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImageProvider(QString::fromLatin1(PictureProvider::providerName),
                                   m_unsharedPictures.release());
    }
    return *m_engine;
}

AppWindow::~AppWindow() {
    m_app.reset();
    m_view.reset();
    // The software renderer deletes the textures of pictures let go only when it next syncs the
    // scene; one more, empty, frame lets them go before the window does.
    if (m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        m_window->grabWindow();
    }
    m_window.reset();
}

} // namespace frontend
