#include <gtest/gtest.h>

#include "forms/screen_catalogue.h"
#include "tests/forms/form_fixture.h"

namespace {

using namespace forms_testing;

constexpr int kStays = 0;      // the key script ran out with the user still in the field
constexpr int kFinished = -1;  // Esc

struct EditCase {
    int field;  // of the monochrome dog form
    std::string value;
    std::vector<std::string> keys;
    std::string expected;
    int cursorColumn;  // where the cursor stands afterwards; 0 when the field was left
    int end;           // kStays, kFinished or the field made current
};

std::string Describe(const EditCase& c) {
    std::string script;
    for (const auto& k : c.keys)
        script += k.size() == 2 ? "<" + std::to_string(static_cast<unsigned char>(k[1])) + ">"
                  : static_cast<unsigned char>(k[0]) < 32
                      ? "<^" + std::to_string(static_cast<unsigned char>(k[0])) + ">"
                      : k;
    return "field " + std::to_string(c.field) + " \"" + c.value + "\" keys " + script;
}

// The dog form of a new dog with `value` in the case's field, edited with the case's keys.
void Check(const EditCase& c) {
    SCOPED_TRACE(Describe(c));
    FormHarness h;
    forms::FormState& state = h.engine.state;
    forms::LoadFieldTable(state, 1);
    const char* newDog[] = {"",  "30.00", "1", "1", "1", "0",        "0", "1",
                            "1", "1",     "1", "N", "N", "10/01/87", "N"};
    for (int f = 1; f <= 15; ++f) state.fieldValue(f) = newDog[f - 1];
    state.fieldValue(1) = std::string(29, ' ');
    state.fieldValue(c.field) = c.value;
    state.currentField = static_cast<std::int16_t>(c.field);
    h.keys(c.keys);

    const pc::Ending e = h.run([&] { h.engine.EditField(); });
    int end = state.currentField;
    if (e.kind == pc::Ending::Kind::scriptEnd)
        end = kStays;
    else if (state.formFinished)
        end = kFinished;
    EXPECT_EQ(state.fieldValue(c.field), c.expected);
    EXPECT_EQ(end, c.end);
    if (c.cursorColumn) {
        EXPECT_EQ(h.pc.video().cursor().row, state.fieldDef(c.field).row);
        EXPECT_EQ(h.pc.video().cursor().col, c.cursorColumn);
        EXPECT_TRUE(h.pc.video().cursor().visible);
    }
    // A changed value is on the screen as it is held.
    const forms::FieldDef& d = state.fieldDef(c.field);
    if (c.expected != c.value) {
        EXPECT_EQ(h.pc.text(d.row, d.column, d.length), c.expected);
    }
}

// "##.##" at column 37, limits 30.00 and 59.99, entered like on a pocket calculator.
TEST(FieldEditor, NumberWithAFraction) {
    const EditCase cases[] = {
        {2, "30.00", {"4"}, " 4.00", 38, kStays},
        {2, "30.00", {"4", "2"}, "42.00", 40, kStays},
        {2, "30.00", {"4", "2", "5"}, "42.50", 41, kStays},
        {2, "30.00", {"4", "2", "5", "1"}, "42.51", 0, 3},
        {2, "30.00", {"."}, "30.00", 40, kStays},
        {2, "30.00", {".", "7"}, "30.70", 41, kStays},
        {2, "30.00", {"3", ".", "5"}, " 3.50", 41, kStays},
        {2, "30.00", {"3", ".", "5", "5"}, " 3.55", 38, kStays},  // below 30: back to the start
        // The point typed once the cursor has jumped over it stays on the first decimal.
        {2, "30.00", {"3", "1", ".", "5", "0"}, "31.50", 0, 3},
        {2, "42.51", {kRight, ".", "9"}, "42.91", 41, kStays},
        {2, "30.00", {"6", "5", kEnter}, "65.00", 38, kStays},       // above 59.99
        {2, "30.00", {"6", "5", kEnter, "4"}, " 4.00", 38, kStays},  // and fresh again
        {2, "42.51", {kRight}, "42.51", 40, kStays},
        {2, "42.51", {kRight, kRight}, "42.51", 41, kStays},
        {2, "42.51", {kRight, kRight, kRight}, "42.51", 0, 3},
        {2, "42.51", {kRight, "3"}, "42.31", 41, kStays},
        {2, "42.51", {kLeft, "3"}, "32.51", 38, kStays},
        // Home and End do nothing in a number and keep its fresh entry.
        {2, "30.00", {kHome}, "30.00", 38, kStays},
        {2, "30.00", {kEnd}, "30.00", 38, kStays},
        {2, "30.00", {kHome, kEnd, "4"}, " 4.00", 38, kStays},
        // Left onto the blank before a short number; the next Left would leave, but 4 is
        // below the limit.
        {2, " 4.00", {kLeft}, " 4.00", 37, kStays},
        {2, " 4.00", {kLeft, kLeft}, " 4.00", 38, kStays},
        {2, "35.00", {kLeft, kLeft}, "35.00", 0, 1},
        {2, "35.00", {kBackspace, kBackspace}, "35.00", 0, 1},
        // Del in the integer part moves the digits left of the cursor right; Left then stops
        // on the blank under the cursor.
        {2, " 4.00", {kDel}, "  .00", 38, kStays},
        {2, " 4.00", {kDel, kLeft}, "  .00", 38, kStays},
        {2, "42.51", {kDel}, " 4.51", 38, kStays},
        {2, "42.51", {kRight, kDel}, "42.10", 40, kStays},
        {2, "42.51", {kRight, kRight, kDel}, "42.50", 41, kStays},
        // Ins in the integer part loses the first digit; in the fraction the last.
        {2, "42.51", {kIns}, "20.51", 38, kStays},
        {2, "42.51", {kRight, kIns}, "42.05", 40, kStays},
        {2, "30.00", {"x"}, "30.00", 38, kStays},
        {2, "30.00", {"-"}, "30.00", 38, kStays},
        {2, "30.00", {kEsc}, "30.00", 0, kFinished},
    };
    for (const EditCase& c : cases) Check(c);
}

// "#" at column 52 (class of the last race, 1 to 7) and at column 69 (rail remarks, 0 to 6).
TEST(FieldEditor, OneDigitNumber) {
    const EditCase cases[] = {
        {3, "1", {kDel}, " ", 52, kStays},
        {3, "1", {kIns}, "0", 52, kStays},
        {3, "1", {"5"}, "5", 0, 4},
        {3, "1", {"8"}, "8", 52, kStays},
        {3, "1", {kDel, kEnter}, " ", 52, kStays},  // blank is 0, below 1
        {6, "0", {kDel, kEnter}, " ", 0, 7},
        {3, "1", {"."}, "1", 0, 4},
        {3, "1", {kRight}, "1", 0, 4},
        {3, "1", {kLeft}, "1", 0, 2},
        {3, "1", {kBackspace}, "1", 0, 2},  // nothing is deleted
        {3, "1", {kUp}, "1", 0, 2},
        {3, "1", {kDown}, "1", 0, 4},
        {3, "1", {kEnter}, "1", 0, 4},
        {3, "8", {kUp}, "8", 52, kStays},  // a failing field is not left
        {3, "8", {kEsc}, "8", 0, kFinished},
    };
    for (const EditCase& c : cases) Check(c);
}

// "88/88/88" at columns 53 to 60; the cursor skips the literals.
TEST(FieldEditor, DateWithLiterals) {
    const EditCase cases[] = {
        {14, "10/01/87", {kHome}, "10/01/87", 53, kStays},
        {14, "10/01/87", {kEnd}, "10/01/87", 60, kStays},
        {14, "10/01/87", {kEnd, kHome}, "10/01/87", 53, kStays},
        {14, "10/01/87", {kRight}, "10/01/87", 54, kStays},
        {14, "10/01/87", {kRight, kRight}, "10/01/87", 56, kStays},
        {14, "10/01/87", {kRight, kRight, kLeft}, "10/01/87", 54, kStays},
        {14, "10/01/87", {kEnd, kRight}, "10/01/87", 0, 15},
        {14, "10/01/87", {kLeft}, "10/01/87", 0, 13},
        // Del closes up only the group under the cursor; Ins shifts across the literals.
        {14, "10/01/87", {kDel}, "0 /01/87", 53, kStays},
        {14, "10/01/87", {kIns}, " 1/00/18", 53, kStays},
        {14, "10/01/87", {kRight, kRight, kDel}, "10/1 /87", 56, kStays},
        {14, "10/01/87", {kRight, kRight, kIns}, "10/ 0/18", 56, kStays},
        {14, "10/01/87", {kEnd, kDel}, "10/01/8 ", 60, kStays},
        {14, "10/01/87", {"1", "2"}, "12/01/87", 56, kStays},
        {14, "10/01/87", {"1", "2", "3", "1", "8", "8"}, "12/31/88", 0, 15},
        {14, "10/01/87", {"1", "3", "0", "1", "8", "8"}, "13/01/88", 53, kStays},
        {14, "10/01/87", {" "}, " 0/01/87", 54, kStays},
        {14, "10/01/87", {"x"}, "10/01/87", 53, kStays},
    };
    for (const EditCase& c : cases) Check(c);
}

// Plain text, 29 places from column 50, and the one-letter yes/no at column 18.
TEST(FieldEditor, TextAndYesNo) {
    const std::string ace = "ACE" + std::string(26, ' ');
    const EditCase cases[] = {
        {1, ace, {"b"}, "BCE" + std::string(26, ' '), 51, kStays},
        {1, ace, {"a", "b"}, "ABE" + std::string(26, ' '), 52, kStays},
        {1, ace, {kDel}, "CE" + std::string(27, ' '), 50, kStays},
        {1, ace, {kIns}, " ACE" + std::string(25, ' '), 50, kStays},
        {1, ace, {kRight, kHome}, ace, 50, kStays},
        {1, ace, {kEnd}, ace, 78, kStays},
        {1, ace, {kEnd, kRight}, ace, 0, 2},
        {1, ace, {kEnd, "z"}, "ACE" + std::string(25, ' ') + "Z", 0, 2},
        {1, ace, {kLeft}, ace, 0, 15},  // Left and Up on the first field go to the last
        {1, ace, {kUp}, ace, 0, 15},
        {15, "N", {kDown}, "N", 0, 1},  // Down and Enter on the last go to the first
        {15, "N", {kEnter}, "N", 0, 1},
        {12, "N", {"y"}, "Y", 0, 13},
        {12, "N", {"N"}, "N", 0, 13},
        {12, "N", {"x"}, "N", 18, kStays},
        {12, "N", {kDel}, " ", 18, kStays},
        {12, "N", {kEsc}, "N", 0, kFinished},
    };
    for (const EditCase& c : cases) Check(c);
}

// Keys the table gives no action change nothing, not even the fresh entry of a number.
TEST(FieldEditor, KeysWithoutAnActionChangeNothing) {
    std::vector<std::string> ignored = {
        pc::ExtendedKey(pc::scan::kPgUp), pc::ExtendedKey(pc::scan::kPgDn),
        pc::ExtendedKey(15),  // Shift-Tab
        // Keys without a character whose scan code is the code of Backspace, Enter or Esc.
        pc::ExtendedKey(8), pc::ExtendedKey(13), pc::ExtendedKey(27), "\t", "\n", "\x01", "\x1f",
        "\x7f", "\x80", "\xc8", "\xff"};
    for (std::uint8_t f = pc::scan::kF1; f <= pc::scan::kF10; ++f)
        ignored.push_back(pc::ExtendedKey(f));
    auto then = [&](std::string last) {
        std::vector<std::string> keys = ignored;
        keys.push_back(std::move(last));
        return keys;
    };
    const std::string blank(29, ' ');
    const EditCase cases[] = {
        {2, "30.00", ignored, "30.00", 38, kStays},
        {2, "30.00", then("4"), " 4.00", 38, kStays},
        {14, "10/01/87", ignored, "10/01/87", 53, kStays},
        {14, "10/01/87", then("5"), "50/01/87", 54, kStays},
        {1, blank, ignored, blank, 50, kStays},
        {1, blank, then("a"), "A" + std::string(28, ' '), 51, kStays},
        {12, "N", ignored, "N", 18, kStays},
    };
    for (const EditCase& c : cases) Check(c);
}

// The message of a refused key goes with the next key, whatever it is, and the cursor
// stays in the field.
TEST(FieldEditor, TheNextKeyTakesTheMessageAway) {
    FormHarness h;
    forms::LoadFieldTable(h.engine.state, 1);
    for (int f = 1; f <= 15; ++f) h.engine.state.fieldValue(f) = "N";
    h.engine.state.currentField = 12;
    h.keys({"x", pc::ExtendedKey(pc::scan::kF1)});
    std::string rowAtSecondKey;
    int waits = 0;
    h.pc.onKeyWait([&] {
        if (++waits == 2) rowAtSecondKey = h.pc.row(25);
    });
    h.run([&] { h.engine.EditField(); });
    EXPECT_NE(rowAtSecondKey.find("Only 'Y' or 'N'"), std::string::npos);
    EXPECT_EQ(h.pc.text(25, 1, 79), std::string(79, ' '));
    EXPECT_EQ(h.pc.attr(25, 40), pc::ClippedAttribute(7, 0));
    EXPECT_FALSE(h.engine.state.errorFlag);
    EXPECT_EQ(h.pc.video().cursor().row, 16);
    EXPECT_EQ(h.pc.video().cursor().col, 18);
    EXPECT_TRUE(h.pc.video().cursor().visible);
}

}  // namespace
