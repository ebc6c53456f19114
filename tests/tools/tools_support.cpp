/*
 * Starts one named screen in a fresh Runtime with a fixed seed and reset globals, so that runs
 * repeat, then steps its frames and reads back its log and pixels.
 */
#include "tools/tools_support.hpp"

#include <stdexcept>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "selection/selection_support.hpp"
#include "tools/capture.hpp"

namespace tv::testing {

ToolRun::ToolRun(const std::string& screen, unsigned long long seed) {
  testGraphics();
  forceSeed(seed);
  resetGlobals();
  openLogFile(workPath("tessaro-vindle.log"));
  runtime_ = std::make_unique<Runtime>();
  setupProgram(*runtime_);
  // Checked before the start, so a mistyped screen name ends the test with that name in the
  // message.
  if (!runtime_->hasScreen(screen)) throw std::runtime_error("no screen " + screen);
  runtime_->startScreen(screen);
}

ToolRun::~ToolRun() {
  runtime_.reset();
}

void ToolRun::run(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (drawing) {
      runtime_->runFrame();
    } else {
      runtime_->runFrameLogic();
    }
  }
}

std::string ToolRun::log() const {
  return folder_.read("tessaro-vindle.log");
}

std::vector<Rgba> framePixels(const ImageRef& image, int frame, int side) {
  // A failed capture is a null surface and comes back as an empty vector, so callers should check
  // the size.
  return capturePixels(captureFrame(image, frame, side, 1));
}

}  // namespace tv::testing
