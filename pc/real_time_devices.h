#pragma once
// The half of a PC's devices that is the same wherever it runs in real time (in a terminal, in
// a console window): the clock counts from the PC's start, cells drawn in step with the
// display are shown a slice of display time at a time, a wait and a tone first bring the
// screen up to date, and keys lost to a full type-ahead buffer ring the bell. The backend gives
// the rest: its view of video memory, the system's sleep and key reads, the sound device, the
// wait for a key, the beep and the printer.
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "pc/pc.h"
#include "pc/type_ahead.h"

namespace pc {

class RealTimeDevices : public Keyboard, public Clock, public Sound, public Printer {
public:
    // Keyboard
    std::string inkey() override;
    bool keyWaiting() override;
    // Clock
    void wait(Duration d) override;
    void paceCells(int cells) override;
    Duration now() const override;
    // Sound
    void tone(double hz, Duration length) override;
    void play(const std::vector<Note>& notes) override;

protected:
    using Time = std::chrono::steady_clock::time_point;

    RealTimeDevices();

    // Brings the view up to date with video memory.
    virtual void show() = 0;
    // Sleeps in the system until `until`, heeding meanwhile whatever may stop the program.
    virtual void sleepUntil(Time until) = 0;
    // Takes what the keyboard has sent by now into the type-ahead buffer, never waiting.
    virtual void takeKeys() = 0;
    // Sounds the notes one after the other, holding the program until they are done.
    virtual void sound(std::span<const Note> notes) = 0;

    // Takes the keys, and rings the bell for those lost to a full buffer, as the PC's keyboard
    // did.
    void readKeys();
    // Ends the run as the signal `sig` ends a program.
    [[noreturn]] void stopFor(int sig);

    Pc* pc_ = nullptr;
    TypeAhead typeAhead_;
    Time start_;

private:
    Time paceUntil_;
};

}  // namespace pc
