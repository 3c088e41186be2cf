// The files of the program's folder on Windows: what the shared tests cannot say the same way.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowsFiles, ATemporaryFileLeftByAKilledRunGoesAtTheNextWriteOfItsFile) {
    testing_support::TempDir dir;
    const pc::Files files(dir.path());
    dir.write("cap.cfg", "M\r\n");
    dir.write(".cap.cfg.dogrun2-k1lled", "C\r");  // a run killed while it wrote
    // One being written this moment by another program, which holds it open.
    dir.write(".cap.cfg.dogrun2-inhand", "C\r\n");
    const HANDLE held = CreateFileW((dir / ".cap.cfg.dogrun2-inhand").c_str(), GENERIC_WRITE,
                                    FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Not ours, or not of this file: left as they are.
    dir.write(".cap.cfg.a1b2c3", "");
    dir.write("cap.cfg.dogrun2-a1b2c3", "");
    dir.write(".cap.cfg.dogrun2-a1b2c3d", "");
    dir.write(".race1.csv.dogrun2-a1b2c3", "");
    fs::create_directory(dir / ".cap.cfg.dogrun2-subdir");

    std::string why;
    ASSERT_TRUE(files.replace("cap.cfg", "C\r\n", why)) << why;
    CloseHandle(held);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".cap.cfg.a1b2c3", ".cap.cfg.dogrun2-a1b2c3d",
                                               ".cap.cfg.dogrun2-inhand", ".cap.cfg.dogrun2-subdir",
                                               ".race1.csv.dogrun2-a1b2c3", "cap.cfg",
                                               "cap.cfg.dogrun2-a1b2c3"}));
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
}

TEST(WindowsFiles, ADeviceIsNotRead) {
    // NUL is in every folder and opens, but is no file (CON would be read for good).
    testing_support::TempDir dir;
    const auto r = pc::Files(dir.path()).read("NUL", 100);
    EXPECT_EQ(r.status, pc::Files::ReadResult::Status::failed);
    EXPECT_EQ(r.why, "it is not an ordinary file");
}

// The lock is held where another program looks for it, the lock file's bytes far past its end,
// until it goes.
TEST(WindowsFiles, ALockIsHeldUntilItGoes) {
    testing_support::TempDir dir;
    const pc::Files files(dir.path());
    auto heldElsewhere = [&] {
        const HANDLE h = CreateFileW((dir / ".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        OVERLAPPED at{};
        at.OffsetHigh = 0x7FFFFFFF;
        const bool held =
            !LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
        CloseHandle(h);
        return held;
    };
    std::string why;
    {
        pc::Files::Lock lock;
        ASSERT_TRUE(files.lock(".lock", lock, why)) << why;
        EXPECT_TRUE(heldElsewhere());
    }
    EXPECT_FALSE(heldElsewhere());
}

}  // namespace
