#include "tests/soak/key_tour.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "handicapper/handicapper.h"
#include "pc/keyboard.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/key_table.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using Burst = std::vector<std::string>;

// The longest the programs keep the user from one key to the next: the title sequence with
// its windows, waits and tune takes under nine seconds.
constexpr pc::Duration kLongestBetweenKeys = 15s;

// Notes the last screen the screen manager was asked to show, passing every character on.
class ShowLog : public pc::CharacterListener {
public:
    explicit ShowLog(pc::CharacterListener& manager) : manager_(manager) {}
    void onCharacter(std::uint8_t ch) override {
        if (ch == '~') command_.clear();
        command_ += static_cast<char>(ch);
        // The prefix takes five characters and the closing slash one: "~x:s=CAPDATE/" has 13, so 7
        // are taken from index 5. The name keeps the case it was sent in, and ScreenName compares
        // it exactly.
        if (ch == '/' && (command_.starts_with("~x:s=") || command_.starts_with("~X:S=")))
            lastShown = command_.substr(5, command_.size() - 6);
        manager_.onCharacter(ch);
    }
    std::string lastShown;

private:
    pc::CharacterListener& manager_;
    std::string command_;
};

// What the user is looking at, told by the texts each screen has.
std::string ScreenName(const pc::headless::HeadlessPc& pc, const std::string& lastShown) {
    auto has = [&](int row, std::string_view text) {
        return pc.row(row).find(text) != std::string::npos;
    };
    if (has(3, "ESTIMATED PAYOFF ON $2 WAGER")) return "calculator: standard payoffs";
    if (has(3, "RETURN per/ SPECIFIC WAGER")) return "calculator: return per wager";
    if (has(2, "RETURN per SPECIFIC ODDS")) return "calculator: return per odds";
    if (has(2, "The DAILY DOUBLE Selection")) return "calculator: daily double";
    if (has(2, "PERFECTA / EXACTA COMBINATIONS")) return "calculator: perfecta";
    if (has(2, "TRIPLE / TRIFECTA COMBINATIONS")) return "calculator: trifecta";
    if (has(2, "EXOTIC TICKETS: COMBINATIONS AND COST")) return "calculator: exotic tickets";
    if (has(2, "ODDS IN EVERY FORM")) return "calculator: odds in every form";
    if (has(2, "DUTCHING AND KELLY STAKES")) return "calculator: stakes";
    if (has(8, " THE STAKEWISE MENU ")) return "calculator: menu";
    if (has(8, " THE HANDICAPPER MENU ")) return "handicapper: menu";
    if (has(10, "Do you have a (C)olor")) return "handicapper: monitor type";
    if (has(10, "Run the Stakewise? (Y/N)")) return "handicapper: the Stakewise question";
    if (lastShown == "CAPDATE" || lastShown == "CAPDATE2") return "handicapper: race form";
    if (lastShown == "DOGRUN3" || lastShown == "DOGRUN4") return "handicapper: dog form";
    if (lastShown == "hdis1" || lastShown == "hdis2") return "handicapper: rating report";
    return "other";
}

// What terminals send besides the keys of their descriptions, and some keys in their other
// forms: each is its key or nothing through the key decoder, whole or split across reads.
const std::string_view kTerminalStreams[] = {
    "\x1b[25~",
    "\x1b[E",
    "\x1b[G",
    "\x1bx",
    "\x1bO1;3P",
    "\x1b[I",
    "\x1b[O",
    "\x1b[200~1 flash\r\x1b[201~",
    "\x1b[M !!",
    "\x1b[<0;12;7M",
    "\x1b[<0;12;7m",
    "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16X",
    "\x1b]11;rgb:0000/0000/0000\x07",
    "\x1bP1$r0m\x1b\\",
    "\x1b_x\x1b\\",
    "\x1b^y\x1b\\",
    "\x1b[[A",
    "\x1b[1~",
    "\x1bOH",
    "\x1b[A",
    "\x1bOB",
    "\x1b[Z",
    "\x1b",
    "\x1b\x1b",
    "\x1b[",
    "\x1bO",
};

// The table of the sequences terminals commonly send, as curses' key_defined answers.
int CommonKeyLookup(const char* sequence) {
    const std::string_view s(sequence);
    int found = 0;
    for (const auto& k : pc::terminal::CommonKeySequences()) {
        // A whole match wins even if an earlier entry had only begun with the sequence, so the
        // search goes on after a partial match. With an entry "\x1b[A", the argument "\x1b[" gives
        // -1 unless it is an entry itself; a sequence that starts no entry gives 0.
        if (s == k.bytes) return k.cursesKey;
        if (std::string_view(k.bytes).starts_with(s)) found = -1;
    }
    return found;
}

// The keys that terminal bytes give, read by read, through the terminal's key decoder.
class TerminalDecoding {
public:
    Burst read(std::string_view bytes) {
        Burst keys;
        // The decoder outlives the call, so a sequence cut off at the end of one read can be
        // completed by the next.
        decoder_.take(bytes, [&](std::string k) { keys.push_back(std::move(k)); });
        return keys;
    }
    // Nothing comes for longer than any of the decoder's delays, the late tail of a sequence
    // cut short included.
    Burst pause() {
        Burst keys;
        // One time-out may leave bytes waiting, so this repeats until nothing is pending.
        while (decoder_.pending())
            decoder_.timeOut([&](std::string k) { keys.push_back(std::move(k)); });
        return keys;
    }

private:
    pc::terminal::KeyDecoder decoder_{true, CommonKeyLookup};
};

// The keys of one burst arrive together. The sources below return no empty burst; nullopt means
// that the keys are used up.
class KeySource {
public:
    virtual ~KeySource() = default;
    virtual std::optional<Burst> next() = 0;
};

class RandomKeys : public KeySource {
public:
    RandomKeys(std::uint32_t seed, std::uint64_t keys) : rng_(seed), left_(keys) {}
    std::optional<Burst> next() override {
        if (left_ == 0) return std::nullopt;
        if (pick(100) < 2) {  // now and then what a terminal sends beyond its keys
            Burst burst = terminalStream();
            // A stream may give no key at all, or more than are left. Its keys are then dropped
            // without being counted, and an ordinary key is drawn instead, so the total stays
            // exact.
            if (!burst.empty() && burst.size() <= left_) {
                left_ -= burst.size();
                return burst;
            }
        }
        Burst burst{key()};
        if (pick(100) < 4)  // now and then the user types ahead
            for (int n = pick(12); n > 0 && left_ > burst.size(); --n) burst.push_back(key());
        left_ -= std::min<std::uint64_t>(left_, burst.size());
        return burst;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string key() {
        static constexpr std::uint8_t kScans[] = {pc::scan::kUp,
                                                  pc::scan::kDown,
                                                  pc::scan::kLeft,
                                                  pc::scan::kRight,
                                                  pc::scan::kHome,
                                                  pc::scan::kEnd,
                                                  pc::scan::kIns,
                                                  pc::scan::kDel,
                                                  pc::scan::kPgUp,
                                                  pc::scan::kPgDn,
                                                  59,
                                                  60,
                                                  61,
                                                  62,
                                                  63,
                                                  64,
                                                  65,
                                                  66,
                                                  67,
                                                  68};
        // One draw from 0 to 99 picks the kind, and each limit is the running total of the shares:
        // 28 in 100 are digits, the next 14 are Y or N in either case, the next 10 are Enter. A
        // draw of 45 is thus Enter. A new kind must take its share from the others.
        const int kind = pick(100);
        if (kind < 28) return std::string(1, static_cast<char>('0' + pick(10)));
        if (kind < 42) return std::string(1, "YNyn"[pick(4)]);
        if (kind < 52) return "\r";
        if (kind < 58) return "\x1b";
        if (kind < 68) return std::string(1, static_cast<char>((pick(2) ? 'A' : 'a') + pick(26)));
        // The size in bytes is also the number of entries, because each entry is one byte.
        if (kind < 78) return pc::ExtendedKey(kScans[pick(sizeof kScans)]);
        if (kind < 81) return pc::ExtendedKey(static_cast<std::uint8_t>(pick(256)));
        if (kind < 86) return std::string(1, "\b\t"[pick(2)]);
        if (kind < 93) return std::string(1, " .-+/,*"[pick(7)]);
        if (kind < 97) return std::string(1, static_cast<char>(1 + pick(31)));
        return std::string(1, static_cast<char>(127 + pick(129)));
    }

    // One of the streams, whole or a byte a read, then a pause: the keys it gives.
    Burst terminalStream() {
        const std::string_view stream = kTerminalStreams[pick(std::size(kTerminalStreams))];
        Burst keys;
        const std::size_t step = pick(2) ? 1 : stream.size();
        for (std::size_t i = 0; i < stream.size(); i += step)
            for (auto& k : terminal_.read(stream.substr(i, step))) keys.push_back(std::move(k));
        // Flushes what a cut-off stream left in the decoder, so that it cannot join up with the
        // next stream.
        for (auto& k : terminal_.pause()) keys.push_back(std::move(k));
        return keys;
    }

    std::mt19937 rng_;
    std::uint64_t left_;
    TerminalDecoding terminal_;
};

class ByteKeys : public KeySource {
public:
    ByteKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::optional<Burst> next() override {
        if (at_ >= size_) return std::nullopt;
        // The byte after 0xFE sets the length: FE 02 41 42 43 gives 1 + 2 % 8 = 3 keys, A, B and
        // C. Inside a burst, or as the last byte of the data, 0xFE is a plain key.
        if (data_[at_] == 0xFE && at_ + 1 < size_) {  // a burst of up to 8 keys
            const int n = 1 + data_[++at_] % 8;
            ++at_;
            Burst burst;
            for (int i = 0; i < n && at_ < size_; ++i) burst.push_back(key());
            if (!burst.empty()) return burst;
            return std::nullopt;
        }
        return Burst{key()};
    }

private:
    std::string key() {
        const std::uint8_t b = data_[at_++];
        // A zero byte and the one after it make a single extended key; a zero at the very end
        // stands alone as a key.
        if (b == 0 && at_ < size_) return pc::ExtendedKey(data_[at_++]);
        return std::string(1, static_cast<char>(b));
    }
    // Not owned: the caller's buffer must last as long as the source.
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Terminal bytes: a byte 0xFF ends a read, whose keys arrive together; 0xFE is also a pause
// longer than the escape delay. Neither byte is ever part of what a terminal sends in UTF-8.
class TerminalByteKeys : public KeySource {
public:
    TerminalByteKeys(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}
    std::optional<Burst> next() override {
        while (!bytes_.empty()) {
            // Without a marker find_first_of gives npos, which min turns into the rest of the
            // data.
            const std::size_t end = std::min(bytes_.find_first_of("\xFE\xFF"), bytes_.size());
            Burst burst = terminal_.read(bytes_.substr(0, end));
            const bool pause = end < bytes_.size() && bytes_[end] == '\xFE';
            bytes_.remove_prefix(std::min(end + 1, bytes_.size()));
            // The end of the data counts as a pause, so an unfinished escape sequence still gives
            // its keys before the source ends.
            if (pause || bytes_.empty())
                for (auto& k : terminal_.pause()) burst.push_back(std::move(k));
            // A read that only begins a sequence gives no keys; the loop then goes on to the next
            // read, as an empty burst is never returned.
            if (!burst.empty()) return burst;
        }
        return std::nullopt;
    }

private:
    std::string_view bytes_;
    TerminalDecoding terminal_;
};

TourFigures Tour(KeySource& source) {
    TourFigures f;
    TempDir dir;
    pc::headless::HeadlessPc pc(dir.path());
    ShowLog log(pc.screenManager());
    pc.setResident(&log);

    // Set only while a handicapper runs and cleared before that object goes out of scope, so the
    // key wait check cannot read a destroyed form.
    const handicapper::Handicapper* handicapperNow = nullptr;
    pc::Duration lastKeyWait{};
    // Keeps the first reason only. The number is that of the keys handed to the PC so far, which
    // can include some that the program has not read yet.
    auto fail = [&](const std::string& why) {
        if (f.failure.empty()) f.failure = why + " after key " + std::to_string(f.keys);
        pc.fatal("tour check failed");
    };
    pc.onKeyWait([&] {
        const pc::CursorState& cur = pc.video().cursor();
        if (cur.row < 1 || cur.row > pc::kRows || cur.col < 1 || cur.col > pc::kCols)
            fail("the cursor left the screen");
        if (pc.now() - lastKeyWait > kLongestBetweenKeys) fail("too long without a key wait");
        lastKeyWait = pc.now();
        if (handicapperNow) {
            const forms::FormState& s = handicapperNow->formEngine().state;
            for (int i = 1; i <= s.fieldCount; ++i)
                if (s.fieldValue(i).size() != static_cast<std::size_t>(s.fieldDef(i).length))
                    fail("field " + std::to_string(i) + " is not as long as its field");
        }
        ++f.screens[ScreenName(pc, log.lastShown)];
        // Tops the supply up to at least 32 keys: with 31 left, a burst of 12 makes 43. Once the
        // source is empty nothing more is added, and the PC uses up what it has.
        while (pc.keysLeft() < 32) {
            auto burst = source.next();
            if (!burst) break;
            f.keys += burst->size();
            pc.typeAhead(std::move(*burst));
        }
    });
    // A program that keeps waiting without asking for a key would never reach the check at the key
    // wait, so the limit is tested during waits too.
    pc.onWait([&](pc::Duration) {
        if (pc.now() - lastKeyWait > kLongestBetweenKeys) fail("too long without a key wait");
    });

    pc::Program program = pc::Program::handicapper;
    for (;;) {
        ++f.starts;
        pc::Ending e;
        if (program == pc::Program::handicapper) {
            handicapper::Handicapper h(pc);
            handicapperNow = &h;
            e = pc.run([&](pc::Pc&) { h.run(); });
            handicapperNow = nullptr;
        } else {
            calculator::Calculator c(pc);
            e = pc.run([&](pc::Pc&) { c.run(); });
        }
        // Running out of keys is the normal end of a tour and leaves the failure text empty.
        if (e.kind == pc::Ending::Kind::scriptEnd) break;
        if (e.kind == pc::Ending::Kind::fatal) {
            // A failed check has already stored its own reason, which says more than the message
            // of the stop.
            if (f.failure.empty()) f.failure = "stopped: " + e.message;
            break;
        }
        if (e.kind == pc::Ending::Kind::switchProgram) {
            ++f.switches;
            program = e.next;
        }
        // After a quit the user starts the handicapper again.
        if (e.kind == pc::Ending::Kind::quit) program = pc::Program::handicapper;
    }
    // The clock is the PC's, so this covers all the runs of the tour together.
    f.virtualTime = pc.now();
    return f;
}

}  // namespace

TourFigures RunKeyTour(std::uint32_t seed, std::uint64_t keys) {
    RandomKeys source(seed, keys);
    return Tour(source);
}

TourFigures RunKeyTour(const std::uint8_t* data, std::size_t size) {
    ByteKeys source(data, size);
    return Tour(source);
}

TourFigures RunTerminalKeyTour(const std::uint8_t* data, std::size_t size) {
    TerminalByteKeys source(data, size);
    return Tour(source);
}

}  // namespace testing_support
