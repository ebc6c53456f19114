// Review sheets: every drawable character on its own, and a fixed set of
// fusions at levels 0 to 3, composed from the generated art and roster data.
//
//   tv_sheets ART_DIR OUTPUT_DIR   writes characters.png and fusions.png
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/generator/art_folder.hpp"
#include "content/generator/characters.hpp"
#include "content/generator/compose.hpp"
#include "content/generator/roster_boxes.hpp"
#include "content/roster_data.hpp"

namespace {

using tv::artgen::ArtFolder;
using tv::artgen::rosterBoxes;

void label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
  cairo_set_source_rgb(cr, 0.15, 0.13, 0.2);
  cairo_show_text(cr, text.c_str());
}

void cell(cairo_t* cr, ArtFolder& art, int left, int right, int level, double x, double y) {
  cairo_set_source_rgb(cr, (left + right) % 2 ? 0.9 : 0.86, 0.88, 0.93);
  cairo_rectangle(cr, x, y, 256, 256);
  cairo_fill(cr);
  tv::artgen::ComposeInput in;
  in.left = left;
  in.right = right;
  in.level = level;
  in.boxes = rosterBoxes;
  in.frame = [&](const std::string& image, int frame) { return art.frame(image, frame); };
  cairo_save(cr);
  cairo_rectangle(cr, x, y, 256, 256);
  cairo_clip(cr);
  tv::artgen::composeFusion(cr, in, x, y);
  cairo_restore(cr);
}

bool save(cairo_surface_t* s, const std::filesystem::path& file) {
  return cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tv_sheets ART_DIR OUTPUT_DIR\n");
    return 2;
  }
  ArtFolder art(argv[1]);
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);

  std::vector<int> rows;
  for (int r = 1; r <= tv::content::kRosterRows; ++r)
    if (tv::artgen::isDrawable(r)) rows.push_back(r);
  const int cols = 12, cellH = 276;
  const int lines = static_cast<int>((rows.size() + cols - 1) / cols);
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * 256, lines * cellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = rows[i];
    const double x = static_cast<double>(i % cols) * 256, y = static_cast<double>(i / cols) * cellH;
    cell(cr, art, r, r, 0, x, y);
    const char* name = tv::content::kCharacters[r].displayName;
    label(cr, x + 128, y + 271, std::to_string(r) + " " + (name ? name : ""), 15);
  }
  cairo_destroy(cr);
  bool ok = save(sheet, out / "characters.png");
  cairo_surface_destroy(sheet);

  // Fusions: left, right; each at levels 0 to 3.
  const int pairs[][2] = {{31, 2},   {2, 31},   {18, 50},  {90, 8},  {84, 69},  {13, 32},
                          {55, 100}, {70, 17},  {38, 14},  {103, 6}, {121, 65}, {114, 24},
                          {1, 97},   {63, 120}, {26, 118}, {8, 36},  {42, 29},  {61, 3},
                          {10, 31},  {11, 55},  {59, 66},  {95, 45}};
  const int n = static_cast<int>(std::size(pairs));
  const int fcols = 8;  // two pairs per line
  const int flines = (n + 1) / 2;
  sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, fcols * 256, flines * cellH);
  cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    for (int level = 0; level < 4; ++level) {
      const double x = ((i % 2) * 4 + level) * 256.0, y = (i / 2) * static_cast<double>(cellH);
      cell(cr, art, pairs[i][0], pairs[i][1], level, x, y);
      label(cr, x + 128, y + 271,
            std::to_string(pairs[i][0]) + " x " + std::to_string(pairs[i][1]) + "  level " +
                std::to_string(level),
            15);
    }
  }
  cairo_destroy(cr);
  ok = save(sheet, out / "fusions.png") && ok;
  cairo_surface_destroy(sheet);
  return ok ? 0 : 1;
}
