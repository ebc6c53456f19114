// The older pixel-scan composition: B's palette scanned from its art, a copy
// of A's body without face recoloured with it shade by shade, both heads
// measured with the probes, B's head scaled by the ratio of the widths and set
// on A's body, the result handed to a new composer. One engine; the members
// are rows of a table.
#pragma once

#include <span>
#include <string_view>

#include "tools/display_objects.hpp"
#include "tools/palette_engine.hpp"

namespace tv {

struct OlderMember {
  std::string_view name;
  tools::SectionScheme sections;
  int captureScale;  // the template and art are scanned at this scale
  int scanStep;      // 2: even points only; 1: every point
  bool repairAndRecolour;
  bool measureHeads;  // probes, placement, composition and result
  int resultWidth, resultHeight;
  bool resultAtRunner;  // else at (room width / 2 - 30, 270)
  double resultScale;
  bool markers;         // object61 at A's anchor, object60 at B's
  bool nameFromHalves;  // B's first half + A's second half
  bool hideDisplays;
};
std::span<const OlderMember> olderMembers();
const OlderMember& olderMember(std::string_view name);

// The recolour of step 8: each key colour in palette order replaced by its
// shade, one after another on the same image.
void recolourWithShades(const ImageRef& image, const palette::Shades& shades);

// A head measured by the probes: its width (left minus right probe) and its
// anchor (left probe + width / 2, top probe), relative to the face circle.
struct HeadMeasure {
  double width = 0, anchorX = 0, anchorY = 0;
  bool contact = false;
};

// Runs `member` for body entry A and head entry B in `runner`. False when an
// entry lies in no section of the member or its art is missing.
bool olderCompose(ShadeRunner& runner, const OlderMember& member, int a, int b);
// The members by their script names.
void scrColourToFile(ShadeRunner& runner);
void script7(ShadeRunner& runner, int a, int b);
void script11(ShadeRunner& runner);

}  // namespace tv
