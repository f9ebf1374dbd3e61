/*
 * Tests how launch::PlatformServices::fromOptions takes a resource folder: as a relative path, and
 * as a folder whose permissions forbid reading. The fixture makes a real folder, named by process
 * id. The tests change the working folder or the permissions around one call, so that state must
 * be put back.
 */
#include "launch/platform_services.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ResourceFolder : public testing::Test {
protected:
    ResourceFolder() { fs::create_directories(folder / "resources"); }
    // One test takes away the folder's permissions; they are given back first, as remove_all has
    // to read a folder to empty it.
    ~ResourceFolder() override {
        fs::permissions(folder / "resources", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    platform::Result<std::unique_ptr<launch::PlatformServices>> servicesFor(fs::path resources) {
        launch::Options options;
        options.resources = std::move(resources);
        options.store = folder / "settings";
        return launch::PlatformServices::fromOptions(options, folder);
    }
    const fs::path folder =
        fs::temp_directory_path() / ("vitanor-launch-" + std::to_string(::getpid()));
};

// The fonts' configuration file is named from the resource folder and read by a library that
// does not share the program's idea of the working folder.
TEST_F(ResourceFolder, ARelativeFolderIsTakenAsAnAbsoluteOne) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const auto services = servicesFor("resources");
    // The working folder belongs to the whole process, so it is put back before the ASSERT below
    // can leave the test.
    fs::current_path(before);
    ASSERT_TRUE(services) << services.error().message;
    EXPECT_EQ(services.value()->resources().root(), folder / "resources");
}

TEST_F(ResourceFolder, AFolderThatCannotBeReadIsReportedAsSuch) {
    fs::permissions(folder / "resources", fs::perms::none);
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // Root reads every folder: the check runs as an unprivileged user.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first, since setgid needs the rights setuid gives up. The child leaves by
        // _exit, so the fixture's destructor does not remove the folder under the parent; 2 means
        // the user change failed.
        constexpr uid_t nobody = 65534;
        if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        const auto services = servicesFor(folder / "resources");
        _exit(!services && services.error().message.find("cannot be read") != std::string::npos
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
