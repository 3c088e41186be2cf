/*
 * Looks ALSA's functions up by name at run time and fills the caller's table with them.
 */
#include "pc/terminal/alsa_library.h"

#include <dlfcn.h>

namespace pc::terminal {
namespace {

// The pointer type is deduced from the table's field, but nothing checks the name against it: a
// name paired with the wrong field still compiles.
template <class Function>
bool Take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace

bool LoadAlsaLibrary(AlsaLibrary& a) {
    // Loaded for good: the child that loads it ends with the sound.
    void* const library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    // The chain stops at the first failure. The null test must come first, since glibc's dlsym
    // takes a null handle as a search of the global symbols; after a failure the later fields are
    // left untouched.
    return library != nullptr && Take(library, "snd_lib_error_set_handler", a.libErrorSetHandler) &&
           Take(library, "snd_config_update_free_global", a.configUpdateFreeGlobal) &&
           Take(library, "snd_pcm_open", a.pcmOpen) && Take(library, "snd_pcm_close", a.pcmClose) &&
           Take(library, "snd_pcm_set_params", a.pcmSetParams) &&
           Take(library, "snd_pcm_get_params", a.pcmGetParams) &&
           Take(library, "snd_pcm_sw_params_malloc", a.pcmSwParamsMalloc) &&
           Take(library, "snd_pcm_sw_params_free", a.pcmSwParamsFree) &&
           Take(library, "snd_pcm_sw_params_current", a.pcmSwParamsCurrent) &&
           Take(library, "snd_pcm_sw_params_set_start_threshold", a.pcmSwParamsSetStartThreshold) &&
           Take(library, "snd_pcm_sw_params", a.pcmSwParams) &&
           Take(library, "snd_pcm_writei", a.pcmWritei) &&
           Take(library, "snd_pcm_recover", a.pcmRecover);
}

}  // namespace pc::terminal
