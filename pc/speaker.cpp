#include "pc/speaker.h"

#include "pc/music.h"

namespace pc {

void Speaker::play(std::string_view tune) {
    auto notes = ParseMusic(tune);
    if (!notes) return;
    for (const Note& n : *notes) {
        if (n.hz > 0) sound_.tone(n.hz, n.sounding);
        if (n.silence > Duration::zero()) sound_.rest(n.silence);
    }
}

}  // namespace pc
