// The composer `objFinalSprite`: the fused picture on the main screen, made by
// the layered drawing `scrDrawResult` from the composition state, measured by
// layer proxies and measuring bars, and drawn at twice its size.
//
// [SECTION] Art of the composition
// [SECTION] Layered drawing
// [SECTION] Object kinds
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/composition_state.hpp"
#include "core/rules/drawing_order.hpp"
#include "platform/image.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv {

// [SECTION] Art of the composition --------------------------------------------

// Where the layered drawing and the layer proxies find their images by name.
using ArtLookup = std::function<ImageRef(std::string_view)>;
// Replaces the lookup (tests use fixture images); an empty one restores the art.
void setCompositionArt(ArtLookup lookup);
ImageRef compositionArt(std::string_view name);

// Image names of the proxies, bars and notice picture.
inline constexpr const char* kBarVertical = "sprV";
inline constexpr const char* kBarHorizontal = "sprH";
inline constexpr const char* kNoticeImage = "sprBadSprite";

// [SECTION] Layered drawing ---------------------------------------------------

// Composes the picture of `state` with the art's top-left at `runner`'s
// position into a surface of the view's size; the result, whose origin is
// that position, becomes state.new_sprite0 and runner's image. The previous
// result is dropped first (whoever still shows it keeps it alive).
void scrDrawResult(Object& runner, CompositionState& state);
// The same by the steps of `order` (scrDrawResult: the live order); the
// previous result is kept.
void composeLayers(std::span<const rules::Step> order, Object& runner, CompositionState& state);

// The layers scrDrawResult draws for `state`, drawn into the current target
// without a surface of their own or a read-back (to measure against).
void drawResultLayers(const Object& runner, const CompositionState& state);
// The start of a composition: rows 6 and 2 as the first pair, every palette
// role black, the hair and the other parts placed.
void startComposition(CompositionState& state);

// [SECTION] Object kinds ------------------------------------------------------

// Rest place of the composer: the art's top-left at (room width / 2 - 256,
// room height / 2 - 384).
double composerRestX();
double composerRestY();

class objFinalSprite : public Object {
 public:
  void onCreate() override;
  void onNotify(int n) override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& out) const override;
  // What the draw step draws: the picture at twice its size.
  PlainDrawing drawing() const { return {sprite, 0, x, y, 2}; }

  CompositionState comp;

 protected:
  // Creation shared with the earlier variant.
  void setUp(double scale);
  // Palette, placements and the layered drawing, as both variants rebuild.
  void recompose();
};

// Registers objFinalSprite, objFinalSprite_new, objDummy, objBars and objBadSprite.
void registerComposerKinds(Runtime& runtime);

}  // namespace tv
