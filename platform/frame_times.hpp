// Wall time of each frame of a run, for the worst frame and a percentile.
#pragma once

#include <string>
#include <vector>

namespace tv {

class FrameTimes {
 public:
  void add(double ms) { ms_.push_back(ms); }
  std::size_t count() const { return ms_.size(); }
  // The smallest time that at least `fraction` of the frames do not exceed
  // (nearest rank); 0 without frames.
  double percentile(double fraction) const;
  double worst() const;
  long worstFrame() const;  // -1 without frames
  // "frame times: N frames, worst W ms (frame F), 99.9th percentile P ms, median M ms"
  std::string summary() const;
  // One time in milliseconds a line, in frame order; written atomically.
  bool write(const std::string& path) const;

 private:
  std::vector<double> ms_;
};

}  // namespace tv
