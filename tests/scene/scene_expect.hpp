// What each row of the background table leaves on the screen, written out
// row by row from the table's own numbers, for the layout tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/colour.hpp"

namespace tv::testing {

struct CopyWant {
  bool placed = false;  // the row places this copy
  double x = 0, y = 0, xscale = 1, yscale = 1;
  Colour tint = kWhite;
  double alpha = 1;
  bool visible = true;
  int depth = 0;
  std::string sprite;  // empty: the copy keeps its image
};

// Which handle of the scene holds a part.
enum class Held { None, Target, Target2 };

struct PartWant {
  std::string kind, sprite;
  double x = 0, y = 0, xscale = 1, yscale = 1;
  int depth = 0;
  Held held = Held::None;
};

struct SceneWant {
  std::string background;
  char key = 0;  // developer key, 0 where none
  double x = 0, y = 0, scale = 1;
  int depth = 100;
  CopyWant copy0, copy2;  // copy2 not placed: parked at x 1000000
  std::vector<PartWant> parts;
  bool battleTexts = false;
};

// The inputs the table's places read: the centred place P of the picture,
// the room width, the shown right row's hair box (h6 width, h7 left, h8 top)
// and body box (c2 top, c3 height), and the part image sizes.
struct SceneInputs {
  double px = 0, py = 0, roomWidth = 768;
  double h6 = 0, h7 = 0, h8 = 0, c2 = 0, c3 = 0;
  std::vector<std::pair<std::string, std::pair<double, double>>> sizes;  // name -> (w, h)
  double width(const std::string& name) const;
  double height(const std::string& name) const;
};

std::vector<SceneWant> wantedScenes(const SceneInputs& in);

// The part image names whose sizes the table reads.
std::vector<std::string> sizedParts();

}  // namespace tv::testing
