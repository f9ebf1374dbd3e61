#include "platform/key_value_store.h"

#include "platform/result.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t maxKeyLength = 64;

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            std::uint32_t entry = i;
            for (int bit = 0; bit < 8; ++bit)
                entry = (entry & 1) != 0 ? 0xEDB88320u ^ (entry >> 1) : entry >> 1;
            entries[i] = entry;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The first line of the file, which describes the body: format version, length and checksum.
std::string headerFor(std::string_view body) {
    char header[80];
    std::snprintf(header, sizeof header, "vitanor-settings 1 length=%zu crc32=%08x\n", body.size(),
                  static_cast<unsigned>(crc32(body)));
    return header;
}

using Values = std::map<std::string, std::int32_t, std::less<>>;

std::string serialize(const Values& values) {
    std::string body;
    for (const auto& [key, value] : values)
        body += key + '=' + std::to_string(value) + '\n';
    return headerFor(body) + body;
}

std::optional<std::int32_t> parseValue(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The values in a file's contents; fails with the reason when the contents are damaged.
Result<Values> parse(std::string_view contents) {
    const std::size_t headerEnd = contents.find('\n');
    if (headerEnd == std::string_view::npos) {
        return Error{"has no header"};
    }
    const std::string_view body = contents.substr(headerEnd + 1);
    if (contents.substr(0, headerEnd + 1) != headerFor(body)) {
        return Error{"is truncated or damaged (its header does not match its contents)"};
    }
    Values values;
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t end = body.find('\n', start);
        const std::string_view line = body.substr(start, end - start);
        const std::size_t equals = line.find('=');
        if (end == std::string_view::npos || equals == std::string_view::npos) {
            return Error{"has an invalid line"};
        }
        const std::string_view key = line.substr(0, equals);
        const auto value = parseValue(line.substr(equals + 1));
        if (!KeyValueStore::isValidKey(key) || !value || !values.emplace(key, *value).second) {
            return Error{"has an invalid line"};
        }
        start = end + 1;
    }
    return values;
}

std::string errorText(int error) {
    return std::strerror(error);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Result<std::string> readAll(int fd) {
    std::string contents;
    char buffer[8192];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return contents;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return Error{"cannot be read (" + errorText(errno) + ")"};
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

// The contents of the open file `fd`, which must be a regular file; `identity` receives what it is.
Result<std::string> readRegularFile(int fd, struct stat& identity) {
    if (::fstat(fd, &identity) != 0)
        return Error{"cannot be examined (" + errorText(errno) + ")"};
    if (!S_ISREG(identity.st_mode))
        return Error{"is not a regular file"};
    return readAll(fd);
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

enum class WriteResult { Failed, WrittenNotSynced, Written };

// Replaces `file` by `contents` so that the file always holds either the old or the new bytes.
WriteResult writeFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return WriteResult::Failed;

    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteResult::Failed;
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return WriteResult::Failed;
    }
    return syncFolder(folder) ? WriteResult::Written : WriteResult::WrittenNotSynced;
}

bool stillTheSameFile(const std::filesystem::path& file, const struct stat& examined) {
    struct stat current {};
    return ::stat(file.c_str(), &current) == 0 && current.st_dev == examined.st_dev &&
           current.st_ino == examined.st_ino;
}

// Renames `file` to the first free name among NAME.corrupt, NAME.corrupt-2, ... without ever
// replacing an existing file; the new name, or the reason it could not be moved.
Result<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    constexpr int attempts = 1000;
    for (int n = 1; n <= attempts; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EINVAL || errno == ENOSYS) {
            // The file system cannot rename without replacing: check first instead.
            struct stat existing {};
            if (::lstat(aside.c_str(), &existing) == 0)
                continue;
            if (::rename(file.c_str(), aside.c_str()) == 0)
                return aside;
        }
        if (errno != EEXIST) {
            return Error{errorText(errno)};
        }
    }
    return Error{"no free name"};
}

// What was found at the path of the settings file.
struct Examined {
    enum class State { Missing, Valid, Damaged };
    State state = State::Missing;
    Values values;
    std::string reason;      // Why the file counts as damaged.
    struct stat identity {}; // The file that was examined.
};

Examined examine(const std::filesystem::path& file) {
    Examined found;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Without a file to move aside, an unreachable one counts as missing.
        if (error == ENOENT || ::stat(file.c_str(), &found.identity) != 0)
            return found;
        found.state = Examined::State::Damaged;
        found.reason = "cannot be opened (" + errorText(error) + ")";
        return found;
    }
    found.state = Examined::State::Damaged;
    const Result<std::string> contents = readRegularFile(fd, found.identity);
    ::close(fd);
    if (!contents) {
        found.reason = contents.error().message;
        return found;
    }
    auto values = parse(contents.value());
    if (!values) {
        found.reason = values.error().message;
        return found;
    }
    found.state = Examined::State::Valid;
    found.values = std::move(values).value();
    return found;
}

// Moves a damaged file aside and says so once on standard error.
void setAside(const std::filesystem::path& file, const std::string& reason) {
    if (const auto aside = moveAside(file)) {
        std::fprintf(stderr,
                     "vitanor: the settings file %s %s; it was kept as %s and the settings "
                     "start from their defaults\n",
                     file.c_str(), reason.c_str(), aside.value().c_str());
    } else {
        std::fprintf(stderr,
                     "vitanor: the settings file %s %s and could not be moved aside (%s); "
                     "the settings start from their defaults\n",
                     file.c_str(), reason.c_str(), aside.error().message.c_str());
    }
}

} // namespace

std::optional<std::filesystem::path> KeyValueStore::defaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && *configHome == '/')
        return std::filesystem::path(configHome) / "vitanor" / "settings";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".config" / "vitanor" / "settings";
    return std::nullopt;
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_file(std::move(file)) {
    load();
}

bool KeyValueStore::isValidKey(std::string_view key) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '-';
    };
    return !key.empty() && key.size() <= maxKeyLength &&
           std::all_of(key.begin(), key.end(), allowed);
}

std::int32_t KeyValueStore::getInt(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? 0 : found->second;
}

bool KeyValueStore::setInt(std::string_view key, std::int32_t value) {
    return setInts({{key, value}});
}

bool KeyValueStore::setInts(
    std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    Values changed = m_values;
    for (const auto& [key, value] : values) {
        if (!isValidKey(key))
            return false;
        changed[std::string(key)] = value;
    }
    const WriteResult result = writeFileAtomically(m_file, serialize(changed));
    if (result == WriteResult::Failed)
        return false;
    m_values = std::move(changed);
    return result == WriteResult::Written;
}

void KeyValueStore::load() {
    m_values.clear();
    // A writer may replace the file while it is being judged; a damaged file is only moved
    // aside while it is still the one that was examined.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Examined found = examine(m_file);
        switch (found.state) {
        case Examined::State::Missing:
            return;
        case Examined::State::Valid:
            m_values = std::move(found.values);
            return;
        case Examined::State::Damaged:
            if (!stillTheSameFile(m_file, found.identity))
                continue;
            setAside(m_file, found.reason);
            return;
        }
    }
}

} // namespace platform
