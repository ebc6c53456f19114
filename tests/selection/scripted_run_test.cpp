// The real program run headlessly on a script: open the left list, pick a
// row, close the list; the state dumps show the pending pick and its apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "selection/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

class ScriptedRun : public ProgramRunTest {
 protected:
  int run(const std::string& script, int frames, const std::string& pair) {
    return start(script, frames, pair, 5);
  }
};

// The first offered rows in roster order.
std::pair<int, int> twoOfferedRows() {
  // Roster rows start at 1, so 0 can stand for none found yet; with fewer than two offered rows
  // the result is {0, 0}.
  int first = 0;
  for (int row = 1; row <= 136; ++row) {
    if (!isOfferedRow(row)) continue;
    if (first == 0) {
      first = row;
    } else {
      return {first, row};
    }
  }
  return {0, 0};
}

TEST_F(ScriptedRun, PickingInTheLeftListAppliesOnClosing) {
  const auto [left, right] = twoOfferedRows();
  const std::string script =
      "# open the left list: the tap acts in frame 11, the list is open after frame 19\n"
      "10 tap 130 1190\n"
      "18 dump sliding.json\n"
      "19 dump open.json\n"
      // Row 4 of the open list, then close with the picker.
      "22 tap 200 243\n"
      "24 dump picked.json\n"
      "24 shot picked.png\n"
      "26 tap 625 1190\n"
      "28 dump closing.json\n"
      "40 dump closed.json\n";
  // The frame count is one past the last scripted frame, 40, so that its dump is still written. A
  // failed run stops here, before any dump is read.
  ASSERT_EQ(run(script, 41, std::to_string(left) + ":" + std::to_string(right)), 0) << output();

  // The open field is 1 while sliding out, 2 when fully open, -1 while closing and 0 when closed;
  // four of the dumps catch one state each.
  EXPECT_EQ(objectIn(dump("sliding.json"), kinds::objScrollL)["fields"]["open"], 1);
  EXPECT_EQ(objectIn(dump("sliding.json"), kinds::objScrollL)["x"], -69);
  EXPECT_EQ(objectIn(dump("open.json"), kinds::objScrollL)["fields"]["open"], 2);
  // The picker has moved with the list, which is why the script closes it at x 625 and not at 130.
  EXPECT_EQ(objectIn(dump("open.json"), kinds::objPart2)["x"], 537);

  const json picked = dump("picked.json");
  const json& list = picked["globals"]["global.mastarcharlist"];
  // The tap at y 243 is the middle of entry 4 in an unscrolled list: 4 * 54 + 27. Column 1 of that
  // entry holds the roster row as text.
  const int row = std::stoi(list[4][1].get<std::string>());
  EXPECT_EQ(picked["globals"]["global.vorn1"], row);
  EXPECT_EQ(picked["globals"]["global.vornarg1"], row);
  // Still the old row: a pick stays pending until the list closes.
  EXPECT_EQ(picked["globals"]["global.currenp1"], left);
  EXPECT_EQ(objectIn(picked, kinds::objIconL)["frame"], row - 1);
  EXPECT_TRUE(std::filesystem::exists(dir() / "picked.png"));

  const json closing = dump("closing.json");
  EXPECT_EQ(objectIn(closing, kinds::objScrollL)["fields"]["open"], -1);
  // The pair is applied while the list is still sliding shut, not when it has arrived.
  EXPECT_EQ(closing["globals"]["global.currenp1"], row);
  EXPECT_EQ(closing["globals"]["global.currenp2"], right);
  EXPECT_EQ(closing["globals"]["global.count4ad"],
            picked["globals"]["global.count4ad"].get<int>() + 1);

  const json closed = dump("closed.json");
  EXPECT_EQ(objectIn(closed, kinds::objScrollL)["fields"]["open"], 0);
  EXPECT_EQ(objectIn(closed, kinds::objScrollBar)["asleep"], true);
  EXPECT_EQ(objectIn(closed, kinds::objPart2)["x"], 48);
}

TEST_F(ScriptedRun, ALetterJumpsTheRightListAndBackClosesItWithoutAPrompt) {
  const auto [left, right] = twoOfferedRows();
  // B is the second letter of its column, so its button is tapped at y 280 + 60 * 2 + 22 = 422, as
  // letterPoint() computes it.
  const std::string script =
      "# the right list is open after frame 18; the letters show from frame 19\n"
      "10 tap 625 1190\n"
      // The letter B in the first column beside the open right list.
      "21 tap 120 422\n"
      "23 dump jumped.json\n"
      "25 key back\n"
      "26 dump back.json\n";
  ASSERT_EQ(run(script, 27, std::to_string(left) + ":" + std::to_string(right)), 0) << output();

  const json jumped = dump("jumped.json");
  const int b = jumped["globals"]["global.letter_b"];
  ASSERT_GE(b, 0);
  EXPECT_EQ(objectIn(jumped, kinds::objScrollR)["fields"]["open"], 2);
  // The jump puts entry b 30 pixels below the top but does not pull the list below its start: b =
  // 10 gives y -510, while b = 0 gives 0 and not 30.
  EXPECT_EQ(objectIn(jumped, kinds::objScrollR)["y"], std::min(0, -54 * b + 30));

  const json back = dump("back.json");
  EXPECT_EQ(objectIn(back, kinds::objScrollR)["fields"]["open"], -1);
  for (const json& o : back["objects"]) {
    EXPECT_NE(o["kind"], kinds::objQuitTXT);
    EXPECT_NE(o["kind"], kinds::objOverlay);
  }
  EXPECT_EQ(back["globals"]["global.speedR"], 0);
}

}  // namespace
}  // namespace tv::testing
