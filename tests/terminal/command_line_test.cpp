// The command line of a program: -h, --help, -V and --version answered without taking over the
// terminal, the handicapper's race cards rated and scored without it, anything else refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace {

testing_support::CommandResult RunProgram(const std::string& program,
                                          const std::vector<std::string>& args) {
    return testing_support::RunCommand(std::string(DOGRUN_BIN_DIR) + "/" + program, args, "");
}

testing_support::CommandResult RunHandicapper(const std::vector<std::string>& args) {
    return RunProgram("DOGRUN2", args);
}

TEST(CommandLine, HelpAndVersionOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const auto help = RunHandicapper({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(
            help.out.starts_with("Usage: DOGRUN2 [--quiet] [-h | --help | -V | --version]\n"))
            << help.out;
        for (const char* topic : {"cap.cfg", "printout.txt", "CUPS", "Esc", "80 by 25",
                                  "Exit status", "128+N", "--quiet", "--rate", "--score"})
            EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
        EXPECT_EQ(help.out.find('\x1b'), std::string::npos) << "no terminal sequences";
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << "wider than a terminal of 80 columns: " << line;
        EXPECT_EQ(help.err, "");
    }
    for (const char* option : {"--version", "-V"}) {
        const auto version = RunHandicapper({option});
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, std::string("DOGRUN2 ") + DOGRUN_VERSION + "\n") << option;
    }
    // Both asked for: the help, which names the version's option too.
    EXPECT_TRUE(RunHandicapper({"-V", "--help"}).out.starts_with("Usage:"));
    EXPECT_TRUE(RunHandicapper({"-hV"}).out.starts_with("Usage:"));

    // The calculator's help is its own, with the machine's part after it.
    const auto calculator = RunProgram("oddcal", {"--help"});
    EXPECT_EQ(calculator.status, 0);
    EXPECT_TRUE(
        calculator.out.starts_with("Usage: oddcal [--quiet] [-h | --help | -V | --version]\n"))
        << calculator.out;
    for (const char* topic : {"RETURN TO HANDICAPPER", "cap.cfg", "Exit status", "128+N",
                              "--ticket", "--odds", "--dutch", "--kelly", "EXOTIC TICKET COSTS"})
        EXPECT_NE(calculator.out.find(topic), std::string::npos) << topic;
    std::istringstream calculatorLines(calculator.out);
    for (std::string line; std::getline(calculatorLines, line);)
        EXPECT_LE(line.size(), 80u) << "wider than a terminal of 80 columns: " << line;
    EXPECT_EQ(calculator.out.find("--rate"), std::string::npos) << "the handicapper's own";
}

// An answer that cannot be written (stdout on a full disk) is a fault, not a success.
TEST(CommandLine, HelpAndVersionThatCannotBeWrittenFail) {
    for (const auto& [option, what] :
         std::vector<std::pair<std::string, std::string>>{{"--help", "help"}, {"-V", "version"}}) {
        const auto r = testing_support::RunCommand(
            "/bin/sh", {"-c", R"(exec "$0" "$1" >/dev/full)", DOGRUN_BIN_DIR "/DOGRUN2", option},
            "");
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_EQ(r.err, "DOGRUN2: cannot write the " + what + ": No space left on device\n");
    }
}

TEST(CommandLine, AnythingElseIsRefused) {
    for (const auto& [args, unknown] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--colour"}, "--colour"},
             {{"cap.cfg"}, "cap.cfg"},
             {{"--help", "extra"}, "extra"},
             {{"--quiet", "extra"}, "extra"},
             {{"-hx"}, "-x"},
             {{"--", "--help"}, "--help"},
             {{"--csv"}, "--csv"},
             {{"-v"}, "-v"},
             {{"-H"}, "-H"},
             {{""}, ""}}) {
        const auto r = RunHandicapper(args);
        EXPECT_EQ(r.status, 2) << unknown;
        EXPECT_NE(r.err.find("unknown argument \"" + unknown + "\""), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, TheCalculatorTakesOnlyTheSharedOptions) {
    for (const auto& [args, unknown] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--rate", "x.csv"}, "--rate"},
             {{"x", "--quiet"}, "x"},
             {{"--quiet", "--", "-h"}, "-h"}}) {
        const auto r = RunProgram("oddcal", args);
        EXPECT_EQ(r.status, 2) << unknown;
        EXPECT_EQ(r.err, "oddcal: unknown argument \"" + unknown + "\"\nTry \"oddcal --help\".\n");
    }
    EXPECT_TRUE(RunProgram("oddcal", {"--quiet", "-h"}).out.starts_with("Usage: oddcal"));
}

TEST(CommandLine, WithoutATerminalItSaysSoInsteadOfStarting) {
    // Its input and output are pipes here; "--" alone ends options that are not there.
    for (const auto& args : {std::vector<std::string>{}, {"--"}, {"--quiet", "--"}}) {
        for (const char* program : {"DOGRUN2", "oddcal"}) {
            const auto r = RunProgram(program, args);
            EXPECT_EQ(r.status, 1) << program << " " << args.size();
            EXPECT_NE(r.err.find("needs a terminal"), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
}

// DOGRUN2 itself, in a directory of its own with its input and output pipes: no terminal
// needed and nothing written, not even the cap.cfg that the full screen makes.
TEST(CommandLine, RaceCardsAreRatedAndScoredWithoutATerminal) {
    testing_support::TempDir dir;
    const std::string card =
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
        "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,"
        "paid\r\nSARATOGA,2026-12-24,,1 "
        "FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,,1,7.40\r\n";
    dir.write("race.csv", card);
    dir.write("bad.csv", "track\n");
    auto run = [&](const std::vector<std::string>& args) {
        std::vector<std::string> shell{"-c", R"(cd "$1" && shift && exec "$@")", "sh",
                                       dir.path().string(),
                                       std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"};
        shell.insert(shell.end(), args.begin(), args.end());
        return testing_support::RunCommand("/bin/sh", shell, "");
    };

    const auto rate = run({"--rate", "race.csv"});
    EXPECT_EQ(rate.status, 0) << rate.err;
    EXPECT_NE(rate.out.find("   1  1 FLASH                           121      10      D\n"),
              std::string::npos)
        << rate.out;
    EXPECT_EQ(rate.out.find('\x1b'), std::string::npos) << "no terminal sequences";

    const auto csv = run({"--rate", "--csv", "race.csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_NE(
        csv.out.find("race.csv,1,1 FLASH,121,50,7,10,5,26,18,0,5,10,D,N,1.0000,0-1,2.00,,,\r\n"),
        std::string::npos)
        << csv.out;

    const auto score = run({"--score", "race.csv", "bad.csv"});
    EXPECT_EQ(score.status, 1) << "a card skipped";
    EXPECT_EQ(score.err, "bad.csv:1: column date: missing\n");
    EXPECT_NE(
        score.out.find("   1      1     1  100.0%        1     2.00    7.40    5.40  +270.0%"),
        std::string::npos)
        << score.out;

    // One race is too few to keep a fitted beta: odds.cfg is not written.
    const auto fit = run({"--fit", "--save", "race.csv"});
    EXPECT_EQ(fit.status, 4) << fit.err;
    EXPECT_NE(fit.out.find("Fewer than 30 races with a winner"), std::string::npos) << fit.out;

    // Standard output that takes nothing: a status of its own, and the reason.
    const auto full = testing_support::RunCommand(
        "/bin/sh",
        {"-c", R"(cd "$1" && exec "$2" --rate race.csv >/dev/full)", "sh", dir.path().string(),
         std::string(DOGRUN_BIN_DIR) + "/DOGRUN2"},
        "");
    EXPECT_EQ(full.status, 3);
    EXPECT_EQ(full.err, "DOGRUN2: the output could not be written: No space left on device\n");

    // The options in any order, among the cards or after them; "--" before a card.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--csv", "--rate", "race.csv"},
                                               {"--quiet", "--rate", "--csv", "race.csv"},
                                               {"race.csv", "--csv", "--rate"},
                                               {"--rate", "--csv", "--", "race.csv"}}) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, csv.out) << args.front();
    }

    const auto usage = run({"--score"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err,
              "DOGRUN2: --score needs one or more card files\nTry \"DOGRUN2 --help\".\n");

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.csv", "race.csv"})) << "nothing written";
    EXPECT_EQ(dir.read("race.csv"), card);
}

// oddcal's figures in a directory of its own, with its input and output pipes: no terminal and
// no cap.cfg needed, nothing written; bad input and output that cannot be written have their
// own statuses.
TEST(CommandLine, CalculatorFiguresWithoutATerminal) {
    testing_support::TempDir dir;
    auto run = [&](const std::string& redirect, const std::vector<std::string>& args) {
        std::vector<std::string> shell{"-c", R"(cd "$1" && shift && exec "$@")" + redirect, "sh",
                                       dir.path().string(),
                                       std::string(DOGRUN_BIN_DIR) + "/oddcal"};
        shell.insert(shell.end(), args.begin(), args.end());
        return testing_support::RunCommand("/bin/sh", shell, "");
    };
    struct Case {
        std::vector<std::string> args;
        std::string line;  // a line of what it prints
    } cases[] = {
        {{"--ticket", "trifecta box 1 2 3 4 5", "--spend", "20", "--dividend", "245.60"},
         "A $245.60 DIVIDEND PAYS $81.85\n"},
        {{"--odds", "5.5333"}, "TOTE BOARD                 9-2\n"},
        {{"--dutch", "3/1", "5/1", "7/1", "--stake", "100"},
         "BOOK 54.17%   RETURNS $184.60 TO $184.64   PROFIT $84.60\n"},
        {{"--bank", "500", "--quiet", "--kelly", "25%", "4/1"},
         "FULL KELLY     6.25% OF THE BANK      $31.25\n"},
    };
    for (const Case& c : cases) {
        const auto r = run("", c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << "no terminal sequences";
        EXPECT_EQ(r.err, "");
    }

    const auto bad = run("", {"--odds", "5-0"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err,
              "oddcal: --odds: \"5-0\" is not odds: the second number is 0\n"
              "Try \"oddcal --help\".\n");
    EXPECT_EQ(bad.out, "");

    const auto full = run(" >/dev/full", {"--odds", "5/2"});
    EXPECT_EQ(full.status, 3);
    EXPECT_EQ(full.err, "oddcal: the output could not be written: No space left on device\n");

    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing written";
}

// DOGRUN2 --rate races/*.csv | head -1: the reader goes away after its line, and the command
// ends quietly by SIGPIPE, as any filter does, also where the shell had the signal ignored.
TEST(CommandLine, AClosedPipeEndsACardCommandQuietly) {
    testing_support::TempDir dir;
    dir.write(
        "c.csv",
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,"
        "turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,"
        "rating,fin,paid\nSARATOGA,2026-12-24,,1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    // Some 2 MB of output, far more than a pipe holds.
    std::string cards;
    for (int i = 0; i < 5000; ++i) cards += " c.csv";
    for (const std::string trap : {"", "trap '' PIPE; "}) {
        std::string script = "cd \"$1\" && " + trap;
        script += "\"$0\" --rate" + cards + " | head -1; echo \"${PIPESTATUS[0]}\"";
        const auto r = testing_support::RunCommand(
            "/bin/bash", {"-c", script, DOGRUN_BIN_DIR "/DOGRUN2", dir.path().string()}, "");
        // The first line (the beta in force), then the command's status.
        EXPECT_TRUE(r.out.starts_with("Win chances at ")) << r.out;
        EXPECT_TRUE(r.out.ends_with("\n141\n")) << trap;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
        EXPECT_EQ(r.err, "") << trap;
    }
}

// DOGRUN2 --rate races/* with a card named with escape sequences: the names on standard output
// and in the messages on standard error are shown as ls shows them, never sent raw to the
// terminal to set its title or colours.
TEST(CommandLine, NamesWithEscapesArePrintedAsLsShowsThem) {
    testing_support::TempDir dir;
    const std::string title = "x\x1b]0;pwned\x07.csv", colours = "\x1b[31mred.csv";
    dir.write(
        title,
        "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,"
        "turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,"
        "rating,fin,paid\nSARATOGA,2026-12-24,,1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,,N,Y,,,\n");
    dir.write(colours, "track\n");
    const auto r = testing_support::RunCommand(
        "/bin/sh",
        {"-c", R"(cd "$1" && exec "$0" --rate "$2" "$3" "$4")", std::string(DOGRUN_BIN_DIR) + "/DOGRUN2",
         dir.path().string(), title, colours, "\x1b[2Jmissing.csv"},
        "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\n'x'$'\\033'']0;pwned'$'\\a''.csv'\nTRACK: SARATOGA"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.err,
              "''$'\\033''[31mred.csv':1: column date: missing\n"
              "''$'\\033''[2Jmissing.csv': cannot be read: No such file or directory\n");
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
}

}  // namespace
