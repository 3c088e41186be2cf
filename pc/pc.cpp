#include "pc/pc.h"

namespace pc {

// The devices are held by reference and must outlive the Pc.
Pc::Pc(Keyboard& keyboard, Clock& clock, Sound& sound, Printer& printer, std::filesystem::path dir)
    : keyboard_(keyboard),
      clock_(clock),
      printer_(printer),
      speaker_(sound),
      console_(video_, speaker_),
      files_(std::move(dir)) {}

void Pc::writeCharacter(std::uint8_t ch) {
    if (resident_) resident_->onCharacter(ch);
}

Ending Pc::run(const std::function<void(Pc&)>& program) {
    try {
        program(*this);
    } catch (EndOfRun& end) {
        return std::move(end.ending);
    }
    return Ending{};
}

void Pc::stop(Ending ending) {
    throw EndOfRun{std::move(ending)};
}

void Pc::quit() {
    stop(Ending{});
}

void Pc::fatal(std::string message) {
    Ending e;
    e.kind = Ending::Kind::fatal;
    e.message = std::move(message);
    stop(std::move(e));
}

void Pc::switchTo(Program next) {
    Ending e;
    e.kind = Ending::Kind::switchProgram;
    e.next = next;
    stop(std::move(e));
}

}  // namespace pc
