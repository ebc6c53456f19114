// Reads generated images back: frames of NAME.txt and NAME/I.png as whole
// Cairo surfaces of the image's frame size.
#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace tv::artgen {

struct ArtIndex {
  bool found = false;
  int frames = 0, width = 0, height = 0, xorigin = 0, yorigin = 0;
  std::map<int, std::array<int, 4>> boxes;  // frame -> left, top, width, height
};

class ArtFolder {
 public:
  explicit ArtFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
  ~ArtFolder();
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;

  const ArtIndex& index(const std::string& image);
  // Frame `frame` of the image, owned by the folder; null when empty.
  cairo_surface_t* frame(const std::string& image, int frame);

 private:
  std::filesystem::path dir_;
  std::map<std::string, ArtIndex> indexes_;
  std::map<std::string, cairo_surface_t*> frames_;
};

}  // namespace tv::artgen
