// Objects of the tool screens without steps of their own: the display
// objects that show an entry's images, the probes, the markers and the
// objects that only show a given image.
#pragma once

#include <string_view>

#include "core/pair_change.hpp"
#include "platform/runtime.hpp"
#include "tools/colour_repair.hpp"

namespace tv {

// Shows the image it is given; `artName` (if any) is its first image.
class ToolDisplay : public Object {
 public:
  ToolDisplay(std::string_view artName, bool isSolid) : artName_(artName), solid_(isSolid) {}
  void onCreate() override;

 private:
  std::string_view artName_;
  bool solid_;
};

// An object that runs the palette scripts in its own fields: the captured
// shades `my_*`, their key colours `c_*` and the presence flags.
class ShadeRunner : public PairRunner {
 public:
  // Every c_ field to its key colour and every my_ field to the same.
  void resetShades();
  void dumpFields(FieldWriter& w) const override;

  palette::Shades my = palette::keyColours();
  palette::Shades c = palette::keyColours();
  palette::Presence present{};  // bellycheck, shellcheck, colorcheck, xcolorcheck
};

// Shows frame `frame` of `image` on `o` (if any), without animation.
void showFrame(Object* o, const ImageRef& image, int frame);

// An art image of the running graphics by name; null without graphics.
ImageRef toolArt(std::string_view name);

void registerDisplayKinds(Runtime& runtime);

}  // namespace tv
