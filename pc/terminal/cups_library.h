#pragma once
// The functions of the CUPS library that printing uses, loaded only where a copy is printed:
// in the child process that prints it (cups_job.h). Linked into the programs, the library
// would bring two dozen libraries of its own (TLS, Kerberos, Avahi, D-Bus) into every run,
// 9.3 MB resident at the menu instead of 4.8 MB, for a program that may never print.
#include <cups/cups.h>

#include <string>

namespace pc::terminal {

struct CupsLibrary {
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsConnectDest) connectDest = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsCreateDestJob) createDestJob = nullptr;
    decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
};

// Loads the library of the package libcups2; false with the reason when it cannot.
bool LoadCupsLibrary(CupsLibrary& cups, std::string& why);

}  // namespace pc::terminal
