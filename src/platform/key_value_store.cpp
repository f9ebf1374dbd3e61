#include "platform/key_value_store.h"

#include "platform/result.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t maxKeyLength = 64;

// Far more than any set of settings takes; a larger file is damaged and is not read whole.
constexpr std::size_t maxFileSize = 1 << 20;

// Symbolic links followed before a link counts as a loop.
constexpr int maxLinks = 40;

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

// What was found at the path of the settings file.
struct Examined {
    enum class State {
        Missing,
        Valid,
        Damaged,  // A regular file that fails its check: it is set aside.
        Unusable, // Not a regular file, or one that cannot be read: it is left alone.
    };
    State state = State::Missing;
    Values values;
    std::string reason;      // Why the file is damaged or unusable.
    struct stat identity {}; // The file that was examined.
};

Examined examined(Examined::State state, std::string reason) {
    Examined found;
    found.state = state;
    found.reason = std::move(reason);
    return found;
}

// Reads the regular file `fd`, up to one byte more than a valid file can hold, and checks it.
Examined readAndCheck(int fd) {
    std::string contents;
    char buffer[8192];
    while (contents.size() <= maxFileSize) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) {
            auto values = parse(contents);
            if (!values)
                return examined(Examined::State::Damaged, values.error().message);
            Examined found;
            found.state = Examined::State::Valid;
            found.values = std::move(values).value();
            return found;
        }
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return examined(Examined::State::Unusable, "cannot be read (" + errorText(errno) + ")");
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return examined(Examined::State::Damaged, "is larger than a settings file can be (" +
                                                  std::to_string(maxFileSize) + " bytes)");
}

Examined examine(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Nothing at the path, or a file where one of its folders should be: nothing to read.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return examined(Examined::State::Unusable, "cannot be opened (" + errorText(errno) + ")");
    }
    struct stat identity {};
    Examined found;
    if (::fstat(fd, &identity) != 0)
        found =
            examined(Examined::State::Unusable, "cannot be examined (" + errorText(errno) + ")");
    else if (!S_ISREG(identity.st_mode))
        found = examined(Examined::State::Unusable, "is not a regular file");
    else
        found = readAndCheck(fd);
    found.identity = identity;
    ::close(fd);
    return found;
}

// The file a path names once the symbolic links at its end are followed: a save replaces the
// link's target and keeps the link.
std::filesystem::path followLinks(std::filesystem::path file) {
    for (int hop = 0; hop < maxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            return file;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? "." : folder;
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// How long a save waits for another process's lock on the folder before it fails: a save runs
// on a click, and a writer holds the lock for milliseconds.
constexpr std::chrono::milliseconds lockPatience{1500};
constexpr std::chrono::milliseconds lockRetry{10};

// Holds an exclusive advisory lock on a folder, which every save of a file in it takes, so that
// two running instances never both merge their change into the same old values. Where the folder
// cannot be locked (a file system without locks), the save goes on without the lock; where another
// process holds the lock longer than lockPatience, held() is false.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto giveUp = std::chrono::steady_clock::now() + lockPatience;
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                return;
            if (std::chrono::steady_clock::now() >= giveUp) {
                m_busy = true;
                return;
            }
            std::this_thread::sleep_for(lockRetry);
        }
    }
    ~FolderLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another process kept the folder locked too long.
    bool held() const { return !m_busy; }

private:
    int m_fd;
    bool m_busy = false;
};

// Removes the temporary files of writers killed part-way; called under the lock, when no other
// save is writing one.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    constexpr std::size_t uniquePart = 6; // The XXXXXX that mkostemp fills in.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(file), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + uniquePart && name.starts_with(prefix) &&
            entry.is_regular_file(error))
            ::unlink(entry.path().c_str());
    }
}

// Why `what` failed, with the system's reason.
Error failure(const std::filesystem::path& file, const std::string& what) {
    return Error{what + " (" + errorText(errno) + ")", file.string()};
}

// Replaces `file` by `contents` so that the file always holds either the old or the new bytes;
// `replaced` tells whether the new file is in place even when its folder could not be synced.
Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                 bool& replaced) {
    replaced = false;
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(file, "the settings could not be saved: no file can be made beside it");
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const Error error = failure(file, "the settings could not be saved");
        ::unlink(temporary.c_str());
        return error;
    }
    replaced = true;
    if (!syncFolder(folderOf(file)))
        return failure(file, "the settings were saved, but may not survive a crash: the folder "
                             "could not be synced");
    return {};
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
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
#else
        // A C library without renameat2 (the web build's) fails as a kernel without it would.
        errno = ENOSYS;
#endif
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

Result<void> KeyValueStore::setInt(std::string_view key, std::int32_t value) {
    return setInts({{key, value}});
}

Result<void>
KeyValueStore::setInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    return setInts(std::span(values.begin(), values.size()));
}

Result<void>
KeyValueStore::setInts(std::span<const std::pair<std::string_view, std::int32_t>> values) {
    for (const auto& entry : values) {
        if (!isValidKey(entry.first)) {
            // Appended piece by piece: GCC 12 at -O3 takes a chain of operator+ for overlapping
            // copies.
            std::string message = "'";
            message.append(entry.first).append("' is not a valid settings key");
            return Error{std::move(message)};
        }
    }
    const std::filesystem::path file = followLinks(m_file);
    const std::filesystem::path folder = folderOf(file);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Error{"the settings could not be saved: the folder " + folder.string() +
                         " cannot be made (" + error.message() + ")",
                     file.string()};
    }
    const FolderLock lock(folder);
    if (!lock.held()) {
        return Error{"the settings could not be saved: another program keeps the folder " +
                         folder.string() + " locked",
                     file.string()};
    }
    // Another instance may have saved since this one read the file: only these keys change.
    Examined found = examine(file);
    switch (found.state) {
    case Examined::State::Missing:
    case Examined::State::Valid:
        break;
    case Examined::State::Damaged:
        setAside(file, found.reason);
        found.values.clear();
        break;
    case Examined::State::Unusable:
        return Error{"the settings could not be saved: the file " + found.reason, file.string()};
    }
    removeStaleTemporaries(file);
    for (const auto& [key, value] : values) {
        found.values[std::string(key)] = value;
    }
    bool replaced = false;
    const std::string contents = serialize(found.values);
    Result<void> written = writeFileAtomically(file, contents, replaced);
    if (written && m_keeper)
        written = m_keeper(contents);
    if (replaced)
        m_values = std::move(found.values);
    return written;
}

void KeyValueStore::load() {
    m_values.clear();
    const std::filesystem::path file = followLinks(m_file);
    // A writer may replace the file while it is being judged; a damaged file is only moved
    // aside while it is still the one that was examined.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Examined found = examine(file);
        switch (found.state) {
        case Examined::State::Missing:
            return;
        case Examined::State::Valid:
            m_values = std::move(found.values);
            return;
        case Examined::State::Damaged:
            if (!stillTheSameFile(file, found.identity))
                continue;
            setAside(file, found.reason);
            return;
        case Examined::State::Unusable:
            std::fprintf(stderr,
                         "vitanor: the settings file %s %s; the settings start from their "
                         "defaults and are not saved over it\n",
                         file.c_str(), found.reason.c_str());
            return;
        }
    }
}

} // namespace platform
