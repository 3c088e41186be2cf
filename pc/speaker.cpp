/*
 * Parses the whole tune before any note reaches the sound.
 */
#include "pc/speaker.h"

namespace pc {

void Speaker::play(std::string_view tune) {
    if (const auto notes = ParseMusic(tune)) sound_.play(*notes);
}

}  // namespace pc
