/*
 * Stands in for the keyboard, clock, speaker and printer in memory, so that a program runs without
 * hardware or real delay. A waiting read moves one burst from the script into the type-ahead
 * buffer, then takes its key just as a read without waiting does. Tones, beeps and waits share one
 * virtual time, which gives a tone its recorded start.
 */
#include "tests/headless/headless_pc.h"

namespace pc::headless {
namespace detail {

std::string Backend::inkey() {
    if (buffer.empty()) return "";
    ++keysRead;
    return buffer.pop();
}

std::string Backend::waitKey() {
    if (onKeyWait) onKeyWait();
    if (buffer.empty()) {
        if (script.empty()) {
            Ending e;
            e.kind = Ending::Kind::scriptEnd;
            // This unwinds to the run and does not come back, so the front of an empty script is
            // not read below.
            pc->stop(std::move(e));
        }
        for (auto& k : script.front()) buffer.push(std::move(k));
        script.pop_front();
        // Asked once after the whole burst, so several lost keys make one beep.
        if (buffer.takeBell()) beep();
    }
    return inkey();
}

void Backend::wait(Duration d) {
    if (onWait) onWait(d);
    waits.push_back(d);
    now_ += d;
}

void Backend::tone(double hz, Duration length) {
    tones.push_back(ToneRecord{hz, length, now_, false});
    now_ += length;
}

void Backend::play(const std::vector<Note>& notes) {
    for (const Note& n : notes) {
        // A rest has hz 0 and leaves only a wait; a legato note has no silence and leaves only a
        // tone.
        if (n.hz > 0) tone(n.hz, n.sounding);
        if (n.silence > Duration::zero()) wait(n.silence);
    }
}

void Backend::beep() {
    tones.push_back(ToneRecord{kBeepHz, kBeepLength, now_, true});
    now_ += kBeepLength;
}

PrintResult Backend::print(std::string_view title, std::string_view bytes) {
    if (onPrint) onPrint();
    PrintResult r;
    if (faultsLeft != 0) {
        // A negative count is not lowered, so -1 fails every copy, while 2 fails two and lets the
        // third print.
        if (faultsLeft > 0) --faultsLeft;
        r.why = printerFault;
        return r;
    }
    jobs.emplace_back(bytes);
    jobTitles.emplace_back(title);
    r.printed = true;
    r.where = ScriptedPc::kPrinted;
    return r;
}

}  // namespace detail

ScriptedPc::ScriptedPc(std::filesystem::path dir) : Pc(*this, *this, *this, *this, std::move(dir)) {
    Backend::pc = this;
}

void ScriptedPc::type(std::string_view keys) {
    for (const char c : keys) script.push_back({std::string(1, c)});
}

void ScriptedPc::key(std::string k) {
    script.push_back({std::move(k)});
}

void ScriptedPc::typeAhead(std::vector<std::string> keys) {
    script.push_back(std::move(keys));
}

std::size_t ScriptedPc::keysLeft() const {
    std::size_t n = buffer.size();
    for (const auto& burst : script) n += burst.size();
    return n;
}

std::string ScriptedPc::dump() const {
    std::string s;
    for (int r = 1; r <= kRows; ++r) s += row(r) + "\n";
    return s;
}

}  // namespace pc::headless
