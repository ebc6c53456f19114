// Images: one or more frames of equal size with an origin. Art images load
// their frames lazily; images made at run time hold their pixels. Images are
// shared-owned: an image lives while any holder keeps its ImageRef.
#pragma once

#include <memory>
#include <string>

namespace tv {

class Image;
using ImageRef = std::shared_ptr<Image>;

class Image {
 public:
  virtual ~Image() = default;
  virtual const std::string& name() const = 0;
  virtual int frameCount() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  double xorigin = 0, yorigin = 0;
  void setOrigin(double x, double y) {
    xorigin = x;
    yorigin = y;
  }
  // Opacity test of one pixel in frame coordinates (alpha > 0); outside is false.
  virtual bool opaqueAt(int frame, int px, int py) const = 0;
  // Box of the opaque pixels of a frame in frame coordinates, right and bottom
  // inclusive; false when the frame is empty.
  virtual bool opaqueBox(int frame, int& left, int& top, int& right, int& bottom) const = 0;
};

}  // namespace tv
