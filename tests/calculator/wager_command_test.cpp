// oddcal's figures on the command line: each worked case of the screens, to the cent, and what
// is wrong with bad input named, with the exit status of each.
#include "calculator/wager_command.h"

#include <gtest/gtest.h>

namespace {

struct Answer {
    int status = -1;
    std::string out, err;
};

// The arguments read as the program's entry reads them, then the command.
Answer Wager(const std::vector<std::string>& arguments, bool outputFull = false) {
    Answer run;
    const pc::CommandOutput output{[&](std::string_view text, std::string& why) {
                                       if (outputFull) {
                                           why = "No space left on device";
                                           return false;
                                       }
                                       run.out += text;
                                       return true;
                                   },
                                   [&](std::string_view text) { run.err += text; }};
    const pc::CommandLine line = pc::ParseCommandLine(arguments, calculator::kWagerOptions);
    EXPECT_EQ(line.fault, "") << ::testing::PrintToString(arguments);
    run.status = calculator::RunWagerCommand(line, output);
    return run;
}

TEST(WagerCommand, TheWorkedFiguresOfEachCommand) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"--ticket", "trifecta wheel 1,2 / 1,2,5 / 1,2,5,6,7"},
         "TRIFECTA WHEEL 1,2 / 1,2,5 / 1,2,5,6,7\n"
         "COMBINATIONS: 2 x 3 x 5 = 30, less 18 with a dog twice = 12\n"
         "COST: 12 x $1.00 = $12.00\n"},
        {{"--base", "0.10", "--ticket", "superfecta box 1 2 3 4 5"},
         "SUPERFECTA BOX 1 2 3 4 5\nCOMBINATIONS: 5 x 4 x 3 x 2 = 120\n"
         "COST: 120 x $0.10 = $12.00\n"},
        {{"--ticket", "combination tricast 1 2 3 4", "--base=0.50"},
         "COMBINATION TRICAST 1 2 3 4\nCOMBINATIONS: 4 x 3 x 2 = 24\nCOST: 24 x 0.50 = 12.00\n"},
        {{"--ticket", "trifecta box 1 2 3 4 5", "--spend", "20", "--dividend", "245.60"},
         "TRIFECTA BOX 1 2 3 4 5\nCOMBINATIONS: 5 x 4 x 3 = 60\nCOST: 60 x $1.00 = $60.00\n"
         "FLEXI: $20.00 OF $60.00 = 33.33% OF THE DIVIDEND\nA $245.60 DIVIDEND PAYS $81.85\n"},
        // The words of a ticket left unquoted are its line all the same.
        {{"--ticket", "exacta", "box", "1", "2", "3", "--list"},
         "EXACTA BOX 1 2 3\nCOMBINATIONS: 3 x 2 = 6\nCOST: 6 x $1.00 = $6.00\n\n"
         " 1 - 2    1 - 3    2 - 1    2 - 3    3 - 1    3 - 2 \n"},
        {{"--odds", "5/2"},
         "ODDS TO 1                  5-2\nNEAREST ON THE LADDER      5/2\n"
         "AT OR BELOW ON THE LADDER  5/2\nDECIMAL                    3.50\n"
         "MONEYLINE                  +250\nIMPLIED CHANCE             28.57%\n"
         "$2 RETURNS                 $7.00\nTOTE BOARD                 5-2\n"},
        {{"--odds", "-110"},
         "ODDS TO 1                  10-11\nNEAREST ON THE LADDER      10/11\n"
         "AT OR BELOW ON THE LADDER  10/11\nDECIMAL                    1.91\n"
         "MONEYLINE                  -110\nIMPLIED CHANCE             52.38%\n"
         "$2 RETURNS                 $3.81\nTOTE BOARD                 4-5\n"},
        {{"--odds=2.37"},
         "ODDS TO 1                  137-100\nNEAREST ON THE LADDER      11/8\n"
         "AT OR BELOW ON THE LADDER  5/4\nDECIMAL                    2.37\n"
         "MONEYLINE                  +137\nIMPLIED CHANCE             42.19%\n"
         "$2 RETURNS                 $4.74\nTOTE BOARD                 6-5\n"},
        {{"--dutch", "3/1", "5/1", "7/1", "--stake", "100"},
         "ODDS  DECIMAL    CHANCE      STAKE     RETURN\n"
         "3/1      4.00    25.00%     $46.15    $184.60\n"
         "5/1      6.00    16.67%     $30.77    $184.62\n"
         "7/1      8.00    12.50%     $23.08    $184.64\n"
         "BOOK 54.17%   RETURNS $184.60 TO $184.64   PROFIT $84.60\n"},
        {{"--stake", "100", "--dutch", "4/1", "6.0", "+700"},
         "ODDS  DECIMAL    CHANCE      STAKE     RETURN\n"
         "4/1      5.00    20.00%     $40.68    $203.40\n"
         "6.0      6.00    16.67%     $33.90    $203.40\n"
         "+700     8.00    12.50%     $25.42    $203.36\n"
         "BOOK 49.17%   RETURNS $203.36 TO $203.40   PROFIT $103.36\n"},
        {{"--dutch", "--stake", "90", "--", "-110", "-110"},
         "ODDS  DECIMAL    CHANCE      STAKE     RETURN\n"
         "-110     1.91    52.38%     $45.00     $85.90\n"
         "-110     1.91    52.38%     $45.00     $85.90\n"
         "BOOK 104.76%   RETURNS $85.90   LOSS $4.10\n"
         "A BOOK OF 100% OR MORE: NO DUTCH OF THESE ODDS CAN WIN\n"},
        {{"--kelly", "25%", "4/1", "--bank", "500"},
         "FULL KELLY     6.25% OF THE BANK      $31.25\n"
         "HALF KELLY                            $15.63\n"
         "QUARTER KELLY                          $7.81\n"},
        {{"--kelly", "20", "4/1", "--bank", "500"},
         "NO EDGE AT THESE ODDS: THE KELLY FRACTION IS 0, SO NO STAKE\n"},
    };
    for (const Case& c : cases) {
        const Answer run = Wager(c.arguments);
        EXPECT_EQ(run.status, 0) << ::testing::PrintToString(c.arguments) << run.err;
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.err, "");
    }
}

TEST(WagerCommand, BadInputIsNamedWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string fault;
    } cases[] = {
        {{"--ticket", "trifecta box 1 2"}, "--ticket: a trifecta box needs at least 3 dogs"},
        {{"--ticket", "xyz 1 2"}, "--ticket: \"xyz\" is not a bet: try exacta, trifecta or pick3"},
        {{"--ticket", "exacta box 1 2", "--base", "0.05"},
         "--base: the base stake is at least 0.10"},
        {{"--ticket", "exacta box 1 2", "--spend", "ten"},
         "--spend: \"ten\" is not an amount: use 20 or 0.50"},
        {{"--ticket", "exacta box 1 2", "--dividend", "9"},
         "--dividend goes with --spend: it is what the flexi share pays"},
        {{"--odds", "5-0"}, "--odds: \"5-0\" is not odds: the second number is 0"},
        {{"--odds", "5/2", "3/1"}, "--odds takes one odds, not also \"3/1\""},
        {{"--dutch", "--stake", "100"}, "--dutch takes the odds of 1 to 8 dogs"},
        {{"--dutch", "2", "2", "2", "2", "2", "2", "2", "2", "2", "--stake", "9"},
         "--dutch takes the odds of 1 to 8 dogs"},
        {{"--dutch", "4/1", "x"}, "--dutch: \"x\" is not odds: use 5-2, 5/2, EVENS, 3.50 or +250"},
        {{"--dutch", "4/1"}, "--dutch needs the total stake: --stake AMOUNT"},
        {{"--kelly", "25%"}, "--kelly takes a win chance and odds, such as 25% 4/1"},
        {{"--kelly", "125%", "4/1", "--bank", "5"},
         "--kelly: \"125%\" is not a chance: it must be below 100%"},
        {{"--kelly", "25%", "4/1"}, "--kelly needs the bank: --bank AMOUNT"},
        {{"--kelly", "25%", "4/1", "--bank", "0"},
         "--bank: \"0\" is not an amount: it must be above 0"},
    };
    for (const Case& c : cases) {
        const Answer run = Wager(c.arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.err, "oddcal: " + c.fault + "\nTry \"oddcal --help\".\n")
            << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.out, "");
    }
}

// Output that cannot be written is no answer given: a status of its own, and why.
TEST(WagerCommand, OutputThatCannotBeWrittenHasStatusThree) {
    const Answer run = Wager({"--odds", "5/2"}, true);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "oddcal: the output could not be written: No space left on device\n");
}

// The options go with their own commands only; the parser refuses the rest before the command.
TEST(WagerCommand, OptionsOfAnotherCommandAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string fault;
    } cases[] = {
        {{"--odds", "5/2", "--stake", "9"}, "unknown option \"--stake\" for --odds"},
        {{"--dutch", "4/1", "--bank", "9"}, "unknown option \"--bank\" for --dutch"},
        {{"--odds", "5/2", "--kelly"}, "--odds and --kelly cannot be given together"},
        {{"--list"}, "unknown argument \"--list\""},
        {{"--ticket"}, "option \"--ticket\" needs a value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::ParseCommandLine(c.arguments, calculator::kWagerOptions).fault, c.fault)
            << ::testing::PrintToString(c.arguments);
}

}  // namespace
