#include "app/main_screen.hpp"

#include <build_settings.hpp>

#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_copies.hpp"
#include "selection/kind_names.hpp"
#include "share/kind_names.hpp"
#include "tools/kind_names.hpp"

namespace tv {

// Placed in this order. The scene copies, the power-up button and the star
// exist before the start-up object (the scene's creation moves the copies, the
// first pair change notifies the button and the star); the lists and the
// letter builder come after it, as they read the offered list. The picture
// covers x 128 to 640, y 256 to 768; the fused name stands under it, the picked
// names above it; the pickers stay below the letter columns (y 340 to 1110).
Screen mainScreen() {
  Screen screen;
  screen.name = "main";
  screen.width = 768;
  screen.height = 1280;
  screen.background = kMainBackground;
  screen.placements = {
      {kinds::objMouse, 0, 0, {}},
      {kinds::Logo, 16, 16, {}},
      {kinds::objFinalSprite0, 0, 0, {}},
      {kinds::objFinalSprite2, 0, 0, {}},
      // The watermark logo, seen only in saved pictures; the scene layout sets its y.
      {kinds::objLogoS, 536, 820, {}},
      // Buttons stand outside the scene band (y 304 to 880), which covers
      // whatever lies behind its frames and covers.
      {kinds::objPUButton2, 704, 950, {}},
      {kinds::objStar, 620, 104, {}},
      {kinds::objStarGet, 716, 104, {}},
      // The save button between the scene band and the pair buttons, the
      // link button between the large logo and the star.
      {kinds::objNewSaveButton, 40, 904, {}},
      {kinds::objTwitteButton, 458, 62, {}},
      // The background chooser's button, beside the save button.
      {kinds::objChangeBG, 540, 904, {}},
      // Migrates older favourites before the first pair change refreshes the star.
      {kinds::objUpdateFavs, 0, 0, {}},
      {kinds::objGLOBALS, 0, 0, {}},
      {kinds::objNameTxt, 384, 772, {}},
      {kinds::objZervText, 400, 232, {}},
      {kinds::objPNameL, 192, 206, {}},
      {kinds::objPNameR, 576, 206, {}},
      {kinds::objScrollL, -489, 0, {}},
      {kinds::objScrollR, 768, 0, {}},
      {kinds::objABCCreator, 0, 0, {}},
      // The pickers follow their lists (their x is the list's x plus a
      // step); their y and the pair buttons' places are fixed here.
      {kinds::objPart2, 48, 1106, {}},
      {kinds::objPart1, 540.8, 1106, {}},
      {kinds::objRandomL, 180, 1010, {}},
      {kinds::objSwap, 288, 1010, {}},
      {kinds::objRandomLR, 396, 1010, {}},
      {kinds::objRandomR, 504, 1010, {}},
  };
  // The way to the tool screens, in builds with the developer tools.
  if (settings::kDevTools) screen.placements.push_back({kinds::objNextRoom, 0, 0, {}});
  return screen;
}

}  // namespace tv
