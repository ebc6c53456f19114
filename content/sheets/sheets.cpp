// Review sheets composed from the generated art and roster data: every
// drawable character on its own, the transformable characters beside their
// forms and at levels 1 to 3, a fixed set of fusions at levels 0 to 3, the
// look-alike table's rows side by side, and the halo of row 90 on every right
// row.
//
//   tv_sheets ART_DIR OUTPUT_DIR   writes characters.png, forms.png,
//                                  fusions.png, lookalikes.png and halos.png
#include <cairo.h>

#include <algorithm>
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
#include "core/rules/roster_rules.hpp"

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

// One cell of a sheet: a pair at a level (a character on its own is the pair
// of itself).
struct Cell {
  int left, right, level;
};

// Writes a sheet of labelled cells, `columns` to a line.
bool writeSheet(ArtFolder& art, const std::vector<Cell>& cells, int columns,
                const std::filesystem::path& file) {
  const int cellH = 276;
  const int lines = static_cast<int>((cells.size() + columns - 1) / columns);
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * 256, std::max(1, lines) * cellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    if (c.left == 0) continue;  // an empty place
    const auto col = static_cast<int>(i % static_cast<std::size_t>(columns));
    const auto line = static_cast<int>(i / static_cast<std::size_t>(columns));
    const double x = col * 256.0, y = line * static_cast<double>(cellH);
    cell(cr, art, c.left, c.right, c.level, x, y);
    std::string text;
    if (c.left == c.right) {
      const char* name = tv::content::kCharacters[c.left].displayName;
      text = std::to_string(c.left) + " " + (name ? name : "");
    } else {
      text = std::to_string(c.left) + " x " + std::to_string(c.right);
    }
    if (c.level > 0) text += "  level " + std::to_string(c.level);
    label(cr, x + 128, y + 271, text, 15);
  }
  cairo_destroy(cr);
  const bool ok = save(sheet, file);
  cairo_surface_destroy(sheet);
  return ok;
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

  // Every drawable character on its own.
  std::vector<Cell> characters;
  for (int r = 1; r <= tv::content::kRosterRows; ++r) {
    if (tv::artgen::isDrawable(r)) characters.push_back({r, r, 0});
  }
  bool ok = writeSheet(art, characters, 12, out / "characters.png");

  // Each transformable character beside its form, then at levels 1 to 3.
  std::vector<Cell> forms;
  for (const auto& f : tv::rules::transformedForms()) {
    forms.push_back({f.base, f.base, 0});
    forms.push_back({f.form, f.form, 0});
    for (int level = 1; level <= 3; ++level) forms.push_back({f.base, f.base, level});
  }
  ok = writeSheet(art, forms, 10, out / "forms.png") && ok;

  // Fusions: left, right; each at levels 0 to 3.
  const int pairs[][2] = {{31, 2},   {2, 31},   {18, 50},  {90, 8},  {84, 69},  {13, 32},
                          {55, 100}, {70, 17},  {38, 14},  {103, 6}, {121, 65}, {114, 24},
                          {1, 97},   {63, 120}, {26, 118}, {8, 36},  {42, 29},  {61, 3},
                          {10, 31},  {11, 55},  {59, 66},  {95, 45}, {118, 34}, {83, 75},
                          {83, 69},  {16, 1},   {34, 119}, {73, 73}, {15, 15},  {34, 94}};
  std::vector<Cell> fusions;
  for (const auto& p : pairs) {
    for (int level = 0; level < 4; ++level) fusions.push_back({p[0], p[1], level});
  }
  ok = writeSheet(art, fusions, 8, out / "fusions.png") && ok;

  // Each left row of the look-alike table beside the rows it looks like, one
  // line each.
  std::vector<Cell> alike;
  for (const auto& entry : tv::rules::lookAlikeTable()) {
    std::vector<Cell> line = {{entry.left, entry.left, 0}};
    for (int r : entry.rights) {
      if (r != 0) line.push_back({r, r, 0});
    }
    line.resize(6, {0, 0, 0});
    alike.insert(alike.end(), line.begin(), line.end());
  }
  ok = writeSheet(art, alike, 6, out / "lookalikes.png") && ok;

  // The halo of a left row 90 on every right row.
  std::vector<Cell> halos;
  for (const Cell& c : characters) halos.push_back({90, c.right, 0});
  ok = writeSheet(art, halos, 12, out / "halos.png") && ok;
  return ok ? 0 : 1;
}
