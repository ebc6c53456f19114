/*
 * Works out statistics from frame times kept in frame order and writes them out as text.
 */
#include "platform/frame_times.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.hpp"

namespace tv {

double FrameTimes::percentile(double fraction) const {
  // Without this return the clamp below would get a lower bound above its upper one.
  if (ms_.empty()) return 0;
  // A copy is reordered, since positions in ms_ are frame numbers.
  std::vector<double> sorted = ms_;
  // For 10 frames, 0.5 gives rank 5, index 4; fraction 0 gives rank 0, raised to 1, the smallest
  // time.
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(ms_.size()));
  const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(rank), 1, ms_.size()) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(i), sorted.end());
  return sorted[i];
}

double FrameTimes::worst() const {
  return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end());
}

long FrameTimes::worstFrame() const {
  if (ms_.empty()) return -1;
  // Among equal worst times the earliest frame is returned, counted from 0.
  return static_cast<long>(std::max_element(ms_.begin(), ms_.end()) - ms_.begin());
}

std::string FrameTimes::summary() const {
  char line[160];
  std::snprintf(line, sizeof line,
                "frame times: %zu frames, worst %.2f ms (frame %ld), 99.9th percentile %.2f ms, "
                "median %.2f ms",
                ms_.size(), worst(), worstFrame(), percentile(0.999), percentile(0.5));
  return line;
}

bool FrameTimes::write(const std::string& path) const {
  std::string text;
  text.reserve(ms_.size() * 8);
  char number[32];
  for (double ms : ms_) {
    std::snprintf(number, sizeof number, "%.3f\n", ms);
    text += number;
  }
  return writeFileAtomic(path, text);
}

}  // namespace tv
