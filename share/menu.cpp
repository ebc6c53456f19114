/*
 * Runs the taps and the Back key of the menu, which either open a web page or start the error
 * report. Closing works by kind name through the runtime, so no button holds a pointer to another.
 * Taps that end a drag are ignored through templateDragStill.
 */
#include "share/menu.hpp"

#include <cstdio>

#include "build_settings.hpp"
#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/services.hpp"
#include "selection/picks.hpp"
#include "share/kind_names.hpp"

namespace tv {

namespace {

void closeMenuAndDimming(Runtime& runtime) {
  closeMenu(runtime);
  runtime.destroyAll(kinds::objOverlay);
}

// The error report's question with its answer buttons over one more dimming layer.
void startErrorReport(Runtime& runtime) {
  const double w = runtime.roomWidth();
  runtime.create(kinds::objSendErrorTxt, w / 2 - 30, 140);
  if (Object* yes = runtime.create(kinds::objYN, w / 2 + 30, 290)) yes->image_index = 0;
  if (Object* no = runtime.create(kinds::objYN, w / 2 - 140, 290)) no->image_index = 1;
  // This layer comes on top of the menu's own dimming. closeMenu is used below because
  // closeMenuAndDimming would remove both layers.
  runtime.create(kinds::objOverlay, 0, 0);
  closeMenu(runtime);
}

}  // namespace

std::string percentEncode(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Without the cast a signed char holding byte 0xC3 would reach snprintf as -61 and print as
    // "%FFFFFFC3", cut to "%FF" by the buffer.
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += c;
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", u);
      out += hex;
    }
  }
  return out;
}

std::string companionPageAddress(int left, int right) {
  return std::string(settings::kCompanionUrl) + "?p1=" + percentEncode(std::to_string(left)) +
         "&p2=" + percentEncode(std::to_string(right));
}

void closeMenu(Runtime& runtime) {
  runtime.destroyAll(kinds::objMenuButton1);
  runtime.destroyAll(kinds::objBackButtonMenu);
}

void objTwitteButton::onTap() {
  if (!noAnimationOrPopup() || !templateDragStill()) return;
  openWebPage(settings::kProfileUrl);
}

void objMenuButton1::onCreate() {
  TemplateButton::onCreate();
  depth = kDepthMenuButton;
}

void objMenuButton1::onTap() {
  if (!templateDragStill()) return;
  Runtime& r = runtime();
  // The two page cases destroy this very button along with the menu, so what follows
  // closeMenuAndDimming uses no member of it.
  switch (buttontype) {
    case kMenuProfilePage:
      closeMenuAndDimming(r);
      openWebPage(settings::kMenuProfileUrl);
      break;
    case kMenuCompanionPage:
      closeMenuAndDimming(r);
      openWebPage(companionPageAddress(global.vornarg1, global.vornarg2));
      break;
    case kMenuErrorReport:
      startErrorReport(r);
      break;
    default:
      break;
  }
}

void objMenuButton1::onKey(Key key) {
  if (key == Key::Back) closeMenuAndDimming(runtime());
}

void objBackButtonMenu::onCreate() {
  sprite = coreArt("sprBackButtonMenu");
  image_speed = 0;
  depth = kDepthMenuButton;
}

void objBackButtonMenu::onTap() {
  if (templateDragStill()) closeMenuAndDimming(runtime());
}

}  // namespace tv
