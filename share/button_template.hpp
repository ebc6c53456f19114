// The button template of the save button, the link button and the menu
// buttons: a still image, a kind `buttontype`, a caption text `mytxt` and the
// caption object `objMenuBarText` that the button makes and carries along.
#pragma once

#include <string>

#include "platform/runtime.hpp"

namespace tv {

// Buttons of the template act only while the left list's drag gap is below 5.
bool templateDragStill();

// A caption: `mytext` in font0, left-aligned, black.
class objMenuBarText : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext;
};

class TemplateButton : public Object {
 public:
  // Still image `image`; the caption is made at the button's position.
  explicit TemplateButton(const char* image) : image_(image) {}
  void onCreate() override;
  // The caption follows to (x + 40, y + 5) with the button's text.
  void onStep() override;
  // A caption goes only with its own button.
  void onDestroy() override;
  void dumpFields(FieldWriter& w) const override;

  int buttontype = 0;
  std::string mytxt;
  Handle target = kNoone;

 private:
  const char* image_;
};

}  // namespace tv
