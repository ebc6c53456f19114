// PNG files written off the frame loop. One worker thread encodes and writes
// the pictures in the order they were given, so two writes of one path land
// in that order; each file is renamed into place complete (savePngPixels).
#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/pixels.hpp"

namespace tv {

// The outcome of one background write.
class PendingPng {
 public:
  explicit PendingPng(std::shared_future<bool> result) : result_(std::move(result)) {}
  // The file is in place, or the write has failed.
  bool done() const;
  // Waits for the write; true when the file is in place.
  bool wait() const { return result_.get(); }

 private:
  std::shared_future<bool> result_;
};

// Hands `pixels` to the worker to be written at `path` (taken as it stands:
// resolve it against the working folder first).
std::shared_ptr<PendingPng> writePngInBackground(Pixels pixels, std::string path);

// Waits until every write handed over so far has ended.
void finishBackgroundPngWrites();

}  // namespace tv
