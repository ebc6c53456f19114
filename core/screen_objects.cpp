/*
 * Draws the main screen's labels and runs its small helper objects. Every label passes through
 * outlinedLabel, which shrinks it to the room and either draws it or only prepares its picture.
 * Name labels prepare in the end step and draw later with the same font, text and place. The quit
 * prompt and the dimming layer exclude each other: a new layer removes the prompt, and objGLOBALS
 * makes no prompt while a layer exists.
 */
#include "core/screen_objects.hpp"

#include <array>

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv {

namespace {

constexpr std::array<Offset, 7> kNameOutline = {
    {{1, 1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
constexpr std::array<Offset, 8> kPromptOutline = {
    {{0, 2}, {0, -2}, {2, 0}, {-2, 0}, {2, -2}, {-2, -2}, {2, 2}, {-2, 2}}};

constexpr Colour kNameInk = makeColour(34, 34, 34);
constexpr double kLabelMargin = 10;

// The widest a label may be drawn: a long name shrinks to fit the room.
double labelScale(std::string_view font, std::string_view text) {
  // The margin is kept on both sides: in a room 500 wide, 480 remain, so a text 960 wide gets
  // scale 0.5. Text that fits keeps scale 1 and is never enlarged.
  const double room = Runtime::current().roomWidth() - 2 * kLabelMargin;
  const int width = gfx().textWidth(font, text);
  return width > room ? room / width : 1.0;
}

// An outlined label centred on x and shrunk to fit the room: drawn, or only
// its picture made ready for drawing.
enum class LabelStep { Draw, Prepare };
void outlinedLabel(LabelStep step, std::string_view font, double x, double y, std::string_view text,
                   std::span<const Offset> offsets, Colour outlineColour, Colour colour) {
  const double scale = labelScale(font, text);
  // Both branches must pass the same values, or the prepared picture would not be the one that
  // drawing asks for.
  if (step == LabelStep::Draw) {
    gfx().drawTextOutlined(font, x, y, text, scale, offsets, outlineColour, colour, HAlign::Centre);
  } else {
    gfx().prepareTextOutlined(font, x, y, text, scale, offsets, outlineColour, colour,
                              HAlign::Centre);
  }
}

void nameLabel(LabelStep step, std::string_view font, double x, double y, std::string_view text) {
  outlinedLabel(step, font, x, y, text, kNameOutline, kWhite, kNameInk);
}

void drawNameLabel(std::string_view font, double x, double y, std::string_view text) {
  nameLabel(LabelStep::Draw, font, x, y, text);
}

}  // namespace

ImageRef coreArt(std::string_view name) {
  // Without open graphics this gives null instead of reaching for gfx(), so the objects here can
  // still be created and run their logic.
  return Graphics::available() ? gfx().art(name) : nullptr;
}

std::span<const Offset> nameOutline() {
  return kNameOutline;
}
std::span<const Offset> promptOutline() {
  return kPromptOutline;
}

void drawOutlinedText(std::string_view font, double x, double y, std::string_view text,
                      std::span<const Offset> offsets, Colour outlineColour, Colour colour) {
  outlinedLabel(LabelStep::Draw, font, x, y, text, offsets, outlineColour, colour);
}

// [SECTION] Quit prompt -------------------------------------------------------

void objQuitTXT::onCreate() {
  mytext = "Press \"Back button\" again to quit";
  x = runtime().roomWidth() / 2.0 - 20;
  y = 280;
  depth = kDepthQuitTxt;
  // While wait is 1, Back is ignored, so the press that made the prompt cannot also end the
  // program. Alarm 1 clears it after 15 frames and alarm 0 removes the prompt after 45, which
  // leaves about 30 frames for the second press.
  wait = 1;
  alarm[0] = 45;
  alarm[1] = 15;
}

void objQuitTXT::onAlarm(int index) {
  if (index == 1) {
    wait = 0;
  } else if (index == 0) {
    runtime().destroyAll(kinds::objOverlay);
    destroy();
  }
}

void objQuitTXT::onKey(Key key) {
  if (key == Key::Back && wait == 0) runtime().endProgram();
}

void objQuitTXT::onDraw() {
  drawOutlinedText("font0", x, y, mytext, kPromptOutline, kWhite, kBlack);
}

void objQuitTXT::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
  w.field("wait", wait);
}

// [SECTION] Pointer and dimming layer -----------------------------------------

void objMouse::onCreate() {
  // Hidden on Android, but onEndStep still moves it to the pointer there, so its position stays
  // current.
  visible = runtime().osType != "android";
  sprite = coreArt("sprMouse");
  mask = coreArt("sprMouseMask");
  image_speed = 0;
  depth = kDepthMouse;
}

void objMouse::onEndStep() {
  x = runtime().pointer().x;
  y = runtime().pointer().y;
}

void objOverlay::onCreate() {
  x = 0;
  y = 0;
  image_xscale = 50;
  image_yscale = 50;
  image_alpha = 0.6;
  sprite = coreArt("sprOverlay");
  image_speed = 0;
  depth = kDepthOverlay;
  runtime().destroyAll(kinds::objQuitTXT);
}

void objOverlay::onAlarm(int index) {
  // The layer does not set this alarm itself; it stays until another object sets alarm 0 or
  // destroys it.
  if (index == 0) destroy();
}

// [SECTION] Name labels -------------------------------------------------------

void NameLabelPicture::prepare(std::string_view font, double x, double y, std::string_view text) {
  // Called every frame by a visible label, so unchanged text and place end here. The font is not
  // compared: each owner must keep to one font, as both labels here do.
  if (text == text_ && x == x_ && y == y_) return;
  text_ = text, x_ = x, y_ = y;
  if (Graphics::available()) nameLabel(LabelStep::Prepare, font, x, y, text);
}

void objNameTxt::onCreate() {
  depth = kDepthFusedName.normal;
}

void objNameTxt::onStep() {
  depth = kDepthFusedName.at(runtime().exists(kinds::objOverlay));
}

void objNameTxt::onEndStep() {
  // Runs after onStep, so a name changed during the step is prepared before drawing. A hidden
  // label is skipped and catches up in the first end step in which it is visible.
  if (visible) picture_.prepare("fontBigName", x, y, global.fusedname);
}

void objNameTxt::onDraw() {
  drawNameLabel("fontBigName", x, y, global.fusedname);
}

std::string objPName::text() const {
  // The row is read anew on each call, so the label follows a change of the shown pair without
  // being told.
  return global.vrn.str(right_ ? global.vornarg2 : global.vornarg1, vrncol::kName);
}

void objPName::onEndStep() {
  if (visible) picture_.prepare("fontLRName", x, y, text());
}

void objPName::onDraw() {
  drawNameLabel("fontLRName", x, y, text());
}

void Logo::onCreate() {
  sprite = coreArt("sprLogo");
  image_speed = 0;
}

}  // namespace tv
