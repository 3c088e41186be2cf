#include "handicapper/race/rating.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/number_form.h"

namespace handicapper {
namespace {

// Points of the class codes 1 to 7: AA, A, B, C, D, E and M (maiden). A maiden race counts
// like a C race, not below an E race.
constexpr std::array<int, 7> kClassPoints{50, 40, 35, 30, 25, 20, 30};

int ClassPoints(int classCode) {
    return kClassPoints.at(static_cast<std::size_t>(classCode - 1));
}

// The bonus of boxes 1 to 9: 5 for boxes 1 and 8, 3 for boxes 2 and 7.
constexpr std::array<int, 9> kBoxBonus{5, 3, 0, 0, 0, 0, 3, 5, 0};

// Running style: the box puts the dog in a group, and every rule of its group whose condition
// holds for the rail remarks I and the wide remarks O applies, in this order. A railer likes
// the inside boxes, a wide runner the outside ones.
enum class Group { A, B, C, D };

constexpr std::array<Group, 9> kGroupOfBox{Group::A, Group::A, Group::B, Group::B, Group::B,
                                           Group::C, Group::D, Group::D, Group::D};

struct StyleRule {
    Group group;
    bool (*holds)(int i, int o);
    int change;
};

constexpr StyleRule kStyleRules[] = {
    {Group::A, [](int i, int o) { return i > 1 && o == 0; }, +20},
    {Group::A, [](int i, int o) { return i == 1 && o == 0; }, +12},
    {Group::A, [](int i, int o) { return i > 1 && i > o; }, +6},
    {Group::A, [](int i, int o) { return o > 1 && i == 0; }, -12},
    {Group::A, [](int i, int o) { return o == 1 && i == 0; }, -6},
    {Group::B, [](int i, int o) { return i > 1 && o == 0; }, +15},
    {Group::B, [](int i, int o) { return i == 1 && o == 0; }, +12},
    {Group::B, [](int i, int o) { return o >= 1 && i != 0; }, -4},
    {Group::B, [](int i, int o) { return i < o; }, -10},
    {Group::C, [](int i, int o) { return o > 1 && o > i; }, +15},
    {Group::C, [](int i, int o) { return o == 1 && o > i; }, +10},
    {Group::D, [](int i, int o) { return i > 2 && i > o; }, -18},
    {Group::D, [](int i, int o) { return i == 1 && o == 0; }, -8},
    {Group::D, [](int i, int o) { return o > 1 && o > i; }, +18},
    {Group::D, [](int i, int o) { return o == 1 && i == 0; }, +10},
};

bool SaysYes(std::string_view answer) {
    return !answer.empty() && (answer.front() == 'Y' || answer.front() == 'y');
}

}  // namespace

RatingParts RatingPartsOf(const forms::DogForm& dog) {
    RatingParts parts;

    // Speed, in single precision as the time is held: the stored time is the typed one plus
    // 0.005, so a time of whole seconds counts as the slower second (32.00 scores like 32.99).
    const double secondsUnder46 = common::INT(46.0f - dog.lastTime);
    parts.speed = static_cast<int>(common::INT(secondsUnder46 / 2));

    // Class: a drop of more than 5 points is worth most, a drop of exactly 5 something, a
    // dog rising in class loses.
    const int lastPoints = ClassPoints(dog.lastClass);
    const int tonightPoints = ClassPoints(dog.todayClass);
    if (tonightPoints + 5 < lastPoints)
        parts.classScore = 25;
    else if (tonightPoints + 4 < lastPoints)
        parts.classScore = 10;
    else if (lastPoints < tonightPoints)
        parts.classScore = -10;

    parts.box = kBoxBonus.at(static_cast<std::size_t>(dog.boxNumber - 1));

    const Group group = kGroupOfBox.at(static_cast<std::size_t>(dog.boxNumber - 1));
    for (const StyleRule& rule : kStyleRules)
        if (rule.group == group && rule.holds(dog.railCount, dog.wideCount))
            parts.runningStyle += rule.change;

    // Early speed: the three best first-turn positions of the last four races, the worst one
    // dropped; three firsts score 21, three ninths -3.
    int sum = 0, worst = 1;
    for (const int position : dog.firstTurn) {
        sum += position;
        worst = std::max(worst, position);
    }
    parts.earlySpeed = 24 - (sum - worst);

    if (SaysYes(dog.beatenFavorite)) parts.beatenFavorite = 5;
    if (SaysYes(dog.topKennel)) parts.topKennel = 5;
    return parts;
}

std::int16_t ComputeRating(const forms::DogForm& dog) {
    return RatingPartsOf(dog).total();
}

}  // namespace handicapper
