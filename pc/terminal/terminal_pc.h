#pragma once
// The PC in a real terminal: the screen is a view of video memory, keys come from the
// terminal, waits and tones take real time (tones are heard on the sound device, played by the
// sound's child process, while the program waits for them), and printed jobs go to the
// system's printer. Keys are read from
// the terminal as bytes and put together by the key decoder. Every wait first brings the
// terminal up to date, sleeps in the operating system, and stops the program when a signal says
// so; the terminal's new size is taken whenever it is resized.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "pc/pc.h"
#include "pc/real_time_devices.h"
#include "pc/terminal/key_decoder.h"
#include "pc/terminal/sound_child.h"
#include "pc/terminal/system_printer.h"
#include "pc/terminal/terminal_session.h"
#include "pc/terminal/terminal_view.h"

namespace pc::terminal {

// Where the speaker is heard: on ALSA's default device, where there is one that can be opened
// (without one, as below); as the terminal's bell for the standard beep only, the other tones
// silent; or not at all. Silent tones take their time all the same. The device is opened by
// the sound's child when the PC is made, before the first screen.
enum class SpeakerOutput { device, bell, silent };

namespace detail {
class Devices : public RealTimeDevices {
public:
    Devices(TerminalSession& session, const std::filesystem::path& dir, SpeakerOutput speaker);

    std::string waitKey() override;
    void beep() override;
    // Printer: the screen is brought up to date before the copy goes out, so that a notice
    // such as "PRINTING" shows meanwhile; a stop signal that cut it short stops the program.
    PrintResult print(std::string_view title, std::string_view bytes) override;

protected:
    void show() override;
    // Takes what the terminal has sent by now into the type-ahead buffer, never waiting.
    void takeKeys() override;
    void sleepUntil(Time until) override;
    void sound(std::span<const Note> notes) override;
    void heedSignals();
    // Ctrl-Z: the terminal given back until the program is continued, then the screen anew.
    void stepAside();
    // Takes in what the sound's child has told; a child that has ended is let go. Gone when
    // there is no sound.
    SoundChild::State heedSound();
    int soundDescriptor() const { return sound_ ? sound_->answerDescriptor() : -1; }

    TerminalSession& session_;
    TerminalView view_;
    SystemPrinter printer_;
    std::unique_ptr<SoundChild> sound_;  // null: no sound
    bool bell_;
    KeyDecoder decoder_;
    Time lastByte_;      // when the terminal last sent something
    bool gone_ = false;  // the terminal is closed: it sends nothing more
};
}  // namespace detail

class TerminalPc : private detail::Devices, public Pc {
public:
    // Files, cap.cfg and printout.txt among them, are in `dir`.
    TerminalPc(TerminalSession& session, const std::filesystem::path& dir,
               SpeakerOutput speaker = SpeakerOutput::bell);

    // Brings the terminal up to date with video memory.
    using Devices::show;
    // Lets the sound device go, its child ended, for the program started in this one's place or
    // before the process ends by a signal; the rest of the run goes without sound.
    void releaseSound() { sound_.reset(); }
};

}  // namespace pc::terminal
