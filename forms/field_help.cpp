#include "forms/field_help.h"

#include "forms/help_area.h"

namespace forms {
namespace {

// The texts are exact, trailing blanks included: the starting column follows from the length.
constexpr HelpLine kName[] = {
    {19, "Enter dog's number, followed by a space and his name"},
};
// The four blanks after "hundredths." bring the second line to 41 characters, the length of the
// first, so both start at the same column.
constexpr HelpLine kSpeed[] = {
    {19, "Type dog's speed in his last race at this"},
    {20, "distance. Use seconds and hundredths.    "},
};
// The two rows of choices line up, 2 under 1 and 4 under 3, only while both strings keep the same
// length of 50.
constexpr HelpLine kClass[] = {
    {18, "Class designations vary from state to state.      "},
    {19, "Assume AA is equal to highest class at your track."},
    {20, "ENTER  1> AA   3> B   5> D   7> M (maiden)        "},
    {21, "       2> A    4> C   6> E                        "},
};
constexpr HelpLine kBox[] = {
    {19, "Enter the number of the box dog is using tonight."},
};
constexpr HelpLine kRail[] = {
    {18, "Look at the significant remarks for the dog's last"},
    {19, "SIX races. Enter the number of times the words    "},
    {20, "INSIDE or RAIL appeared. Do NOT count remarks     "},
    {21, "saying BUMPED INSIDE or FORCED INSIDE.            "},
};
constexpr HelpLine kWide[] = {
    {18, "Look at the significant remarks for the dog's last"},
    {19, "SIX races. Enter the number of times the words    "},
    {20, "OUTSIDE or WIDE appeared. Do NOT count remarks    "},
    {21, "saying BUMPED INSIDE OR FORCED INSIDE.            "},
};
constexpr HelpLine kFirstTurn[] = {
    {19, "Enter the dog's position at the first turn in"},
    {20, "each of the dog's last FOUR races.           "},
};
constexpr HelpLine kFavorite[] = {
    {18, "If dog was the favorite in his last race but "},
    {19, "did NOT win, type a \"Y\" in this box. You can "},
    {20, "usually tell if the dog was the favorite by  "},
    {21, "looking for an \"*\" next to the dollar odds.  "},
};
constexpr HelpLine kKennel[] = {
    {19, "If the kennel is among the top 4 money       "},
    {20, "winners at the track, type \"Y\" here.        "},
};
// These lines differ in length, 38 and 20 characters, so each gets its own starting column.
constexpr HelpLine kLastDate[] = {
    {19, "Enter the date of the dog's last race."},
    {20, "Use MM/DD/YY format."},
};
constexpr HelpLine kShipper[] = {
    {19, "If this is the horse's first race at this track,"},
    {20, "Type a \"Y\" in this blank."},
};

}  // namespace

// The span only points at a table; the tables last for the whole run, so the caller may keep it. A
// table built inside this function would not.
std::span<const HelpLine> FieldHelp(int field) {
    switch (field) {
        case 1:
            return kName;
        case 2:
            return kSpeed;
        // Fields 3 and 4 share one text, as do 8 to 11 below.
        case 3:
        case 4:
            return kClass;
        case 5:
            return kBox;
        case 6:
            return kRail;
        case 7:
            return kWide;
        case 8:
        case 9:
        case 10:
        case 11:
            return kFirstTurn;
        case 12:
            return kFavorite;
        case 13:
            return kKennel;
        case 14:
            return kLastDate;
        case 15:
            return kShipper;
        // A number outside 1 to 15 gives an empty span, so the caller's loop draws nothing.
        default:
            return {};
    }
}

// The colours are set after the clearing, so the lines get them whatever the clearing left set.
// They are not put back here.
void ShowFieldHelp(pc::Pc& pc, const common::ColorSet& colors, int field) {
    ClearHelpArea(pc, colors);
    pc.console().color(colors.textFore, colors.textBack);
    for (const HelpLine& line : FieldHelp(field)) ShowHelpLine(pc, line.row, line.text);
}

}  // namespace forms
