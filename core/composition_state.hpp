// The composition state: what the placement and palette steps decide and the
// layered drawing reads. Each object that composes pictures owns one (the
// composer on the main screen, the test viewers of the tool screens).
#pragma once

#include "platform/colour.hpp"
#include "platform/image.hpp"

namespace tv {

class FieldWriter;

struct CompositionState {
  // Resolved colours of the six tint roles.
  Colour cm_main = kBlack;
  Colour cm_belly = kBlack;
  Colour cm_shell = kBlack;
  Colour cm_color = kBlack;
  Colour cm_xcolor = kBlack;
  Colour cm_eye = kBlack;

  // Bald flags of the left and right character: 0 or 1.
  int bald1 = 0;
  int bald2 = 0;

  // Placements in art units from the frame's top-left; scales are factors.
  double xoffset = 0, yoffset = 0, xsize = 0, ysize = 0;          // hair
  double Txoffset = 0, Tyoffset = 0, Txsize = 0, Tysize = 0;      // tails
  double Wxoffset = 0, Wyoffset = 0, Wxsize = 0, Wysize = 0;      // wings (and halo)
  double Cxoffset = 0, Cyoffset = 0, Cxsize = 0, Cysize = 0;      // capes
  double FHxoffset = 0, FHyoffset = 0, FHxsize = 0, FHysize = 0;  // facial hair

  // Inputs of the hair mapping: the left row's hair box, the right row's head box.
  double VRN1posSizeW = 0, VRN1posOX = 0, VRN1posOY = 0, VRN1posSizeH = 0;
  double VRN2posSizeW = 0, VRN2posOX = 0, VRN2posOY = 0, VRN2posSizeH = 0;

  // The composed picture; the owner drops it when it makes the next one.
  ImageRef new_sprite0;
};

// Writes every field under its own name (the image as its name, "" when none).
void dumpCompositionState(const CompositionState& state, FieldWriter& out);

}  // namespace tv
