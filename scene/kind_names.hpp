// Object kinds of the background scene and the transformation effects.
#pragma once

#include <string_view>

namespace tv::kinds {

// Background scene, its copies, covers, parts and battle texts.
inline constexpr std::string_view objBG2 = "objBG2";
// Registration and lookup share these constants, so a misspelt identifier fails to compile, while
// a misspelt literal would compile and match no kind. This kind is separate from objBG2, the one
// replaceBackgroundScene removes and makes.
inline constexpr std::string_view objBG2_new = "objBG2_new";
// This copy and objFinalSprite2 are held by the screen; a scene row adjusts them through its copy0
// and copy2 entries.
inline constexpr std::string_view objFinalSprite0 = "objFinalSprite0";
inline constexpr std::string_view objFinalSprite2 = "objFinalSprite2";
// Unlike the two copies above, this one and objFinalSprite4 are made by a row, as entries in its
// parts list.
inline constexpr std::string_view objFinalSprite3 = "objFinalSprite3";
inline constexpr std::string_view objFinalSprite4 = "objFinalSprite4";
// One kind serves for covers and extra parts alike; the row's image, place and depth rule tell
// them apart.
inline constexpr std::string_view objBackPart1 = "objBackPart1";
inline constexpr std::string_view objSplitChar = "objSplitChar";
inline constexpr std::string_view objOrskZoomSprite = "objOrskZoomSprite";
// Goes together with objBGText2: a row asks for both with kSceneBattleTexts, and replacing the
// scene removes both.
inline constexpr std::string_view objBGText = "objBGText";
inline constexpr std::string_view objBGText2 = "objBGText2";

// Effects drawn on history-slot pictures.
inline constexpr std::string_view objAuraImg_FS0 = "objAuraImg_FS0";
// The FS suffix is the slot number 0, 2, 3 or 4, not the place: historySlot(1) is the slot whose
// effects end in FS2.
inline constexpr std::string_view objAuraImg2_FS0 = "objAuraImg2_FS0";
inline constexpr std::string_view objZVLightning_FS0 = "objZVLightning_FS0";
inline constexpr std::string_view objZV3L_FS0 = "objZV3L_FS0";
// slotEffectKinds lists the sixteen FS names in slot order, four to a slot, so a change to this
// set has to be made there too.
inline constexpr std::string_view objAuraImg_FS2 = "objAuraImg_FS2";
inline constexpr std::string_view objAuraImg2_FS2 = "objAuraImg2_FS2";
inline constexpr std::string_view objZVLightning_FS2 = "objZVLightning_FS2";
inline constexpr std::string_view objZV3L_FS2 = "objZV3L_FS2";
inline constexpr std::string_view objAuraImg_FS3 = "objAuraImg_FS3";
inline constexpr std::string_view objAuraImg2_FS3 = "objAuraImg2_FS3";
inline constexpr std::string_view objZVLightning_FS3 = "objZVLightning_FS3";
inline constexpr std::string_view objZV3L_FS3 = "objZV3L_FS3";
inline constexpr std::string_view objAuraImg_FS4 = "objAuraImg_FS4";
inline constexpr std::string_view objAuraImg2_FS4 = "objAuraImg2_FS4";
inline constexpr std::string_view objZVLightning_FS4 = "objZVLightning_FS4";
inline constexpr std::string_view objZV3L_FS4 = "objZV3L_FS4";

// Shows filled history slots (the slots screen).
inline constexpr std::string_view objSlotShow = "objSlotShow";

// Reveal of a new fusion.
inline constexpr std::string_view objZervSpin = "objZervSpin";
// script47 makes this kind with objZervSpin, objBlueChar and objBlueCharCover at the picture's
// place, and only for a pick at level 0.
inline constexpr std::string_view objZervGlow = "objZervGlow";
inline constexpr std::string_view objBlueCharCover = "objBlueCharCover";
inline constexpr std::string_view objBlueChar = "objBlueChar";
inline constexpr std::string_view objDarkOverlayQ = "objDarkOverlayQ";

// Lasting effects of a transformed fusion.
inline constexpr std::string_view objAuraImg = "objAuraImg";
// Reads its hue from global.ccolor at each draw, where objAuraImg uses a fixed one.
inline constexpr std::string_view objAuraImg2 = "objAuraImg2";
// Shares the class LightningEffect with objZerv3Lightning; registration gives this one level 2 and
// the other level 3.
inline constexpr std::string_view objZVLightning = "objZVLightning";
inline constexpr std::string_view objZerv3Lightning = "objZerv3Lightning";

// Power-up button, skip button, sequence dark overlay and level label.
inline constexpr std::string_view objPUButton2 = "objPUButton2";
// Of the two button kinds, script47 sends its notification 0 to objPUButton2 and not to this one.
inline constexpr std::string_view objPUButton = "objPUButton";
inline constexpr std::string_view objSkipButton = "objSkipButton";
// A different kind from objDarkOverlayQ above; finding or removing one by name does not touch the
// other.
inline constexpr std::string_view objDarkOverlay = "objDarkOverlay";
inline constexpr std::string_view objZervText = "objZervText";

// Sequence controllers, one per level.
inline constexpr std::string_view objAuraAnm02 = "objAuraAnm02";
inline constexpr std::string_view objAuraAnm02Zerv2 = "objAuraAnm02Zerv2";
inline constexpr std::string_view objAuraAnm02Zerv3 = "objAuraAnm02Zerv3";

// Sequence parts.
inline constexpr std::string_view objZervFront = "objZervFront";
// The sequence parts have no line of their own in registerSceneKinds, unlike the chooser kinds
// below.
inline constexpr std::string_view objZervBack = "objZervBack";
inline constexpr std::string_view objZerv2Front = "objZerv2Front";
inline constexpr std::string_view objZerv2Back = "objZerv2Back";
inline constexpr std::string_view objZerv3Front = "objZerv3Front";
inline constexpr std::string_view objZerv3Back = "objZerv3Back";
inline constexpr std::string_view objZerv2Thunder = "objZerv2Thunder";
inline constexpr std::string_view objZerv3Thunder = "objZerv3Thunder";
inline constexpr std::string_view objTEffect = "objTEffect";
inline constexpr std::string_view objFlash = "objFlash";
inline constexpr std::string_view objZerv3BG = "objZerv3BG";
inline constexpr std::string_view objZerv3Spin = "objZerv3Spin";
inline constexpr std::string_view objWhiteChar = "objWhiteChar";
inline constexpr std::string_view objWhiteCharZerv2 = "objWhiteCharZerv2";
inline constexpr std::string_view objWhiteCharZerv3 = "objWhiteCharZerv3";
inline constexpr std::string_view objYellowChar = "objYellowChar";
inline constexpr std::string_view objYellowCover = "objYellowCover";

// Background chooser.
inline constexpr std::string_view objChangeBG = "objChangeBG";
inline constexpr std::string_view objBGScroll = "objBGScroll";
inline constexpr std::string_view objBGSelect = "objBGSelect";
inline constexpr std::string_view objFuseEffect = "objFuseEffect";

}  // namespace tv::kinds
