#include "content/generator/art_writer.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tv::artgen {

namespace {

// Writes the box of a Cairo ARGB32 surface (premultiplied) as a plain PNG of
// non-premultiplied RGBA through a Cairo image surface made for it.
bool writeBox(cairo_surface_t* s, int left, int top, int w, int h,
              const std::filesystem::path& path) {
  cairo_surface_flush(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Cairo's PNG writer un-premultiplies itself; copy the box into a new surface.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* dst = cairo_image_surface_get_data(out);
  const int dstride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = src + (top + y) * stride + left * 4;
    std::copy(row, row + w * 4, dst + y * dstride);
  }
  cairo_surface_mark_dirty(out);
  const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return ok;
}

}  // namespace

ArtImage::ArtImage(std::string name, int frames, int width, int height, int xorigin, int yorigin)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      xorigin_(xorigin),
      yorigin_(yorigin),
      surfaces_(static_cast<std::size_t>(frames), nullptr),
      contexts_(static_cast<std::size_t>(frames), nullptr) {}

ArtImage::~ArtImage() {
  for (cairo_t* c : contexts_) {
    if (c) cairo_destroy(c);
  }
  for (cairo_surface_t* s : surfaces_) {
    if (s) cairo_surface_destroy(s);
  }
}

cairo_t* ArtImage::frame(int i) {
  auto k = static_cast<std::size_t>(i);
  if (!surfaces_.at(k)) {
    surfaces_[k] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    contexts_[k] = cairo_create(surfaces_[k]);
  }
  return contexts_[k];
}

cairo_surface_t* ArtImage::surface(int i) {
  return surfaces_.at(static_cast<std::size_t>(i));
}

bool ArtImage::write(const std::filesystem::path& artDir) const {
  std::error_code ec;
  const auto folder = artDir / name_;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  std::ostringstream index;
  index << "frames " << surfaces_.size() << "\nsize " << width_ << " " << height_ << "\norigin "
        << xorigin_ << " " << yorigin_ << "\n";
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    cairo_surface_t* s = surfaces_[i];
    if (!s) continue;
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width_; ++x) {
        if ((row[x] >> 24) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right < 0) continue;
    const int w = right - left + 1, h = bottom - top + 1;
    if (!writeBox(s, left, top, w, h, folder / (std::to_string(i) + ".png"))) return false;
    index << "frame " << i << " " << left << " " << top << " " << w << " " << h << "\n";
  }
  std::ofstream f(artDir / (name_ + ".txt"), std::ios::binary);
  f << index.str();
  return static_cast<bool>(f);
}

ArtJobRegistrar::ArtJobRegistrar(const char* name, ArtJob job) {
  artJobs().push_back({name, std::move(job)});
}

std::vector<NamedArtJob>& artJobs() {
  static std::vector<NamedArtJob> jobs;
  return jobs;
}

}  // namespace tv::artgen
