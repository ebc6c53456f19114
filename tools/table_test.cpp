/*
 * Composes one fixed pair of older entries from the tool art and hands the picture to a
 * final-sprite object. Creation fills the roster table, finds both entries' sections and frames,
 * dresses the display objects and draws the body to a surface. The alarms then run in a chain: the
 * first captures the body, the second scales the head and draws both parts together, the third
 * captures the result and releases the working surfaces.
 */
#include "tools/table_test.hpp"

#include <build_settings.hpp>
#include <string>

#include "content/tool_tables.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "core/rules/roster_rules.hpp"
#include "selection/kind_names.hpp"
#include "tools/capture.hpp"
#include "tools/kind_names.hpp"
#include "tools/palette_engine.hpp"
#include "tools/palette_export.hpp"

namespace tv {

namespace {

std::string image(int k, std::string_view suffix) {
  return "sprGen" + std::to_string(k) + std::string(suffix);
}

// A point in an entry's own art; the composition puts the body's and the head's anchors on the
// same spot.
struct Anchor {
  double x, y;
};
// (column 7 + s / 2, column 8 + s / 2) with s the box size of column 6.
Anchor anchorOf(int entry) {
  // With size -40 and columns 7 and 8 at 60 and 50, the anchor is (40, 30).
  const double s = global.vrn.real(entry, 6);
  return {global.vrn.real(entry, 7) + s / 2, global.vrn.real(entry, 8) + s / 2};
}

// The drawn older entries that are also roster rows.
template <class F>
void forOlderRosterRows(F write) {
  // Rows that fail either test keep what the table already held.
  for (int n = 1; n <= content::kOlderEntries; ++n)
    if (content::isDrawn(n) && rules::isRosterRow(n)) write(n, content::kOlderTable[n]);
}

}  // namespace

void scrVornelColours() {
  forOlderRosterRows([](int n, const content::OlderEntry& e) {
    global.vrn.set(n, 9, std::string_view(e.palette));
  });
}

void loadOlderHeadBoxes() {
  forOlderRosterRows([](int n, const content::OlderEntry& e) {
    global.vrn.set(n, 6, e.headSize);
    global.vrn.set(n, 7, e.originX);
    global.vrn.set(n, 8, e.originY);
  });
}

void objGLOBALSHTMLTest::onCreate() {
  Runtime& r = runtime();
  // The class gives this field no initial value, and onKey passes it on.
  randomRange = settings::kTestRandomRange;
  scrVRN();
  scrVRNHalfNames();
  loadOlderHeadBoxes();
  scrVornelColours();
  if (Graphics::available()) compositionSurface_ = gfx().createSurface(128, 128);
  global.fusedname.clear();
  r.destroyAll(kinds::objVornelOriginal);
  r.destroyAll(kinds::objFinalSprite);
  vornarg1 = 2;
  vornarg2 = 5;
  // Parsed into a local first, so a text that does not parse leaves the current shades as they
  // were. The shades come from the head entry.
  palette::Shades shades{};
  if (palette::parseValuesText(global.vrn.str(vornarg2, 9), shades)) my = shades;
  const auto a = tools::placeOf(vornarg1, tools::threeSections());
  const auto b = tools::placeOf(vornarg2, tools::threeSections());
  // Leaving here also leaves alarm 0 unset, so the composing steps do not start.
  if (!a || !b) return;
  BodyGEN = a->section;
  HeadGEN = b->section;
  // Counted from one, while frames count from zero: frame 4 is stored as 5, and alarm 1 takes the
  // 1 off again.
  newvorn1 = a->frame + 1;
  newvorn2 = b->frame + 1;
  Object* body = r.first(kinds::objVornelBody);
  showFrame(body, toolArt(image(BodyGEN, "NF")), a->frame);
  showFrame(r.first(kinds::objVornelHead), toolArt(image(HeadGEN, "H")), b->frame);
  showFrame(r.first(kinds::objVornelFaceCircle), toolArt(image(BodyGEN, "F")), a->frame);
  if (body != nullptr) {
    showFrame(r.create(kinds::objVornelOriginal, body->x + 192, body->y),
              toolArt(image(HeadGEN, "")), b->frame);
  }
  showFrame(r.first(kinds::objPart1), toolArt("sprMenuImgGEN" + std::to_string(BodyGEN)), a->frame);
  showFrame(r.first(kinds::objPart2), toolArt("sprMenuImgGEN" + std::to_string(HeadGEN)), b->frame);
  if (Graphics::available()) {
    bodySurface_ = gfx().createSurface(96, 96);
    gfx().pushTarget(bodySurface_);
    gfx().clear(kWhite, 0);
    gfx().drawImage(toolArt(image(BodyGEN, "NF")), a->frame, 0, 0);
    gfx().popTarget();
  }
  alarm[0] = 1;
}

void objGLOBALSHTMLTest::onAlarm(int index) {
  Runtime& r = runtime();
  if (index == 0) {
    bodyImage_ = captureImage(bodySurface_);
    alarm[1] = 1;
  } else if (index == 1) {
    const double sA = global.vrn.real(vornarg1, 6), sB = global.vrn.real(vornarg2, 6);
    // Brings the head to the body entry's box size: 30 against 40 gives 0.75. A head size of zero
    // gives scale 0 instead of a division by zero.
    headScale = sB != 0 ? sA / sB : 0;
    if (Object* head = r.first(kinds::objVornelHead))
      head->image_xscale = head->image_yscale = headScale;
    // Without graphics the surface is empty and drawing is skipped, yet the chain goes on to alarm
    // 2.
    if (compositionSurface_ && bodyImage_) {
      const Anchor ancA = anchorOf(vornarg1), ancB = anchorOf(vornarg2);
      Graphics& g = gfx();
      g.pushTarget(compositionSurface_);
      g.clear(kWhite, 0);
      g.drawImage(bodyImage_, 0, kTableTestBodyX, kTableTestBodyY);
      // The head's anchor, once scaled, must land on the body's. With anchors at x 30 and 40 and
      // scale 0.75, the head is drawn at 16 + 30 - 30 = 16, and its anchor falls at 16 + 30 = 46,
      // where the body's is.
      g.drawImage(toolArt(image(HeadGEN, "H")), newvorn2 - 1,
                  kTableTestBodyX + ancA.x - ancB.x * headScale,
                  kTableTestBodyY + ancA.y - ancB.y * headScale, headScale, headScale);
      g.popTarget();
    }
    alarm[2] = 1;
  } else if (index == 2) {
    const ImageRef result = captureImage(compositionSurface_);
    if (Object* composer = r.create(kinds::objFinalSprite, x, y)) {
      composer->x = x;
      composer->y = y;
      composer->sprite = result;
      composer->image_xscale = composer->image_yscale = 1;
    }
    // The name halves cross over: column 4 of the head entry, then column 5 of the body entry.
    global.fusedname = global.vrn.str(vornarg2, 4) + global.vrn.str(vornarg1, 5);
    for (std::string_view kind : {kinds::objVornelHead, kinds::objVornelBody,
                                  kinds::objVornelFaceCircle, kinds::objVornelOriginal})
      r.each(kind, [](Object& o) { o.visible = false; });
    r.notify(kinds::objStar, 0);
    // The result now lives in the composer's sprite, so the working images can go.
    bodyImage_.reset();
    bodySurface_.reset();
    compositionSurface_.reset();
  }
}

void objGLOBALSHTMLTest::onNotify(int n) {
  if (n == 0) applyToolPair(*this);
}

void objGLOBALSHTMLTest::onKey(Key key) {
  toolStartupKey(*this, key, randomRange);
}

void objGLOBALSHTMLTest::dumpFields(FieldWriter& w) const {
  ShadeRunner::dumpFields(w);
  w.field("vornarg1", vornarg1);
  w.field("vornarg2", vornarg2);
  w.field("BodyGEN", BodyGEN);
  w.field("HeadGEN", HeadGEN);
  w.field("newvorn1", newvorn1);
  w.field("newvorn2", newvorn2);
  w.field("headScale", headScale);
}

void registerTableTestKinds(Runtime& runtime) {
  runtime.registerKind<objGLOBALSHTMLTest>(kinds::objGLOBALSHTMLTest);
}

}  // namespace tv
