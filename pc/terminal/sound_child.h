#pragma once
// The speaker's sound, played by a child process of the program on an ALSA device: the program
// sends it each tone, or a whole tune at once, through a pipe, and keeps the tone's time itself
// as it does without sound. ALSA's library and configuration load into the child alone, and a
// sound server that stalls or hangs holds only the child, never the program: nothing the
// program does with the sound waits on it, but for the child's end, which is waited for only a
// moment before it is killed.
//
// The child is the program's own copy (fork), started before the first screen so that the
// device opens while the program starts. It keeps nothing of the terminal: its own session,
// /dev/null for its standard input and output, no other descriptor of the program's, and the
// signals as a new program has them. It ends when the program lets the sound go, whatever the
// program's ending (quit, switch, signal), and with the program if that dies.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <span>

#include "pc/clock.h"
#include "pc/music.h"

namespace pc::terminal {

class SoundChild {
public:
    using Time = std::chrono::steady_clock::time_point;
    // How long the child is given, at the end, to play the last of its tone and let the device
    // go; a sound server that takes longer is left to its fate with the child.
    static constexpr Duration kReleaseLimit = std::chrono::milliseconds(250);

    enum class State {
        starting,  // the device is being opened
        open,      // the device plays
        gone,      // there is no device, or it failed: the child has ended
    };

    // Starts the child that plays on ALSA's `device`; null when no process can be started.
    // SIGPIPE is to be ignored, as the programs do: a child that has ended fails the write.
    static std::unique_ptr<SoundChild> Start(const char* device);
    // Lets the sound go: the child ends and is waited for, or killed after kReleaseLimit.
    ~SoundChild();
    SoundChild(const SoundChild&) = delete;
    SoundChild& operator=(const SoundChild&) = delete;

    // Sends `notes` to be played one after the other from `at`. Where the child has stalled
    // and cannot take them, they go unheard.
    void play(std::span<const Note> notes, Time at);
    // Stops what is playing, for a program that steps aside (Ctrl-Z).
    void hush();

    // Takes in what the child has told so far, never waiting: whether the device opened, and
    // whether the child has ended (it is then reaped).
    State heed();
    // Readable when the child has something to tell, for the program's waits to watch.
    int answerDescriptor() const { return answers_; }

private:
    SoundChild(pid_t pid, int orders, int answers)
        : pid_(pid), orders_(orders), answers_(answers) {}
    void reap();

    pid_t pid_;
    int orders_;   // the pipe to the child
    int answers_;  // the pipe from it
    State state_ = State::starting;
};

}  // namespace pc::terminal
