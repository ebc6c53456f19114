#include "scene/kinds.hpp"

#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/background_scene_earlier.hpp"
#include "scene/battle_texts.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_parts.hpp"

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
}

}  // namespace tv
