#pragma once
// The PC under test: keys come from a script, time is virtual and never slept, and every
// tone, wait, printed byte and the end of each run is recorded for the test to read.
//
// Keys of the script arrive one burst at a time, each when the program waits for a key, so a
// key is never eaten by a read that does not wait (the menu's discard of type-ahead, the flush
// after a refused key). A burst of several keys is type-ahead: the first is read by the wait,
// the others stay in the buffer, which holds as many keys as the PC's did: a burst larger than
// that loses the rest with one beep. When the script is used up and the program waits, the run
// ends with Ending::Kind::scriptEnd.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pc/pc.h"
#include "pc/type_ahead.h"
#include "screen_manager/with_screen_manager.h"

namespace pc::headless {

struct ToneRecord {
    double hz;
    Duration length;
    Duration at;  // virtual time when it started
    bool beep;
};

class ScriptedPc;

namespace detail {
class Backend : public Keyboard, public Clock, public Sound, public Printer {
public:
    // Keyboard
    std::string inkey() override;
    std::string waitKey() override;
    bool keyWaiting() override { return !buffer.empty(); }
    // Clock
    void wait(Duration d) override;
    void paceCells(int cells) override { now_ += cells * kCellTime; }
    Duration now() const override { return now_; }
    // Sound
    void tone(double hz, Duration length) override;
    // A tune is recorded as the speaker played it: each note a tone, each silence a wait.
    void play(const std::vector<Note>& notes) override;
    void beep() override;
    // Printer
    PrintResult print(std::string_view title, std::string_view bytes) override;

    std::deque<std::vector<std::string>> script;
    TypeAhead buffer;
    std::size_t keysRead = 0;
    Duration now_{};
    std::vector<ToneRecord> tones;
    std::vector<Duration> waits;
    std::vector<std::string> jobs;
    std::vector<std::string> jobTitles;
    std::string printerFault;              // the reason of a fault, for `faultsLeft` more copies
    int faultsLeft = 0;                    // -1: every copy
    std::function<void()> onKeyWait;       // called before every waiting read
    std::function<void(Duration)> onWait;  // called at the start of every clock wait
    std::function<void()> onPrint;         // called before every copy goes to the printer
    ScriptedPc* pc = nullptr;
};
}  // namespace detail

// The headless PC itself, without a resident program.
class ScriptedPc : private detail::Backend, public Pc {
public:
    // Files are read and written in `dir`.
    explicit ScriptedPc(std::filesystem::path dir);

    // Script: each character of `keys` is one key, arriving as its own burst.
    void type(std::string_view keys);
    // One key as its own burst (for extended keys: ExtendedKey(scan)).
    void key(std::string key);
    // Several keys arriving together.
    void typeAhead(std::vector<std::string> keys);
    std::size_t keysLeft() const;
    std::size_t keysRead() const { return Backend::keysRead; }
    // Called whenever the program is about to wait for a key, before it takes one.
    void onKeyWait(std::function<void()> f) { Backend::onKeyWait = std::move(f); }
    // Called whenever the program waits on the clock, with the length of the wait, while what
    // it showed before the wait is still on the screen.
    void onWait(std::function<void(Duration)> f) { Backend::onWait = std::move(f); }
    // Called whenever the program is about to send a copy to the printer.
    void onPrint(std::function<void()> f) { Backend::onPrint = std::move(f); }

    // What happened.
    Duration now() const override { return Backend::now_; }
    const std::vector<ToneRecord>& tones() const { return Backend::tones; }
    const std::vector<Duration>& waits() const { return Backend::waits; }
    // The copies printed, and the name each was printed under.
    const std::vector<std::string>& printJobs() const { return Backend::jobs; }
    const std::vector<std::string>& printTitles() const { return Backend::jobTitles; }
    // The next `copies` copies fail with the reason; -1 for every copy from now on.
    void failPrinter(std::string why, int copies = -1) {
        Backend::printerFault = std::move(why);
        Backend::faultsLeft = copies;
    }
    // Where a copy went, as the printer of the tests says it.
    static constexpr const char* kPrinted = "Printed on LPT1";

    // The characters of a row as bytes; the part of a row from a column.
    std::string row(int r) const { return video().rowText(r); }
    std::string text(int r, int col, int length) const {
        return row(r).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length));
    }
    std::uint8_t attr(int r, int col) const { return video().at(r, col).attr; }
    // The whole screen, 25 lines, for a failing test to show.
    std::string dump() const;
};

// What the tests run the programs on.
using HeadlessPc = screen_manager::WithScreenManager<ScriptedPc>;

}  // namespace pc::headless
