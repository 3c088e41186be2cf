/*
 * Runs the whole program against different cap.cfg files and checks how the monitor type is read,
 * changed and protected. A run's result shows in three places: its Ending with the message, the
 * colours on the screen, and the file left in the folder. The file is the only thing that carries
 * the setting from one start to the next, so one test starts a second PC on the same folder. Files
 * that cannot be used must stop the program without being altered.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>

#include "handicapper/handicapper.h"
#include "tests/headless/headless_pc.h"
#include "tests/handicapper/main_menu_check.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using common::MonitorKind;
using pc::Ending;

// The run goes on to its end before this returns, so keys and hooks must be set on pc beforehand.
// With no keys it ends at the main menu.
Ending RunHandicapper(pc::headless::HeadlessPc& pc) {
    return pc.run([](pc::Pc& p) { handicapper::Handicapper(p).run(); });
}

TEST(CapCfg, TheFirstItemOfTheFirstLineDecides) {
    std::string junk;
    // As 7 and 256 share no factor, the bytes pass through all 256 values, sixteen times over. The
    // first is 0, so the first item cannot be a plain C.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>(i * 7 % 256);
    struct Case {
        // The first item ends at a comma, a carriage return or a line feed, and only an exact
        // capital "C" means colour. So "C,X" is colour, while "Color", "c" and an empty first item
        // fall back to monochrome.
        std::string content;
        MonitorKind kind;
    } cases[] = {
        {"M\r\n", MonitorKind::monochrome},
        {"C\r\n", MonitorKind::colour},
        {"C", MonitorKind::colour},
        {"C\n", MonitorKind::colour},
        {"C\rM\r\n", MonitorKind::colour},
        {"C,X\r\n", MonitorKind::colour},
        {"c\r\n", MonitorKind::monochrome},
        {"Color\r\n", MonitorKind::monochrome},
        {",C\r\n", MonitorKind::monochrome},
        {"\r\nC\r\n", MonitorKind::monochrome},
        {junk, MonitorKind::monochrome},
        {"C" + std::string(1 << 20, 'X'), MonitorKind::monochrome},
        {"C\r\n" + std::string(1 << 20, '\xFF'), MonitorKind::colour},
    };
    for (const Case& c : cases) {
        // Cut short because some contents are over a megabyte long.
        SCOPED_TRACE(::testing::PrintToString(c.content.substr(0, 12)));
        testing_support::TempDir dir;
        dir.write("cap.cfg", c.content);
        pc::headless::HeadlessPc pc(dir.path());
        EXPECT_EQ(RunHandicapper(pc).kind, Ending::Kind::scriptEnd);
        testing_support::ExpectMainMenu(pc, c.kind);
        EXPECT_EQ(dir.read("cap.cfg"), c.content) << "reading never rewrites the file";
    }
}

TEST(CapCfg, AFileThatCannotServeStopsTheProgramAndIsLeftAlone) {
    using Setup = std::function<void(const std::filesystem::path&)>;
    struct Case {
        const char* what;
        Setup setup;
        // When set, the program's folder does not exist, so cap.cfg can be neither found nor
        // created.
        bool programDirMissing;
        const char* says;
    } cases[] = {
        {"empty", [](const auto& p) { std::ofstream(p, std::ios::binary); }, false, "is empty"},
        {"a directory", [](const auto& p) { std::filesystem::create_directory(p); }, false,
         "it is a directory"},
#ifndef _WIN32
        // A root user reads any ordinary file, so a pipe stands for a file that cannot be read.
        // Windows has no named pipes among the files of a folder.
        {"a named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false,
         "not an ordinary file"},
#endif
        {"not creatable", [](const auto&) {}, true, "Cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::filesystem::path programDir = c.programDirMissing ? dir / "gone" : dir.path();
        const std::filesystem::path file = programDir / "cap.cfg";
        c.setup(file);
        // The type is taken without following links, and a missing file gives a type of its own
        // instead of an exception. The same call after the run can then prove that nothing was
        // created, replaced or removed.
        const auto before = std::filesystem::symlink_status(file).type();
        pc::headless::HeadlessPc pc(programDir);
        const Ending e = RunHandicapper(pc);
        ASSERT_EQ(e.kind, Ending::Kind::fatal);
        EXPECT_NE(e.message.find(file.string()), std::string::npos) << e.message;
        EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
        EXPECT_NE(e.message.find("start DOGRUN2 again"), std::string::npos) << e.message;
        EXPECT_TRUE(pc.tones().empty()) << "no title before the stop";
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        // Guards file_size, which throws for a missing file and has no portable result for a
        // directory. The empty file must stay empty, with no default written into it.
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(std::filesystem::file_size(file), 0u);
        }
    }
}

TEST(SetMonitorType, TheAnswerIsWrittenAndTakesEffectAtOnce) {
    const std::string up = pc::ExtendedKey(pc::scan::kUp);
    struct Case {
        const char* before;  // nullptr: no file
        // One string for each key, as an extended key such as the up arrow is not a single
        // character.
        std::vector<std::string> answer;
        const char* after;
        MonitorKind kind;
    } cases[] = {
        {nullptr, {"c"}, "C\r\n", MonitorKind::colour},
        {nullptr, {"x", "Y", "\x1b", up, "\r", "1", "C"}, "C\r\n", MonitorKind::colour},
        {"C\r\n", {"m"}, "M\r\n", MonitorKind::monochrome},
        {"C\r\n", {"n", "M"}, "M\r\n", MonitorKind::monochrome},
        {"M\r\n", {"M"}, "M\r\n", MonitorKind::monochrome},
        {"Color\r\n", {"C"}, "C\r\n", MonitorKind::colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answer));
        testing_support::TempDir dir;
        if (c.before) dir.write("cap.cfg", c.before);
        pc::headless::HeadlessPc pc(dir.path());
        pc.type("2");
        for (const auto& k : c.answer) pc.key(k);
        std::size_t questionWaits = 0, tonesAtQuestion = 0;
        pc.onKeyWait([&] {
            // Picks out the waits at the question by the number of keys read. With the answer "n",
            // "M", the menu waits at 0, the question at 1 and 2, and the menu again at 3.
            if (pc.keysRead() < 1 || pc.keysRead() > c.answer.size()) return;
            ++questionWaits;
            EXPECT_EQ(pc.text(10, 12, 55),
                      "Do you have a (C)olor or (M)onochrome monitor? (C or M)")
                << pc.dump();
            EXPECT_EQ(pc.text(11, 28, 21), std::string(21, ' ')) << "the menu is cleared";
            // The count at the first wait includes any tone of the question itself, so later waits
            // compare against that.
            if (questionWaits == 1) tonesAtQuestion = pc.tones().size();
            EXPECT_EQ(pc.tones().size(), tonesAtQuestion) << "ignored keys make no sound";
        });
        EXPECT_EQ(RunHandicapper(pc).kind, Ending::Kind::scriptEnd);
        // Every key of the answer is read at the question, and only the last one ends it.
        EXPECT_EQ(questionWaits, c.answer.size());
        EXPECT_EQ(dir.read("cap.cfg"), c.after);
        // Still the same run: the menu must return in the new colours without a restart.
        testing_support::ExpectMainMenu(pc, c.kind);

        // The next start reads the new setting: the title windows take its colours.
        pc::headless::HeadlessPc next(dir.path());
        std::uint8_t titleAttr = 0;
        // Position 3, 6 is the corner of the first title window, which has to be read during its 2
        // second wait because the menu replaces it later. If that wait never comes, titleAttr
        // stays 0 and matches neither colour.
        next.onWait([&](pc::Duration d) {
            if (d == 2s) titleAttr = next.attr(3, 6);
        });
        RunHandicapper(next);
        EXPECT_EQ(titleAttr, c.kind == MonitorKind::colour ? 71 : 112);
    }
}

TEST(SetMonitorType, AFailedWriteStopsTheProgramAndKeepsTheOldFile) {
    testing_support::TempDir dir;
    dir.write("cap.cfg", "C\r\n");
    // Leaves the file readable, so the program starts normally and fails only when it stores the
    // answer.
    std::filesystem::permissions(dir / "cap.cfg", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
    pc::headless::HeadlessPc pc(dir.path());
    // The answer differs from the stored C, so a write that went through would show in the file.
    pc.type("2m");
    const Ending e = RunHandicapper(pc);
    ASSERT_EQ(e.kind, Ending::Kind::fatal);
    EXPECT_NE(e.message.find("Cannot write " + (dir / "cap.cfg").string()), std::string::npos)
        << e.message;
    EXPECT_NE(e.message.find("The old file is unchanged"), std::string::npos) << e.message;
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
}

}  // namespace
