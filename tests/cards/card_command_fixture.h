#pragma once
// Cards of hand-worked dogs, and DOGRUN2's card commands run on them with what they print and
// tell kept apart and in the order they came.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "handicapper/cards/card_command.h"
#include "tests/support/temp_dir.h"

namespace cards_testing {

inline const std::string kHeader =
    "track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,turn1,turn2,"
    "turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,listed,rating,fin,paid\n";
inline const std::string kRace = "SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE,";

// The worked example: speed +7, class 2 to 3 +10, box 1 +5, two rail remarks in group A
// +20 +6, turns 1 2 3 5 +18, top kennel +5: 121. Ten days off, down in class.
inline std::string Flash(const std::string& listed, const std::string& fin,
                         const std::string& paid) {
    return kRace + "1 FLASH,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N," + listed + ",," + fin + "," +
           paid + "\n";
}
// 46.50: INT(46 - 46.505) is -1, INT(-0.5) -1; class 3 to 2, up, -10; box 8 +5; group D with
// one wide remark and no rail +10; turns 9 9 9 1 drop a 9, 19, +5; beaten favourite +5: 64.
// Thirty days off, up in class, a shipper.
inline std::string WideBoy(const std::string& listed, const std::string& fin,
                           const std::string& paid) {
    return kRace + "2 WIDE BOY,46.50,3,2,8,0,1,9,9,9,1,Y,N,2026-11-24,Y," + listed + ",," + fin +
           "," + paid + "\n";
}
// 59.99 -7; class 1 to 3, 15 points down, +25; box 4 no bonus; group B, two wide remarks and
// no rail: only I < O, -10; turns 4 4 4 4 +12: 70. No last-race date, so no layoff.
inline std::string Railer(const std::string& listed, const std::string& fin,
                          const std::string& paid) {
    return kRace + "3 RAILER,59.99,1,3,4,0,2,4,4,4,4,N,N,,N," + listed + ",," + fin + "," + paid +
           "\n";
}

struct CardCommandTest : ::testing::Test {
    testing_support::TempDir dir;
    std::string out, err;
    std::string both;  // out and err as they came, err's lines marked
    // The bytes that standard output takes before it fails, when it does.
    std::optional<std::size_t> outputRoom;
    pc::Printer* printer = nullptr;

    int run(const std::vector<std::string>& arguments) {
        out.clear();
        err.clear();
        both.clear();
        const handicapper::CommandOutput output{
            {[&](std::string_view text, std::string& why) {
                 if (outputRoom && text.size() > *outputRoom - out.size()) {
                     why = "No space left on device";
                     return false;
                 }
                 out += text;
                 both += text;
                 return true;
             },
             [&](std::string_view text) {
                 err += text;
                 both += "err: " + std::string(text);
             }},
            printer};
        // A line the parser refuses never reaches the command: the program's entry tells it.
        const pc::CommandLine line = pc::ParseCommandLine(arguments, handicapper::kCardOptions);
        if (!line.fault.empty()) {
            output.err(pc::UsageErrorText("DOGRUN2", line.fault));
            return handicapper::kUsageError;
        }
        return handicapper::RunCardCommand(line, pc::Files(dir.path()), output);
    }
};

}  // namespace cards_testing
