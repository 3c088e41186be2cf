/*
 * Sends a program's ending, its screen and a library name through the encoder and back, and checks
 * that what comes out equals what went in. Text that is cut short, too long or altered must decode
 * to no value at all, not to a partial one.
 */
#include "pc/windows/handback.h"

#include <gtest/gtest.h>

namespace {

using pc::Ending;
using pc::windows::DecodeHandback;
using pc::windows::EncodeHandback;
using pc::windows::Handback;

TEST(Handback, EveryEndingGoesBackWhole) {
    Handback h;
    // The two bytes run with periods 256 and 251, so a pair of values comes again only after 64256
    // cells and a shifted or swapped cell shows.
    for (int i = 0; i < pc::kCells; ++i)
        h.screen[static_cast<std::size_t>(i)] =
            pc::Cell{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i % 251)};
    const Ending endings[] = {
        {Ending::Kind::quit, "", pc::Program::handicapper, 0},
        {Ending::Kind::fatal, "Cannot read cap.cfg:\nline two", pc::Program::handicapper, 0},
        {Ending::Kind::switchProgram, "", pc::Program::calculator, 0},
        {Ending::Kind::signal, "", pc::Program::handicapper, 2},
    };
    for (const Ending& e : endings) {
        h.ending = e;
        // Set on every pass, as h is reused: the name must not stay for the signal ending.
        h.library = e.kind == Ending::Kind::switchProgram ? "DOGRUN2" : "";
        const auto back = DecodeHandback(EncodeHandback(h));
        ASSERT_TRUE(back.has_value()) << e.message;
        EXPECT_EQ(back->ending.kind, e.kind);
        EXPECT_EQ(back->ending.message, e.message);
        EXPECT_EQ(back->ending.next, e.next);
        EXPECT_EQ(back->ending.signal, e.signal);
        EXPECT_EQ(back->library, h.library);
        EXPECT_TRUE(back->screen == h.screen);
    }
}

TEST(Handback, APartOrSomethingElseIsNone) {
    const std::string whole = EncodeHandback(Handback{});
    EXPECT_FALSE(DecodeHandback("").has_value()) << "a program that crashed sends nothing";
    EXPECT_FALSE(DecodeHandback(whole.substr(0, whole.size() - 1)).has_value());
    EXPECT_FALSE(DecodeHandback(whole + "x").has_value());
    // The length stays the same, so only the changed character can cause the refusal.
    std::string otherKind = whole;
    otherKind[otherKind.find('\n') + 1] = '9';
    EXPECT_FALSE(DecodeHandback(otherKind).has_value());
}

}  // namespace
