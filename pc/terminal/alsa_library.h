#pragma once
// The functions of ALSA's library that the sound uses, loaded only where the sound plays: in
// the child process that plays it (sound_child.h). Linked into the programs, the library, its
// configuration and the maths library it needs would take about 1 MB of every run's memory,
// and reading the configuration 4 M instructions of every start, in a program that has
// nothing else to do with them.
#include <alsa/asoundlib.h>

namespace pc::terminal {

struct AlsaLibrary {
    decltype(&::snd_lib_error_set_handler) libErrorSetHandler = nullptr;
    decltype(&::snd_config_update_free_global) configUpdateFreeGlobal = nullptr;
    decltype(&::snd_pcm_open) pcmOpen = nullptr;
    decltype(&::snd_pcm_close) pcmClose = nullptr;
    decltype(&::snd_pcm_set_params) pcmSetParams = nullptr;
    decltype(&::snd_pcm_get_params) pcmGetParams = nullptr;
    decltype(&::snd_pcm_sw_params_malloc) pcmSwParamsMalloc = nullptr;
    decltype(&::snd_pcm_sw_params_free) pcmSwParamsFree = nullptr;
    decltype(&::snd_pcm_sw_params_current) pcmSwParamsCurrent = nullptr;
    decltype(&::snd_pcm_sw_params_set_start_threshold) pcmSwParamsSetStartThreshold = nullptr;
    decltype(&::snd_pcm_sw_params) pcmSwParams = nullptr;
    decltype(&::snd_pcm_writei) pcmWritei = nullptr;
    decltype(&::snd_pcm_recover) pcmRecover = nullptr;
};

// Loads the library of the package libasound2; false when it is not there or lacks one of
// these functions.
bool LoadAlsaLibrary(AlsaLibrary& alsa);

}  // namespace pc::terminal
