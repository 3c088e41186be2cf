#include <gtest/gtest.h>

#include "forms/screen_catalogue.h"
#include "tests/forms/form_fixture.h"

namespace {

using forms::FieldDef;
using forms_testing::FormFixture;

// The blanks at both ends are part of the message and count towards its length. These four texts
// stand centred on the 80-column row, at (80 - length) / 2 + 1 with the half dropped: this one has
// 59 characters, giving 10 + 1 = 11, while the 55 characters of the yes/no text give 12 + 1 = 13.
// Rewording a text therefore moves the column expected in the cases below.
const std::string kNumeric = " Only numeric values can be entered here. Please re-enter. ";
const std::string kNumericOrBlank =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
const std::string kYesNo = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
const std::string kMaleFemale = " Only 'M' or 'F' can be entered here. Please re-enter. ";

struct FieldChecksTest : FormFixture {
    // One field at row 5, column 10 holding `value`, the cursor on `position`.
    void setField(const FieldDef& def, const std::string& value, int position) {
        engine.state.fieldCount = 1;
        engine.state.fieldDef(1) = def;
        engine.state.fieldValue(1) = value;
        engine.state.currentField = 1;
        engine.cursor.position = static_cast<std::int16_t>(position);
        engine.cursor.column = static_cast<std::int16_t>(def.column + position - 1);
    }
    // The message standing on row 25 from `column`, checked to be alone on the row.
    void expectMessage(const std::string& message, int column) {
        EXPECT_TRUE(engine.state.errorFlag);
        EXPECT_EQ(pc.text(25, column, static_cast<int>(message.size())), message);
        EXPECT_EQ(pc.text(25, 1, column - 1),
                  std::string(static_cast<std::size_t>(column - 1), ' '));
        EXPECT_EQ(pc.attr(25, column), pc::ClippedAttribute(0, 7));
        EXPECT_EQ(tonesOf(500), 1);
        ASSERT_FALSE(pc.tones().empty());
        EXPECT_EQ(pc.tones().back().length, pc::ToDuration(pc::Ticks(1)));
        // The cursor is back in the field, where the user types on.
        EXPECT_EQ(pc.video().cursor().row, 5);
        EXPECT_EQ(pc.video().cursor().col, engine.cursor.column);
        EXPECT_TRUE(pc.video().cursor().visible);
    }
    void expectAccepted() {
        EXPECT_FALSE(engine.state.errorFlag);
        EXPECT_TRUE(pc.tones().empty());
        EXPECT_EQ(pc.row(25), std::string(80, ' '));
    }
};

// Builds a field at the row and column that the helpers and cases assume: row 5, column 10. The
// length is taken from the picture so that the two cannot disagree. Members not set here, such as
// the literal count, keep their defaults, and a test that needs them sets them afterwards.
FieldDef Def(char type, std::string_view picture) {
    FieldDef d;
    d.column = 10;
    d.row = 5;
    d.length = static_cast<std::int16_t>(picture.size());
    d.typeCode = type;
    d.editPicture = picture;
    return d;
}

// The field type, the picture character under the cursor and the text already in the field
// together decide a key's fate. In a 'C' field a blank is refused under 8 but accepted under 9. In
// an 'N' field holding " 5.00", '-' passes at position 2, where only a blank precedes it, and is
// refused at position 4, after the 5.
TEST_F(FieldChecksTest, EachKeyRuleItsMessageAndColumn) {
    struct Case {
        char type;
        std::string_view picture;
        std::string value;
        int position;
        char key;
        char stored;  // the key as accepted, or 0 when refused
        const std::string* message;
        int column;
    };
    const Case cases[] = {
        // Character fields go by the picture under the cursor.
        {'C', "UUU", "   ", 1, 'a', 'A', nullptr, 0},
        {'C', "UUU", "   ", 2, '7', '7', nullptr, 0},
        {'C', "UUU", "   ", 3, '-', '-', nullptr, 0},
        {'C', "LLL", "   ", 1, 'Q', 'q', nullptr, 0},
        {'C', "LLL", "   ", 1, 'q', 'q', nullptr, 0},
        {'C', "XXX", "   ", 1, '%', '%', nullptr, 0},
        {'C', "###", "12 ", 3, '+', '+', nullptr, 0},  // anywhere in a character field
        {'C', "###", "12 ", 3, '-', '-', nullptr, 0},
        {'C', "###", "12 ", 3, ' ', ' ', nullptr, 0},
        {'C', "###", "   ", 1, 'x', 0, &kNumeric, 11},
        {'C', "888", "   ", 2, '5', '5', nullptr, 0},
        {'C', "888", "   ", 2, ' ', 0, &kNumeric, 11},
        {'C', "999", "   ", 2, ' ', ' ', nullptr, 0},
        {'C', "999", "   ", 2, '3', '3', nullptr, 0},
        {'C', "999", "   ", 2, 'a', 0, &kNumericOrBlank, 6},
        // Yes/no and male/female take either case.
        {'Y', "U", "N", 1, 'y', 'Y', nullptr, 0},
        {'Y', "U", "N", 1, 'n', 'N', nullptr, 0},
        {'Y', "U", "N", 1, 'Y', 'Y', nullptr, 0},
        {'Y', "U", "N", 1, 'x', 0, &kYesNo, 13},
        {'M', "U", " ", 1, 'f', 'F', nullptr, 0},
        {'M', "U", " ", 1, 'm', 'M', nullptr, 0},
        {'M', "U", " ", 1, 'y', 0, &kMaleFemale, 13},
        // A sign or blank leads a number; it cannot follow a digit.
        {'N', "##.##", " 5.00", 2, '-', '-', nullptr, 0},
        {'N', "##.##", " 5.00", 1, '+', '+', nullptr, 0},
        {'N', "##.##", "30.00", 1, ' ', ' ', nullptr, 0},
        {'N', "##.##", " 5.00", 4, '-', 0, &kNumeric, 11},
        {'N', "##.##", "30.00", 2, '-', 0, &kNumeric, 11},
        {'N', "##.##", "30.00", 2, 'a', 0, &kNumeric, 11},
        {'N', "##.##", "30.00", 5, '9', '9', nullptr, 0},
        // Dates take digits and blanks whatever the picture says.
        {'D', "88/88/88", "10/01/87", 1, ' ', ' ', nullptr, 0},
        {'D', "88/88/88", "10/01/87", 4, '3', '3', nullptr, 0},
        {'D', "88/88/88", "10/01/87", 1, '/', 0, &kNumericOrBlank, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " " + std::string(c.picture) + " \"" + c.value +
                     "\" position " + std::to_string(c.position) + " key " + c.key);
        // The directory is declared before the PC that uses its path, so it is destroyed after it.
        testing_support::TempDir caseDir;
        pc::headless::HeadlessPc casePc(caseDir.path());
        forms::FormEngine e(casePc, colours, race, dog);
        // The state is filled by hand because setField works on the fixture's engine, not on this
        // case's own.
        e.state.fieldCount = 1;
        e.state.fieldDef(1) = Def(c.type, c.picture);
        e.state.fieldValue(1) = c.value;
        e.cursor.position = static_cast<std::int16_t>(c.position);
        e.cursor.column = static_cast<std::int16_t>(10 + c.position - 1);
        // The check may rewrite the key in place, turning 'a' into 'A' under a U picture, so it
        // gets a copy and the table entry stays available for comparison.
        char key = c.key;
        casePc.run([&](pc::Pc&) { e.CheckFieldKey(key); });
        EXPECT_EQ(e.state.fieldValue(1), c.value);  // a check never changes the value
        if (c.message) {
            EXPECT_TRUE(e.state.errorFlag);
            // A refused key comes back as it was typed; the 0 in the stored column only marks the
            // refusal and is not compared.
            EXPECT_EQ(key, c.key);
            EXPECT_EQ(casePc.text(25, c.column, static_cast<int>(c.message->size())), *c.message);
            EXPECT_EQ(casePc.text(25, 1, c.column - 1),
                      std::string(static_cast<std::size_t>(c.column - 1), ' '));
        } else {
            EXPECT_FALSE(e.state.errorFlag);
            EXPECT_EQ(key, c.stored);
            EXPECT_TRUE(casePc.tones().empty());
        }
    }
}

// Uses the fixture's engine and PC, since expectMessage reads the tones, colours and cursor from
// those. With position 1 the cursor has to return to column 10.
TEST_F(FieldChecksTest, ARefusalBeepsShowsBlackOnWhiteAndPutsTheCursorBack) {
    setField(Def('Y', "U"), "N", 1);
    char key = 'x';
    run([&] { engine.CheckFieldKey(key); });
    expectMessage(kYesNo, 13);
}

TEST_F(FieldChecksTest, KeysTypedAheadOfTheMessageAreThrownAway) {
    forms::LoadFieldTable(engine.state, 1);
    engine.state.currentField = 12;
    for (int f = 1; f <= 15; ++f) engine.state.fieldValue(f) = std::string(15, ' ');
    engine.state.fieldValue(12) = "N";
    // All three keys are waiting before the editor reads the first. The x is refused and the other
    // two must go with it: a y that survived would store "Y" and move on to field 13.
    pc.typeAhead({"x", "y", "n"});
    const pc::Ending e = run([&] { engine.EditField(); });
    // The script running out shows that the editor was still asking for a key in the field, so the
    // message has not yet been taken away.
    EXPECT_EQ(e.kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(engine.state.fieldValue(12), "N");
    EXPECT_EQ(pc.keysLeft(), 0u);
    EXPECT_EQ(pc.text(25, 13, static_cast<int>(kYesNo.size())), kYesNo);
}

TEST_F(FieldChecksTest, AFaultyPictureEndsTheProgramWithItsMessage) {
    setField(Def('C', "UZU"), "   ", 2);
    // The fatal text is printed at the screen cursor, which setField does not move. Position 2,
    // where the Z stands, is column 11; after the text the cursor drops to row 6.
    pc.console().locate(5, 11);
    char key = 'a';
    const pc::Ending e = run([&] { engine.CheckFieldKey(key); });
    EXPECT_EQ(e.kind, pc::Ending::Kind::fatal);
    EXPECT_EQ(e.message, "EDIT PICTURE TYPE Z NOT FOUND");
    EXPECT_EQ(pc.text(5, 11, 29), "EDIT PICTURE TYPE Z NOT FOUND");
    EXPECT_EQ(pc.video().cursor().row, 6);
}

TEST_F(FieldChecksTest, EachValueRuleItsMessageAndColumn) {
    const std::string max7 = " The maximum value allowed in this field is  7";
    const std::string min1 = " The minimum value allowed in this field is  1";
    const std::string maxSpeed = " The maximum value allowed in this field is  59.9900016784668";
    const std::string minSpeed = " The minimum value allowed in this field is  30";
    const std::string month = "Invalid MONTH in date entered. Please re-enter.";
    const std::string day = "Invalid DAY in date entered.  Please re-enter.";
    const std::string raceRange = "The date should be between 01/01/1987 and 12/31/2086";
    struct Case {
        int screen, field;
        std::string value;
        std::string message;  // empty when the value passes
        int column;
    };
    const Case cases[] = {
        {1, 3, "1", "", 0},
        {1, 3, "7", "", 0},
        {1, 3, "8", max7, 18},
        {1, 3, "0", min1, 18},
        {1, 3, " ", min1, 18},  // a blank field reads as 0
        {1, 6, "0", "", 0},
        {1, 2, "30.00", "", 0},
        {1, 2, "59.99", "", 0},
        {1, 2, "60.00", maxSpeed, 10},
        {1, 2, "29.99", minSpeed, 17},
        {1, 1, "ANYTHING AT ALL              ", "", 0},
        {1, 12, "N", "", 0},
        // The race date: any date of the two-digit years, 01/01/1987 to 12/31/2086.
        {5, 2, "  /  /  ", "", 0},
        {5, 2, "01/01/87", "", 0},
        {5, 2, "12/31/99", "", 0},
        {5, 2, "01/01/00", "", 0},
        {5, 2, "12/24/26", "", 0},
        {5, 2, "12/31/86", "", 0},  // 2086
        {5, 2, "02/29/24", "", 0},
        {5, 2, "02/29/00", "", 0},
        {5, 2, "02/30/26", day, 18},  // the day is held against its month and year
        {5, 2, "04/31/26", day, 18},
        {5, 2, "02/29/25", day, 18},
        {5, 2, "12/24/  ", raceRange, 14},  // a date without its year is in no range
        {5, 2, "12/24/2 ", raceRange, 14},
        {5, 2, "13/01/26", month, 17},
        {5, 2, "00/01/88", month, 17},
        {5, 2, "1 /01/88", month, 17},
        {5, 2, " 1/01/88", month, 17},
        {5, 2, "10/ 1/88", day, 18},
        {5, 2, "10/1 /88", day, 18},
        {5, 2, "10/00/88", day, 18},
        {5, 2, "10/32/88", day, 18},
        {5, 2, "13/32/88", month, 17},  // the month is looked at first
        // The dog's last race: earliest 10/01/87 and no latest date, so any valid date.
        {1, 14, "01/01/80", "", 0},
        {1, 14, "12/31/99", "", 0},
        {1, 14, "  /  /  ", "", 0},
        {1, 14, "12/24/  ", "", 0},
        {1, 14, "13/01/80", month, 17},
        {1, 14, "02/30/88", day, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen) + " field " + std::to_string(c.field) +
                     " \"" + c.value + "\"");
        testing_support::TempDir caseDir;
        pc::headless::HeadlessPc casePc(caseDir.path());
        forms::FormEngine e(casePc, colours, race, dog);
        forms::LoadFieldTable(e.state, c.screen);
        e.state.currentField = static_cast<std::int16_t>(c.field);
        e.state.fieldValue(c.field) = c.value;
        casePc.run([&](pc::Pc&) { e.CheckFieldValue(); });
        EXPECT_EQ(e.state.fieldValue(c.field), c.value);
        if (c.message.empty()) {
            EXPECT_FALSE(e.state.errorFlag);
            EXPECT_EQ(casePc.row(25), std::string(80, ' '));
        } else {
            EXPECT_TRUE(e.state.errorFlag);
            EXPECT_EQ(casePc.text(25, c.column, static_cast<int>(c.message.size())), c.message);
            EXPECT_EQ(casePc.text(25, 1, c.column - 1),
                      std::string(static_cast<std::size_t>(c.column - 1), ' '));
            EXPECT_EQ(casePc.attr(25, c.column), pc::ClippedAttribute(0, 7));
        }
    }
}

TEST_F(FieldChecksTest, ADateFieldWithoutLimitsTakesAnyYear) {
    FieldDef d = Def('D', "88/88/88");
    d.literalCount = 2;
    run([&] {
        for (const std::string value :
             {"12/31/05", "01/01/10", "06/15/  ", "02/29/04", "02/29/  "}) {
            setField(d, value, 1);
            engine.CheckFieldValue();
        }
    });
    expectAccepted();
}

}  // namespace
