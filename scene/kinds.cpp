#include "scene/kinds.hpp"

#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/background_scene_earlier.hpp"
#include "scene/battle_texts.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_parts.hpp"

namespace tv {

namespace {
// History-slot effects stand as kinds with no handlers until they are built.
class SlotEffect : public Object {};
}  // namespace

void registerSceneKinds(Runtime& runtime) {
  runtime.registerKind<objBG2>(kinds::objBG2);
  runtime.registerKind<objBG2_new>(kinds::objBG2_new);
  runtime.registerKind<objFinalSprite0>(kinds::objFinalSprite0);
  runtime.registerKind<objFinalSprite2>(kinds::objFinalSprite2);
  runtime.registerKind<objFinalSprite3>(kinds::objFinalSprite3);
  runtime.registerKind<objFinalSprite4>(kinds::objFinalSprite4);
  runtime.registerKind<objBackPart1>(kinds::objBackPart1);
  runtime.registerKind<objSplitChar>(kinds::objSplitChar);
  runtime.registerKind<objOrskZoomSprite>(kinds::objOrskZoomSprite);
  runtime.registerKind<objBGText>(kinds::objBGText);
  runtime.registerKind<objBGText2>(kinds::objBGText2);
  for (std::string_view kind : slotEffectKinds()) runtime.registerKind<SlotEffect>(kind);
}

}  // namespace tv
