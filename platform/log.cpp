// The diagnostic log: one line per call, written to the log file (made afresh
// when opened) and, when enabled, to stderr.
#include "platform/log.hpp"

#include <cstdio>
#include <string>

namespace tv {

namespace {

struct LogState {
  std::FILE* file = nullptr;
  bool toStderr = false;
  ~LogState() {
    if (file != nullptr) std::fclose(file);
  }
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void setLogToStderr(bool on) {
  state().toStderr = on;
}

void openLogFile(const std::string_view path) {
  LogState& s = state();
  if (s.file != nullptr) std::fclose(s.file);
  s.file = std::fopen(std::string(path).c_str(), "w");
}

void logLine(std::string_view line) {
  LogState& s = state();
  const int n = static_cast<int>(line.size());
  if (s.file != nullptr) {
    std::fprintf(s.file, "%.*s\n", n, line.data());
    std::fflush(s.file);
  }
  if (s.toStderr) std::fprintf(stderr, "%.*s\n", n, line.data());
}

}  // namespace tv
