// Object kinds of the fusion core.
#pragma once

#include <string_view>

namespace tv::kinds {

// Start-up object, pointer, dimming layer and quit prompt.
inline constexpr std::string_view objGLOBALS = "objGLOBALS";
inline constexpr std::string_view objMouse = "objMouse";
inline constexpr std::string_view objOverlay = "objOverlay";
inline constexpr std::string_view objQuitTXT = "objQuitTXT";

// Name labels.
inline constexpr std::string_view objNameTxt = "objNameTxt";
inline constexpr std::string_view objPNameL = "objPNameL";
inline constexpr std::string_view objPNameR = "objPNameR";

// The composer, its measuring proxies, bars and notice.
inline constexpr std::string_view objFinalSprite = "objFinalSprite";
inline constexpr std::string_view objFinalSprite_new = "objFinalSprite_new";
inline constexpr std::string_view objDummy = "objDummy";
inline constexpr std::string_view objBars = "objBars";
inline constexpr std::string_view objBadSprite = "objBadSprite";

// Large logo, placed on the main and start-up screens.
inline constexpr std::string_view Logo = "Logo";

}  // namespace tv::kinds
