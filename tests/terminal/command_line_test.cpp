// The command line of a program: -h, --help, -V and --version answered without taking over the
// terminal, anything else refused.
#include <gtest/gtest.h>

#include "tests/support/run_command.h"

namespace {

testing_support::CommandResult RunDemo(const std::vector<std::string>& args) {
    return testing_support::RunCommand(std::string(DOGRUN_BIN_DIR) + "/window_demo", args, "");
}

TEST(CommandLine, HelpAndVersionOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const auto help = RunDemo({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.out.starts_with("Usage: DOGRUN2 [--quiet] [-h | --help | -V | --version]\n"))
            << help.out;
        for (const char* topic : {"cap.cfg", "printout.txt", "CUPS", "Esc", "80 by 25",
                                  "Exit status", "128+N", "--quiet"})
            EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
        EXPECT_EQ(help.out.find('\x1b'), std::string::npos) << "no terminal sequences";
        EXPECT_EQ(help.err, "");
    }
    for (const char* option : {"--version", "-V"}) {
        const auto version = RunDemo({option});
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, std::string("DOGRUN2 ") + DOGRUN_VERSION + "\n") << option;
    }
    // Both asked for: the help, which names the version's option too.
    EXPECT_TRUE(RunDemo({"-V", "--help"}).out.starts_with("Usage:"));
}

TEST(CommandLine, AnythingElseIsRefused) {
    for (const auto& [args, unknown] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--colour"}, "--colour"},
             {{"cap.cfg"}, "cap.cfg"},
             {{"--help", "extra"}, "extra"},
             {{"--quiet", "extra"}, "extra"},
             {{"-hV"}, "-hV"},
             {{"-v"}, "-v"},
             {{"-H"}, "-H"},
             {{""}, ""}}) {
        const auto r = RunDemo(args);
        EXPECT_EQ(r.status, 2) << unknown;
        EXPECT_NE(r.err.find("unknown argument \"" + unknown + "\""), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, WithoutATerminalItSaysSoInsteadOfStarting) {
    const auto r = RunDemo({});  // its input and output are pipes here
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("needs a terminal"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
