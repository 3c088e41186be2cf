#include "forms/screen_catalogue.h"

#include <gtest/gtest.h>

#include "tests/forms/form_fixture.h"

namespace {

using forms::FieldDef;

TEST(ScreenCatalogue, ScreensTheirNamesAndFieldCounts) {
    struct Entry {
        const char* file;
        const char* name;
        int fields;
    };
    const Entry expected[] = {
        {"DOGRUN3.SCR", "DOGRUN3", 15},  {"DOGRUN4.SCR", "DOGRUN4", 15},
        {"HOUNMEN1.SCR", "HOUNMEN1", 0}, {"HOUNMEN2.SCR", "HOUNMEN2", 0},
        {"CAPDATE.SCR", "CAPDATE", 3},   {"CAPDATE2.SCR", "CAPDATE2", 3},
        {"HDIS1.SCR", "HDIS1", 0},       {"HDIS2.SCR", "HDIS2", 0},
    };
    for (int screen = 1; screen <= 8; ++screen) {
        const Entry& e = expected[screen - 1];
        const forms::ScreenEntry& entry = forms::CatalogueEntry(screen);
        EXPECT_EQ(entry.screenFile, e.file) << screen;
        EXPECT_EQ(forms::ScreenName(entry.screenFile), e.name) << screen;
        // A new state for each screen, so a count of 0 can't hide behind one left by the screen
        // before.
        forms::FormState state;
        forms::LoadFieldTable(state, screen);
        EXPECT_EQ(state.fieldCount, e.fields) << screen;
    }
    // The rule is the last four characters off, whatever the name.
    EXPECT_EQ(forms::ScreenName("A.SCR"), "A");
    EXPECT_EQ(forms::ScreenName("LONGNAME.XYZ"), "LONGNAME");
}

// Row, column, length, type, picture, limits and literals of every field of both variants.
TEST(ScreenCatalogue, FieldTablesOfTheDogAndRaceForms) {
    struct Def {
        int row, column, length;
        char type;
        std::string picture;
        float minimum, maximum;
        int literals;
    };
    // In field order, so the entry at index f - 1 describes field f. The form walks the fields by
    // number, and an entry out of place fails for its row or column.
    std::vector<Def> dog = {
        {2, 50, 29, 'C', "UUUUUUUUUUUUUUUUUUUUUUUUUUUUU", 0, 0, 0},
        {4, 37, 5, 'N', "##.##", 30.00f, 59.99f, 1},
        {6, 52, 1, 'N', "#", 1, 7, 0},
        {8, 23, 1, 'N', "#", 1, 7, 0},
        {8, 65, 1, 'N', "#", 1, 9, 0},
        {10, 69, 1, 'N', "#", 0, 6, 0},
        {12, 69, 1, 'N', "#", 0, 6, 0},
        {14, 31, 1, 'N', "#", 1, 9, 0},
        {14, 45, 1, 'N', "#", 1, 9, 0},
        {14, 59, 1, 'N', "#", 1, 9, 0},
        {14, 73, 1, 'N', "#", 1, 9, 0},
        {16, 18, 1, 'Y', "U", 0, 0, 0},
        {16, 39, 1, 'Y', "U", 0, 0, 0},
        // Date limits are day numbers, 1 January 1980 being day 1: 10/01/87 and no latest.
        {16, 53, 8, 'D', "88/88/88", 2831, 0, 2},
        {16, 78, 1, 'Y', "U", 0, 0, 0},
    };
    // Day numbers again: the seven years 1980 to 1986 have 2557 days, two of them leap days, so
    // 01/01/1987 is day 2558.
    const std::vector<Def> raceForm = {
        {9, 21, 34, 'C', std::string(34, 'U'), 0, 0, 0},
        {11, 21, 8, 'D', "88/88/88", 2558, 39082, 2},  // 01/01/1987 to 12/31/2086
        {13, 16, 56, 'C', std::string(56, 'U'), 0, 0, 0},
    };
    // Takes the list by value, so the caller can alter its own between calls. The count is
    // asserted before the loop because a longer table would index past the end of the list; that
    // assertion leaves only this lambda, and the next screen is still checked.
    auto check = [](int screen, std::vector<Def> want) {
        forms::FormState state;
        forms::LoadFieldTable(state, screen);
        ASSERT_EQ(state.fieldCount, static_cast<int>(want.size()));
        for (int f = 1; f <= state.fieldCount; ++f) {
            const FieldDef& got = state.fieldDef(f);
            const Def& w = want[static_cast<std::size_t>(f - 1)];
            SCOPED_TRACE("screen " + std::to_string(screen) + " field " + std::to_string(f));
            EXPECT_EQ(got.row, w.row);
            EXPECT_EQ(got.column, w.column);
            EXPECT_EQ(got.length, w.length);
            EXPECT_EQ(got.typeCode, w.type);
            EXPECT_EQ(got.editPicture, w.picture);
            // Exact comparison of floats works because limits such as 59.99 are written as float
            // on this side; a double would not match.
            EXPECT_EQ(got.minimum, w.minimum);
            EXPECT_EQ(got.maximum, w.maximum);
            EXPECT_EQ(got.literalCount, w.literals);
            EXPECT_EQ(got.foreground, 0);
            EXPECT_EQ(got.background, 7);
        }
    };
    check(1, dog);
    // The colour variant has the last date and the shipper one column further left.
    dog[13].column = 52;
    // Indexes 13 and 14 are fields 14 and 15: columns 53 and 78 become 52 and 77.
    dog[14].column = 77;
    check(2, dog);
    check(5, raceForm);
    check(6, raceForm);
}

// Loading a table writes the definitions of its own fields and the count, and clears nothing
// beyond them. After screen 5 fields 4 to 15 still hold the dog form's values, and screen 7, with
// no fields, changes the count alone. Code that walks the definitions must therefore stop at
// fieldCount.
TEST(ScreenCatalogue, TheRaceFormAfterTheDogFormLeavesTheLaterDefinitions) {
    forms::FormState state;
    forms::LoadFieldTable(state, 1);
    forms::LoadFieldTable(state, 5);
    EXPECT_EQ(state.fieldCount, 3);
    EXPECT_EQ(state.fieldDef(1).length, 34);
    EXPECT_EQ(state.fieldDef(4).column, 23);  // still the dog form's class tonight
    EXPECT_EQ(state.fieldDef(15).column, 78);
    forms::LoadFieldTable(state, 7);
    EXPECT_EQ(state.fieldCount, 0);
    EXPECT_EQ(state.fieldDef(1).length, 34);
}

// The form screens leave free what the form paints: every field place, the help area and
// the prompt line, on the background of their monitor kind.
struct FormScreenTest : forms_testing::FormFixture {};

TEST_F(FormScreenTest, FieldPlacesHelpAreaAndPromptLineAreFree) {
    struct Screen {
        int number;
        std::uint8_t background;  // the attribute of the screen's plain cells
        const char* label;        // one label that must be on it
        int labelRow;
    };
    const Screen screens[] = {
        {1, pc::ClippedAttribute(15, 0), "DOG'S NUMBER AND NAME", 2},
        {2, pc::ClippedAttribute(15, 1), "DOG'S NUMBER AND NAME", 2},
        {5, pc::ClippedAttribute(15, 0), "TRACK", 9},
        {6, pc::ClippedAttribute(15, 1), "TRACK", 9},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE("screen " + std::to_string(s.number));
        const std::string name = forms::ScreenName(forms::CatalogueEntry(s.number).screenFile);
        run([&] { common::SendScreenCommand(pc, "~X:S=" + name + "/"); });
        EXPECT_NE(pc.row(s.labelRow).find(s.label), std::string::npos) << pc.dump();

        forms::FormState state;
        forms::LoadFieldTable(state, s.number);
        for (int f = 1; f <= state.fieldCount; ++f) {
            const FieldDef& d = state.fieldDef(f);
            EXPECT_EQ(pc.text(d.row, d.column, d.length),
                      std::string(static_cast<std::size_t>(d.length), ' '))
                << f;
            // A blank on either side keeps the field apart from its label.
            EXPECT_EQ(pc.text(d.row, d.column - 1, 1), " ") << f;
            EXPECT_EQ(pc.text(d.row, d.column + d.length, 1), " ") << f;
        }
        for (int row = 18; row <= 21; ++row) {
            EXPECT_EQ(pc.text(row, 2, 59), std::string(59, ' ')) << row;
            for (int col = 2; col <= 60; ++col) ASSERT_EQ(pc.attr(row, col), s.background);
        }
        EXPECT_EQ(pc.row(25), std::string(80, ' '));
        EXPECT_EQ(pc.attr(3, 40), s.background);
    }
}

}  // namespace
