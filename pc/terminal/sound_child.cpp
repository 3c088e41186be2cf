#include "pc/terminal/sound_child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "pc/terminal/alsa_library.h"
#include "pc/terminal/alsa_sound.h"

namespace pc::terminal {
namespace {

// A tone as the program sends it: its frequency (0: a rest), its start and its length, in
// nanoseconds of the steady clock, which the two processes read alike, so that the child lays
// it out on the program's own time.
struct ToneOrder {
    double hz;
    std::int64_t at, length;
};
// The order to stop what is playing.
constexpr double kHush = -1;
// So many orders go in one write, which a pipe takes whole or not at all.
constexpr std::size_t kOrdersAtOnce = PIPE_BUF / sizeof(ToneOrder);

// What the child tells: the device is open. Its end is the end of the pipe.
constexpr char kOpen = 'o';

Duration Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Feeds the device what the program orders until the program lets the sound go (the end of
// the pipe) or the device fails.
void Serve(AlsaSound& sound, int orders) {
    constexpr int kFeedMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(AlsaSound::kFeedInterval).count());
    std::string pending;
    for (;;) {
        pollfd in{orders, POLLIN, 0};
        if (::poll(&in, 1, sound.playing() ? kFeedMs : -1) > 0) {
            char buf[kOrdersAtOnce * sizeof(ToneOrder)];
            const ssize_t n = ::read(orders, buf, sizeof buf);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) break;
            if (n > 0) pending.append(buf, static_cast<std::size_t>(n));
            std::size_t used = 0;
            for (; pending.size() - used >= sizeof(ToneOrder); used += sizeof(ToneOrder)) {
                ToneOrder o;
                std::memcpy(&o, pending.data() + used, sizeof o);
                if (o.hz == kHush)
                    sound.hush();
                else
                    sound.add(o.hz, Duration(o.length), Duration(o.at));
            }
            pending.erase(0, used);
        }
        if (!sound.feed(Now())) return;
    }
    // The program has waited for its last tone: what is left of it goes to the device.
    sound.feed(Now());
}

void Play(const char* device, int orders, int answers) {
    AlsaLibrary alsa;
    if (!LoadAlsaLibrary(alsa)) return;
    const auto sound = AlsaSound::Open(alsa, device);
    if (!sound) return;
    [[maybe_unused]] const ssize_t told = ::write(answers, &kOpen, 1);
    Serve(*sound, orders);
}

// `fd`, or a copy of it above the standard descriptors, which /dev/null is to take.
int AboveStandard(int fd) {
    return fd > 2 ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

// Every descriptor of the program's but `a` and `b` (and the standard ones) closed.
void CloseAllBut(int a, int b) {
    const auto lo = static_cast<unsigned>(std::min(a, b));
    const auto hi = static_cast<unsigned>(std::max(a, b));
    if (lo > 3) ::close_range(3, lo - 1, 0);
    if (hi > lo + 1) ::close_range(lo + 1, hi - 1, 0);
    ::close_range(hi + 1, ~0U, 0);
}

[[noreturn]] void BeTheChild(const char* device, pid_t parent, int orders, int answers) {
    // Ended with the program, however that dies, even where the sound server holds the child.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(0);
    // The signals as a new program has them, but for a pipe without a reader (a recording
    // device's, say): the write fails, and the device with it.
    for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The terminal is the program's: the child leaves its session, so that no signal of the
    // terminal (Ctrl-C, Ctrl-Z, a hang-up) reaches it, and nothing of the child's reaches the
    // screen.
    ::setsid();
    orders = AboveStandard(orders);
    answers = AboveStandard(answers);
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    CloseAllBut(orders, answers);
    try {
        Play(device, orders, answers);
    } catch (...) {
        // Out of memory: the child ends, and the sound with it.
    }
    // The device has been let go; the program may go on at once.
    ::close(answers);
    // No exit handlers, no flushing of the program's buffers: those are the program's.
    ::_exit(0);
}

// Waits until the child closes the pipe of its answers: it has let the device go. False when
// `until` passes first.
bool Ended(int answers, std::chrono::steady_clock::time_point until) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd from{answers, POLLIN, 0};
        if (::poll(&from, 1, static_cast<int>(left.count())) == 0) return false;
        char c;
        if (::read(answers, &c, 1) == 0) return true;  // else its device opened meanwhile
    }
}

}  // namespace

std::unique_ptr<SoundChild> SoundChild::Start(const char* device) {
    int orders[2], answers[2];
    if (::pipe2(orders, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    if (::pipe2(answers, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(orders[0]);
        ::close(orders[1]);
        return nullptr;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(orders[1]);
        ::close(answers[0]);
        BeTheChild(device, parent, orders[0], answers[1]);
    }
    ::close(orders[0]);
    ::close(answers[1]);
    if (pid < 0) {
        ::close(orders[1]);
        ::close(answers[0]);
        return nullptr;
    }
    return std::unique_ptr<SoundChild>(new SoundChild(pid, orders[1], answers[0]));
}

SoundChild::~SoundChild() {
    // The end of the pipe tells the child to let the device go.
    ::close(orders_);
    if (state_ != State::gone) {
        if (!Ended(answers_, std::chrono::steady_clock::now() + kReleaseLimit))
            ::kill(pid_, SIGKILL);
        reap();
    }
    ::close(answers_);
}

void SoundChild::play(std::span<const Note> notes, Time at) {
    std::vector<ToneOrder> tones;
    tones.reserve(2 * notes.size());
    Duration t = at.time_since_epoch();
    for (const Note& n : notes) {
        tones.push_back({n.hz, t.count(), n.sounding.count()});
        t += n.sounding;
        tones.push_back({0, t.count(), n.silence.count()});
        t += n.silence;
    }
    for (std::span<const ToneOrder> rest(tones); !rest.empty();) {
        const auto some = rest.first(std::min(rest.size(), kOrdersAtOnce));
        const ssize_t n = ::write(orders_, some.data(), some.size_bytes());
        if (n < 0 && errno == EINTR) continue;
        // A full pipe: the child has stalled. An ended child is told by heed().
        if (n < 0) return;
        rest = rest.subspan(some.size());
    }
}

void SoundChild::hush() {
    const ToneOrder hush{kHush, 0, 0};
    [[maybe_unused]] const ssize_t n = ::write(orders_, &hush, sizeof hush);
}

SoundChild::State SoundChild::heed() {
    while (state_ != State::gone) {
        char c;
        const ssize_t n = ::read(answers_, &c, 1);
        if (n > 0) {
            state_ = State::open;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            break;
        } else {
            reap();
        }
    }
    return state_;
}

void SoundChild::reap() {
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    state_ = State::gone;
}

}  // namespace pc::terminal
