/*
 * Combines body entry A and head entry B in one pass, olderCompose, steered by a row of kMembers.
 * It places both entries, shows them on the display objects, scans B's shades, recolours a copy of
 * A's body, measures both heads and draws the result for a new composer. Flags in the row end the
 * pass early or switch single steps on. The shades and presence flags stay in the runner for its
 * later use. The script functions pick a row and ignore the returned success flag.
 */
#include "tools/older_compose.hpp"

#include <array>
#include <build_settings.hpp>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/log.hpp"
#include "selection/kind_names.hpp"
#include "tools/capture.hpp"
#include "tools/kind_names.hpp"
#include "tools/named_rows.hpp"
#include "tools/size_export.hpp"

namespace tv {

namespace {

using namespace settings;

// The open third end accepts every entry from the second end upwards, so with this scheme only
// entries below 1 have no place. The two trailing zeros lie beyond the count and are not read.
constexpr tools::SectionScheme kThree{{kOlderSection1End, kOlderSection2End, tools::kOpenEnd, 0, 0},
                                      3};

// name, sections, captureScale, scanStep, repairAndRecolour, measureHeads,
// resultWidth, resultHeight, resultAtRunner, resultScale, markers,
// nameFromHalves, hideDisplays
constexpr std::array<OlderMember, 3> kMembers{{
    {"scrColourToFile", kThree, 2, 1, true, true, 96, 96, true, 1, true, false, true},
    {"script7", kThree, 1, 2, true, true, 95, 96, false, 2, false, true, true},
    {"script11", kThree, 2, 1, false, false, 0, 0, true, 1, false, false, false},
}};

constexpr int kSide = 96;

std::string image(int k, std::string_view suffix) {
  return "sprGen" + std::to_string(k) + std::string(suffix);
}

// The probes on the face circle showing section k's frame f.
HeadMeasure measureHead(const Object& runner, Object& face, int k, int f) {
  // The face must carry the measured frame before the probes run. It keeps that sprite afterwards,
  // so measuring B first and A second leaves A's face on display.
  face.sprite = toolArt(image(k, "F"));
  face.image_index = f;
  face.image_speed = 0;
  HeadMeasure m;
  const auto stops = runProbes(runner);
  // Without stops the measure goes back with contact false and zero sizes, so callers must test
  // contact before using the numbers.
  if (!stops) return m;
  m.contact = stops->contact;
  m.width = stops->left - stops->right;
  m.anchorX = stops->left + m.width / 2 - face.x;
  m.anchorY = stops->top - face.y;
  return m;
}

}  // namespace

std::span<const OlderMember> olderMembers() {
  return kMembers;
}

const OlderMember& olderMember(std::string_view name) {
  return namedOrFirst<OlderMember>(kMembers, name);
}

// Replacements run one after another on the same image, so order counts: a shade equal to a later
// key colour is replaced again when the loop reaches that key. Shades still equal to their key are
// skipped, as replacing them would change nothing.
void recolourWithShades(const ImageRef& img, const palette::Shades& shades) {
  if (!img || !Graphics::available()) return;
  const palette::Shades keys = palette::keyColours();
  for (int i = 0; i < palette::kShadeCount; ++i) {
    if (keys[static_cast<std::size_t>(i)] != shades[static_cast<std::size_t>(i)])
      gfx().replaceColour(img, keys[static_cast<std::size_t>(i)],
                          shades[static_cast<std::size_t>(i)]);
  }
}

// True means that the steps the row asks for went through, not that a composer exists: rows
// without repair or measuring, and a missing face circle, also return true early. A false return
// can come after the display objects have already changed.
bool olderCompose(ShadeRunner& runner, const OlderMember& m, int a, int b) {
  Runtime& r = rt();
  global.fusedname.clear();
  // Only the measuring members clear earlier originals and composers. The two passes of script11
  // therefore each add an original when a body is on the screen.
  if (m.measureHeads) {
    r.destroyAll(kinds::objVornelOriginal);
    r.destroyAll(kinds::objFinalSprite);
  }
  const auto pa = tools::placeOf(a, m.sections), pb = tools::placeOf(b, m.sections);
  if (!pa || !pb) return false;
  // The entries on the display objects.
  Object* body = r.first(kinds::objVornelBody);
  showFrame(body, toolArt(image(pa->section, "NF")), pa->frame);
  showFrame(r.first(kinds::objVornelHead), toolArt(image(pb->section, "H")), pb->frame);
  Object* face = r.first(kinds::objVornelFaceCircle);
  if (face != nullptr) showFrame(face, toolArt(image(pa->section, "F")), pa->frame);
  if (body != nullptr) {
    showFrame(r.create(kinds::objVornelOriginal, body->x + kSide, body->y),
              toolArt(image(pb->section, "")), pb->frame);
  }
  showFrame(r.first(kinds::objPart1), toolArt("sprMenuImgGEN" + std::to_string(pa->section)),
            pa->frame);
  showFrame(r.first(kinds::objPart2), toolArt("sprMenuImgGEN" + std::to_string(pb->section)),
            pb->frame);

  // Capture and scan B's palette over the whole frame at the capture scale.
  const int side = kSide * m.captureScale;
  const SurfaceRef templ =
      captureFrame(toolArt(image(pb->section, "P")), pb->frame, side, m.captureScale);
  const SurfaceRef real =
      captureFrame(toolArt(image(pb->section, "")), pb->frame, side, m.captureScale);
  const SurfaceRef bodySurface =
      captureFrame(toolArt(image(pa->section, "NF")), pa->frame, kSide, 1);
  if (!templ || !real || !bodySurface) {
    logLine("cannot capture the older composition of " + std::to_string(a) + " and " +
            std::to_string(b));
    return false;
  }
  // The scan writes only the shades it finds, so the reset must come first or shades of the
  // previous entry would remain.
  runner.resetShades();
  // At capture scale 2 the side is 192 and step 1 visits every captured point; script7 scans a
  // side of 96 at every second point. The limit equals the side, which the scan cuts to side - 1.
  tools::scanShades(capturePixels(templ), capturePixels(real),
                    tools::ScanRule{side, side, m.scanStep}, runner.my);
  runner.present = palette::presenceOf(runner.my);
  const ImageRef bodyCopy = captureImage(bodySurface);
  showFrame(body, bodyCopy, 0);
  // Members without repair stop here, with the raw scan result in the runner and an unchanged copy
  // on the body.
  if (!m.repairAndRecolour) return true;
  palette::scrFixMissingColoursOLD(runner.my, runner.present);
  palette::roleFallbacks(runner.my, runner.present);
  // Must follow repair and fallbacks, which may still change the shades, and precede the
  // composition, which draws this copy.
  recolourWithShades(bodyCopy, runner.my);
  if (!m.measureHeads || face == nullptr) return true;

  const HeadMeasure hb = measureHead(runner, *face, pb->section, pb->frame);
  const HeadMeasure ha = measureHead(runner, *face, pa->section, pa->frame);
  // The zero test on B's width protects the division that follows.
  if (!ha.contact || !hb.contact || hb.width == 0) {
    logLine("no contact for the heads of " + std::to_string(a) + " and " + std::to_string(b));
    return false;
  }
  // Brings B's head to the width of A's: widths of 60 for A and 48 for B give 60 / 48 = 1.25.
  const double scale = ha.width / hb.width;
  if (Object* head = r.first(kinds::objVornelHead)) head->image_xscale = head->image_yscale = scale;
  if (m.markers) {
    r.create(kinds::object61, face->x + ha.anchorX, face->y + ha.anchorY);
    r.create(kinds::object60, face->x + hb.anchorX, face->y + hb.anchorY);
  }
  // Compose: the body copy at the top-left, B's head scaled about the anchors.
  Graphics& g = gfx();
  const SurfaceRef result = g.createSurface(m.resultWidth, m.resultHeight);
  if (!result) return false;
  g.pushTarget(result);
  g.clear(kBlack, 0);
  g.drawImage(bodyCopy, 0, 0, 0);
  // The offset puts B's scaled anchor on A's. With anchors 48 for A and 40 for B at scale 1.25,
  // the head is drawn at 48 - 50 = -2, and its anchor falls at -2 + 50 = 48.
  g.drawImage(toolArt(image(pb->section, "H")), pb->frame, ha.anchorX - hb.anchorX * scale,
              ha.anchorY - hb.anchorY * scale, scale, scale);
  g.popTarget();
  const ImageRef picture =
      g.imageFromSurface(result, 0, 0, m.resultWidth, m.resultHeight, true, 48, 48);
  const double px = m.resultAtRunner ? runner.x : r.roomWidth() / 2.0 - 30;
  const double py = m.resultAtRunner ? runner.y : 270;
  if (Object* composer = r.create(kinds::objFinalSprite, px, py)) {
    // The position is written again after creation, so it holds even if the composer's own
    // creation code moved it.
    composer->x = px;
    composer->y = py;
    composer->sprite = picture;
    composer->image_xscale = composer->image_yscale = m.resultScale;
  }
  // The name was cleared at the start, so it stays empty for the other members and after a failed
  // pass.
  if (m.nameFromHalves) global.fusedname = global.vrn.str(b, 4) + global.vrn.str(a, 5);
  // Hidden rather than destroyed, so a later pass can still find the head, body and face circle
  // and put new frames on them.
  if (m.hideDisplays) {
    for (std::string_view kind : {kinds::objVornelHead, kinds::objVornelBody,
                                  kinds::objVornelFaceCircle, kinds::objVornelOriginal})
      r.each(kind, [](Object& o) { o.visible = false; });
  }
  return true;
}

void scrColourToFile(ShadeRunner& runner) {
  olderCompose(runner, olderMember("scrColourToFile"), 1, 1);
}

void script7(ShadeRunner& runner, int a, int b) {
  olderCompose(runner, olderMember("script7"), a, b);
}

void script11(ShadeRunner& runner) {
  // The second pass resets the runner's shades, so what remains afterwards belongs to entry 2.
  for (int n = 1; n <= 2; ++n) olderCompose(runner, olderMember("script11"), n, n);
}

}  // namespace tv
