// The command line of a program: --help and --version answered without taking over the
// terminal, anything else refused.
#include <gtest/gtest.h>

#include "tests/support/run_command.h"

namespace {

testing_support::CommandResult RunDemo(const std::vector<std::string>& args) {
    return testing_support::RunCommand(std::string(DOGRUN_BIN_DIR) + "/window_demo", args, "");
}

TEST(CommandLine, HelpAndVersionOnStandardOutput) {
    const auto help = RunDemo({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: DOGRUN2 [--quiet | --help | --version]\n"))
        << help.out;
    for (const char* topic : {"cap.cfg", "printout.txt", "CUPS", "Esc", "80 by 25", "--quiet"})
        EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
    EXPECT_EQ(help.out.find('\x1b'), std::string::npos) << "no terminal sequences";
    EXPECT_EQ(help.err, "");

    const auto version = RunDemo({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("DOGRUN2 ") + DOGRUN_VERSION + "\n");
}

TEST(CommandLine, AnythingElseIsRefused) {
    for (const auto& args :
         {std::vector<std::string>{"--colour"}, {"cap.cfg"}, {"--help", "extra"},
          {"--quiet", "extra"}}) {
        const auto r = RunDemo(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("unknown argument \"" + args.back() + "\""), std::string::npos)
            << r.err;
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
