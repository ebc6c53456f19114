// Names of the object kinds of this folder.
#pragma once

#include <string_view>

namespace tv::kinds {

// Reveal of a new fusion.
inline constexpr std::string_view objZervSpin = "objZervSpin";
inline constexpr std::string_view objZervGlow = "objZervGlow";
inline constexpr std::string_view objBlueCharCover = "objBlueCharCover";
inline constexpr std::string_view objBlueChar = "objBlueChar";
inline constexpr std::string_view objDarkOverlayQ = "objDarkOverlayQ";

// Lasting effects of a transformed fusion.
inline constexpr std::string_view objAuraImg = "objAuraImg";
inline constexpr std::string_view objAuraImg2 = "objAuraImg2";
inline constexpr std::string_view objZVLightning = "objZVLightning";
inline constexpr std::string_view objZerv3Lightning = "objZerv3Lightning";

// Power-up button, skip button, sequence dark overlay and level label.
inline constexpr std::string_view objPUButton2 = "objPUButton2";
inline constexpr std::string_view objPUButton = "objPUButton";
inline constexpr std::string_view objSkipButton = "objSkipButton";
inline constexpr std::string_view objDarkOverlay = "objDarkOverlay";
inline constexpr std::string_view objZervText = "objZervText";

// Sequence controllers, one per level.
inline constexpr std::string_view objAuraAnm02 = "objAuraAnm02";
inline constexpr std::string_view objAuraAnm02Zerv2 = "objAuraAnm02Zerv2";
inline constexpr std::string_view objAuraAnm02Zerv3 = "objAuraAnm02Zerv3";

// Sequence parts.
inline constexpr std::string_view objZervFront = "objZervFront";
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

}  // namespace tv::kinds
