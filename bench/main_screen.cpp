/*
 * Starts the real program in a temporary folder and lets benchmarks drive its main screen. The
 * constructor looks up the runner that change dereferences. A change runs logic without drawing;
 * settle then plays the reveal out and waits for the renderer.
 */
#include "bench/main_screen.hpp"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"

namespace tv::bench {

MainScreen::MainScreen() {
  gfx();
  std::string folder = (std::filesystem::temp_directory_path() / "tv-bench-XXXXXX").string();
  // mkdtemp fills in the X's within the string itself, so folder then holds the new path.
  if (mkdtemp(folder.data()) != nullptr) setWorkingFolder(folder);
  forceSeed(3);
  setupProgram(runtime);
  runtime.startScreen("main");
  runtime.runProgramStart();
  for (int i = 0; i < 30; ++i) frame();
  runner = runtime.first<PairRunner>(kinds::objGLOBALS);
  picture = runtime.first<objFinalSprite>(kinds::objFinalSprite);
}

std::vector<std::pair<int, int>> MainScreen::distinctPairs() const {
  std::vector<int> rows;
  for (const auto& entry : global.mastarcharlist) rows.push_back(rosterRowOf(entry.second));
  std::vector<std::pair<int, int>> pairs;
  // Five rows give the pairs (0, 1) and (2, 3): an odd last row is left out, and an empty list
  // gives no pairs.
  for (std::size_t i = 0; i + 1 < rows.size(); i += 2) pairs.emplace_back(rows[i], rows[i + 1]);
  return pairs;
}

void MainScreen::change(std::pair<int, int> pair) {
  change_vornel(*runner, pair.first, pair.second);
  runtime.runFrameLogic();
}

void MainScreen::frame() {
  runtime.runFrame();
  gfx().present();
}

void MainScreen::settle() {
  // The reveal's longest part, the cyan silhouette, ends within 40 frames;
  // only the last one needs drawing.
  for (int i = 0; i < 40; ++i) runtime.runFrameLogic();
  frame();
  waitForDrawing();
}

}  // namespace tv::bench
