/*
 * Runs the save popup from the tap on the save button to its closing. startSave picks the file
 * name, dims the screen and creates the popup's parts, and closeSave removes them by kind and
 * brings back the link button and logo. The parts hold no pointers to each other: the buttons
 * reach the popup through the runtime, and only while both selection lists are closed.
 */
#include "share/save_objects.hpp"

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "selection/lists.hpp"
#include "selection/picks.hpp"
#include "share/kind_names.hpp"
#include "share/picture_store.hpp"
#include "share/save_popup.hpp"

namespace tv {

namespace {

void showLinkAndLogo(Runtime& runtime, bool shown) {
  runtime.each(kinds::objTwitteButton, [&](Object& o) { o.visible = shown; });
  runtime.each(kinds::Logo, [&](Object& o) { o.visible = shown; });
}

Object* createHidden(Runtime& runtime, std::string_view kind, double x, double y) {
  Object* o = runtime.create(kind, x, y);
  if (o != nullptr) o->visible = false;
  return o;
}

}  // namespace

bool listsClosed() {
  return listState(Side::Left) == kClosed && listState(Side::Right) == kClosed;
}

void startSave(Runtime& runtime) {
  const auto number = takePictureNumber(pictureBaseFolder(runtime.osType));
  // When no number is free the name is cleared, so the last picture's name is not used again.
  global.imgfilename = number ? pictureFileName(*number) : std::string();
  runtime.create(kinds::objOverlay, 0, 0);
  runtime.create(kinds::objSavingTXT, 0, 0);
  createHidden(runtime, kinds::objShareButtonNew, 578, 660);
  createHidden(runtime, kinds::objCloseButtonShare, 654, 352);
  runtime.create(kinds::Obj_SharePictureImage_New, 114, 384);
  runtime.create(kinds::objLoadingImage, 400, 976);
  showLinkAndLogo(runtime, false);
  // Applies to every dimming layer present, including any that stood before the save began.
  runtime.each(kinds::objOverlay, [](Object& o) { o.depth = kDepthOverlaySaving; });
}

void closeSave(Runtime& runtime) {
  // Removal goes by kind, so it does not matter which parts still exist; a notice, for one,
  // destroys itself after 90 frames.
  for (std::string_view kind : {kinds::Obj_SharePictureImage_New, kinds::objShareButtonNew,
                                kinds::objOverlay, kinds::objImageSavedTXT, kinds::objSavingTXT,
                                kinds::objLoadingImage, kinds::objCloseButtonShare})
    runtime.destroyAll(kind);
  // A close before the preview would otherwise leave them hidden.
  showLinkAndLogo(runtime, true);
}

void objNewSaveButton::onTap() {
  if (noAnimationOrPopup() && templateDragStill()) startSave(runtime());
}

void SaveNotice::onCreate() {
  mytext = text_;
  // Replaces the position given at creation, which startSave passes as 0, 0. A room 720 wide puts
  // the text at 340.
  x = runtime().roomWidth() / 2.0 - 20;
  y = 280;
  depth = kDepthSaveNotice;
  alarm[0] = 90;
}

void SaveNotice::onAlarm(int index) {
  if (index == 0) destroy();
}

void SaveNotice::onDraw() {
  drawOutlinedText("font0", x, y, mytext, promptOutline(), kWhite, kBlack);
}

void SaveNotice::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
}

void objShareButtonNew::onCreate() {
  sprite = coreArt("sprShareButtonNew");
  image_speed = 0;
  depth = kDepthSaveButtons;
}

void objShareButtonNew::onTap() {
  // Does no sharing itself but passes the request to the popup, which knows the picture.
  if (listsClosed()) runtime().notify(kinds::Obj_SharePictureImage_New, 1);
}

void objCloseButtonShare::onCreate() {
  sprite = coreArt("sprCloseButtonShare");
  image_speed = 0;
  depth = kDepthSaveButtons;
}

void objCloseButtonShare::onTap() {
  if (listsClosed()) closeSave(runtime());
}

void objLoadingImage::onCreate() {
  sprite = coreArt("sprLoadingImage");
  image_speed = 0.4;
  depth = kDepthSaveButtons;
}

void objShareButton::onAlarm(int index) {
  // Without a path the alarm does nothing and preview keeps its value.
  if (index == 0 && !path.empty()) preview = gfx().loadPng(path, 1, 0, 0);
}

void objShareButton::onDestroy() {
  preview.reset();
}

void objLogoS::onCreate() {
  sprite = coreArt("sprLogoS");
  image_speed = 0;
  depth = kDepthWatermark;
  // Starts hidden, so it shows only once other code turns it on.
  visible = false;
}

}  // namespace tv
