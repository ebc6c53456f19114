// Depths of the popups, menus and notices of this folder. The menu and the
// error report stand in front of the modal dimming layer (-2000).
#pragma once

namespace tv {

// The modal dimming layer while a picture is saved (behind the screen's
// content) and from its preview on (in front of the under-popup depths).
constexpr int kDepthOverlaySaving = 450;
constexpr int kDepthOverlayPreview = -1000;
constexpr int kDepthSavePopup = -1010;
constexpr int kDepthSaveButtons = -1020;
constexpr int kDepthSaveNotice = -1030;

// The watermark stands in front of the picture and the scene's covers.
constexpr int kDepthWatermark = -9600;

constexpr int kDepthMenuButton = -2100;
constexpr int kDepthErrorReport = -2200;

}  // namespace tv
