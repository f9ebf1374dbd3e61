#include "platform/key_value_store.h"
#include "temporary_folder.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::KeyValueStore;
namespace fs = std::filesystem;

// The reports a block of code writes to standard error.
template <typename Action>
std::string stderrOf(Action action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class KeyValueStoreTest : public testing::Test {
protected:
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
        std::signal(SIGXFSZ, SIG_IGN);
        KeyValueStore store(settings());
        const rlimit limit{old.size() + 8, old.size() + 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = store.setInt("SelectedPattern", 1234567);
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
    EXPECT_FALSE(store.setInts({{"SelectedTheme", 5}, {"not valid", 1}}));
    EXPECT_EQ(store.getInt("SelectedTheme"), 3);
    EXPECT_EQ(readFile(settings()), old);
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
    flippedBody[flippedBody.size() - 3] ^= 0x01;
    std::string flippedHeader = valid;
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
        fs::remove_all(settings().parent_path());
        m_folder.write(settings().lexically_relative(m_folder.path()), c.contents);

        std::optional<KeyValueStore> store;
        const std::string report = stderrOf([&] { store.emplace(settings()); });
        EXPECT_EQ(store->getInt("SelectedTheme"), 0);
        EXPECT_EQ(store->getInt("isNightTheme"), 0);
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

TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
    fs::create_directories(settings() / "inside");
    std::optional<KeyValueStore> store;
    const std::string report = stderrOf([&] { store.emplace(settings()); });
    EXPECT_NE(report.find("not a regular file"), std::string::npos) << report;
    EXPECT_TRUE(fs::is_directory(settings().string() + ".corrupt/inside"));
    EXPECT_TRUE(store->setInt("SelectedTheme", 2));
    EXPECT_EQ(KeyValueStore(settings()).getInt("SelectedTheme"), 2);
}

TEST_F(KeyValueStoreTest, EveryDamagedFileKeepsItsOwnCopy) {
    const std::vector<std::string> damaged = {"first damage", "second damage", "third damage"};
    for (const std::string& contents : damaged) {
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
        usleep(static_cast<useconds_t>(round * 200));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: a write failed";

        std::optional<KeyValueStore> store;
        ASSERT_EQ(stderrOf([&] { store.emplace(settings()); }), "");
        int completed = 0;
        for (int i = 0; i < keyCount; ++i)
            completed = std::max(completed, store->getInt(key(i)) - round * roundBase);
        for (int j = 1; j <= completed; ++j)
            state[static_cast<std::size_t>(j % keyCount)] = round * roundBase + j;
        for (int i = 0; i < keyCount; ++i)
            ASSERT_EQ(store->getInt(key(i)), state[static_cast<std::size_t>(i)])
                << key(i) << " after " << completed << " completed writes";
    }
    EXPECT_FALSE(fs::exists(settings().string() + ".corrupt"));
}

// Sets the configuration variables for one test and restores them afterwards.
class ConfigurationEnvironment : public testing::Test {
protected:
    ConfigurationEnvironment() {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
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
    unsetenv("HOME");
    EXPECT_EQ(KeyValueStore::defaultPath(), std::nullopt);
}

} // namespace
