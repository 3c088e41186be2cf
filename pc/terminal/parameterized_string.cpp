#include "pc/terminal/parameterized_string.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

namespace pc::terminal {
namespace {

// The numbers a capability's bytes are kept for, from 0.
constexpr int kKept = 1024;
// The most numbers the steps hold at one time.
constexpr int kDepth = 16;

// Whether curses computes `a op b` without overflowing, and what it gives.
std::optional<int> Binary(char op, int a, int b) {
    const long long x = a, y = b;
    long long r = 0;
    switch (op) {
        case '+':
            r = x + y;
            break;
        case '-':
            r = x - y;
            break;
        case '*':
            r = x * y;
            break;
        case '/':
            if (y == 0) return std::nullopt;
            r = x / y;
            break;
        case 'm':
            if (y == 0) return std::nullopt;
            r = x % y;
            break;
        case '&':
            r = x & y;
            break;
        case '|':
            r = x | y;
            break;
        case '^':
            r = x ^ y;
            break;
        case '=':
            r = x == y;
            break;
        case '>':
            r = x > y;
            break;
        case '<':
            r = x < y;
            break;
        case 'A':
            r = x != 0 && y != 0;
            break;
        case 'O':
            r = x != 0 || y != 0;
            break;
        default:
            return std::nullopt;
    }
    if (r < INT_MIN || r > INT_MAX) return std::nullopt;
    return static_cast<int>(r);
}

std::size_t Digits(int n) {
    // Rows, columns, counts and colours, the most of them.
    if (n >= 0 && n < 1000) return n < 10 ? 1 : n < 100 ? 2 : 3;
    std::size_t digits = n < 0 ? 2 : 1;
    for (unsigned rest = n < 0 ? 0U - static_cast<unsigned>(n) : static_cast<unsigned>(n);
         rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

}  // namespace

ParameterizedString::ParameterizedString(std::string capability)
    : capability_(std::move(capability)) {
    covered_ = !capability_.empty() && read();
    if (!covered_) steps_.clear();
    straight_ = covered_ && straighten();
    if (!straight_) pieces_.clear();
    for (const Piece& p : pieces_) {
        fixed_ += p.size;
        if (p.kind != Piece::Kind::text) numbers_.push_back(p);
    }
}

bool ParameterizedString::straighten() {
    using Kind = Step::Kind;
    // The numbers on the stack as they are read: one of the two given with a constant added,
    // or a constant alone (number -1).
    struct Value {
        int number, add;
    };
    std::vector<Value> stack;
    int increment = 0;
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Kind::text:
                pieces_.push_back(
                    {Piece::Kind::text, static_cast<std::size_t>(step.value), step.size, 0, 0});
                break;
            case Kind::number:
                stack.push_back({step.value, increment});
                break;
            case Kind::constant:
                stack.push_back({-1, step.value});
                break;
            case Kind::increment:
                increment = 1;
                break;
            case Kind::binary: {
                if (stack.size() < 2 || (step.value != '+' && step.value != '-')) return false;
                const Value b = stack.back();
                stack.pop_back();
                const Value a = stack.back();
                stack.pop_back();
                // A number and a constant, in either order for a sum; no sum of the two numbers.
                if (a.number >= 0 && b.number >= 0) return false;
                if (b.number >= 0 && step.value == '-') return false;
                const long long add = step.value == '+' ? 0LL + a.add + b.add : 0LL + a.add - b.add;
                if (add < -100000 || add > 100000) return false;
                stack.push_back({a.number >= 0 ? a.number : b.number, static_cast<int>(add)});
                break;
            }
            case Kind::decimal:
            case Kind::character: {
                if (stack.empty()) return false;
                const Value v = stack.back();
                stack.pop_back();
                // A constant is written by the steps; kept simple, the rule writes numbers only.
                if (v.number < 0) return false;
                pieces_.push_back(
                    {step.kind == Kind::decimal ? Piece::Kind::decimal : Piece::Kind::character, 0,
                     0, v.number, v.add});
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

std::optional<std::size_t> ParameterizedString::write(int p1, int p2, char* buf) const {
    std::size_t n = 0;
    for (const Piece& p : pieces_) {
        const int v = (p.number == 0 ? p1 : p2) + p.add;
        switch (p.kind) {
            case Piece::Kind::text:
                texts_.copy(buf + n, p.size, p.begin);
                n += p.size;
                break;
            case Piece::Kind::decimal:
                n = static_cast<std::size_t>(std::to_chars(buf + n, buf + kLongest, v).ptr - buf);
                break;
            case Piece::Kind::character:
                if (v < 1 || v > 255) return std::nullopt;
                buf[n++] = static_cast<char>(v);
                break;
        }
    }
    return n;
}

bool ParameterizedString::read() {
    using Kind = Step::Kind;
    std::string text;
    const auto endText = [&] {
        if (text.empty()) return;
        steps_.push_back({Kind::text, static_cast<int>(texts_.size()), text.size()});
        texts_ += std::exchange(text, {});
    };
    const auto add = [&](Kind kind, int value = 0) {
        endText();
        steps_.push_back({kind, value, 0});
    };
    // The conditions open: the test whose jump is still to be set, and the jumps to its end.
    struct Condition {
        std::optional<std::size_t> test;
        std::vector<std::size_t> toEnd;
    };
    std::vector<Condition> open;
    const auto here = [&] { return static_cast<int>(steps_.size()); };
    const std::string& s = capability_;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            text += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (const char op = s[i]) {
            case '%':
                text += '%';
                break;
            case 'd':
                add(Kind::decimal);
                break;
            case 'c':
                add(Kind::character);
                break;
            case 'p':
                // Only two numbers are ever given.
                if (i + 1 == s.size() || (s[i + 1] != '1' && s[i + 1] != '2')) return false;
                add(Kind::number, s[++i] - '1');
                break;
            case '\'':
                if (i + 2 >= s.size() || s[i + 2] != '\'') return false;
                add(Kind::constant, static_cast<unsigned char>(s[i + 1]));
                i += 2;
                break;
            case '{': {
                const std::size_t close = s.find('}', i);
                if (close == std::string::npos || close == i + 1) return false;
                int n = 0;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (s[k] < '0' || s[k] > '9' || n > 100000) return false;
                    n = n * 10 + (s[k] - '0');
                }
                add(Kind::constant, n);
                i = close;
                break;
            }
            case '+':
            case '-':
            case '*':
            case '/':
            case 'm':
            case '&':
            case '|':
            case '^':
            case '=':
            case '>':
            case '<':
            case 'A':
            case 'O':
                add(Kind::binary, op);
                break;
            case '!':
            case '~':
                add(Kind::unary, op);
                break;
            case 'i':
                add(Kind::increment);
                break;
            case '?':
                endText();
                open.emplace_back();
                break;
            case 't':
                if (open.empty() || open.back().test) return false;
                add(Kind::jumpIfNot);
                open.back().test = steps_.size() - 1;
                break;
            case 'e':
                if (open.empty()) return false;
                add(Kind::jump);
                open.back().toEnd.push_back(steps_.size() - 1);
                if (open.back().test) steps_[*open.back().test].value = here();
                open.back().test.reset();
                break;
            case ';':
                if (open.empty()) return false;
                endText();
                if (open.back().test) steps_[*open.back().test].value = here();
                for (const std::size_t j : open.back().toEnd) steps_[j].value = here();
                open.pop_back();
                break;
            default:
                // Text parameters, variables, widths and flags, other bases: curses' own.
                return false;
        }
    }
    endText();
    // Without a number named (%p), curses takes the numbers given in their order, as termcap
    // did: its own affair.
    const auto named = [](const Step& x) { return x.kind == Kind::number; };
    const auto pops = [](const Step& x) {
        return x.kind == Kind::decimal || x.kind == Kind::character || x.kind == Kind::binary ||
               x.kind == Kind::unary || x.kind == Kind::jumpIfNot;
    };
    if (std::ranges::none_of(steps_, named) && std::ranges::any_of(steps_, pops)) return false;
    return open.empty();
}

std::optional<std::size_t> ParameterizedString::run(int p1, int p2, char* buf) const {
    using Kind = Step::Kind;
    int numbers[2] = {p1, p2};
    bool incremented = false;
    int stack[kDepth];
    int depth = 0;
    std::size_t n = 0;
    for (std::size_t at = 0; at < steps_.size();) {
        const Step& step = steps_[at++];
        if (step.kind == Kind::text) {
            if (n + step.size > kLongest) return std::nullopt;
            texts_.copy(buf + n, step.size, static_cast<std::size_t>(step.value));
            n += step.size;
            continue;
        }
        // What takes a number from the stack finds one there; what adds one finds room.
        const bool pops = step.kind == Kind::decimal || step.kind == Kind::character ||
                          step.kind == Kind::unary || step.kind == Kind::jumpIfNot;
        if ((pops && depth < 1) || (step.kind == Kind::binary && depth < 2)) return std::nullopt;
        if ((step.kind == Kind::number || step.kind == Kind::constant) && depth == kDepth)
            return std::nullopt;
        switch (step.kind) {
            case Kind::number:
                stack[depth++] = numbers[step.value];
                break;
            case Kind::constant:
                stack[depth++] = step.value;
                break;
            case Kind::decimal: {
                if (n + 12 > kLongest) return std::nullopt;
                n = static_cast<std::size_t>(
                    std::to_chars(buf + n, buf + kLongest, stack[--depth]).ptr - buf);
                break;
            }
            case Kind::character: {
                // A character of code 0, or one beyond a byte, is curses' own affair.
                const int c = stack[--depth];
                if (c < 1 || c > 255 || n + 1 > kLongest) return std::nullopt;
                buf[n++] = static_cast<char>(c);
                break;
            }
            case Kind::binary: {
                const auto r =
                    Binary(static_cast<char>(step.value), stack[depth - 2], stack[depth - 1]);
                if (!r) return std::nullopt;
                stack[depth - 2] = *r;
                --depth;
                break;
            }
            case Kind::unary:
                stack[depth - 1] = step.value == '!' ? !stack[depth - 1] : ~stack[depth - 1];
                break;
            case Kind::increment:
                // Once, however often it comes, as curses does it.
                if (!incremented) {
                    ++numbers[0];
                    ++numbers[1];
                }
                incremented = true;
                break;
            case Kind::jumpIfNot:
                if (stack[--depth] == 0) at = static_cast<std::size_t>(step.value);
                break;
            case Kind::jump:
                at = static_cast<std::size_t>(step.value);
                break;
            case Kind::text:
                break;
        }
    }
    return n;
}

std::string ParameterizedString::formatted(int p1, int p2) const {
    char buf[kLongest];
    if (covered_) {
        if (const auto n = run(p1, p2, buf)) return std::string(buf, *n);
    }
    const char* s = tiparm(capability_.c_str(), p1, p2);
    return s ? s : "";
}

const std::string& ParameterizedString::ofOne(int p1) const {
    const auto at = static_cast<std::size_t>(p1);
    if (at >= ofOne_.size()) ofOne_.resize(std::max(at + 1, 2 * ofOne_.size()));
    if (!ofOne_[at]) ofOne_[at] = formatted(p1, 0);
    return *ofOne_[at];
}

std::string ParameterizedString::operator()(int p1, int p2) const {
    std::string out;
    append(out, p1, p2);
    return out;
}

std::size_t ParameterizedString::length(int p1, int p2) const {
    if (capability_.empty()) return 0;
    if (straight_) {
        std::size_t n = fixed_;
        bool characters = true;
        for (const Piece& p : numbers_) {
            const int v = (p.number == 0 ? p1 : p2) + p.add;
            if (p.kind == Piece::Kind::decimal) {
                n += Digits(v);
            } else {
                ++n;
                characters = characters && v >= 1 && v <= 255;
            }
        }
        if (characters) return n;
    }
    if (p2 == 0 && p1 >= 0 && p1 < kKept) return ofOne(p1).size();
    char buf[kLongest];
    if (covered_) {
        if (const auto n = run(p1, p2, buf)) return *n;
    }
    return formatted(p1, p2).size();
}

void ParameterizedString::append(std::string& out, int p1, int p2) const {
    if (capability_.empty()) return;
    if (straight_) {
        char buf[kLongest];
        if (const auto n = write(p1, p2, buf)) {
            out.append(buf, *n);
            return;
        }
    }
    if (p2 == 0 && p1 >= 0 && p1 < kKept) {
        out += ofOne(p1);
        return;
    }
    char buf[kLongest];
    if (covered_) {
        if (const auto n = run(p1, p2, buf)) {
            out.append(buf, *n);
            return;
        }
    }
    out += formatted(p1, p2);
}

}  // namespace pc::terminal
