/*
 * Reads generated art back on demand and keeps it for the life of the object. index() parses an
 * image's text file once, and frame() uses the box found there to paste the cropped PNG into a
 * transparent surface of the full frame size. Both results are cached by image name, and the
 * destructor releases the surfaces, so a caller must not destroy what it receives.
 */
#include "content/generator/art_folder.hpp"

#include <fstream>

namespace tv::artgen {

ArtFolder::~ArtFolder() {
  for (auto& [key, s] : frames_)
    if (s) cairo_surface_destroy(s);
}

const ArtIndex& ArtFolder::index(const std::string& image) {
  auto it = indexes_.find(image);
  if (it != indexes_.end()) return it->second;
  // The entry exists before the file is opened, so an image without a text file stays cached with
  // found false.
  ArtIndex& idx = indexes_[image];
  std::ifstream in(dir_ / (image + ".txt"));
  std::string word;
  while (in >> word) {
    idx.found = true;
    if (word == "frames") {
      in >> idx.frames;
    } else if (word == "size") {
      in >> idx.width >> idx.height;
    } else if (word == "origin") {
      in >> idx.xorigin >> idx.yorigin;
    } else if (word == "frame") {
      int i = 0;
      std::array<int, 4> box{};
      in >> i >> box[0] >> box[1] >> box[2] >> box[3];
      idx.boxes[i] = box;
    }
  }
  return idx;
}

cairo_surface_t* ArtFolder::frame(const std::string& image, int frame) {
  const std::string key = image + "/" + std::to_string(frame);
  auto it = frames_.find(key);
  if (it != frames_.end()) return it->second;
  cairo_surface_t* out = nullptr;
  const ArtIndex& idx = index(image);
  auto box = idx.boxes.find(frame);
  if (box != idx.boxes.end()) {
    const auto png = dir_ / image / (std::to_string(frame) + ".png");
    cairo_surface_t* crop = cairo_image_surface_create_from_png(png.c_str());
    out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, idx.width, idx.height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, crop, box->second[0], box->second[1]);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(crop);
    cairo_surface_flush(out);
  }
  // Null is stored as well, so a frame without a box is looked up only once.
  frames_[key] = out;
  return out;
}

}  // namespace tv::artgen
