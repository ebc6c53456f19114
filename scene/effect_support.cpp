/*
 * Looks up what the effects follow and are sized from, afresh at each call, so nothing here goes
 * stale.
 */
#include "scene/effect_support.hpp"

#include "core/globals.hpp"
#include "core/kind_names.hpp"

namespace tv {

Object* composerOf(const Runtime& runtime) {
  return runtime.first(kinds::objFinalSprite);
}

bool popupOpen(const Runtime& runtime) {
  return runtime.exists(kinds::objOverlay);
}

BodyBox shownBodyBox() {
  const int row = global.vornarg2;
  return {global.cape.real(row, 0), global.cape.real(row, 1), global.cape.real(row, 2),
          global.cape.real(row, 3)};
}

void FadingObject::dumpFields(FieldWriter& out) const {
  out.field("fade", fade);
}

void setFadeOf(Runtime& runtime, std::string_view kind, int fade) {
  runtime.each(kind, [fade](Object& o) {
    // Objects of another class are skipped.
    if (auto* f = dynamic_cast<FadingObject*>(&o)) f->fade = fade;
  });
}

// A missing image passed as size 0 gives scale 0 instead of a division by zero; 400 over 200 gives
// 2.
double scaleOver(double k, double size) {
  return size > 0 ? k / size : 0;
}

}  // namespace tv
