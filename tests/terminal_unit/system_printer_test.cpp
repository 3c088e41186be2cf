#include "pc/terminal/system_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using pc::terminal::PrinterCommands;
using pc::terminal::SystemPrinter;

// Prints each job's pieces and ends it; the first fault's reason, or "".
std::string Print(SystemPrinter& printer, const std::vector<std::vector<std::string>>& jobs) {
    std::string why;
    for (const auto& job : jobs) {
        for (const auto& bytes : job)
            if (!printer.write(bytes, why)) return why;
        if (!printer.endJob(why)) return why;
    }
    return "";
}

struct SystemPrinterTest : ::testing::Test {
    testing_support::TempDir dir;
    // A machine without CUPS.
    PrinterCommands none{(dir / "no-lpstat").string(), (dir / "no-lp").string()};

    void script(std::string_view name, std::string_view body) {
        dir.write(name, std::string("#!/bin/sh\n") + std::string(body));
        ::chmod((dir / name).c_str(), 0755);
    }
};

TEST_F(SystemPrinterTest, WithoutAPrinterJobsAreAddedToPrintout) {
    dir.write("printout.txt", "earlier output\r\n");
    SystemPrinter printer(dir.path(), none);
    EXPECT_EQ(Print(printer, {{"LINE 1\r\n", "LINE 2\r\n\f"}, {"SECOND COPY\r\n"}}), "");
    EXPECT_EQ(dir.read("printout.txt"), "earlier output\r\nLINE 1\r\nLINE 2\r\n\fSECOND COPY\r\n");
    std::string why;
    EXPECT_TRUE(printer.endJob(why)) << "a job without bytes prints nothing";
    EXPECT_EQ(dir.read("printout.txt").size(), 46u);
}

TEST_F(SystemPrinterTest, FaultsOfThePrintoutFileAreReported) {
    std::filesystem::create_directory(dir / "printout.txt");
    SystemPrinter blocked(dir.path(), none);
    EXPECT_NE(Print(blocked, {{"x"}}).find("cannot open " + (dir / "printout.txt").string()), std::string::npos);

    testing_support::TempDir full;
    std::filesystem::create_symlink("/dev/full", full / "printout.txt");
    SystemPrinter disk(full.path(), none);
    const std::string why = Print(disk, {{"x"}});
    EXPECT_NE(why.find("cannot write " + (full / "printout.txt").string()), std::string::npos) << why;
    EXPECT_NE(why.find("No space left"), std::string::npos) << why;
}

TEST_F(SystemPrinterTest, WithADefaultPrinterTheJobGoesToLpRaw) {
    script("lpstat", "echo 'system default destination: office'\n");
    script("lp", "echo \"$@\" > \"$(dirname \"$0\")/args\"\ncat >> \"$(dirname \"$0\")/jobs\"\n");
    SystemPrinter printer(dir.path(), {(dir / "lpstat").string(), (dir / "lp").string()});
    EXPECT_EQ(Print(printer, {{"A\r\n", "B\r\n\f"}, {"C\r\n"}}), "");
    EXPECT_EQ(dir.read("jobs"), "A\r\nB\r\n\fC\r\n");
    EXPECT_EQ(dir.read("args"), "-d office -o raw -s\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

TEST_F(SystemPrinterTest, TheDefaultPrinterIsFoundWhateverTheUsersLanguage) {
    // lpstat answers in the user's language, but in English in the C locale.
    script("lpstat",
           "if [ \"$LC_ALL\" = C ]; then echo 'system default destination: office'\n"
           "else echo 'destination par defaut du systeme : office'; fi\n");
    script("lp", "cat >> \"$(dirname \"$0\")/jobs\"\n");
    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    SystemPrinter printer(dir.path(), {(dir / "lpstat").string(), (dir / "lp").string()});
    const std::string why = Print(printer, {{"A\r\n"}});
    before ? ::setenv("LC_ALL", saved.c_str(), 1) : ::unsetenv("LC_ALL");
    EXPECT_EQ(why, "");
    EXPECT_EQ(dir.read("jobs"), "A\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "printout.txt"));
}

TEST_F(SystemPrinterTest, NoDefaultPrinterMeansThePrintoutFile) {
    script("lpstat", "echo 'no system default destination'\n");
    SystemPrinter printer(dir.path(), {(dir / "lpstat").string(), (dir / "no-lp").string()});
    EXPECT_EQ(Print(printer, {{"A\r\n"}}), "");
    EXPECT_EQ(dir.read("printout.txt"), "A\r\n");
}

TEST_F(SystemPrinterTest, ARefusedJobIsAFaultWithWhatLpSaid) {
    script("lpstat", "echo 'system default destination: office'\n");
    script("lp", "cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    SystemPrinter printer(dir.path(), {(dir / "lpstat").string(), (dir / "lp").string()});
    const std::string why = Print(printer, {{"A\r\n"}});
    EXPECT_NE(why.find("office"), std::string::npos) << why;
    EXPECT_NE(why.find("does not exist"), std::string::npos) << why;
}

}  // namespace
