#include "scene/kinds.hpp"

#include <memory>
#include <string>

#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/battle_texts.hpp"
#include "scene/kind_names.hpp"
#include "scene/lasting_effects.hpp"
#include "scene/picture_layers.hpp"
#include "scene/power_up.hpp"
#include "scene/reveal.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_parts.hpp"
#include "scene/sequence_parts.hpp"
#include "scene/sequences.hpp"

namespace tv {

namespace {
// History-slot effects stand as kinds with no handlers until they are built.
class SlotEffect : public Object {};
}  // namespace

void registerSceneKinds(Runtime& runtime) {
  runtime.registerKind<objBG2>("objBG2");
  runtime.registerKind<objBG2_new>("objBG2_new");
  runtime.registerKind<objFinalSprite0>("objFinalSprite0");
  runtime.registerKind<objFinalSprite2>("objFinalSprite2");
  runtime.registerKind<objFinalSprite3>("objFinalSprite3");
  runtime.registerKind<objFinalSprite4>("objFinalSprite4");
  runtime.registerKind<objBackPart1>("objBackPart1");
  runtime.registerKind<objSplitChar>("objSplitChar");
  runtime.registerKind<objOrskZoomSprite>("objOrskZoomSprite");
  runtime.registerKind<objBGText>("objBGText");
  runtime.registerKind<objBGText2>("objBGText2");
  for (const char* kind : slotEffectKinds()) runtime.registerKind<SlotEffect>(kind);

  const auto kind = [](std::string_view name) { return std::string(name); };
  runtime.registerKind<objZervSpin>(kind(kinds::objZervSpin));
  runtime.registerKind<objZervGlow>(kind(kinds::objZervGlow));
  runtime.registerKind<objBlueChar>(kind(kinds::objBlueChar));
  runtime.registerKind<objAuraImg>(kind(kinds::objAuraImg));
  runtime.registerKind<objAuraImg2>(kind(kinds::objAuraImg2));
  runtime.registerKind(kind(kinds::objZVLightning),
                       [] { return std::make_unique<LightningEffect>(2); });
  runtime.registerKind(kind(kinds::objZerv3Lightning),
                       [] { return std::make_unique<LightningEffect>(3); });
  runtime.registerKind<objPUButton2>(kind(kinds::objPUButton2));
  runtime.registerKind<objPUButton>(kind(kinds::objPUButton));
  runtime.registerKind<objSkipButton>(kind(kinds::objSkipButton));
  runtime.registerKind<objZervText>(kind(kinds::objZervText));
  registerSequenceKinds(runtime);
  registerSequencePartKinds(runtime);
  registerPictureLayerKinds(runtime);
}

}  // namespace tv
