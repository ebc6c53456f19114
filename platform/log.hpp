// The diagnostic log: lines to a file in the working folder, and to stderr
// when enabled.
#pragma once

#include <string_view>

namespace tv {

void logLine(std::string_view line);
void setLogToStderr(bool on);
void openLogFile(const std::string_view path);

}  // namespace tv
