#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Read-only files shipped with the application under one root folder. A resource path is
// relative, its components separated by "/"; a path that is empty, absolute, has an empty, "."
// or ".." component, a backslash or a NUL character is never looked up and reads as absent.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    // The folder resources are looked up in.
    const std::filesystem::path& root() const { return m_root; }

    // The bytes of the text resource at pathWithoutExtension + ".xml", else + ".txt"; absent when
    // neither is a readable regular file. A path that already has an extension names another
    // resource ("a.xml" is looked up as "a.xml.xml").
    [[nodiscard]] std::optional<std::string> text(std::string_view pathWithoutExtension) const;

    // The file of the picture "pictures/" + name + ".svg", else ".png"; absent when neither is a
    // regular file.
    [[nodiscard]] std::optional<std::filesystem::path> picture(std::string_view name) const;

private:
    std::optional<std::filesystem::path>
    findFile(std::string_view relativePath,
             std::initializer_list<std::string_view> extensions) const;

    std::filesystem::path m_root;
};

} // namespace platform
