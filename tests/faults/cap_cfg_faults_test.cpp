// cap.cfg where the system says no: a file the user may not read, and a new cap.cfg that cannot
// be written because the disk is full or the directory is read-only. Either the programs work
// from the file or they stop with a message naming it and the reason; the old file stays whole
// and nothing else is left in the directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "handicapper/handicapper.h"
#include "tests/headless/headless_pc.h"
#include "tests/faults/in_child.h"
#include "tests/support/temp_dir.h"

namespace {

using faults_testing::AsNobody;
using faults_testing::ChildSetUp;
using faults_testing::FileSizeLimit;
using faults_testing::InChild;
using faults_testing::Listing;
using pc::Ending;

enum class Program { handicapper, calculator };

// Runs a program in `dir` with `keys` and tells how it ended: at the menu with its border
// colour, or stopped with its message.
std::string RunProgram(Program program, const std::filesystem::path& dir, std::string_view keys) {
    pc::headless::HeadlessPc pc(dir);
    pc.type(keys);
    const Ending e = pc.run([&](pc::Pc& p) {
        if (program == Program::handicapper)
            handicapper::Handicapper(p).run();
        else
            calculator::Calculator(p).run();
    });
    if (e.kind == Ending::Kind::fatal) return "stopped: " + e.message;
    return "waits with border " + std::to_string(pc.video().border());
}

class CapCfgFaults : public ::testing::Test {
protected:
    void SetUp() override {
        if (!faults_testing::NobodyExists()) GTEST_SKIP() << "there is no user nobody here";
        // nobody may look into the directory but not write to it.
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    }
    std::filesystem::path capCfg() const { return dir / "cap.cfg"; }

    testing_support::TempDir dir;
};

TEST_F(CapCfgFaults, AFileTheUserMayNotReadStopsBothProgramsAndOneOnlyReadableServes) {
    struct Case {
        Program program;
        int mode;
        std::string ending;
    } cases[] = {
        {Program::handicapper, 0600,
         "stopped: Cannot read " + capCfg().string() +
             ": Permission denied. Delete it and start "
             "DOGRUN2 again"},
        {Program::calculator, 0600,
         "stopped: The Stakewise calculator cannot start: " + capCfg().string() +
             " could not be read (Permission denied)"},
        {Program::handicapper, 0444, "waits with border 1"},
        {Program::calculator, 0444, "waits with border 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        dir.write("cap.cfg", "C\r\n");
        std::filesystem::permissions(capCfg(), std::filesystem::perms(c.mode));
        const std::string ending =
            InChild(AsNobody(), [&] { return RunProgram(c.program, dir.path(), ""); });
        EXPECT_TRUE(ending.starts_with(c.ending)) << ending;
        EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
        EXPECT_EQ(Listing(dir.path()), "cap.cfg");
    }
}

TEST_F(CapCfgFaults, AWriteThatFailsKeepsTheOldFileWholeAndLeavesNothingBehind) {
    const ChildSetUp fullDisk = FileSizeLimit(0);
    const ChildSetUp readOnlyDirectory = AsNobody();
    struct Case {
        const char* what;
        const char* before;  // nullptr: no cap.cfg yet
        ChildSetUp setUp;
        const char* keys;
        std::vector<std::string> says;
    } cases[] = {
        {"SET MONITOR TYPE on a full disk",
         "C\r\n",
         fullDisk,
         "2m",
         {"Cannot write ", ": File too large. The old file is unchanged."}},
        {"SET MONITOR TYPE in a read-only directory",
         "C\r\n",
         readOnlyDirectory,
         "2m",
         {"Cannot write ", ": Permission denied. The old file is unchanged."}},
        {"the first start on a full disk",
         nullptr,
         fullDisk,
         "",
         {"Cannot create ", ": File too large."}},
        {"the first start in a read-only directory",
         nullptr,
         readOnlyDirectory,
         "",
         {"Cannot create ", ": Permission denied."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(capCfg());
        if (c.before) {
            dir.write("cap.cfg", c.before);
            // The file itself may be written: only the directory or the disk is in the way.
            ASSERT_TRUE(faults_testing::GiveToNobody(capCfg()));
        }
        const std::string ending =
            InChild(c.setUp, [&] { return RunProgram(Program::handicapper, dir.path(), c.keys); });
        EXPECT_TRUE(ending.starts_with("stopped: " + c.says[0] + capCfg().string() + c.says[1]))
            << ending;
        EXPECT_EQ(Listing(dir.path()), c.before ? "cap.cfg" : "");
        if (c.before) {
            EXPECT_EQ(dir.read("cap.cfg"), c.before);
        }
    }
}

}  // namespace
