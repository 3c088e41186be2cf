#include <gtest/gtest.h>

#include "forms/field_help.h"
#include "forms/screen_catalogue.h"
#include "screen_manager/library.h"
#include "tests/forms/form_fixture.h"

namespace {

using namespace forms_testing;

constexpr std::string_view kWait = "... Please WAIT A Moment While Checking Fields ...";

// The resident screen manager with a note of every command it is sent and of whether the
// display was on when the command arrived.
class CommandLog : public pc::CharacterListener {
public:
    CommandLog(pc::headless::HeadlessPc& pc) : pc_(pc) { pc.setResident(this); }
    void onCharacter(std::uint8_t ch) override {
        if (ch == '~') {
            commands.emplace_back();
            displayOnAtCommand.push_back(pc_.video().displayEnabled());
        }
        if (!commands.empty()) commands.back() += static_cast<char>(ch);
        pc_.screenManager().onCharacter(ch);
    }
    // The show commands, without the library command of each run.
    std::vector<std::string> shows() const {
        std::vector<std::string> s;
        for (const auto& c : commands)
            if (c.starts_with("~X:S=")) s.push_back(c);
        return s;
    }
    std::vector<std::string> commands;
    std::vector<bool> displayOnAtCommand;

private:
    pc::headless::HeadlessPc& pc_;
};

TEST(PaintAllFields, NumbersTextsAndDatesAsTheFieldShowsThem) {
    struct Case {
        char type;
        std::string_view picture;
        int literals;
        std::string value;
        std::string shown;
    };
    const Case cases[] = {
        {'N', "##.##", 1, " 30", "30.00"},
        {'N', "##.##", 1, " 42.51499938964844", "42.51"},
        {'N', "##.##", 1, " 5", " 5.00"},
        {'N', "##.##", 1, " 0", " 0.00"},
        {'N', "##.##", 1, "", " 0.00"},
        {'N', "##.##", 1, " 5.5", " 5.50"},
        {'N', "##.##", 1, " 123.456", "23.45"},  // the leading digits give way
        {'N', "#", 0, " 7", "7"},
        {'N', "#", 0, " 0", "0"},
        {'N', "#", 0, " 12", "1"},  // no point: the digits beyond the field are cut
        {'N', "###", 0, " 7", "  7"},
        {'C', "UUUUU", 0, "AB", "AB   "},
        {'C', "UUU", 0, "ABCDE", "ABC"},
        {'Y', "U", 0, "", " "},
        {'D', "88/88/88", 2, "", "  /  /  "},
        {'D', "88/88/88", 2, "10/01/87", "10/01/87"},
        {'D', "88/88/88", 2, "1001", "10/1 /  "},  // the literals go in over the value
        // The walk stops once the literal count is placed: the blank is not put in.
        {'C', "(999) 999", 2, "12345678", "(234)678 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.type) + " " + std::string(c.picture) + " \"" + c.value +
                     "\"");
        FormHarness h;
        forms::FieldDef d;
        d.row = 7;
        d.column = 20;
        d.length = static_cast<std::int16_t>(c.picture.size());
        d.typeCode = c.type;
        d.editPicture = c.picture;
        d.literalCount = static_cast<std::int16_t>(c.literals);
        h.engine.state.fieldCount = 1;
        h.engine.state.fieldDef(1) = d;
        h.engine.state.fieldValue(1) = c.value;
        h.run([&] { h.engine.PaintAllFields(); });
        EXPECT_EQ(h.engine.state.fieldValue(1), c.shown);
        EXPECT_EQ(h.pc.text(7, 20, d.length), c.shown);
        EXPECT_EQ(h.pc.attr(7, 20), pc::ClippedAttribute(0, 7));
        EXPECT_FALSE(h.pc.video().cursor().visible);
    }
}

struct ShowFormTest : FormFixture {
    // Starts a form as the handicapper does: a fresh show, with or without defaults.
    void start(int screen, bool defaults) {
        engine.state.screenNumber = static_cast<std::int16_t>(screen);
        engine.state.lastScreenShown = forms::kNoScreenShown;
        engine.state.loadDefaults = defaults;
    }
    pc::Ending show() {
        return run([&] { engine.ShowForm(); });
    }
};

TEST_F(ShowFormTest, ANewDogIsShownWithItsDefaults) {
    for (const int screen : {1, 2}) {
        SCOPED_TRACE("screen " + std::to_string(screen));
        FormHarness h;
        h.colours = common::ColorSetFor(screen == 1 ? common::MonitorKind::monochrome
                                                    : common::MonitorKind::colour);
        h.dog.dogName = "7 OLD NEWS";
        h.dog.boxNumber = 7;
        h.engine.state.screenNumber = static_cast<std::int16_t>(screen);
        h.engine.state.lastScreenShown = forms::kNoScreenShown;
        h.engine.state.loadDefaults = true;
        CommandLog log(h.pc);
        EXPECT_EQ(h.run([&] { h.engine.ShowForm(); }).kind, pc::Ending::Kind::scriptEnd);

        EXPECT_EQ(log.commands,
                  std::vector<std::string>(
                      {"~x:l=dogrun2/", screen == 1 ? "~X:S=DOGRUN3/" : "~X:S=DOGRUN4/"}));
        EXPECT_NE(h.pc.row(2).find("DOG'S NUMBER AND NAME"), std::string::npos);
        const char* shown[] = {"",  "30.00", "1", "1", "1", "0",        "0", "1",
                               "1", "1",     "1", "N", "N", "10/01/87", "N"};
        for (int f = 1; f <= 15; ++f) {
            const forms::FieldDef& d = h.engine.state.fieldDef(f);
            const std::string expected = f == 1 ? std::string(29, ' ') : shown[f - 1];
            EXPECT_EQ(h.pc.text(d.row, d.column, d.length), expected) << f;
            EXPECT_EQ(h.engine.state.fieldValue(f), expected) << f;
            EXPECT_EQ(h.pc.attr(d.row, d.column), pc::ClippedAttribute(0, 7)) << f;
            EXPECT_EQ(h.pc.attr(d.row, d.column + d.length - 1), pc::ClippedAttribute(0, 7)) << f;
        }
        EXPECT_EQ(h.pc.text(16, screen == 1 ? 53 : 52, 8), "10/01/87");

        // The record was reset before it went into the fields.
        EXPECT_EQ(h.dog.dogName, "");
        EXPECT_EQ(h.dog.boxNumber, 1);
        // The prompt line is blanked, the help area left as the screen has it, and the block
        // cursor waits in the first field.
        EXPECT_EQ(h.pc.text(25, 1, 78), std::string(78, ' '));
        EXPECT_EQ(h.pc.attr(25, 1), pc::ClippedAttribute(7, 0));
        EXPECT_EQ(h.pc.text(19, 2, 59), std::string(59, ' '));
        EXPECT_EQ(h.pc.video().border(), h.colours.borderColor);
        const pc::CursorState& cursor = h.pc.video().cursor();
        EXPECT_EQ(std::tuple(cursor.row, cursor.col, cursor.visible), std::tuple(2, 50, true));
        EXPECT_EQ(std::pair(cursor.startLine, cursor.endLine), std::pair(0, 13));
    }
}

TEST_F(ShowFormTest, TheDisplayIsOffWhileTheScreenIsDrawn) {
    start(1, true);
    CommandLog log(pc);
    bool onAtKey = false;
    pc.onKeyWait([&] { onAtKey = pc.video().displayEnabled(); });
    show();
    ASSERT_EQ(log.commands.size(), 2u);
    EXPECT_FALSE(log.displayOnAtCommand[1]);
    EXPECT_TRUE(onAtKey);
}

TEST_F(ShowFormTest, ASpeedTypedAs4251IsHeldAs42515AndShownAgainAs4251) {
    start(1, true);
    CommandLog log(pc);
    keys({kDown, "4", "2", "5", "1", kEsc});
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    EXPECT_EQ(dog.lastTime, 42.515f);
    EXPECT_EQ(pc.text(25, 15, static_cast<int>(kWait.size())), kWait);
    // The user left field 2 for field 3, and finished there: its help is up.
    EXPECT_EQ(pc.text(18, 5, 50), forms::FieldHelp(3)[0].text);

    // Again for the same dog: the screen is not shown anew, but every field is repainted
    // from the record.
    engine.state.loadDefaults = false;
    dog.boxNumber = 5;
    pc.video().set(4, 37, pc::Cell{'?', 0});
    EXPECT_EQ(show().kind, pc::Ending::Kind::scriptEnd);
    EXPECT_EQ(pc.text(4, 37, 5), "42.51");
    EXPECT_EQ(pc.text(8, 65, 1), "5");
    EXPECT_EQ(log.shows(), std::vector<std::string>({"~X:S=DOGRUN3/"}));
    EXPECT_EQ(engine.state.currentField, 1);

    // Stored once more unchanged, the speed stays what was typed plus 0.005.
    keys({kEsc});
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    EXPECT_EQ(dog.lastTime, 42.515f);
}

TEST_F(ShowFormTest, EscWithAFieldOutOfRangeGoesBackToThatField) {
    start(1, false);
    dog.lastClass = 9;
    keys({"a", kEsc, "3", kEsc});
    // How things stand when the user is back in the form after the first Esc.
    struct Snapshot {
        std::string promptLine;
        int field = 0, row = 0, col = 0;
        std::string dogName;
        int lastClass = 0;
    } back;
    int waits = 0;
    pc.onKeyWait([&] {
        if (++waits != 3) return;
        back = {pc.row(25),
                engine.state.currentField,
                pc.video().cursor().row,
                pc.video().cursor().col,
                dog.dogName,
                dog.lastClass};
    });
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);

    // The checking notice is overwritten by the message of the field that failed.
    const std::string message = " The maximum value allowed in this field is  7";
    EXPECT_EQ(back.promptLine.substr(0, 78),
              std::string(14, ' ') + "..." + message + "." + std::string(14, ' '));
    EXPECT_EQ(std::tuple(back.field, back.row, back.col), std::tuple(3, 6, 52));
    EXPECT_EQ(back.dogName, "");  // nothing went back into the record
    EXPECT_EQ(back.lastClass, 9);
    EXPECT_EQ(tonesOf(500), 1);

    // Put right, the form finishes with everything the user typed.
    EXPECT_EQ(dog.lastClass, 3);
    EXPECT_EQ(dog.dogName, "A" + std::string(28, ' '));
    EXPECT_EQ(pc.text(25, 15, static_cast<int>(kWait.size())), kWait);
}

TEST_F(ShowFormTest, MoreThanSixRemarksSendTheUserBackToTheRailRemarks) {
    start(1, false);
    dog.railCount = 4;
    dog.wideCount = 3;
    keys({kEnter, kEsc, "3", kEsc});
    struct Snapshot {
        std::string promptLine;
        std::uint8_t attr = 0;
        int field = 0, row = 0, col = 0, beeps = 0;
        std::string help;
    };
    std::vector<Snapshot> seen;
    pc.onKeyWait([&] {
        int beeps = 0;
        for (const auto& t : pc.tones()) beeps += t.beep;
        seen.push_back({pc.row(25), pc.attr(25, 22), engine.state.currentField,
                        pc.video().cursor().row, pc.video().cursor().col, beeps,
                        pc.text(19, 2, 59)});
    });
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    ASSERT_EQ(seen.size(), 4u);

    // Leaving field 1 for field 2: the help of field 2, then the remark rule.
    const std::string remarks = "You can't have more than 6 remarks.";
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const auto& s = seen[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.promptLine.substr(21, remarks.size()), remarks);
        EXPECT_EQ(s.attr, pc::ClippedAttribute(0, 15));  // reverse colours
        EXPECT_EQ(std::tuple(s.field, s.row, s.col), std::tuple(6, 10, 69));
        EXPECT_EQ(s.beeps, i);
    }
    EXPECT_NE(seen[1].help.find("Type dog's speed"), std::string::npos);
    // Esc is refused while the sum is above 6: no checking, the user stays on field 6.
    EXPECT_EQ(seen[2].promptLine.find("Please WAIT"), std::string::npos);

    // With 3 and 3 the form finishes.
    EXPECT_EQ(dog.railCount, 3);
    EXPECT_EQ(dog.wideCount, 3);
    EXPECT_EQ(seen[3].field, 7);
    EXPECT_EQ(seen[3].beeps, 2);
}

TEST_F(ShowFormTest, AScreenWithoutFieldsReturnsAtOnce) {
    start(3, true);
    for (int col = 1; col <= 80; ++col) pc.video().set(25, col, pc::Cell{'#', 0x07});
    keys({"x"});
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    EXPECT_EQ(pc.keysRead(), 0u);
    EXPECT_EQ(engine.state.fieldCount, 0);
    EXPECT_EQ(pc.text(25, 1, 78), std::string(78, ' '));
    EXPECT_EQ(pc.attr(25, 1), pc::ClippedAttribute(7, 0));
    // Columns 79 and 80 keep what the menu screen put there.
    const auto library = screen_manager::BuiltInLibrary("dogrun2");
    const screen_manager::Screen* menu = library->find("HOUNMEN1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pc.video().at(25, 79), menu->cells[24 * 80 + 78]);
    EXPECT_EQ(pc.video().at(25, 80), menu->cells[24 * 80 + 79]);
    EXPECT_EQ(engine.state.lastScreenShown, 3);
}

TEST_F(ShowFormTest, TheRaceForm) {
    colours = common::ColorSetFor(common::MonitorKind::colour);
    start(6, true);
    race = {"OLD TRACK", "12/12/88", "OLD RACE"};
    CommandLog log(pc);
    keys({kEsc});
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    EXPECT_EQ(race.trackName, std::string(34, ' '));
    EXPECT_EQ(race.raceDate, "10/01/87");
    EXPECT_EQ(race.raceDescription, std::string(56, ' '));
    EXPECT_EQ(log.shows(), std::vector<std::string>({"~X:S=CAPDATE2/"}));
    EXPECT_EQ(pc.video().border(), 1);
    EXPECT_EQ(pc.attr(3, 40), pc::ClippedAttribute(15, 1));

    // Corrected: letters go in as capitals, and a day that February 2026 lacks is refused on the
    // way out.
    engine.state.loadDefaults = false;
    pc.type("saratoga");
    keys({kEnter});
    pc.type("023026");
    pc.type("010188");
    pc.type("a sprint");
    keys({kEsc});
    std::string refused;
    const std::size_t before = pc.keysRead();
    pc.onKeyWait([&] {
        if (pc.keysRead() - before == 15) refused = pc.row(25);
    });
    EXPECT_EQ(show().kind, pc::Ending::Kind::quit);
    EXPECT_EQ(refused.substr(17, 46), "Invalid DAY in date entered.  Please re-enter.");
    EXPECT_EQ(race.trackName, "SARATOGA" + std::string(26, ' '));
    EXPECT_EQ(race.raceDate, "01/01/88");
    EXPECT_EQ(race.raceDescription, "A SPRINT" + std::string(48, ' '));
    // The race form has no field help.
    for (int row = 18; row <= 21; ++row) EXPECT_EQ(pc.text(row, 2, 59), std::string(59, ' '));
    EXPECT_EQ(log.shows().size(), 1u);
}

}  // namespace
