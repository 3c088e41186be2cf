// Showing a form: the screen, the record in its fields, the form loop, the checks of every
// field once the user is done, and the values back into the record.
#include <string>

#include "common/number_form.h"
#include "common/screen_command.h"
#include "forms/field_help.h"
#include "forms/form_engine.h"
#include "forms/prompt_line.h"
#include "forms/screen_catalogue.h"

namespace forms {
namespace {

constexpr int kRemarkLimit = 6;
constexpr int kRailField = 6;
constexpr int kWideField = 7;
constexpr int kFirstTurnField = 8;

// Blanks the prompt line in light grey on black.
void BlankPromptLine(pc::Pc& pc) {
    pc.console().color(7, 0);
    pc.console().locate(25, 1);
    pc.console().print(std::string(78, ' '));
}

// A number as its field shows it: the integer part right-aligned before the point, the
// fraction cut or filled with zeros, so 30 shows "30.00" and 42.515 "42.51" in "##.##".
std::string NumberForDisplay(std::string value, const FieldDef& def) {
    const int length = def.length;
    const auto point = def.editPicture.find('.');
    int decimals = point == std::string_view::npos ? 0 : length - static_cast<int>(point) - 1;
    int integerWidth = length - decimals - 1;
    if (point == std::string_view::npos) {
        decimals = 0;
        integerWidth = length;
    }
    if (!value.empty() && value.front() == ' ') value.erase(0, 1);

    std::string shown;
    if (common::ReadNumber(value) == 0) {
        shown = std::string(integerWidth - 1, ' ') + "0.";
    } else {
        const auto dot = value.find('.');
        const std::size_t p = dot == std::string::npos ? length + 1 : dot + 1;
        std::string integerPart = value.substr(0, p - 1);
        if (static_cast<int>(integerPart.size()) > integerWidth)
            integerPart.erase(0, integerPart.size() - integerWidth);
        shown = std::string(integerWidth - integerPart.size(), ' ') + integerPart + "." +
                (p < value.size() ? value.substr(p) : std::string());
    }
    shown += std::string(decimals, '0');
    shown.resize(length);
    return shown;
}

}  // namespace

FormEngine::FormEngine(pc::Pc& pc, const common::ColorSet& screenColours, RaceInfo& race,
                       DogForm& dog)
    : pc_(pc), colours_(screenColours), race_(race), dog_(dog) {}

void FormEngine::ShowForm() {
    if (state.screenNumber != state.lastScreenShown) {
        LoadFieldTable(state, state.screenNumber);
        // Nobody is to see the form half drawn: the picture stays dark until every field
        // stands on the new screen.
        pc_.video().setDisplayEnabled(false);
        common::SendScreenCommand(
            pc_, "~X:S=" + ScreenName(CatalogueEntry(state.screenNumber).screenFile) + "/");
        pc_.video().setBorder(colours_.borderColor);
    }
    if (state.loadDefaults) loadDefaults();
    recordToFields();
    PaintAllFields();
    pc_.video().setDisplayEnabled(true);

    state.currentField = 1;
    state.lastScreenShown = state.screenNumber;
    BlankPromptLine(pc_);
    if (state.fieldCount == 0) return;

    pc_.console().cursorShape(0, 13);
    state.formFinished = false;
    for (;;) {
        while (!state.formFinished) {
            EditField();
            if (isDogForm()) {
                ShowFieldHelp(pc_, colours_, state.currentField);
                applyRemarkRule();
            }
        }
        BlankPromptLine(pc_);
        pc_.console().locate(25, 15);
        pc_.console().print("... Please WAIT A Moment While Checking Fields ...");

        // The first field that fails keeps the user in the form, on that field, with its
        // message on row 25.
        for (int field = 1; field <= state.fieldCount && !state.errorFlag; ++field) {
            state.currentField = static_cast<std::int16_t>(field);
            CheckFieldValue();
        }
        if (!state.errorFlag) break;
        state.formFinished = false;
    }
    state.currentField = state.savedField;
    fieldsToRecord();
}

void FormEngine::applyRemarkRule() {
    const double remarks = common::ReadNumber(state.fieldValue(kRailField)) +
                           common::ReadNumber(state.fieldValue(kWideField));
    if (common::RoundToInt16(remarks) <= kRemarkLimit) return;
    pc_.speaker().beep();
    common::ShowPromptLine(pc_, 25, colours_.textBack, colours_.textFore,
                   "You can't have more than 6 remarks.");
    state.currentField = kRailField;
    // Esc does not finish a dog with too many remarks: the user stays on the rail remarks.
    state.formFinished = false;
}

void FormEngine::loadDefaults() {
    if (isDogForm()) dog_ = DogForm{};
    if (isRaceForm()) race_ = RaceInfo{"", "10/01/87", ""};
}

void FormEngine::recordToFields() {
    if (isRaceForm()) {
        state.fieldValue(1) = race_.trackName;
        state.fieldValue(2) = race_.raceDate;
        state.fieldValue(3) = race_.raceDescription;
    }
    if (!isDogForm()) return;
    // Numbers go in as their standard number form, a real with its value as held (42.515 in
    // single precision is 42.51499938964844); the display cuts them to the field.
    auto number = [&](int field, double n) { state.fieldValue(field) = common::StandardNumber(n); };
    state.fieldValue(1) = dog_.dogName;
    number(2, dog_.lastTime);
    number(3, dog_.lastClass);
    number(4, dog_.todayClass);
    number(5, dog_.boxNumber);
    number(kRailField, dog_.railCount);
    number(kWideField, dog_.wideCount);
    for (int i = 0; i < 4; ++i) number(kFirstTurnField + i, dog_.firstTurn[i]);
    state.fieldValue(12) = dog_.beatenFavorite;
    state.fieldValue(13) = dog_.topKennel;
    state.fieldValue(14) = dog_.lastRaceDate;
    state.fieldValue(15) = dog_.shipper;
}

void FormEngine::fieldsToRecord() {
    if (isRaceForm()) {
        race_.trackName = state.fieldValue(1);
        race_.raceDate = state.fieldValue(2);
        race_.raceDescription = state.fieldValue(3);
    }
    if (!isDogForm()) return;
    auto whole = [&](int field) {
        return common::RoundToInt16(common::ReadNumber(state.fieldValue(field)));
    };
    dog_.dogName = state.fieldValue(1);
    // The speed is held 0.005 above what was typed; the field shows it cut to two decimals,
    // so storing it again gives the same value.
    dog_.lastTime = static_cast<float>(common::ReadNumber(state.fieldValue(2)) + 0.005);
    dog_.lastClass = whole(3);
    dog_.todayClass = whole(4);
    dog_.boxNumber = whole(5);
    dog_.railCount = whole(kRailField);
    dog_.wideCount = whole(kWideField);
    for (int i = 0; i < 4; ++i) dog_.firstTurn[i] = whole(kFirstTurnField + i);
    dog_.beatenFavorite = state.fieldValue(12);
    dog_.topKennel = state.fieldValue(13);
    dog_.lastRaceDate = state.fieldValue(14);
    dog_.shipper = state.fieldValue(15);
}

void FormEngine::PaintAllFields() {
    for (int field = 1; field <= state.fieldCount; ++field) {
        const FieldDef& def = state.fieldDef(field);
        std::string& value = state.fieldValue(field);
        if (def.typeCode == 'N') {
            value = NumberForDisplay(value, def);
        } else {
            value.resize(def.length, ' ');
            // The literals of the picture stand in the value, so an empty date shows "  /  /  ".
            if ((def.typeCode == 'C' || def.typeCode == 'D') && def.literalCount != 0) {
                int placed = 0;
                for (int i = 0; i < def.length && placed < def.literalCount; ++i) {
                    if (IsPlaceholder(def.editPicture[i])) continue;
                    value[i] = def.editPicture[i];
                    ++placed;
                }
            }
        }
        PaintField(field);
    }
}

void FormEngine::PaintField(int field) {
    const FieldDef& def = state.fieldDef(field);
    pc::Console& console = pc_.console();
    console.color(def.foreground, def.background);
    console.showCursor(false);
    console.locate(def.row, def.column);
    console.print(state.fieldValue(field));
}

}  // namespace forms
