// The small shared objects of the main screen: the quit prompt, the pointer
// object, the modal dimming layer, the fused-name and picked-name labels and
// the large logo.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/colour.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/runtime.hpp"

namespace tv {

// Depths of the kinds here (a smaller depth is drawn in front).
constexpr int kDepthOverlay = -2000;
constexpr int kDepthQuitTxt = -10000;
constexpr int kDepthMouse = -99999999;

// An art image by name; null when there is none or no graphics are open.
ImageRef coreArt(std::string_view name);

using Offset = TextOffset;
// The seven one-unit outline offsets of the name labels (none at (+1, -1)).
std::span<const Offset> nameOutline();
// The eight two-unit outline offsets of the prompt and messages.
std::span<const Offset> promptOutline();

// Text centred on x: first in `outlineColour` at each offset, then in `colour`.
void drawOutlinedText(std::string_view font, double x, double y, std::string_view text,
                      std::span<const Offset> offsets, Colour outlineColour, Colour colour);

// The quit prompt: a second Back from its 15th frame ends the program; it goes
// by itself after 45 frames.
class objQuitTXT : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onKey(Key key) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext;
  int wait = 1;  // 1 until armed
};

// The pointer object: every tap is an overlap with it.
class objMouse : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
};

// The modal dimming layer: a list, the favourites, a notice or a popup is open.
class objOverlay : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
};

// The picture of a name label, made when its text or place changes in the
// frame's logic, before the frame's drawing: drawing it then waits for
// nothing that the frame drew first.
class NameLabelPicture {
 public:
  void prepare(std::string_view font, double x, double y, std::string_view text);

 private:
  std::string text_;
  double x_ = 0, y_ = 0;
};

// The fused name under the picture.
class objNameTxt : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;

 private:
  NameLabelPicture picture_;
};

// A picked-name label: the display name of the shown left or right row
// (kinds objPNameL and objPNameR).
class objPName : public Object {
 public:
  explicit objPName(bool right) : right_(right) {}
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  // The shown name.
  std::string text() const;

 private:
  bool right_;
  NameLabelPicture picture_;
};

// The large logo of the main screen.
class Logo : public Object {
 public:
  void onCreate() override;
};

}  // namespace tv
