/*
 * Runs the error report question from prompt to thanks. A tap on an objYN or the Back key picks an
 * answer, which clears the question objects. Yes creates the thank-you text and sends the shown
 * pair to analytics, while no also removes the overlay.
 */
#include "share/error_report.hpp"

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/services.hpp"
#include "share/kind_names.hpp"

namespace tv {

namespace {

// Leaves objOverlay alone: after yes it stays until the thank-you text ends, after no the caller
// removes it.
void endQuestion(Runtime& runtime) {
  runtime.destroyAll(kinds::objYN);
  runtime.destroyAll(kinds::objSendErrorTxt);
  runtime.destroyAll(kinds::objBackButtonMenu);
}

void answerYes(Runtime& runtime) {
  endQuestion(runtime);
  runtime.create(kinds::objErrorSentTxt, runtime.roomWidth() / 2.0 - 20, 280);
  analyticsEvent("ERROR sent with " + std::to_string(global.vornarg1) + " x " +
                 std::to_string(global.vornarg2));
}

void answerNo(Runtime& runtime) {
  endQuestion(runtime);
  runtime.destroyAll(kinds::objOverlay);
}

}  // namespace

void objSendErrorTxt::onCreate() {
  mytext = "Are you sure you want#to report an error#with THIS fusion combination?";
  depth = kDepthErrorReport;
}

void objSendErrorTxt::onDraw() {
  gfx().drawText("font0", x, y, mytext, kWhite, 1, HAlign::Centre);
}

void objSendErrorTxt::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
}

void objYN::onCreate() {
  sprite = coreArt("sprYN");
  image_speed = 0;
  depth = kDepthErrorReport;
  // Taps are ignored for the first 5 frames, until alarm 0 clears this.
  wait = 1;
  alarm[0] = 5;
}

void objYN::onAlarm(int index) {
  if (index == 0) wait = 0;
}

void objYN::onTap() {
  if (!visible || wait != 0) return;
  // Frame 0 means yes, any other frame no.
  if (frameIndex() == 0) {
    answerYes(runtime());
  } else {
    answerNo(runtime());
  }
}

void objYN::onKey(Key key) {
  // Unlike a tap, Back does not check wait.
  if (key == Key::Back) answerNo(runtime());
}

void objYN::dumpFields(FieldWriter& w) const {
  w.field("wait", wait);
}

void objErrorSentTxt::onCreate() {
  mytext = "Error sent!#Thank you!";
  depth = kDepthErrorReport;
  alarm[0] = 45;
}

void objErrorSentTxt::onAlarm(int index) {
  if (index != 0) return;
  // The overlay stays for the 45 frames of the text, which keeps selectionIdle false until then.
  runtime().destroyAll(kinds::objOverlay);
  destroy();
}

}  // namespace tv
