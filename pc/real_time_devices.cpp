#include "pc/real_time_devices.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

// Cells drawn in step with the display are shown in slices of this much display time, small
// enough that a window visibly grows through its boxes.
constexpr Duration kPaceSlice = std::chrono::milliseconds(4);

}  // namespace

RealTimeDevices::RealTimeDevices() : start_(std::chrono::steady_clock::now()), paceUntil_(start_) {}

std::string RealTimeDevices::inkey() {
    readKeys();
    return typeAhead_.pop();
}

bool RealTimeDevices::keyWaiting() {
    readKeys();
    return !typeAhead_.empty();
}

void RealTimeDevices::readKeys() {
    takeKeys();
    if (typeAhead_.takeBell()) beep();
}

void RealTimeDevices::wait(Duration d) {
    show();
    sleepUntil(std::chrono::steady_clock::now() + d);
}

void RealTimeDevices::paceCells(int cells) {
    const Time now = std::chrono::steady_clock::now();
    paceUntil_ = std::max(paceUntil_, now) + cells * kCellTime;
    if (paceUntil_ - now < kPaceSlice) return;
    show();
    sleepUntil(paceUntil_);
}

Duration RealTimeDevices::now() const {
    return std::chrono::steady_clock::now() - start_;
}

void RealTimeDevices::tone(double hz, Duration length) {
    const Note note{hz, length, {}};
    sound({&note, 1});
}

void RealTimeDevices::play(const std::vector<Note>& notes) {
    sound(notes);
}

void RealTimeDevices::stopFor(int sig) {
    Ending e;
    e.kind = Ending::Kind::signal;
    e.signal = sig;
    pc_->stop(std::move(e));
}

}  // namespace pc
