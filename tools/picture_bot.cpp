/*
 * Steps through pairs by alarm: each alarm first saves the picture of the pair applied before,
 * then applies the next one. The gap between the two gives the composer time to build its picture.
 * The right row runs fastest, and the left row moves on when the right row reaches the bound.
 */
#include "tools/picture_bot.hpp"

#include <build_settings.hpp>
#include <string>

#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/kind_names.hpp"
#include "tools/kind_names.hpp"

namespace tv {

void objSaveBot::onCreate() {
  count = 0;
  count2 = 1;
  bound = settings::kBotRowBound;
  alarm[0] = 10;
}

// The composer's picture drawn 200 units higher into an 800 x 800 surface;
// its 550 x 550 area at (155, 10) is saved.
void objSaveBot::capture() const {
  const Object* composer = runtime().first(kinds::objFinalSprite);
  const std::string name = "VRN_" + std::to_string(count) + "x" + std::to_string(count2) + ".png";
  // A missing picture is logged and the bot carries on with the next pair.
  if (composer == nullptr || !composer->sprite || !Graphics::available()) {
    logLine("no picture for " + name);
    return;
  }
  Graphics& g = gfx();
  const SurfaceRef surface = g.createSurface(800, 800);
  if (!surface) return;
  g.pushTarget(surface);
  g.clear(kBlack, 0);
  g.drawImage(composer->sprite, 0, composer->x, composer->y - 200, composer->image_xscale,
              composer->image_yscale, 0, composer->image_blend, composer->image_alpha);
  g.popTarget();
  // The saved area covers surface rows 10 to 559, which are room rows 210 to 759 because of the
  // shift by 200.
  const ImageRef picture = g.imageFromSurface(surface, 155, 10, 550, 550, false, 0, 0);
  if (!picture || !g.saveImagePng(picture, 0, workPath(name))) logLine("cannot save " + name);
}

void objSaveBot::apply(int left, int right) const {
  Runtime& r = runtime();
  // The rows must be stored before the notifications, which tell the receivers to act on them.
  // Without an objGLOBALS object the notifications still go out.
  if (auto* globals = r.first<PairRunner>(kinds::objGLOBALS)) {
    globals->vorn1 = left;
    globals->vorn2 = right;
  }
  r.notify(kinds::objGLOBALS, 0);
  r.notify(kinds::objBG2, 0);
}

void objSaveBot::onAlarm(int index) {
  if (index != 0 || done) return;
  // With bound 3 and left row 1, the alarms apply right rows 1, 2 and 3 and save VRN_1x1 and
  // VRN_2x1; then left row 2 begins with right row 1.
  if (count < bound) {
    // The first capture would come before any pair of the bot: skipped.
    if (count > 0) capture();
    ++count;
    apply(count2, count);
    alarm[0] = 1;
    return;
  }
  if (count2 >= bound) {
    done = true;  // the final pass is saved
    return;
  }
  ++count2;
  count = 1;
  apply(count2, count);
  // A new left row gets 10 steps before its first capture, the following pairs 1.
  alarm[0] = 10;
}

void objSaveBot::dumpFields(FieldWriter& w) const {
  w.field("count", count);
  w.field("count2", count2);
  w.field("done", done);
}

void registerPictureBotKinds(Runtime& runtime) {
  runtime.registerKind<objSaveBot>(kinds::objSaveBot);
}

}  // namespace tv
