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
            pc->stop(std::move(e));
        }
        for (auto& k : script.front()) buffer.push(std::move(k));
        script.pop_front();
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
        if (n.hz > 0) tone(n.hz, n.sounding);
        if (n.silence > Duration::zero()) wait(n.silence);
    }
}

void Backend::beep() {
    tones.push_back(ToneRecord{kBeepHz, kBeepLength, now_, true});
    now_ += kBeepLength;
}

bool Backend::write(std::string_view bytes, std::string& why) {
    if (onPrint) onPrint();
    if (!printerFault.empty()) {
        why = printerFault;
        return false;
    }
    currentJob += bytes;
    return true;
}

bool Backend::endJob(std::string& why) {
    if (!printerFault.empty()) {
        why = printerFault;
        return false;
    }
    jobs.push_back(std::move(currentJob));
    currentJob.clear();
    return true;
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
