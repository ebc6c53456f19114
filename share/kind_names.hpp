// Names of the object kinds of the picture sharing, links, menu and adverts.
#pragma once

#include <string_view>

namespace tv::kinds {
// Button template, link button and menu.
inline constexpr std::string_view objMenuBarText = "objMenuBarText";
inline constexpr std::string_view objTwitteButton = "objTwitteButton";
inline constexpr std::string_view objMenuButton1 = "objMenuButton1";
inline constexpr std::string_view objBackButtonMenu = "objBackButtonMenu";
// Error report.
inline constexpr std::string_view objSendErrorTxt = "objSendErrorTxt";
inline constexpr std::string_view objYN = "objYN";
inline constexpr std::string_view objErrorSentTxt = "objErrorSentTxt";
// Save and share popup.
inline constexpr std::string_view objNewSaveButton = "objNewSaveButton";
inline constexpr std::string_view Obj_SharePictureImage_New = "Obj_SharePictureImage_New";
inline constexpr std::string_view objSavingTXT = "objSavingTXT";
inline constexpr std::string_view objImageSavedTXT = "objImageSavedTXT";
inline constexpr std::string_view objShareButtonNew = "objShareButtonNew";
inline constexpr std::string_view objCloseButtonShare = "objCloseButtonShare";
inline constexpr std::string_view objLoadingImage = "objLoadingImage";
inline constexpr std::string_view objShareButton = "objShareButton";
// Older save popups and the pause screen.
inline constexpr std::string_view object156 = "object156";
inline constexpr std::string_view Obj_SharePictureImage_Parent = "Obj_SharePictureImage_Parent";
inline constexpr std::string_view Obj_SharePictureImage_Parent_new =
    "Obj_SharePictureImage_Parent_new";
inline constexpr std::string_view object0_new_new = "object0_new_new";
inline constexpr std::string_view obj_pause = "obj_pause";
inline constexpr std::string_view objMouse_new = "objMouse_new";
inline constexpr std::string_view objDrawPause = "objDrawPause";
// Watermark logo, shown on saved pictures.
inline constexpr std::string_view objLogoS = "objLogoS";

// Adverts: the start-up screen, the pacer, the banner object, the variants.
inline constexpr std::string_view objStartUpAd = "objStartUpAd";
inline constexpr std::string_view objIngameSplash2 = "objIngameSplash2";
inline constexpr std::string_view obj_BannerAd = "obj_BannerAd";
inline constexpr std::string_view obj_LoadAds = "obj_LoadAds";
inline constexpr std::string_view obj_LoadAds_newOLD = "obj_LoadAds_newOLD";
inline constexpr std::string_view objIngameSplash = "objIngameSplash";
inline constexpr std::string_view objIngameSplashOLD = "objIngameSplashOLD";
inline constexpr std::string_view objSplashTest = "objSplashTest";
inline constexpr std::string_view object78 = "object78";
inline constexpr std::string_view object80 = "object80";
}  // namespace tv::kinds
