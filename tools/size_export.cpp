/*
 * Measures head boxes by collision and writes them to an ini file. For an entry in the chosen
 * variant's range, the face circle gets the entry's frame, three probes run against it, and their
 * stops become a size and an origin. The face circle and probes must already stand on the screen.
 * The two VornArray loaders work from the older table instead.
 */
#include "tools/size_export.hpp"

#include <algorithm>
#include <build_settings.hpp>

#include "content/tool_tables.hpp"
#include "core/globals.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "tools/display_objects.hpp"
#include "tools/kind_names.hpp"
#include "tools/named_rows.hpp"

namespace tv {

namespace {

using namespace settings;

const std::array<SizeVariant, 2> kSizeVariants{{
    {"scrSizetofile", kSizeExportFirst, kPaletteExportLast, tools::fiveSections(), false},
    {"script23", kToolSection4End, kSizeExportAltLast,
     tools::SectionScheme{{kOlderSection1End, kOlderSection2End, kOlderSection3End,
                           kToolSection4End, kSizeExportAltLast},
                          5},
     true},
}};

// Places a probe and moves it; true when it touched a solid.
bool shoot(Object& probe, double px, double py, double degrees) {
  probe.x = px;
  probe.y = py;
  return probe.moveContactSolid(degrees, 0);
}

void writeDiagnostics(const SizeVariant& v, int n, int k) {
  logLine("i is " + std::to_string(n));
  if (v.olderDiagnostics) {
    logLine("Gen 1used");
    logLine("Gen " + std::to_string(k) + "used");
    return;
  }
  logLine("newvorn1 is" + std::to_string(n));
  logLine("newvorn2 is" + std::to_string(n));
  logLine("Gen " + std::to_string(k) + "used");
}

}  // namespace

std::optional<ProbeStops> runProbes(const Object& runner) {
  Runtime& r = rt();
  Object* left = r.first(kinds::objRedDotL);
  Object* right = r.first(kinds::objRedDotR);
  Object* top = r.first(kinds::objRedDotU);
  if (left == nullptr || right == nullptr || top == nullptr) return std::nullopt;
  ProbeStops p;
  // Kept in three variables because calling shoot inside one && chain would leave the later probes
  // unmoved after a miss.
  const bool l = shoot(*left, -500, runner.y + 5, 0);
  const bool rr = shoot(*right, 500, runner.y + 5, 180);
  const bool t = shoot(*top, runner.x, runner.y - 500, 270);
  p.left = left->x;
  p.right = right->x;
  p.top = top->y;
  p.contact = l && rr && t;
  return p;
}

// The size is negative when the left probe stops at the smaller x. Stops at left 299, right 340
// and top 599 with the face at (300, 600) give size -42, origin x 0, origin y -2. Fractions are
// cut toward zero.
HeadBox headBoxOf(const ProbeStops& p, double faceX, double faceY) {
  return {static_cast<int>(p.left - p.right - 1), static_cast<int>(p.left - faceX + 1),
          static_cast<int>(p.top - faceY - 1)};
}

std::string sizeKey(int entry, const HeadBox& box, int section) {
  const std::string n = std::to_string(entry);
  return "global.vrn[" + n + ",6]=" + std::to_string(box.size) + "; global.vrn[" + n +
         ",7]=" + std::to_string(box.originX) + "; global.vrn[" + n +
         ",8]=" + std::to_string(box.originY) + "; " + std::to_string(section);
}

std::span<const SizeVariant> sizeVariants() {
  return kSizeVariants;
}

const SizeVariant& sizeVariant(std::string_view name) {
  return namedOrFirst<SizeVariant>(kSizeVariants, name);
}

void runSizeExport(Object& runner, const SizeVariant& v) {
  Runtime& r = rt();
  // The measurements are part of the key, so with the earlier file kept, a changed result would be
  // added beside the old one.
  deleteFile(kSizeFile);
  IniFile ini;
  ini.open(kSizeFile);
  for (int n = v.first; n <= v.last; ++n) {
    global.fusedname.clear();
    for (int k = 1; k <= 5; ++k) {
      for (std::string_view suffix : {"", "H"})
        if (ImageRef image = toolArt("sprGen" + std::to_string(k) + std::string(suffix)))
          image->setOrigin(0, 0);
    }
    const auto place = tools::placeOf(n, v.sections);
    if (!place) continue;
    writeDiagnostics(v, n, place->section);
    Object* face = r.first(kinds::objVornelFaceCircle);
    if (face == nullptr) {
      logLine("no face circle for entry " + std::to_string(n));
      continue;
    }
    // Section 1 keeps the sprite the face already has, so the face must come in with that
    // section's art.
    if (place->section != 1)
      face->sprite = toolArt("sprGen" + std::to_string(place->section) + "F");
    // The frame must be set before the probes run, since they are moved against the face as it
    // stands.
    face->image_index = place->frame;
    face->image_speed = 0;
    const auto stops = runProbes(runner);
    if (!stops || !stops->contact) {
      logLine("no contact for entry " + std::to_string(n));
      continue;
    }
    ini.writeReal("size", sizeKey(n, headBoxOf(*stops, face->x, face->y), place->section), 10000);
  }
  if (!ini.close()) logLine(std::string("cannot write ") + kSizeFile);
}

void scrSizetofile(Object& runner) {
  runSizeExport(runner, sizeVariant("scrSizetofile"));
}

void script23(Object& runner) {
  runSizeExport(runner, sizeVariant("script23"));
}

void scr_VornelOrigin(std::vector<std::array<int, 3>>& VornArray) {
  // Rows are indexed by entry number, hence the extra slot; slot 0 is not filled. The loaders
  // write different columns, so either may run first.
  VornArray.resize(static_cast<std::size_t>(kOlderSection1End) + 1);
  for (int row = 1; row <= kOlderSection1End; ++row) {
    const content::OlderEntry& e = content::kOlderTable[row];
    VornArray[static_cast<std::size_t>(row)][0] = std::clamp(e.originX, 17, 61);
    // The shift comes before the limits: an origin y of 50 becomes 70 and is held at 65.
    VornArray[static_cast<std::size_t>(row)][1] = std::clamp(e.originY + 20, 22, 65);
  }
}

void scr_VornelSize(std::vector<std::array<int, 3>>& VornArray) {
  VornArray.resize(static_cast<std::size_t>(kOlderSection1End) + 1);
  for (int row = 1; row <= kOlderSection1End; ++row) {
    // Whole-number division of the negated size: -42 gives 5, -8 gives 1 and is raised to 2, -60
    // gives 7 and is lowered to 6.
    VornArray[static_cast<std::size_t>(row)][2] =
        std::clamp(-content::kOlderTable[row].headSize / 8, 2, 6);
  }
}

}  // namespace tv
