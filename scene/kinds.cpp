/*
 * Ties the scene's kind names to the classes built for them, so other code can make objects by
 * name alone. It has to run before the first scene object is wanted: replaceBackgroundScene, for
 * one, returns null while objBG2 is not registered. Most kinds get a line here, and four helper
 * functions register further groups.
 */
#include "scene/kinds.hpp"

#include <memory>

#include "platform/runtime.hpp"
#include "scene/background_chooser.hpp"
#include "scene/background_scene.hpp"
#include "scene/background_scene_earlier.hpp"
#include "scene/battle_texts.hpp"
#include "scene/history_slots.hpp"
#include "scene/kind_names.hpp"
#include "scene/lasting_effects.hpp"
#include "scene/picture_layers.hpp"
#include "scene/power_up.hpp"
#include "scene/reveal.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_parts.hpp"
#include "scene/sequence_parts.hpp"
#include "scene/sequences.hpp"
#include "scene/slot_effects.hpp"

namespace tv {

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
  // The slot effects are registered by their own function, so they have no lines here.
  registerSlotEffectKinds(runtime);
  runtime.registerKind<objSlotShow>(kinds::objSlotShow);
  runtime.registerKind<objChangeBG>(kinds::objChangeBG);
  runtime.registerKind<objBGScroll>(kinds::objBGScroll);
  runtime.registerKind<objBGSelect>(kinds::objBGSelect);
  runtime.registerKind<objFuseEffect>(kinds::objFuseEffect);

  // script47 makes the reveal kinds through createIfRegistered and ignores the result, so dropping
  // one of these lines would go unnoticed there.
  runtime.registerKind<objZervSpin>(kinds::objZervSpin);
  runtime.registerKind<objZervGlow>(kinds::objZervGlow);
  runtime.registerKind<objBlueChar>(kinds::objBlueChar);
  runtime.registerKind<objAuraImg>(kinds::objAuraImg);
  runtime.registerKind<objAuraImg2>(kinds::objAuraImg2);
  // A factory is needed because LightningEffect takes its level when constructed; art, offsets,
  // size and log lines follow from that number.
  runtime.registerKind(kinds::objZVLightning, [] { return std::make_unique<LightningEffect>(2); });
  runtime.registerKind(kinds::objZerv3Lightning,
                       [] { return std::make_unique<LightningEffect>(3); });
  runtime.registerKind<objPUButton2>(kinds::objPUButton2);
  runtime.registerKind<objPUButton>(kinds::objPUButton);
  runtime.registerKind<objSkipButton>(kinds::objSkipButton);
  runtime.registerKind<objZervText>(kinds::objZervText);
  // A kind name without a line above needs its registration in a helper such as these.
  registerSequenceKinds(runtime);
  registerSequencePartKinds(runtime);
  registerPictureLayerKinds(runtime);
}

}  // namespace tv
