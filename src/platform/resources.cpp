/*
 * Turns a relative name into a file below the root by trying a fixed list of extensions in order.
 * The path check comes before the file system is touched; a text lookup then reads the whole file,
 * while a picture lookup hands back its path. Refused, absent and unreadable names end alike in an
 * empty optional.
 */
#include "platform/resources.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace platform {

namespace {

// Whether a path taken from data or layout files stays inside the resource root.
bool isSafeRelativePath(std::string_view path) {
    // The explicit length 2 keeps the NUL in the search set; taken as a plain C string, the
    // literal would end before it.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        // For the last component end is npos, and substr cuts the count to what is left. "a//b"
        // and "a/" both yield an empty component and are refused.
        const std::string_view component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return std::nullopt;
    std::string contents;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        contents.append(buffer, count);
    // fread returns 0 at the end of the file and on an error alike, so this keeps a partial read
    // from passing as the contents.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

Resources::Resources(std::filesystem::path root) : m_root(std::move(root)) {}

std::optional<std::filesystem::path>
Resources::findFile(std::string_view relativePath,
                    std::initializer_list<std::string_view> extensions) const {
    if (!isSafeRelativePath(relativePath))
        return std::nullopt;
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = m_root / std::string(relativePath);
        // Appends with no separator and keeps earlier dots: "a.b" becomes "a.b.xml".
        candidate += std::string(extension);
        if (isRegularFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view pathWithoutExtension) const {
    const auto file = findFile(pathWithoutExtension, {".xml", ".txt"});
    if (!file)
        return std::nullopt;
    return readFile(*file);
}

std::optional<std::filesystem::path> Resources::picture(std::string_view name) const {
    if (!isSafeRelativePath(name))
        return std::nullopt;
    return findFile("pictures/" + std::string(name), {".svg", ".png"});
}

} // namespace platform
