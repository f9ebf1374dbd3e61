#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace frontend {

// Serves the scene's pictures (PNG or SVG) to Qt Quick, tinted: the image's colour is multiplied
// into every pixel, alpha included. SVG is rendered at the size asked for, so it stays crisp at any
// scale; the sizes the first screen asks for are drawn ahead at build time (see svg_picture.h),
// which saves drawing them at every start. A picture that is missing or unreadable is reported once
// on standard error and served as one transparent pixel, so that it draws nothing. Safe to call
// from Qt Quick's loader threads.
class PictureProvider final : public QQuickImageProvider {
public:
    // Finds the file of a picture name (the resources' lookup); nullopt when there is none.
    using Resolve = std::function<std::optional<std::filesystem::path>(std::string_view)>;

    explicit PictureProvider(Resolve resolve);

    // The name under which the provider is added to the QML engine.
    static constexpr const char* providerName = "picture";

    // The source URL that asks this provider for `picture` tinted with `tint`.
    static QUrl url(std::string_view picture, QColor tint);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    // The picture `name` tinted with `tint`, at `size` when it is SVG (its own size when `size` is
    // empty): what requestImage serves for its URL, for the front end's own items. One drawn ahead
    // whose rows are each of one colour comes one column wide, to be stretched across `size`.
    QImage picture(const std::string& name, QColor tint, QSize size);

private:
    // The picture tinted, or a null image when it cannot be read; the untinted pictures are kept.
    QImage load(const std::string& picture, const QSize& requestedSize, QColor tint);
    void reportMissing(const std::string& picture, const std::string& why);

    Resolve m_resolve;
    std::mutex m_mutex;               // guards the two members below
    QHash<QString, QImage> m_decoded; // untinted pictures by name and size
    std::set<std::string> m_reported;
};

} // namespace frontend
