// A tool screen run in the test process: the program's kinds and screens,
// one named screen, frames run with drawing, pixels read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "support/temp_folder.hpp"

namespace tv::testing {

class ToolRun {
 public:
  explicit ToolRun(const std::string& screen, unsigned long long seed = 7);
  ~ToolRun();
  ToolRun(const ToolRun&) = delete;
  ToolRun& operator=(const ToolRun&) = delete;

  Runtime& runtime() { return *runtime_; }
  // Runs frames, drawn while `drawing` is set.
  void run(int frames = 1);
  bool drawing = true;
  // The diagnostic log of the run so far.
  std::string log() const;
  const test::TempFolder& folder() const { return folder_; }

 private:
  test::TempFolder folder_;
  std::unique_ptr<Runtime> runtime_;
};

// Frame `frame` of an image drawn at scale 1 into a side x side surface.
std::vector<Rgba> framePixels(const ImageRef& image, int frame, int side);

}  // namespace tv::testing
