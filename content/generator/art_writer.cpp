/*
 * Keeps one lazily made Cairo surface per frame and turns the drawn ones into files. write() scans
 * each surface for the box of its visible pixels, has that box converted and saved as a PNG, and
 * writes the text index last, after the last PNG has succeeded. The second half is the job list,
 * filled by registrar objects during static initialisation and reached through artJobs().
 */
#include "content/generator/art_writer.hpp"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace tv::artgen {

namespace {

// Writes RGBA rows to a PNG file; false when libpng fails.
bool writeRows(png_structp png, png_infop info, FILE* file, const unsigned char* rgba, int w,
               int h) {
  // libpng reports an error by jumping back to this point, so a failure in the calls below ends
  // here with false. Objects with destructors must not be created after it, since the jump would
  // skip them.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    png_write_row(png, const_cast<unsigned char*>(rgba) + static_cast<std::size_t>(y) * w * 4);
  }
  png_write_end(png, nullptr);
  return true;
}

// Writes the box of a Cairo ARGB32 surface (premultiplied) as a plain PNG of
// non-premultiplied RGBA, un-premultiplied as Cairo's own PNG writer does it.
// Fastest compression and no row filters: the program decodes these files in
// every pair change, and such files decode in about 60% of the time of
// Cairo's filtered ones (and are no larger for this art).
bool writeBox(cairo_surface_t* s, int left, int top, int w, int h,
              const std::filesystem::path& path) {
  cairo_surface_flush(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are found by the stride in bytes, which may exceed four times the width; the left
    // offset counts whole pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + (top + y) * stride) + left;
    unsigned char* out = rgba.data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, out += 4) {
      const std::uint32_t pixel = row[x];
      const std::uint32_t alpha = pixel >> 24;
      if (alpha == 0) {
        // Division by zero alpha is avoided here.
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 take red, green and blue out of the native-endian word.
        // Half-covered red, 0x80800000, gives (128 * 255 + 64) / 128 = 255.
        const std::uint32_t v = (pixel >> (16 - 8 * c)) & 0xff;
        out[c] = static_cast<unsigned char>((v * 255 + alpha / 2) / alpha);
      }
      out[3] = static_cast<unsigned char>(alpha);
    }
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool ok = info != nullptr && writeRows(png, info, file, rgba.data(), w, h);
  png_destroy_write_struct(&png, &info);
  // Closing comes first in the expression, so the file is closed even after a failed write, and a
  // failed final flush counts as failure.
  return std::fclose(file) == 0 && ok;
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
  // Surfaces are made on first use; an index out of range throws from at().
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
    // The box starts inverted, so right stays -1 if no pixel is visible.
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
  // A local static is built on first use, so registrars in other files may run in whatever order.
  static std::vector<NamedArtJob> jobs;
  return jobs;
}

}  // namespace tv::artgen
