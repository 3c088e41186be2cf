#pragma once
// The PC in a Windows console: the console window is a view of video memory, keys come from
// the console's key events, waits and tones take real time (tones are heard on the wave output
// where there is one, and keep their time in silence where there is none or the program is
// quiet), and printed jobs go to the printer. Every wait first brings the window up to date and sleeps in the system on the
// console's input and its Ctrl-C event; Ctrl-C or a closing window stops the program.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "pc/pc.h"
#include "pc/real_time_devices.h"
#include "pc/windows/console_session.h"
#include "pc/windows/console_view.h"
#include "pc/windows/spooler_printer.h"
#include "pc/windows/wave_sound.h"

namespace pc::windows {

namespace detail {
class Devices : public RealTimeDevices {
public:
    Devices(ConsoleSession& session, const std::filesystem::path& dir, bool quiet);

    std::string waitKey() override;
    void beep() override;
    // Printer: the window is brought up to date first, so that "PRINTING" shows meanwhile.
    PrintResult print(std::string_view title, std::string_view bytes) override;

protected:
    void show() override;
    // Takes the console's waiting events: keys into the type-ahead buffer, a new window size;
    // stops on Ctrl-C or a closing window.
    void takeKeys() override;
    void sleepUntil(Time until) override { sleepUntil(until, false); }
    // Sleeps until `until`, or until a key comes when `forKey`; stops on Ctrl-C.
    void sleepUntil(Time until, bool forKey);
    void sound(std::span<const Note> notes) override;
    void heedConsoleEvents();

    ConsoleSession& session_;
    ConsoleView view_;
    SpoolerPrinter printer_;
    std::unique_ptr<WaveSound> sound_;  // null: no sound
};
}  // namespace detail

class WindowsPc : private detail::Devices, public Pc {
public:
    // Files, cap.cfg and printout.txt among them, are in `dir`.
    WindowsPc(ConsoleSession& session, const std::filesystem::path& dir, bool quiet);

    // Brings the window up to date with video memory.
    using Devices::show;
    // Lets the sound device go, for the program started by the switch; the rest of this run goes
    // without sound.
    void releaseSound() { sound_.reset(); }
};

}  // namespace pc::windows
