/*
 * Pairs each button with one caption object held by handle: the button creates it, pushes its own
 * text and position to it in every step, and destroys it when it goes.
 */
#include "share/button_template.hpp"

#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "share/kind_names.hpp"

namespace tv {

// A gap of 4.9 passes and 5 does not; negative gaps pass too.
bool templateDragStill() {
  return global.speed < 5;
}

void objMenuBarText::onDraw() {
  gfx().drawText("font0", x, y, mytext, kBlack, 1, HAlign::Left);
}

void objMenuBarText::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
}

void TemplateButton::onCreate() {
  sprite = coreArt(image_);
  image_speed = 0;
  if (Object* caption = runtime().create(kinds::objMenuBarText, x, y)) target = caption->id();
}

void TemplateButton::onStep() {
  // Looked up by handle each step, so a caption that is gone is simply skipped.
  if (auto* caption = runtime().find<objMenuBarText>(target)) {
    caption->x = x + 40;
    caption->y = y + 5;
    caption->mytext = mytxt;
    caption->depth = depth - 1;
  }
}

void TemplateButton::onDestroy() {
  if (Object* caption = runtime().find(target)) caption->destroy();
}

void TemplateButton::dumpFields(FieldWriter& w) const {
  w.field("buttontype", buttontype);
  w.field("mytxt", mytxt);
  w.field("target", static_cast<double>(target));
}

}  // namespace tv
