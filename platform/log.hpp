// The diagnostic log: lines to a file in the working folder, and to stderr
// when enabled.
#pragma once

#include <cstddef>
#include <string_view>

namespace tv {

// Writes `line` and a line break at once (a text of several lines too).
void logLine(std::string_view line);
void setLogToStderr(bool on);
void openLogFile(const std::string_view path);
void closeLogFile();

// The log file never grows much past this size: once it does, only its newest
// part (about half the size, from a line's start) is kept.
inline constexpr std::size_t kDefaultLogSizeCap = std::size_t{8} << 20;
void setLogSizeCap(std::size_t bytes);

}  // namespace tv
