/*
 * Exports palettes entry by entry into an INI file while showing each entry on the tool screen.
 * runExporter moves the shared counter global.in by the variant's own rule and calls exporterPass,
 * which shows, captures, scans and writes one entry. ToolColourStartup repeats this by alarm, and
 * objHtmlExportDriver by creating a starter object each step. startExportRun must come before the
 * first pass of a run, because passes add to whatever the file holds. The start-ups and the driver
 * use the same counter, so two runs at once would disturb each other.
 */
#include "tools/palette_export.hpp"

#include <build_settings.hpp>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "tools/capture.hpp"
#include "tools/kind_names.hpp"
#include "tools/size_export.hpp"

namespace tv {

namespace {

using tools::ExporterVariant;

constexpr const char* kSection = "size";

// Section 2 with suffix "NF" gives "sprGen2NF"; an empty suffix gives "sprGen2", the real art.
std::string sectionImage(int k, std::string_view suffix) {
  return "sprGen" + std::to_string(k) + std::string(suffix);
}

// Step 4: the entry on the display objects (those that exist).
void showEntry(const ExporterVariant& v, int k, int f) {
  Runtime& r = rt();
  Object* body = r.first(kinds::objVornelBody);
  showFrame(body, toolArt(sectionImage(k, "NF")), f);
  showFrame(r.first(kinds::objVornelHead), toolArt(sectionImage(k, "H")), f);
  if (Object* face = r.first(kinds::objVornelFaceCircle))
    face->sprite = toolArt(sectionImage(k, "F"));
  // Each pass adds an original if a body exists. Variants that do not remove old ones gather them,
  // and the loop below puts the new frame on all of them.
  if (body != nullptr) r.create(kinds::objVornelOriginal, body->x + v.originalOffset, body->y);
  const ImageRef real = toolArt(sectionImage(k, ""));
  r.each(kinds::objVornelOriginal, [&](Object& o) { showFrame(&o, real, f); });
  if (v.menuPictures) {
    const ImageRef menu = toolArt("sprMenuImgGEN" + std::to_string(k));
    for (std::string_view picker : {kinds::objPart1, kinds::objPart2})
      r.each(picker, [&](Object& o) { showFrame(&o, menu, f); });
  }
}

// Step 3: the real and head images of the known sections at the top-left.
void resetOrigins(int sections) {
  // At most four sections are touched, so the fifth section of the longest scheme keeps its
  // origins.
  for (int k = 1; k <= std::min(sections, 4); ++k) {
    for (std::string_view suffix : {"", "H"})
      if (ImageRef image = toolArt(sectionImage(k, suffix))) image->setOrigin(0, 0);
  }
}

}  // namespace

void startExportRun(const ExporterVariant& v) {
  deleteFile(v.file);
}

// Every exit closes the INI file. False means that nothing was written for n, either because it
// has no place or because a capture failed. A failed write on closing is only logged and still
// returns true.
bool exporterPass(ShadeRunner& runner, const ExporterVariant& v, int n) {
  Runtime& r = rt();
  IniFile ini;
  ini.open(v.file);
  global.fusedname.clear();
  // Must run before showEntry, which would otherwise have its new original destroyed here.
  if (v.removesOld) {
    r.destroyAll(kinds::objVornelOriginal);
    r.destroyAll(kinds::objFinalSprite);
  }
  resetOrigins(v.sections.count);
  runner.resetShades();
  const auto place = tools::placeOf(n, v.sections);
  if (!place) {
    ini.close();
    return false;
  }
  const int k = place->section, f = place->frame;
  showEntry(v, k, f);
  const SurfaceRef templ = captureFrame(toolArt(sectionImage(k, "P")), f, v.side, v.scale);
  const SurfaceRef real = captureFrame(toolArt(sectionImage(k, "")), f, v.side, v.scale);
  // The display objects already show the entry at this point; only its line is left out.
  if (!templ || !real) {
    logLine("cannot capture entry " + std::to_string(n));
    ini.close();
    return false;
  }
  // The images shown stay alive while their holders keep them.
  if (v.bodyFromNoFace) {
    showFrame(r.first(kinds::objVornelBody),
              captureImage(captureFrame(toolArt(sectionImage(k, "NF")), f, v.side, v.scale)), 0);
  } else {
    // These variants leave old composers alone, so an existing one can show the template while the
    // body shows the real art.
    showFrame(r.first(kinds::objFinalSprite), captureImage(templ), 0);
    showFrame(r.first(kinds::objVornelBody), captureImage(real), 0);
  }
  const tools::EntryPalette result =
      tools::entryPalette(v, capturePixels(templ), capturePixels(real));
  // The runner keeps this entry's shades and flags until the next pass resets the shades.
  runner.my = result.shades;
  runner.present = result.present;
  // The whole assignment is used as the INI key, and the marker is merely its value. Entries
  // differ in their index, so their lines do not overwrite each other.
  const std::string key = tools::exportKey(v, n, runner.my);
  if (v.markerIsText) {
    ini.writeString(kSection, key, std::to_string(v.marker));
  } else {
    ini.writeReal(kSection, key, v.marker);
  }
  if (v.bodyFromNoFace) {
    for (std::string_view kind :
         {kinds::objVornelHead, kinds::objVornelBody, kinds::objVornelFaceCircle})
      r.each(kind, [](Object& o) { o.visible = false; });
  }
  if (!ini.close()) logLine(std::string("cannot write ") + v.file);
  return true;
}

// The counter rule decides which entry comes first. The results of the passes are ignored, so an
// entry that fails is skipped and the run goes on.
void runExporter(ShadeRunner& runner, const ExporterVariant& v) {
  if (v.wholeRangePerCall) {
    // Starts one above the counter and leaves it at last + 1. With last 4 and the counter at 0,
    // entries 1 to 4 are passed and the counter ends at 5.
    for (++global.in; global.in <= v.last; ++global.in) exporterPass(runner, v, global.in);
    return;
  }
  if (v.advanceFirst) {
    // The counter grows on every call, even beyond the last entry, where no pass follows.
    ++global.in;
    if (global.in <= v.last) exporterPass(runner, v, global.in);
    return;
  }
  // The counter names the next entry here and stops at last + 1. At 0 the call does nothing, so it
  // must be set to at least 1 first.
  if (global.in >= 1 && global.in <= v.last) {
    exporterPass(runner, v, global.in);
    ++global.in;
  }
}

void scrColourToFile2(ShadeRunner& runner) {
  runExporter(runner, tools::exporterVariant("scrColourToFile2"));
}
void scrColourToFile2HTML(ShadeRunner& runner) {
  runExporter(runner, tools::exporterVariant("scrColourToFile2HTML"));
}
void scrColourToFile2HTML2(ShadeRunner& runner) {
  runExporter(runner, tools::exporterVariant("scrColourToFile2HTML2"));
}
void script17(ShadeRunner& runner) {
  runExporter(runner, tools::exporterVariant("script17"));
}

void applyToolPair(PairRunner& runner) {
  change_vornel(runner, runner.vorn1, runner.vorn2);
}

void toolStartupKey(PairRunner& runner, Key key, int randomRange) {
  Runtime& r = rt();
  if (key == letterKey('z')) {
    r.restart();
  } else if (key == letterKey('d')) {
    if (fileExists("savedata.ini")) deleteFile("savedata.ini");
  } else if (key == Key::Space) {
    // The range is held between 1 and kLastRow. A range of 50 gives 1 + (0 to 49), so rows 1 to
    // 50; both draws are independent and may be equal.
    const int range = std::max(1, std::min(randomRange, kLastRow));
    runner.vorn1 = 1 + irandom(range - 1);
    runner.vorn2 = 1 + irandom(range - 1);
    // Called directly, so the new pair is applied at once.
    runner.onNotify(0);
  } else if (key == Key::Back) {
    // No second prompt is opened while one exists or an overlay is up.
    if (!r.exists(kinds::objQuitTXT) && !r.exists(kinds::objOverlay))
      r.create(kinds::objQuitTXT, runner.x, runner.y);
  }
}

void ToolColourStartup::onCreate() {
  present = {};
  scrVRN();
  scrVRNHalfNames();
  scr_VornelSize(VornArray);
  scr_VornelOrigin(VornArray);
  randomizeFromClock();
  // The pair is only stored here; it is applied when notification 0 arrives.
  vorn1 = vorn2 = 9;
  randomRange = settings::kTestRandomRange;
  // The exporter adds 1 before its pass, so the first entry written is kToolSection4End + 1, the
  // first frame of section five.
  global.in = settings::kToolSection4End;
  // Empties the output before the first alarm can write to it.
  startExportRun(tools::exporterVariant("scrColourToFile2"));
  if (Object* scene = rt().create(kinds::objBG2, 0, 0)) {
    scene->image_index = 0;
    scene->visible = false;
  }
  alarm[0] = firstDelay_;
}

void ToolColourStartup::onAlarm(int index) {
  if (index != 0) return;
  scrColourToFile2(*this);
  // Armed again without an end condition: past the last entry an alarm only raises the counter.
  alarm[0] = 1;
}

void ToolColourStartup::onNotify(int n) {
  if (n == 0) applyToolPair(*this);
}

void ToolColourStartup::onKey(Key key) {
  toolStartupKey(*this, key, randomRange);
}

void ToolColourStartup::dumpFields(FieldWriter& w) const {
  ShadeRunner::dumpFields(w);
  w.field("randomRange", randomRange);
}

void objHtmlExportDriver::onCreate() {
  // This variant passes the counter's own value, so the run begins exactly at `first`, or at 1 if
  // that is lower.
  global.in = std::max(1, first);
  startExportRun(tools::exporterVariant("scrColourToFile2HTML"));
}

void objHtmlExportDriver::onStep() {
  // Each starter runs one pass in its creation and raises global.in even if the pass fails, so
  // this condition ends the run. The upper limit matches the last entry in the variant's row.
  if (global.in >= 1 && global.in <= settings::kPaletteHtmlExportLast)
    rt().create(kinds::objColorToFileHTML, x, y);
}

void registerPaletteExportKinds(Runtime& runtime) {
  // Both start-ups run the same exporter and differ only in the steps before their first pass, 10
  // and 6.
  runtime.registerKind(kinds::objGLOBALSColorToFIle,
                       [] { return std::make_unique<ToolColourStartup>(10); });
  runtime.registerKind(kinds::objGLOBALSColorToFIleHTML,
                       [] { return std::make_unique<ToolColourStartup>(6); });
  runtime.registerKind(kinds::objColorToFileHTML,
                       [] { return std::make_unique<ToolStarter>(&scrColourToFile2HTML); });
  runtime.registerKind<objHtmlExportDriver>(kinds::objHtmlExportDriver);
}

}  // namespace tv
