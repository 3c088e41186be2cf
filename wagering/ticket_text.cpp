#include "wagering/ticket_text.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "wagering/text_scan.h"

namespace wagering {
namespace {

using Words = std::vector<std::string>;

struct BetWords {
    Words words;
    Bet bet;
};

const BetWords kBets[] = {
    {{"exacta"}, Bet::kExacta},
    {{"perfecta"}, Bet::kExacta},
    {{"ex"}, Bet::kExacta},
    {{"quinella"}, Bet::kQuinella},
    {{"quin"}, Bet::kQuinella},
    {{"q"}, Bet::kQuinella},
    {{"trifecta"}, Bet::kTrifecta},
    {{"triple"}, Bet::kTrifecta},
    {{"tri"}, Bet::kTrifecta},
    {{"superfecta"}, Bet::kSuperfecta},
    {{"super"}, Bet::kSuperfecta},
    {{"first", "four"}, Bet::kSuperfecta},
    {{"daily", "double"}, Bet::kDailyDouble},
    {{"double"}, Bet::kDailyDouble},
    {{"dd"}, Bet::kDailyDouble},
    {{"pick", "3"}, Bet::kPick3},
    {{"pick3"}, Bet::kPick3},
    {{"p3"}, Bet::kPick3},
    {{"pick", "4"}, Bet::kPick4},
    {{"pick4"}, Bet::kPick4},
    {{"p4"}, Bet::kPick4},
    {{"straight", "forecast"}, Bet::kStraightForecast},
    {{"forecast"}, Bet::kStraightForecast},
    {{"sf"}, Bet::kStraightForecast},
    {{"reverse", "forecast"}, Bet::kReverseForecast},
    {{"rf"}, Bet::kReverseForecast},
    {{"combination", "forecast"}, Bet::kCombinationForecast},
    {{"cf"}, Bet::kCombinationForecast},
    {{"straight", "tricast"}, Bet::kStraightTricast},
    {{"tricast"}, Bet::kStraightTricast},
    {{"st"}, Bet::kStraightTricast},
    {{"combination", "tricast"}, Bet::kCombinationTricast},
    {{"ct"}, Bet::kCombinationTricast},
};

struct StyleWords {
    Words words;
    Style style;
};

const StyleWords kStyles[] = {
    {{"straight"}, Style::kStraight},
    {{"box"}, Style::kBox},
    {{"key"}, Style::kKey},
    {{"keybox"}, Style::kKeyBox},
    {{"key", "box"}, Style::kKeyBox},
    {{"wheel"}, Style::kWheel},
    {{"part", "wheel"}, Style::kWheel},
};

// The line as words: lower case, commas and hyphens as blanks, "/" a word of its own.
Words WordsOf(std::string_view line) {
    Words words;
    std::string word;
    for (char c : Lowered(line)) {
        if (c == ' ' || c == '\t' || c == ',' || c == '-' || c == '/') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            if (c == '/') words.emplace_back("/");
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool StartsWith(const Words& words, std::size_t at, const Words& prefix) {
    return words.size() - at >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(),
                      words.begin() + static_cast<std::ptrdiff_t>(at));
}

// The entry of the table whose words are the longest that the line has at this place.
template <typename Entry, std::size_t N>
const Entry* Longest(const Entry (&table)[N], const Words& words, std::size_t at) {
    const Entry* found = nullptr;
    for (const Entry& entry : table) {
        if (StartsWith(words, at, entry.words) &&
            (found == nullptr || entry.words.size() > found->words.size())) {
            found = &entry;
        }
    }
    return found;
}

std::optional<int> DogNumber(const std::string& word) {
    const std::optional<DecimalNumber> number = ReadDecimal(word);
    if (!number || word.find('.') != std::string::npos || word.size() > 6) return std::nullopt;
    return static_cast<int>(number->units);
}

Reading<Ticket> Fault(std::string message) {
    return Reading<Ticket>::Fault(std::move(message));
}

}  // namespace

Reading<Ticket> ReadTicket(std::string_view line) {
    const Words words = WordsOf(line);
    if (words.empty()) return Fault("no ticket typed: try trifecta box 1 2 3");
    const BetWords* bet = Longest(kBets, words, 0);
    if (bet == nullptr)
        return Fault(Quoted(words[0]) + " is not a bet: try exacta, trifecta or pick3");
    std::size_t at = bet->words.size();
    Ticket ticket{bet->bet, Style::kStraight, {}};
    const StyleWords* style = Longest(kStyles, words, at);
    if (style != nullptr) {
        ticket.style = style->style;
        at += style->words.size();
    } else if (std::find(words.begin() + static_cast<std::ptrdiff_t>(at), words.end(), "/") !=
               words.end()) {
        ticket.style = Style::kWheel;
    } else if (StylesOf(ticket.bet).size() == 1) {
        ticket.style = StylesOf(ticket.bet).front();
    }

    const bool keyed = ticket.style == Style::kKey || ticket.style == Style::kKeyBox;
    std::vector<std::vector<int>> groups(1);
    for (; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (word == "/" || (keyed && (word == "over" || word == "with"))) {
            groups.emplace_back();
            continue;
        }
        const std::optional<int> dog = DogNumber(word);
        if (!dog) return Fault(Quoted(word) + " is not a dog number");
        groups.back().push_back(*dog);
    }

    switch (ticket.style) {
        case Style::kStraight:
            if (groups.size() == 1) {
                for (int dog : groups[0]) ticket.sets.push_back({dog});
            } else {
                ticket.sets = groups;
            }
            break;
        case Style::kBox:
            if (groups.size() != 1) return Fault("a box is one set of dogs, with no /");
            ticket.sets = groups;
            break;
        case Style::kKey:
        case Style::kKeyBox:
            if (groups.size() == 1 && !groups[0].empty()) {
                ticket.sets = {{groups[0].front()},
                               std::vector<int>(groups[0].begin() + 1, groups[0].end())};
            } else if (groups.size() == 2) {
                ticket.sets = groups;
            } else {
                return Fault("a key is one dog, then \"over\" and the others");
            }
            break;
        case Style::kWheel:
            ticket.sets = groups;
            break;
    }
    if (std::string fault = TicketFault(ticket); !fault.empty()) return Fault(fault);
    return Reading<Ticket>::Of(ticket);
}

Reading<std::vector<int>> ReadDogs(std::string_view text) {
    const Words words = WordsOf(text);
    if (words.empty()) return Reading<std::vector<int>>::Fault("no dogs typed");
    std::vector<int> dogs;
    for (const std::string& word : words) {
        const std::optional<int> dog = DogNumber(word);
        if (!dog) return Reading<std::vector<int>>::Fault(Quoted(word) + " is not a dog number");
        dogs.push_back(*dog);
    }
    return Reading<std::vector<int>>::Of(std::move(dogs));
}

std::string TicketText(const Ticket& ticket) {
    std::string text = Lowered(BetName(ticket.bet));
    if (StylesOf(ticket.bet).size() > 1) {
        text += ticket.style == Style::kKeyBox  ? " keybox"
                : ticket.style == Style::kWheel ? " wheel"
                                                : " " + Lowered(StyleName(ticket.style));
    }
    const auto dogs = [](const std::vector<int>& set, const char* between) {
        std::string list;
        for (int dog : set) list += (list.empty() ? "" : between) + std::to_string(dog);
        return list;
    };
    for (std::size_t i = 0; i < ticket.sets.size(); ++i) {
        switch (ticket.style) {
            case Style::kStraight:
            case Style::kBox:
                text += " " + dogs(ticket.sets[i], " ");
                break;
            case Style::kKey:
            case Style::kKeyBox:
                text += (i == 0                        ? " "
                         : ticket.style == Style::kKey ? " over "
                                                       : " with ") +
                        dogs(ticket.sets[i], " ");
                break;
            case Style::kWheel:
                text += (i == 0 ? " " : " / ") + dogs(ticket.sets[i], ",");
                break;
        }
    }
    return text;
}

}  // namespace wagering
