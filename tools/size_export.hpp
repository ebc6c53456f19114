// The size exporters and their probes: three probes moved until they touch
// the solid face circle give an entry's head size and origin; the older
// loaders of the VornArray.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.hpp"
#include "tools/palette_engine.hpp"

namespace tv {

// Where the three probes stopped, and whether each touched a solid.
struct ProbeStops {
  double left = 0, right = 0, top = 0;
  bool contact = false;  // all three touched
};
// Places and moves the probes from the runner's position (x, y): the left
// one from (-500, y + 5) to the right, the right one from (500, y + 5) to the
// left, the top one from (x, y - 500) down. None without the three probes.
std::optional<ProbeStops> runProbes(const Object& runner);

struct HeadBox {
  int size = 0, originX = 0, originY = 0;
};
// size = left - right - 1, origin x = left - face x + 1, origin y = top - face y - 1.
HeadBox headBoxOf(const ProbeStops& p, double faceX, double faceY);
std::string sizeKey(int entry, const HeadBox& box, int section);

// A size exporter: a row of the variant table.
struct SizeVariant {
  std::string_view name;
  int first, last;
  tools::SectionScheme sections;
  bool olderDiagnostics;  // "i is", "Gen 1used", then its own section's line
};
std::span<const SizeVariant> sizeVariants();
const SizeVariant& sizeVariant(std::string_view name);

inline constexpr const char* kSizeFile = "savedatatestsize.ini";
// Measures and writes every entry of the variant's range in one call,
// emptying the output file first. An entry whose probes touch nothing is
// logged ("no contact for entry N") and not written.
void runSizeExport(Object& runner, const SizeVariant& v);
void scrSizetofile(Object& runner);
void script23(Object& runner);

// The older loaders: rows 1 to olderSection1End, columns 0 and 1 the origin,
// column 2 the size class.
void scr_VornelOrigin(std::vector<std::array<int, 3>>& VornArray);
void scr_VornelSize(std::vector<std::array<int, 3>>& VornArray);

}  // namespace tv
