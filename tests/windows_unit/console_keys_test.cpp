#include "pc/windows/console_keys.h"

#include <gtest/gtest.h>

namespace {
TEST(ConsoleKeys, Placeholder) {}
}
