#include "pc/files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Status = pc::Files::ReadResult::Status;

struct FilesTest : ::testing::Test {
    testing_support::TempDir dir;
    pc::Files files{dir.path()};
};

TEST_F(FilesTest, FindFirstCountsOrdinaryFilesOnly) {
    EXPECT_FALSE(files.findFirst("cap.cfg"));
    dir.write("cap.cfg", "M\r\n");
    EXPECT_TRUE(files.findFirst("cap.cfg"));
    fs::permissions(dir / "cap.cfg", fs::perms::owner_read);
    EXPECT_TRUE(files.findFirst("cap.cfg"));  // read-only is still a file

    fs::create_directory(dir / "sub.cfg");
    EXPECT_FALSE(files.findFirst("sub.cfg"));
    EXPECT_TRUE(files.findFirst("*.cfg"));
    EXPECT_TRUE(files.findFirst("c?p.cfg"));
    EXPECT_FALSE(files.findFirst("s*.cfg"));  // only the directory matches
}

TEST_F(FilesTest, ReadTellsMissingFromFailed) {
    EXPECT_EQ(files.read("cap.cfg", 100).status, Status::missing);
    // A directory under the file's name gives a read that fails although the name exists, which
    // must not be taken for missing.
    fs::create_directory(dir / "cap.cfg");
    const auto r = files.read("cap.cfg", 100);
    EXPECT_EQ(r.status, Status::failed);
    EXPECT_EQ(r.why, "it is a directory");
}

TEST_F(FilesTest, ReadStopsAtTheLimit) {
    dir.write("big", std::string(100000, 'x'));
    const auto r = files.read("big", 4096);
    EXPECT_EQ(r.status, Status::ok);
    EXPECT_EQ(r.content.size(), 4096u);
}

TEST_F(FilesTest, ReplaceWritesTheWholeFileAndLeavesNoTemporary) {
    dir.write("cap.cfg", "M\r\n");
    std::string why;
    ASSERT_TRUE(files.replace("cap.cfg", "C\r\n", why)) << why;
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
    // A temporary file left behind would make this 2.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, ReplaceRefusesAReadOnlyFileAndKeepsIt) {
    dir.write("cap.cfg", "M\r\n");
    fs::permissions(dir / "cap.cfg", fs::perms::owner_read | fs::perms::group_read);
    std::string why;
    EXPECT_FALSE(files.replace("cap.cfg", "C\r\n", why));
    EXPECT_EQ(why, "the file is read-only");
    EXPECT_EQ(dir.read("cap.cfg"), "M\r\n");
}

TEST_F(FilesTest, ReplaceInAMissingDirectoryFails) {
    pc::Files nowhere(dir / "gone");
    std::string why;
    EXPECT_FALSE(nowhere.replace("cap.cfg", "M\r\n", why));
    EXPECT_FALSE(why.empty());
}

// A new file takes its name only where no file has it: the second of two programs making one
// name is told it exists, and the first one's file stays as written.
TEST_F(FilesTest, CreateTakesANameOnlyWhereNoFileHasIt) {
    std::string why;
    ASSERT_EQ(files.create("race.csv", "first\r\n", why), pc::Files::Made::made) << why;
    EXPECT_EQ(files.create("race.csv", "second\r\n", why), pc::Files::Made::exists);
    EXPECT_EQ(dir.read("race.csv"), "first\r\n");
    fs::create_directory(dir / "folder.csv");
    EXPECT_EQ(files.create("folder.csv", "x", why), pc::Files::Made::exists);
    EXPECT_EQ(files.create("gone/race.csv", "x", why), pc::Files::Made::failed);
    EXPECT_FALSE(why.empty());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.csv", "race.csv"})) << "no temporary left";
}

// Windows has its own way of holding a file (tests/windows_unit).
#ifndef _WIN32
TEST_F(FilesTest, ATemporaryFileLeftByAKilledRunGoesAtTheNextWriteOfItsFile) {
    dir.write("cap.cfg", "M\r\n");
    dir.write(".cap.cfg.dogrun2-k1lled", "C\r");  // a run killed while it wrote
    // One being written this moment by another program, which holds it locked.
    dir.write(".cap.cfg.dogrun2-inhand", "C\r\n");
    const int held = ::open((dir / ".cap.cfg.dogrun2-inhand").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Not ours, or not of this file: left as they are.
    dir.write(".cap.cfg.a1b2c3", "");
    dir.write("cap.cfg.dogrun2-a1b2c3", "");
    dir.write(".cap.cfg.dogrun2-a1b2c3d", "");
    dir.write(".race1.csv.dogrun2-a1b2c3", "");
    fs::create_directory(dir / ".cap.cfg.dogrun2-subdir");
    fs::create_symlink(dir / ".cap.cfg.dogrun2-k1lled", dir / ".cap.cfg.dogrun2-linked");

    std::string why;
    ASSERT_TRUE(files.replace("cap.cfg", "C\r\n", why)) << why;
    ::close(held);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{
                         ".cap.cfg.a1b2c3", ".cap.cfg.dogrun2-a1b2c3d", ".cap.cfg.dogrun2-inhand",
                         ".cap.cfg.dogrun2-linked", ".cap.cfg.dogrun2-subdir",
                         ".race1.csv.dogrun2-a1b2c3", "cap.cfg", "cap.cfg.dogrun2-a1b2c3"}));
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
}

// The lock is held where another program looks for it, on the lock file, until it goes; the
// lock file stays for the next one.
TEST_F(FilesTest, ALockIsHeldUntilItGoes) {
    auto heldElsewhere = [&] {
        const int fd = ::open((dir / ".lock").c_str(), O_RDONLY);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    };
    std::string why;
    {
        pc::Files::Lock lock;
        ASSERT_TRUE(files.lock(".lock", lock, why)) << why;
        EXPECT_TRUE(heldElsewhere());
        pc::Files::Lock moved = std::move(lock);
        EXPECT_TRUE(heldElsewhere());
    }
    EXPECT_FALSE(heldElsewhere());
    EXPECT_TRUE(fs::exists(dir / ".lock"));
    // A link in its place is not followed to make a file elsewhere.
    fs::remove(dir / ".lock");
    fs::create_symlink(dir / "elsewhere", dir / ".lock");
    pc::Files::Lock lock;
    EXPECT_FALSE(files.lock(".lock", lock, why));
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST_F(FilesTest, ReplaceKeepsTheRightsTheUserGaveTheFile) {
    const auto rights = [&](const char* name) {
        return fs::status(dir / name).permissions() & fs::perms::mask;
    };
    dir.write("cap.cfg", "M\r\n");
    fs::permissions(dir / "cap.cfg", fs::perms::owner_read | fs::perms::owner_write);
    std::string why;
    ASSERT_TRUE(files.replace("cap.cfg", "C\r\n", why)) << why;
    EXPECT_EQ(rights("cap.cfg"), fs::perms::owner_read | fs::perms::owner_write);

    // A first file gets what the umask leaves of read and write for all.
    const mode_t old = ::umask(027);
    const bool written = files.replace("new.csv", "x\r\n", why);
    ::umask(old);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(rights("new.csv"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file that holds more than its size said when it was opened, as one that grows while it is
// read: the files of /proc tell a size of 0. Here the command line of a shell that waits for
// its input, as long as the test makes it.
TEST(FilesOfGrowingSize, AFileLongerThanItsSizeIsReadToItsEndOrToTheLimit) {
    std::vector<std::string> args = {"sh", "-c", "echo started; read line"};
    for (char c = 'a'; c <= 't'; ++c) args.emplace_back(1000, c);
    std::string content;
    for (const std::string& a : args) content += a + '\0';
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int input[2], output[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    const pid_t shell = ::fork();
    if (shell == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::execv("/bin/sh", argv.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    char line[16];
    ASSERT_GT(::read(output[0], line, sizeof line), 0) << "the shell did not start";
    const fs::path proc = "/proc/" + std::to_string(shell);
    ASSERT_EQ(fs::file_size(proc / "cmdline"), 0u);

    struct Case {
        std::size_t limit, read;
    } cases[] = {
        {std::size_t{1} << 20, content.size()},
        {content.size(), content.size()},
        {content.size() - 1, content.size() - 1},
        {5000, 5000},
        {1, 1},
    };
    for (const Case& c : cases) {
        const auto r = pc::Files(proc).read("cmdline", c.limit);
        EXPECT_EQ(r.status, Status::ok) << c.limit << ": " << r.why;
        EXPECT_TRUE(r.content == content.substr(0, c.read))
            << "limit " << c.limit << ": " << r.content.size() << " bytes read";
    }
    ::close(input[1]);  // the shell's read ends, and so does the shell
    ::close(output[0]);
    ::waitpid(shell, nullptr, 0);
}
#endif

}  // namespace

namespace {

TEST_F(FilesTest, AFolderIsMadeListedAndWrittenInto) {
    std::string why;
    EXPECT_TRUE(files.list("races").empty()) << "no folder yet";
    ASSERT_TRUE(files.makeFolder("races", why)) << why;
    ASSERT_TRUE(files.makeFolder("races", why)) << "a folder that is there is fine: " << why;
    // The temporary file is made in the folder, where one a killed run left goes too.
    dir.write("races/.a b.csv.dogrun2-k1lled", "x");
    ASSERT_TRUE(files.replace("races/a b.csv", "x\r\n", why)) << why;
    EXPECT_EQ(dir.read("races/a b.csv"), "x\r\n");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path() / "races"))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"a b.csv"});

    // Listing leaves out folders and names with a leading dot, so only the one csv file is
    // expected.
    dir.write("races/.hidden", "");
    fs::create_directory(dir / "races" / "sub");
    EXPECT_EQ(files.list("races"), std::vector<std::string>{"a b.csv"});

    dir.write("plain", "");
    EXPECT_FALSE(files.makeFolder("plain", why));
    EXPECT_EQ(why, "it is not a folder");
}

}  // namespace

namespace {

TEST_F(FilesTest, EveryNameOfOneFileHasItsIdentityAndAnotherFileAnother) {
    std::string why;
    ASSERT_TRUE(files.makeFolder("races", why)) << why;
    dir.write("races/x.csv", "x");
    dir.write("races/y.csv", "x");
    fs::create_hard_link(dir / "races/x.csv", dir / "hard.csv");
    const auto x = files.identity("races/x.csv");
    ASSERT_TRUE(x);
    for (const char* name : {"./races/x.csv", "races/../races/x.csv", "races//x.csv", "hard.csv"})
        EXPECT_EQ(files.identity(name), x) << name;
    EXPECT_EQ(files.identity((dir / "races/x.csv").string()), x) << "named in full";
#ifndef _WIN32
    fs::create_symlink("races/x.csv", dir / "link.csv");
    EXPECT_EQ(files.identity("link.csv"), x);
#endif
    EXPECT_NE(files.identity("races/y.csv"), x);
    EXPECT_FALSE(files.identity("races/missing.csv"));
}

}  // namespace
