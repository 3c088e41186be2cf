#pragma once
// The PC as the programs find it: a backend's PC with the screen manager resident on its
// character channel, as it was loaded before either program started. This is the one place
// the screen manager is put onto a PC; the backends know nothing of it.
#include <utility>

#include "screen_manager/screen_manager.h"

namespace screen_manager {

template <class BackendPc>
class WithScreenManager : public BackendPc {
public:
    template <class... Args>
    explicit WithScreenManager(Args&&... args)
        : BackendPc(std::forward<Args>(args)...), screenManager_(this->video()) {
        this->setResident(&screenManager_);
    }

    ScreenManager& screenManager() { return screenManager_; }

private:
    ScreenManager screenManager_;
};

}  // namespace screen_manager
