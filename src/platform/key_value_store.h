#pragma once

#include "platform/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A persistent map of integer values kept in one small text file and written through on every
// change. Keys are 1 to 64 characters from A-Z, a-z, 0-9, "_", "." and "-".
//
// Each write goes to a temporary file NAME.tmp-XXXXXX in the same folder, which is synced and
// renamed over the old file, and the folder is synced, so the file always holds either the old or
// the new values. A write holds an advisory lock on the folder, reads the file again and changes
// only its own key, so that two running instances do not undo each other's changes (it waits at
// most 1.5 s for another holder of the lock, then fails); it also
// removes the temporary files that writers killed part-way left behind. When the path is a
// symbolic link, the link's target is replaced and the link kept.
// The file starts with a header carrying a format version, the length and a CRC-32 of the body;
// a regular file that is truncated, corrupted or larger than 1 MiB reads as holding no keys, is
// renamed aside to NAME.corrupt (NAME.corrupt-2, -3, ... when that exists; never overwritten)
// and is reported once on standard error. Something at the path that cannot be read or is not a
// regular file (a folder, a FIFO) is reported the same way but left alone: the values start
// empty and every write fails.
class KeyValueStore {
public:
    // The settings file under the user's configuration folder: $XDG_CONFIG_HOME/vitanor/settings
    // when that variable holds an absolute path, else $HOME/.config/vitanor/settings; absent when
    // neither variable helps.
    [[nodiscard]] static std::optional<std::filesystem::path> defaultPath();

    // Loads the file at `file`; a missing file reads as holding no keys and is created by the
    // first write, together with its folders.
    explicit KeyValueStore(std::filesystem::path file);

    // The file the values are kept in.
    const std::filesystem::path& file() const { return m_file; }

    // The value of `key`; 0 when the key is absent or not a valid key.
    std::int32_t getInt(std::string_view key) const;

    // Stores `value` under `key` and writes the file. Fails with a message that names the file,
    // keeping the old values and the old file, when the key is invalid or the file could not be
    // written; also fails, with the new values kept, when the new file is in place but syncing
    // its folder failed, so it may not survive a crash.
    Result<void> setInt(std::string_view key, std::int32_t value);

    // Stores every pair in one write, so that the file holds all of them or none; fails as setInt
    // does, writing nothing when any key is invalid.
    Result<void> setInts(std::initializer_list<std::pair<std::string_view, std::int32_t>> values);
    Result<void> setInts(std::span<const std::pair<std::string_view, std::int32_t>> values);

    // Where the file is only a working copy of storage kept elsewhere (the browser's), `keeper`
    // is handed the file's new contents after every write; when it fails, so does the write.
    using Keeper = std::function<Result<void>(std::string_view contents)>;
    void keepWith(Keeper keeper) { m_keeper = std::move(keeper); }

    // Whether `key` is a valid key.
    static bool isValidKey(std::string_view key);

private:
    void load();

    std::filesystem::path m_file;
    std::map<std::string, std::int32_t, std::less<>> m_values;
    Keeper m_keeper;
};

} // namespace platform
