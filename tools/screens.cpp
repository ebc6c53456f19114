// The tool screens, each reached with --screen NAME; the next-screen key
// walks them in the order of screenChain().
#include <algorithm>
#include <string>

#include "platform/runtime.hpp"
#include "tools/kind_names.hpp"
#include "tools/kinds.hpp"

namespace tv {

namespace {

constexpr Colour kToolBackground = makeColour(40, 44, 58);

Placement at(std::string_view kind, double x, double y) {
  return Placement{std::string(kind), x, y, {}};
}

Screen toolScreen(std::string name, std::vector<Placement> placements) {
  Screen s;
  s.name = std::move(name);
  s.background = kToolBackground;
  s.placements = std::move(placements);
  return s;
}

// The main screen's objects without its next-screen object, then `extra`.
Screen liveScreen(std::string name, const Screen& main, std::vector<Placement> extra) {
  Screen s = main;
  s.name = std::move(name);
  std::erase_if(s.placements, [](const Placement& p) { return p.kind == kinds::objNextRoom; });
  for (Placement& p : extra) s.placements.push_back(std::move(p));
  return s;
}

// The display objects in a column at the left; the original stands to the
// right of the body.
std::vector<Placement> displayObjects() {
  return {at(kinds::objVornelBody, 48, 240), at(kinds::objVornelHead, 48, 400),
          at(kinds::objVornelFaceCircle, 48, 560)};
}

// The display objects with `runner` below them.
Screen displayScreen(std::string name, std::string_view runner) {
  auto objects = displayObjects();
  objects.push_back(at(runner, 384, 900));
  objects.push_back(at(kinds::objNextRoom, 0, 0));
  return toolScreen(std::move(name), std::move(objects));
}

}  // namespace

void addToolScreens(Runtime& runtime, const Screen& mainScreen) {
  runtime.addScreen(liveScreen(
      "readouts", mainScreen,
      {at(kinds::objFPS, 680, 960), at(kinds::objDrawcape, 0, 0), at(kinds::objBoxSizer, 0, 0),
       at(kinds::objBG2CoverTest, 0, 0), at(kinds::objNextRoom, 0, 0)}));
  runtime.addScreen(
      toolScreen("draw-tests", {at(kinds::object35, 48, 120), at(kinds::objTextureTest, 200, 120),
                                at(kinds::object6, 384, 700), at(kinds::testglobal, 0, 0),
                                at(kinds::objScreenCap, 0, 0), at(kinds::objNextRoom, 0, 0)}));
  runtime.addScreen(displayScreen("table-test", kinds::objGLOBALSHTMLTest));
  // The older composition: the face circle at the top-left, so that its
  // pixels stand where the captured images' pixels do; the runner 48 right
  // and 35 down, where the probes' row and column cross every disc.
  runtime.addScreen(toolScreen(
      "older-compose", {at(kinds::objVornelBody, 200, 400), at(kinds::objVornelHead, 320, 400),
                        at(kinds::objVornelFaceCircle, 0, 0), at(kinds::objRedDotL, 0, 0),
                        at(kinds::objRedDotR, 0, 0), at(kinds::objRedDotU, 0, 0),
                        at(kinds::objColorToFile, 48, 35), at(kinds::objNextRoom, 0, 0)}));
  // The size exporter: the face circle at (300, 600), the runner 48 right of
  // it and 35 down, so that the probes' row and column cross every disc.
  runtime.addScreen(toolScreen(
      "size-export", {at(kinds::objVornelFaceCircle, 300, 600), at(kinds::objRedDotL, 0, 0),
                      at(kinds::objRedDotR, 0, 0), at(kinds::objRedDotU, 0, 0),
                      at(kinds::objSizetofile, 348, 635), at(kinds::objNextRoom, 0, 0)}));
  runtime.addScreen(displayScreen("palette-export", kinds::objGLOBALSColorToFIle));
  runtime.addScreen(displayScreen("palette-html", kinds::objHtmlExportDriver));
  // The viewers draw where the composer would; the first ends the chain of
  // the next-screen key, as its Right key steps the right character.
  runtime.addScreen(
      toolScreen("viewer", {at(kinds::objFResult, 128, 256), at(kinds::object2, 0, 0),
                            at(kinds::object8, 0, 0), at(kinds::objAuraControler, 0, 0)}));
  runtime.addScreen(
      toolScreen("viewer-new", {at(kinds::objFResult_new, 128, 256), at(kinds::EngineGlow, 0, 0)}));
  runtime.addScreen(liveScreen("picture-bot", mainScreen, {at(kinds::objSaveBot, 0, 0)}));
}

}  // namespace tv
