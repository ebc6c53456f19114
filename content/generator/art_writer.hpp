// Writing art images in the form the drawing layer loads.
//
// An image NAME with N frames of W x H and origin (X, Y) is written as
//   art/NAME.txt       "frames N" / "size W H" / "origin X Y", then one line
//                      "frame I LEFT TOP WIDTH HEIGHT" per non-empty frame: the
//                      box of its non-transparent pixels in frame coordinates
//   art/NAME/I.png     that box of frame I, non-premultiplied RGBA
// Frames not listed are fully transparent. Output is byte-identical per run.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tv::artgen {

class ArtImage {
 public:
  ArtImage(std::string name, int frames, int width, int height, int xorigin = 0, int yorigin = 0);
  ~ArtImage();
  ArtImage(const ArtImage&) = delete;
  ArtImage& operator=(const ArtImage&) = delete;

  // A Cairo context drawing into frame i (made transparent on first use).
  cairo_t* frame(int i);
  cairo_surface_t* surface(int i);  // null while frame i is untouched
  const std::string& name() const { return name_; }
  int frames() const { return static_cast<int>(surfaces_.size()); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes the image under artDir; false on failure.
  bool write(const std::filesystem::path& artDir) const;

 private:
  std::string name_;
  int width_, height_, xorigin_, yorigin_;
  std::vector<cairo_surface_t*> surfaces_;
  std::vector<cairo_t*> contexts_;
};

// A job writes one or more images under the art folder. Jobs run in parallel
// and must not share mutable state.
using ArtJob = std::function<bool(const std::filesystem::path& artDir)>;

// Registers a job at static initialisation: TV_ART_JOB(uniqueName) { ... return ok; }
struct ArtJobRegistrar {
  ArtJobRegistrar(const char* name, ArtJob job);
};
struct NamedArtJob {
  std::string name;
  ArtJob job;
};
std::vector<NamedArtJob>& artJobs();

#define TV_ART_JOB(id)                                                 \
  static bool id(const std::filesystem::path& artDir);                 \
  static const ::tv::artgen::ArtJobRegistrar id##_registrar(#id, &id); \
  static bool id([[maybe_unused]] const std::filesystem::path& artDir)

}  // namespace tv::artgen
