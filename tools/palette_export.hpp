// The palette exporters on their tool screens: the pass of a variant for one
// entry, the counter of each variant, the two tool start-ups, the one-shot
// starters and the driver of the HTML exporter.
#pragma once

#include "tools/display_objects.hpp"
#include "tools/palette_engine.hpp"

namespace tv {

// One pass of `v` for entry n in `runner`: shows the entry, captures and
// scans it, repairs and falls back, and writes its line. False when the
// entry lies in no section of the variant (nothing is written).
bool exporterPass(ShadeRunner& runner, const tools::ExporterVariant& v, int n);
// One call of the variant, with its own counter rule on global.in.
void runExporter(ShadeRunner& runner, const tools::ExporterVariant& v);
// Empties the variant's output file (an export run starts).
void startExportRun(const tools::ExporterVariant& v);

// The exporters by their script names.
void scrColourToFile2(ShadeRunner& runner);
void scrColourToFile2HTML(ShadeRunner& runner);
void scrColourToFile2HTML2(ShadeRunner& runner);
void script17(ShadeRunner& runner);

// The developer keys that the tool start-ups share: Z restart, D delete the
// older favourites file, Space a random pair from 1 to `randomRange`, Back the
// quit prompt. The pair is applied by the runner's notification 0.
void toolStartupKey(PairRunner& runner, Key key, int randomRange);
// Notification 0 of the tool start-ups: apply (vorn1, vorn2).
void applyToolPair(PairRunner& runner);

// objGLOBALSColorToFIle and objGLOBALSColorToFIleHTML: one class, the first
// delay as parameter.
class ToolColourStartup : public ShadeRunner {
 public:
  explicit ToolColourStartup(int firstDelay) : firstDelay_(firstDelay) {}
  void onCreate() override;
  void onAlarm(int index) override;
  void onNotify(int n) override;
  void onKey(Key key) override;
  void dumpFields(FieldWriter& w) const override;

  int randomRange;
  std::vector<std::array<int, 3>> VornArray;  // rows 0 to olderSection1End

 private:
  int firstDelay_;
};

// A starter acts once at its creation: objColorToFileHTML, objColorToFile and
// objSizetofile.
class ToolStarter : public ShadeRunner {
 public:
  using Action = void (*)(ShadeRunner&);
  explicit ToolStarter(Action action) : action_(action) {}
  void onCreate() override { action_(*this); }

 private:
  Action action_;
};

// Drives the HTML exporter: sets global.in to its first entry (at least 1),
// empties the output, then creates one objColorToFileHTML a frame up to the
// variant's last entry.
class objHtmlExportDriver : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  int first = 1;
};

void registerPaletteExportKinds(Runtime& runtime);

}  // namespace tv
