/*
 * Tests platform::KeyValueStore, a file of named 32-bit numbers, through the file system: what a
 * save leaves on disk, what a second store reads back, and what is reported when either goes
 * wrong. Many tests make a store on the fixture's settings path, change the file or its folder
 * behind the store's back, and compare values, file bytes and standard error. Tests that need
 * lowered rights, limits, parallel writers or sudden death run the store in a forked child. Such a
 * child leaves by _exit, so it does not run the parent's cleanup.
 */
#include "platform/key_value_store.h"
#include "temporary_folder.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::KeyValueStore;
namespace fs = std::filesystem;

// The reports a block of code writes to standard error.
template <typename Action>
std::string stderrOf(Action action) {
    // Google Test allows one capture of standard error at a time, so calls to this helper must not
    // be nested.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

// Runs `check` in a child process as the unprivileged user when the test runs as root (who reads
// and writes every file whatever its permissions), after opening `folder` to that user; the exit
// status: 0 when `check` held.
template <typename Check>
int asUnprivilegedUser(const fs::path& folder, Check check) {
    constexpr uid_t nobody = 65534;
    const bool root = getuid() == 0;
    if (root)
        fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, since setgid needs the rights that setuid gives up. Status 2
        // tells a failed change of user from a failed check, which is 1; a child ended by a signal
        // gives -1. What check changes in memory stays in the child.
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // The search goes on one character after the start of a match, so overlapping ones count: "aa"
    // is found twice in "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class KeyValueStoreTest : public testing::Test {
protected:
    // Neither config nor vitanor is made here, so a first save has to make both folders.
    fs::path settings() const { return m_folder.path() / "config/vitanor/settings"; }

    // A valid file holding two keys.
    std::string writeValidFile() const {
        KeyValueStore store(settings());
        EXPECT_TRUE(store.setInt("SelectedTheme", 3));
        EXPECT_TRUE(store.setInt("isNightTheme", 1));
        return readFile(settings());
    }

    TemporaryFolder m_folder;
};

TEST_F(KeyValueStoreTest, KeepsValuesBetweenRuns) {
    {
        KeyValueStore store(settings());
        EXPECT_EQ(store.getInt("SelectedTheme"), 0);
        EXPECT_TRUE(store.setInt("SelectedTheme", 5));
        // Written as a difference because 2147483648 does not fit an int; with the largest value
        // below, it covers both ends of the range.
        EXPECT_TRUE(store.setInt("SelectedPattern", -2147483647 - 1));
        EXPECT_TRUE(store.setInt("isNightTheme", 2147483647));
        EXPECT_TRUE(store.setInt("SelectedTheme", 7));
        EXPECT_EQ(store.getInt("SelectedTheme"), 7);
    }
    const KeyValueStore reopened(settings());
    EXPECT_EQ(reopened.getInt("SelectedTheme"), 7);
    EXPECT_EQ(reopened.getInt("SelectedPattern"), -2147483647 - 1);
    EXPECT_EQ(reopened.getInt("isNightTheme"), 2147483647);
    EXPECT_EQ(reopened.getInt("absent"), 0);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(settings().parent_path()))
        files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<fs::path>{settings()}) << "no temporary file is left";
}

TEST_F(KeyValueStoreTest, RefusesInvalidKeys) {
    KeyValueStore store(settings());
    // The file holds lines such as SelectedTheme=3, which an equals sign or a line break in a key
    // would spoil. 65 characters are one too many; the 64 tried below are accepted.
    for (const std::string& key :
         {std::string(""), std::string("a=b"), std::string("new\nline"), std::string("space key"),
          std::string("ş"), std::string(65, 'k')}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.setInt(key, 1));
        EXPECT_EQ(store.getInt(key), 0);
    }
    EXPECT_TRUE(store.setInt(std::string(64, 'k'), 1));
    EXPECT_TRUE(store.setInt("a.b-c_9", 1));
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheOldFileAndValue) {
    const std::string old = writeValidFile();

    // The file size limit makes the write of the temporary file fail part-way.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the limit return an error where it would otherwise
        // kill the process. The limit leaves 8 bytes beyond the old file, while the new line
        // SelectedPattern=1234567 needs 24 with its line break, so the data cannot be written in
        // full. The limit stays in the child.
        std::signal(SIGXFSZ, SIG_IGN);
        KeyValueStore store(settings());
        const rlimit limit{old.size() + 8, old.size() + 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = store.setInt("SelectedPattern", 1234567).ok();
        _exit(!written && store.getInt("SelectedPattern") == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "setInt reported a failed write as done";

    EXPECT_EQ(readFile(settings()), old);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(settings().parent_path()))
        left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{settings()}) << "the temporary file is removed";
}

TEST_F(KeyValueStoreTest, SeveralValuesAreWrittenTogetherOrNotAtAll) {
    KeyValueStore store(settings());
    ASSERT_TRUE(store.setInts({{"isNightTheme", 1}, {"SelectedTheme", 3}}));
    EXPECT_EQ(KeyValueStore(settings()).getInt("SelectedTheme"), 3);
    const std::string old = readFile(settings());
    // The first pair is valid, yet it must not get through: the bad second key leaves both the
    // value in memory and the file at 3.
    EXPECT_FALSE(store.setInts({{"SelectedTheme", 5}, {"not valid", 1}}));
    EXPECT_EQ(store.getInt("SelectedTheme"), 3);
    EXPECT_EQ(readFile(settings()), old);
}

// As in the browser, where the file is a copy and the page's storage, which may be full, keeps it.
TEST_F(KeyValueStoreTest, AKeeperIsHandedEveryWriteAndItsFailureFailsTheSave) {
    KeyValueStore store(settings());
    std::string kept;
    bool full = false;
    store.keepWith([&](std::string_view contents) -> platform::Result<void> {
        if (full)
            return platform::Error{"full"};
        kept = contents;
        return {};
    });
    ASSERT_TRUE(store.setInt("SelectedTheme", 3));
    // The keeper gets the full contents of the file, not just the changed line.
    EXPECT_EQ(kept, readFile(settings()));
    full = true;
    const auto refused = store.setInt("SelectedTheme", 4);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "full");
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeFailsTheWrite) {
    m_folder.write("config", "a file where the folder should be");
    KeyValueStore store(settings());
    EXPECT_FALSE(store.setInt("SelectedTheme", 3));
    EXPECT_EQ(store.getInt("SelectedTheme"), 0);
}

TEST_F(KeyValueStoreTest, DamagedFilesReadAsEmptyAndAreKeptAside) {
    const std::string valid = writeValidFile();
    std::string flippedBody = valid;
    // One flipped bit leaves the length as it was, so the checksum has to catch it.
    flippedBody[flippedBody.size() - 3] ^= 0x01;
    std::string flippedHeader = valid;
    // The 7 steps over "length=" to the first digit. Flipping a digit's lowest bit gives its
    // neighbour, such as 4 to 5, so the header stays well formed but names a wrong length.
    flippedHeader[valid.find("length=") + 7] ^= 0x01;
    std::string otherVersion = valid;
    otherVersion.replace(valid.find(" 1 "), 3, " 2 ");

    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"truncated body", valid.substr(0, valid.size() - 4)},
        {"truncated header", valid.substr(0, 12)},
        {"flipped byte in body", flippedBody},
        {"flipped byte in header", flippedHeader},
        {"other format version", otherVersion},
        {"garbage", "\x7F"
                    "ELF\x02\x01\x01 not settings at all\n\xFF\xFE"},
        {"body without header", "SelectedTheme=3\n"},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the last case's copy too, so that each case finds the plain .corrupt name free.
        fs::remove_all(settings().parent_path());
        m_folder.write(settings().lexically_relative(m_folder.path()), c.contents);

        // An optional lets the store be built inside the capture and used after it.
        std::optional<KeyValueStore> store;
        const std::string report = stderrOf([&] { store.emplace(settings()); });
        EXPECT_EQ(store->getInt("SelectedTheme"), 0);
        EXPECT_EQ(store->getInt("isNightTheme"), 0);
        // The space keeps the path of the .corrupt copy from counting, as there the settings path
        // is followed by a dot.
        EXPECT_EQ(countOf(report, settings().string() + " "), 1u) << report;

        const fs::path aside = settings().string() + ".corrupt";
        EXPECT_EQ(readFile(aside), c.contents);
        ASSERT_TRUE(store->setInt("SelectedTheme", 4));
        EXPECT_EQ(readFile(aside), c.contents) << "a later write never touches the damaged copy";

        std::optional<KeyValueStore> reopened;
        EXPECT_EQ(stderrOf([&] { reopened.emplace(settings()); }), "");
        EXPECT_EQ(reopened->getInt("SelectedTheme"), 4);
    }
}

// What is at the path but cannot be a settings file is reported and left alone, and no save
// replaces it.
TEST_F(KeyValueStoreTest, AFolderAFifoOrAnUnreadableFileIsReportedNotMovedAsideNorReplaced) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         "is not a regular file"},
        // Opening a FIFO for reading would wait for a writer forever.
        {"fifo",
         [](const fs::path& p) {
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
             // With full permissions the file's kind is the one reason left to refuse it.
             fs::permissions(p, fs::perms::all);
         },
         "is not a regular file"},
        {"unreadable file",
         [](const fs::path& p) {
             std::ofstream(p) << "kept";
             fs::permissions(p, fs::perms::none);
         },
         "cannot be opened (Permission denied)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(settings().parent_path());
        fs::create_directories(settings().parent_path());
        c.make(settings());
        // symlink_status looks without opening, so it cannot hang on the FIFO.
        const auto before = fs::symlink_status(settings()).type();
        // Root reads every file: the store is tried by an unprivileged user.
        const int status = asUnprivilegedUser(m_folder.path(), [&] {
            std::optional<KeyValueStore> store;
            const std::string report = stderrOf([&] { store.emplace(settings()); });
            const auto saved = store->setInt("SelectedTheme", 2);
            // The reason must appear in the load's report and again in the failed save's error.
            return countOf(report, c.reason) == 1 && !saved.ok() &&
                   saved.error().message.find(c.reason) != std::string::npos;
        });
        EXPECT_EQ(status, 0) << "the load did not report it once, or a save did not fail";
        EXPECT_EQ(fs::symlink_status(settings()).type(), before);
        EXPECT_FALSE(fs::exists(settings().string() + ".corrupt"));
    }
}

TEST_F(KeyValueStoreTest, AHugeFileIsSetAsideWithoutBeingReadWhole) {
    fs::create_directories(settings().parent_path());
    std::ofstream(settings()) << "vitanor-settings 1 length=1073741824 crc32=00000000\n";
    fs::resize_file(settings(), std::uintmax_t{1} << 30); // Sparse: costs no disk.
    std::optional<KeyValueStore> store;
    const std::string report = stderrOf([&] { store.emplace(settings()); });
    EXPECT_NE(report.find("is larger than a settings file can be"), std::string::npos) << report;
    // The copy has the full 1 << 30 bytes, so the file was set aside uncut.
    EXPECT_EQ(fs::file_size(settings().string() + ".corrupt"), std::uintmax_t{1} << 30);
}

TEST_F(KeyValueStoreTest, ASaveInAReadOnlyFolderFailsAndKeepsTheOldFile) {
    const std::string old = writeValidFile();
    // The file is opened to the other user so that the load succeeds and 3 is there to keep; the
    // folder loses its write permission, so no new file can be made in it.
    fs::permissions(settings(), fs::perms::others_read, fs::perm_options::add);
    fs::permissions(settings().parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
    const int status = asUnprivilegedUser(m_folder.path(), [&] {
        KeyValueStore store(settings());
        const auto saved = store.setInt("SelectedTheme", 7);
        return !saved.ok() && saved.error().file == settings().string() &&
               saved.error().message.find("could not be saved") != std::string::npos &&
               store.getInt("SelectedTheme") == 3;
    });
    EXPECT_EQ(status, 0) << "the failed save was not reported, or changed the value";
    EXPECT_EQ(readFile(settings()), old);
}

TEST_F(KeyValueStoreTest, ASaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path target = m_folder.path() / "elsewhere/settings";
    KeyValueStore(target).setInt("SelectedTheme", 3).ok();
    fs::create_directories(settings().parent_path());
    // A relative link is resolved from its own folder: two steps up from config/vitanor is the
    // temporary folder, where elsewhere lies.
    fs::create_symlink("../../elsewhere/settings", settings());

    KeyValueStore store(settings());
    EXPECT_EQ(store.getInt("SelectedTheme"), 3);
    ASSERT_TRUE(store.setInt("SelectedTheme", 5));
    EXPECT_TRUE(fs::is_symlink(settings()));
    EXPECT_EQ(KeyValueStore(target).getInt("SelectedTheme"), 5);
}

TEST_F(KeyValueStoreTest, ASaveRemovesTheTemporaryFilesOfKilledWriters) {
    writeValidFile();
    const fs::path folder = settings().parent_path();
    // The first name is the settings file's with six characters at the end; the second has seven
    // and the third starts with another file's name, so both must survive.
    for (const char* name : {"settings.tmp-Ab12Cd", "settings.tmp-longer1", "other.tmp-Ab12Cd"})
        std::ofstream(folder / name) << "left behind";
    ASSERT_TRUE(KeyValueStore(settings()).setInt("SelectedTheme", 1));
    EXPECT_FALSE(fs::exists(folder / "settings.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(folder / "settings.tmp-longer1")) << "not a name the store makes";
    EXPECT_TRUE(fs::exists(folder / "other.tmp-Ab12Cd")) << "another file's";
}

TEST_F(KeyValueStoreTest, TwoInstancesKeepEachOthersChanges) {
    // Both stores load before the file exists, so the second knows nothing of the first's key. Its
    // save has to take up what the file holds by then, or SelectedTheme would be lost.
    KeyValueStore first(settings());
    KeyValueStore second(settings());
    ASSERT_TRUE(first.setInt("SelectedTheme", 4));
    ASSERT_TRUE(second.setInt("SelectedPattern", 6));
    const KeyValueStore reopened(settings());
    EXPECT_EQ(reopened.getInt("SelectedTheme"), 4);
    EXPECT_EQ(reopened.getInt("SelectedPattern"), 6);
}

// A process that keeps the folder locked (hung, or stopped in a debugger) must not freeze a save.
TEST_F(KeyValueStoreTest, ASaveGivesUpOnAFolderLockedByAnother) {
    const std::string old = writeValidFile();
    // A flock belongs to the open file description, so this descriptor shuts out the store's own
    // lock even within one process. Closing it lets the lock go, and that comes before the ASSERT
    // on the result, which could leave the test.
    const int held = ::open(settings().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    KeyValueStore store(settings());
    const auto refused = store.setInt("SelectedPattern", 4);
    ::close(held);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("locked"), std::string::npos) << refused.error().message;
    EXPECT_EQ(readFile(settings()), old);
    EXPECT_TRUE(store.setInt("SelectedPattern", 4)) << "the lock once let go";
}

// Without the lock, two writers that read the same old file each write back a copy without the
// other's key.
TEST_F(KeyValueStoreTest, TwoProcessesSavingAtOnceLoseNoChange) {
    constexpr int keysEach = 100;
    std::vector<pid_t> writers;
    for (const char* prefix : {"first.", "second."}) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            KeyValueStore store(settings());
            for (int i = 0; i < keysEach; ++i) {
                // Values start at 1, since 0 is what an absent key reads as and would hide a lost
                // change.
                if (!store.setInt(prefix + std::to_string(i), i + 1))
                    _exit(1);
            }
            _exit(0);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const KeyValueStore store(settings());
    for (const char* prefix : {"first.", "second."})
        for (int i = 0; i < keysEach; ++i)
            EXPECT_EQ(store.getInt(prefix + std::to_string(i)), i + 1) << prefix << i;
}

TEST_F(KeyValueStoreTest, EveryDamagedFileKeepsItsOwnCopy) {
    const std::vector<std::string> damaged = {"first damage", "second damage", "third damage"};
    for (const std::string& contents : damaged) {
        // Writes damage over the good file the last round saved. The names of the copies go
        // .corrupt, .corrupt-2, .corrupt-3, so no earlier copy is overwritten.
        m_folder.write(settings().lexically_relative(m_folder.path()), contents);
        const std::string report = stderrOf([&] {
            KeyValueStore store(settings());
            EXPECT_TRUE(store.setInt("SelectedTheme", 1));
        });
        EXPECT_EQ(countOf(report, "vitanor:"), 1u) << report;
    }
    EXPECT_EQ(readFile(settings().string() + ".corrupt"), damaged[0]);
    EXPECT_EQ(readFile(settings().string() + ".corrupt-2"), damaged[1]);
    EXPECT_EQ(readFile(settings().string() + ".corrupt-3"), damaged[2]);
}

// A writer killed at any moment leaves the file as it was after one of its completed writes.
TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheOldOrTheNewValues) {
    constexpr int keyCount = 150;
    constexpr int rounds = 60;
    // The base tells rounds apart: write 151 of round 2 stores 2000151 under key 1. A round must
    // stay below a million writes, or its values would run into the next round's.
    constexpr std::int32_t roundBase = 1'000'000;
    const auto key = [](int index) { return "setting.number." + std::to_string(index); };

    std::vector<std::int32_t> state(keyCount, 0); // The file's values after the last round.
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Write j stores round × roundBase + j under key j mod keyCount.
            KeyValueStore store(settings());
            for (int j = 1;; ++j) {
                if (!store.setInt(key(j % keyCount), round * roundBase + j))
                    _exit(3);
            }
        }
        // The delay grows by 200 microseconds a round, from 0.2 to 12 milliseconds, so the kill
        // lands at different points of the child's work.
        usleep(static_cast<useconds_t>(round * 200));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: a write failed";

        std::optional<KeyValueStore> store;
        ASSERT_EQ(stderrOf([&] { store.emplace(settings()); }), "");
        int completed = 0;
        // The highest value of this round gives the number of its last write on disk. Values from
        // earlier rounds come out negative, as 1000150 - 2000000 does, so a child killed before
        // its first write counts 0.
        for (int i = 0; i < keyCount; ++i)
            completed = std::max(completed, store->getInt(key(i)) - round * roundBase);
        // Replays the writes in order, so a key written twice keeps the later value: after 151
        // writes, key 1 holds number 151, not 1. A lost write then shows as a mismatch below.
        for (int j = 1; j <= completed; ++j)
            state[static_cast<std::size_t>(j % keyCount)] = round * roundBase + j;
        for (int i = 0; i < keyCount; ++i)
            ASSERT_EQ(store->getInt(key(i)), state[static_cast<std::size_t>(i)])
                << key(i) << " after " << completed << " completed writes";
    }
    EXPECT_FALSE(fs::exists(settings().string() + ".corrupt"));
}

// A save stopped by SIGKILL at each of its system calls in turn, entry and exit: the store then
// reads the old or the new values, never a mix and never a damaged file, and the next complete
// save leaves no temporary file behind.
TEST_F(KeyValueStoreTest, ASaveKilledAtAnyOfItsStepsLeavesTheOldOrTheNewValues) {
    writeValidFile(); // SelectedTheme=3, isNightTheme=1.
    std::int32_t theme = 3;
    // Round n lets the save run through n stops and then kills it. The loop ends with the first
    // round in which the save finishes before its stops are used up.
    for (int stops = 1;; ++stops) {
        SCOPED_TRACE("killed at system call stop " + std::to_string(stops));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The store loads before tracing begins, so the load's system calls are not counted.
            // SIGSTOP then holds the child until the parent is ready to step it.
            KeyValueStore store(settings());
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            _exit(store.setInt("SelectedTheme", 1000 + stops) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSTOPPED(status));
        int stopped = 0;
        while (stopped < stops) {
            ASSERT_EQ(ptrace(PTRACE_SYSCALL, child, nullptr, nullptr), 0);
            ASSERT_EQ(waitpid(child, &status, 0), child);
            if (WIFEXITED(status))
                break;
            ++stopped;
        }
        const bool finished = WIFEXITED(status);
        if (!finished) {
            kill(child, SIGKILL);
            ASSERT_EQ(waitpid(child, &status, 0), child);
        }

        std::optional<KeyValueStore> store;
        ASSERT_EQ(stderrOf([&] { store.emplace(settings()); }), "");
        const std::int32_t read = store->getInt("SelectedTheme");
        EXPECT_TRUE(read == theme || read == 1000 + stops) << read;
        EXPECT_EQ(store->getInt("isNightTheme"), 1);
        // A kill after the file was replaced leaves the new value, so the next round's old value
        // is whatever was read now: after 1005, round 6 may give 1005 or 1006.
        theme = read;
        if (finished) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(read, 1000 + stops);
            break;
        }
    }
    // Killed rounds may have left temporary files; the last, finished save must have removed them.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(settings().parent_path()))
        files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<fs::path>{settings()}) << "a temporary file is left";
}

// Sets the configuration variables for one test and restores them afterwards.
class ConfigurationEnvironment : public testing::Test {
protected:
    ConfigurationEnvironment() {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            // The pointer from getenv may go stale once the variable is changed, so the text is
            // copied. An unset variable is kept as nullopt, apart from one set to nothing, so that
            // the destructor can unset it again.
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~ConfigurationEnvironment() override {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(ConfigurationEnvironment, TheDefaultFileFollowsTheXdgRules) {
    setenv("HOME", "/home/user", 1);
    setenv("XDG_CONFIG_HOME", "/custom/config", 1);
    EXPECT_EQ(KeyValueStore::defaultPath(), fs::path("/custom/config/vitanor/settings"));
    setenv("XDG_CONFIG_HOME", "relative/config", 1); // Relative values are ignored.
    EXPECT_EQ(KeyValueStore::defaultPath(), fs::path("/home/user/.config/vitanor/settings"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(KeyValueStore::defaultPath(), fs::path("/home/user/.config/vitanor/settings"));
    // Without either variable there is no folder to build a path from, and the result is nullopt.
    unsetenv("HOME");
    EXPECT_EQ(KeyValueStore::defaultPath(), std::nullopt);
}

} // namespace
