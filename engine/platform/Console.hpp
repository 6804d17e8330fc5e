// The console of the device: standard error on the desktop, the system log on Android (where
// standard error goes nowhere). For the platform layer's own reports; one line each.
#pragma once

#include <string>

namespace stage {

void consoleLine(const std::string& line);

}  // namespace stage
