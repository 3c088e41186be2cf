// The command line read by getopt_long against a program's table: options in any order, "--"
// ending them, whole names only, and each fault in the words of the usage error.
#include "pc/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table like a program's: two commands, a flag of one, a flag of both, an option with a
// value.
constexpr pc::Option kTable[] = {
    {"--rate"},
    {"--score"},
    {"--csv", "--rate"},
    {"--verbose", "--rate --score"},
    {"--beta", "--rate", "VALUE"},
};

std::string Shown(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += "[" + a + "]";
    return text;
}

TEST(CommandLine, OptionsInAnyOrderAmongTheOperands) {
    struct Case {
        std::vector<std::string> args;
        std::string command;
        std::vector<std::string> operands;
        bool csv, quiet;
    } cases[] = {
        {{"--rate", "--csv", "a.csv"}, "--rate", {"a.csv"}, true, false},
        {{"--csv", "--rate", "a.csv"}, "--rate", {"a.csv"}, true, false},
        {{"a.csv", "--csv", "--rate"}, "--rate", {"a.csv"}, true, false},
        {{"a.csv", "--rate", "b.csv", "--csv", "c.csv"},
         "--rate",
         {"a.csv", "b.csv", "c.csv"},
         true,
         false},
        {{"--quiet", "--rate", "a.csv"}, "--rate", {"a.csv"}, false, true},
        {{"--rate", "a.csv", "--quiet"}, "--rate", {"a.csv"}, false, true},
        // "--" ends the options: what follows is an operand, whatever it looks like.
        {{"--rate", "--", "--csv", "-h", "--"}, "--rate", {"--csv", "-h", "--"}, false, false},
        {{"--rate", "a.csv", "--", "-"}, "--rate", {"a.csv", "-"}, false, false},
        {{"--rate", "-", ""}, "--rate", {"-", ""}, false, false},
        // A negative number is an operand, as a moneyline is: "-150", "-.5".
        {{"--rate", "4/1", "-150", "--csv", "-.5"}, "--rate", {"4/1", "-150", "-.5"}, true, false},
        {{"--rate", "--", "-150"}, "--rate", {"-150"}, false, false},
        {{"--rate", "#-150"}, "--rate", {"#-150"}, false, false},
        // The full screen: no command, nothing left over; "--" alone changes nothing.
        {{}, "", {}, false, false},
        {{"--"}, "", {}, false, false},
        {{"--quiet", "--"}, "", {}, false, true},
    };
    for (const Case& c : cases) {
        const pc::CommandLine line = pc::ParseCommandLine(c.args, kTable);
        EXPECT_EQ(line.fault, "") << Shown(c.args);
        EXPECT_EQ(line.command, c.command) << Shown(c.args);
        EXPECT_EQ(line.operands, c.operands) << Shown(c.args);
        EXPECT_EQ(line.has("--csv"), c.csv) << Shown(c.args);
        EXPECT_EQ(line.quiet, c.quiet) << Shown(c.args);
        EXPECT_FALSE(line.help || line.version) << Shown(c.args);
    }
}

TEST(CommandLine, TheSharedOptionsByEitherName) {
    struct Case {
        std::vector<std::string> args;
        bool help, version, quiet;
    } cases[] = {
        {{"-h"}, true, false, false},      {{"--help"}, true, false, false},
        {{"-V"}, false, true, false},      {{"--version"}, false, true, false},
        {{"-hV"}, true, true, false},      {{"-V", "--help"}, true, true, false},
        {{"--quiet"}, false, false, true}, {{"--rate", "-h"}, true, false, false},
    };
    for (const Case& c : cases) {
        const pc::CommandLine line = pc::ParseCommandLine(c.args, kTable);
        EXPECT_EQ(line.fault, "") << Shown(c.args);
        EXPECT_EQ(line.help, c.help) << Shown(c.args);
        EXPECT_EQ(line.version, c.version) << Shown(c.args);
        EXPECT_EQ(line.quiet, c.quiet) << Shown(c.args);
    }
}

TEST(CommandLine, AValueAfterTheOptionOrJoinedToIt) {
    for (const auto& args : {std::vector<std::string>{"--rate", "--beta", "0.04", "a.csv"},
                             {"--beta=0.04", "a.csv", "--rate"},
                             {"--beta", "0.02", "--rate", "--beta", "0.04", "a.csv"}}) {
        const pc::CommandLine line = pc::ParseCommandLine(args, kTable);
        EXPECT_EQ(line.fault, "") << Shown(args);
        EXPECT_EQ(line.value("--beta"), "0.04") << Shown(args);
        EXPECT_EQ(line.operands, std::vector<std::string>{"a.csv"}) << Shown(args);
    }
    const pc::CommandLine without = pc::ParseCommandLine({"--rate", "a.csv"}, kTable);
    EXPECT_EQ(without.value("--beta", "0.035"), "0.035");
    EXPECT_FALSE(without.has("--beta"));
    // A value may begin with a dash, as a negative number does.
    EXPECT_EQ(pc::ParseCommandLine({"--rate", "--beta", "-1", "a"}, kTable).value("--beta"), "-1");
    EXPECT_EQ(pc::ParseCommandLine({"--rate", "--beta=-1", "a"}, kTable).value("--beta"), "-1");
}

TEST(CommandLine, FaultsInTheWordsOfTheUsageError) {
    struct Case {
        std::vector<std::string> args;
        std::string fault;
    } cases[] = {
        {{"--colour"}, "unknown argument \"--colour\""},
        {{"cap.cfg"}, "unknown argument \"cap.cfg\""},
        {{""}, "unknown argument \"\""},
        {{"--help", "extra"}, "unknown argument \"extra\""},
        {{"--", "--rate"}, "unknown argument \"--rate\""},
        {{"-v"}, "unknown argument \"-v\""},
        {{"-hx"}, "unknown argument \"-x\""},
        {{"-xh"}, "unknown argument \"-x\""},
        {{"-5"}, "unknown argument \"-5\""},
        {{"-5x", "--rate"}, "unknown option \"-5\" for --rate"},
        {{"--quiet=1"}, "unknown argument \"--quiet=1\""},
        // Only whole names: an abbreviation that a new option could make ambiguous is refused.
        {{"--rat", "a.csv"}, "unknown argument \"--rat\""},
        {{"--h"}, "unknown argument \"--h\""},
        {{"--rate", "--cs", "a.csv"}, "unknown option \"--cs\" for --rate"},
        // An option of a command, without it or with another.
        {{"--csv"}, "unknown argument \"--csv\""},
        {{"--beta", "1"}, "unknown argument \"--beta\""},
        {{"--score", "--csv", "a.csv"}, "unknown option \"--csv\" for --score"},
        {{"a.csv", "--csv", "--score"}, "unknown option \"--csv\" for --score"},
        {{"--bogus", "--rate", "a.csv"}, "unknown option \"--bogus\" for --rate"},
        {{"--rate", "--csv=1", "a.csv"}, "unknown option \"--csv=1\" for --rate"},
        {{"--rate", "a.csv", "--beta"}, "option \"--beta\" needs a value"},
        {{"--rate", "--score", "a.csv"}, "--rate and --score cannot be given together"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::ParseCommandLine(c.args, kTable).fault, c.fault) << Shown(c.args);
    // A command given twice is given once.
    EXPECT_EQ(pc::ParseCommandLine({"--rate", "a", "--rate"}, kTable).fault, "");
}

TEST(CommandLine, WithoutATableOfItsOwnAProgramTakesOnlyTheSharedOptions) {
    EXPECT_EQ(pc::ParseCommandLine({"--quiet", "--"}).fault, "");
    EXPECT_EQ(pc::ParseCommandLine({"--rate"}).fault, "unknown argument \"--rate\"");
    EXPECT_EQ(pc::UsageErrorText("oddcal", "unknown argument \"x\""),
              "oddcal: unknown argument \"x\"\nTry \"oddcal --help\".\n");
}

}  // namespace
