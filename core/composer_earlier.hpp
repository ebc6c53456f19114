// The earlier composer and its layered drawing, kept beside the live ones:
// nothing creates the kind and nothing calls the drawing.
#pragma once

#include "core/composer.hpp"

namespace tv {

// Earlier layered drawing: no background images, tails before wings, its own
// hair tables and no mask of row 69.
void scrDrawResult_new(Object& runner, CompositionState& state);

// Earlier composer: drawn at its own size, resolving the forms on each rebuild.
class objFinalSprite_new : public objFinalSprite {
 public:
  void onCreate() override;
  void onNotify(int n) override;
  void onEndStep() override;
};

}  // namespace tv
