// Drawing depths of the picture, its effects and the labels around it. A
// smaller depth is drawn later, in front. Kinds that move behind the modal
// dimming layer `objOverlay` while it exists have a pair of depths.
#pragma once

namespace tv {

struct DepthPair {
  int normal;
  int underPopup;  // while objOverlay exists
  constexpr int at(bool popupOpen) const { return popupOpen ? underPopup : normal; }
};

// [SECTION] Fixed depths that several folders rely on --------------------------

constexpr int kDepthSkipButton = -91650000;  // always, over everything
constexpr DepthPair kDepthLevelLabel{-9800, -999};
constexpr DepthPair kDepthFusedName{-9499, -999};
constexpr DepthPair kDepthLightning{-9230, -979};
constexpr DepthPair kDepthPicture{-9160, -909};
constexpr DepthPair kDepthTightGlow{-9156, -905};
constexpr DepthPair kDepthGoldenAura{-9155, -904};

// [SECTION] Depths of the other effects ----------------------------------------
// In front of the picture: the flash, the burst, the front auras, the thunder
// and the silhouettes. Behind it: the reveal's ring silhouette, glow and spin,
// the build-up flames, the back auras and the level-3 spin and background,
// and the two dark layers, which still cover the scene and the buttons.

constexpr int kDepthFlash = -9900;
constexpr int kDepthBurst = -9400;
constexpr int kDepthFrontAura = -9300;
constexpr int kDepthThunder = -9250;
constexpr int kDepthSilhouette = -9170;
constexpr DepthPair kDepthRevealRings{-9154, -903};
constexpr DepthPair kDepthRevealGlow{-9152, -902};
constexpr DepthPair kDepthRevealSpin{-9150, -901};
constexpr int kDepthSequenceFlames = -9140;
constexpr int kDepthBackAura = -9130;
constexpr int kDepthLevel3Spin = -9120;
constexpr int kDepthLevel3Background = -9110;
constexpr int kDepthDarkLayer = -9100;

// [SECTION] Picture sharing and the menu ---------------------------------------
// The modal dimming layer stands behind the screen's content while a picture
// is saved and in front of the under-popup depths from its preview on; the
// save popup's objects stand in front of it, the menu and the error report in
// front of the ordinary dimming layer (-2000). The watermark, drawn only into
// saved pictures, stands in front of the picture and the scene's covers.

constexpr int kDepthOverlaySaving = 450;
constexpr int kDepthOverlayPreview = -1000;
constexpr int kDepthSavePopup = -1010;
constexpr int kDepthSaveButtons = -1020;
constexpr int kDepthSaveNotice = -1030;
constexpr int kDepthMenuButton = -2100;
constexpr int kDepthErrorReport = -2200;
constexpr int kDepthWatermark = -9600;

}  // namespace tv
