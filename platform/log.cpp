// The diagnostic log: one write per call to the log file (made afresh when
// opened, its size capped) and, when enabled, to stderr.
#include "platform/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files.hpp"

namespace tv {

namespace {

struct LogState {
  int fd = -1;
  std::string path;
  std::size_t size = 0;  // bytes in the file
  std::size_t cap = kDefaultLogSizeCap;
  bool toStderr = false;
  ~LogState() {
    if (fd >= 0) ::close(fd);
  }
};

LogState& state() {
  static LogState s;
  return s;
}

int openForAppend(const std::string& path, bool fresh) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (fresh ? O_TRUNC : 0),
                0644);
}

// The newest part of the file, from the start of a line, or false.
bool readNewest(const LogState& s, std::size_t keep, std::string& out) {
  const int in = ::open(s.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const off_t end = ::lseek(in, 0, SEEK_END);
  const off_t from = end > static_cast<off_t>(keep) ? end - static_cast<off_t>(keep) : 0;
  out.resize(static_cast<std::size_t>(end - from));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n =
        ::pread(in, out.data() + got, out.size() - got, from + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(in);
  out.resize(got);
  if (from > 0) {
    const std::size_t lineStart = out.find('\n');
    out.erase(0, lineStart == std::string::npos ? out.size() : lineStart + 1);
  }
  return end >= 0;
}

// Keeps the newest half of the cap: written beside the log and renamed over
// it, so that the log is whole at every moment. Should that fail, the log
// starts afresh rather than grow.
void trim(LogState& s) {
  std::string newest;
  bool ok = readNewest(s, s.cap / 2, newest);
  const std::string temp = s.path + ".trim";
  if (ok) {
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ok = out >= 0 && writeAll(out, newest);
    if (out >= 0) ok = ::close(out) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), s.path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
  }
  ::close(s.fd);
  s.fd = openForAppend(s.path, !ok);
  s.size = ok ? newest.size() : 0;
}

}  // namespace

void setLogToStderr(bool on) {
  state().toStderr = on;
}

void openLogFile(const std::string_view path) {
  LogState& s = state();
  closeLogFile();
  s.path = std::string(path);
  s.fd = openForAppend(s.path, true);
  s.size = 0;
}

void closeLogFile() {
  LogState& s = state();
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
  s.path.clear();
  s.size = 0;
}

void setLogSizeCap(std::size_t bytes) {
  state().cap = bytes;
}

void logLine(std::string_view line) {
  LogState& s = state();
  if (s.fd < 0 && !s.toStderr) return;
  std::string text(line);
  text.push_back('\n');
  if (s.fd >= 0 && writeAll(s.fd, text)) {
    s.size += text.size();
    if (s.size > s.cap) trim(s);
  }
  if (s.toStderr) std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace tv
