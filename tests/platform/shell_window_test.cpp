// Window input handed to the runtime frame by frame, and window points mapped
// into the room.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.hpp"
#include "platform/shell.hpp"

namespace tv {
namespace {

using Type = WindowEvent::Type;

struct Seen {
  bool pressed, released, down;
  double x, y;
};

// Runs `frames` frames, feeding the window input before each; keeps the
// pointer as each frame saw it and the keys objects took.
struct WindowRun {
  struct KeyTaker : Object {
    void onKey(Key k) override { keys().push_back(k); }
    static std::vector<Key>& keys() {
      static std::vector<Key> k;
      return k;
    }
  };

  WindowRun() {
    KeyTaker::keys().clear();
    rt.registerKind<KeyTaker>("objKeys");
    rt.addScreen(Screen{"main", 768, 1280, kBlack, {{"objKeys", 0, 0, {}}}});
    rt.startFirstScreen();
  }
  std::vector<Seen> run(int frames, double ww = 768, double wh = 1280) {
    std::vector<Seen> seen;
    for (int f = 0; f < frames; ++f) {
      open = input.feedFrame(rt, ww, wh);
      rt.runFrameLogic();
      const PointerState& p = rt.pointer();
      seen.push_back({p.pressed, p.released, p.down, p.x, p.y});
    }
    return seen;
  }

  Runtime rt;
  WindowInput input;
  bool open = true;
};

TEST(ShellWindowInput, ClickWithinOneFrameTapsOverTwoFrames) {
  // A 1200 x 900 window shows the room at 900 / 1280, with 330-unit bars
  // left and right.
  WindowRun w;
  w.input.push({Type::Move, 330 + 130 * 900.0 / 1280, 1190 * 900.0 / 1280});
  w.input.push({Type::Press, 330 + 130 * 900.0 / 1280, 1190 * 900.0 / 1280});
  w.input.push({Type::Release, 330 + 130 * 900.0 / 1280, 1190 * 900.0 / 1280});
  const auto seen = w.run(3, 1200, 900);
  EXPECT_TRUE(seen[0].pressed && seen[0].down && !seen[0].released);
  EXPECT_TRUE(seen[1].released && !seen[1].down && !seen[1].pressed);
  EXPECT_FALSE(seen[2].pressed || seen[2].released);
  EXPECT_NEAR(seen[0].x, 130, 1e-9);
  EXPECT_NEAR(seen[0].y, 1190, 1e-9);
  EXPECT_EQ(w.input.waiting(), 0u);
}

TEST(ShellWindowInput, EachEdgeGetsAFrameAndLaterEventsWaitInOrder) {
  WindowRun w;
  for (int i = 0; i < 2; ++i) {  // a double click within one frame
    w.input.push({Type::Press, 10, 20});
    w.input.push({Type::Release, 10, 20});
  }
  w.input.push({Type::Key, 0, 0, Key::Back});
  w.input.push({Type::Move, 50, 60});
  w.input.push({Type::Close});
  const auto seen = w.run(4);
  EXPECT_TRUE(seen[0].pressed && !seen[0].released);
  EXPECT_TRUE(seen[1].released && !seen[1].pressed);
  EXPECT_TRUE(seen[2].pressed && !seen[2].released);
  EXPECT_TRUE(seen[3].released && !seen[3].pressed);
  // The key, the move and the close came with the last release.
  EXPECT_EQ(WindowRun::KeyTaker::keys(), std::vector<Key>{Key::Back});
  EXPECT_DOUBLE_EQ(seen[3].x, 50);
  EXPECT_DOUBLE_EQ(seen[2].x, 10);
  EXPECT_FALSE(w.open);
}

TEST(ShellWindowInput, DragMovesWithinTheFrameOfItsPress) {
  WindowRun w;
  w.input.push({Type::Press, 300, 1000});
  for (int y = 990; y >= 900; y -= 10) w.input.push({Type::Move, 300, static_cast<double>(y)});
  w.input.push({Type::Key, 0, 0, Key::Space});
  auto seen = w.run(1);
  EXPECT_TRUE(seen[0].pressed && seen[0].down);
  EXPECT_DOUBLE_EQ(seen[0].y, 900);
  EXPECT_EQ(WindowRun::KeyTaker::keys(), std::vector<Key>{Key::Space});
  w.input.push({Type::Move, 300, 850});
  w.input.push({Type::Release, 300, 840});
  seen = w.run(1);
  EXPECT_TRUE(seen[0].released);
  EXPECT_DOUBLE_EQ(seen[0].y, 840);
  EXPECT_TRUE(w.open);
}

TEST(ShellWindow, PointerMapsThroughTheLetterboxedRoom) {
  struct Case {
    double ww, wh, wx, wy, rx, ry;
  };
  for (const Case& c : {Case{768, 1280, 10, 20, 10, 20}, Case{384, 640, 192, 320, 384, 640},
                        Case{1000, 1280, 116, 0, 0, 0}, Case{768, 1480, 384, 100, 384, 0},
                        Case{1536, 1280, 1152, 1280, 768, 1280}}) {
    double rx = 0, ry = 0;
    windowToRoom(c.ww, c.wh, 768, 1280, c.wx, c.wy, rx, ry);
    EXPECT_DOUBLE_EQ(rx, c.rx) << c.ww << "x" << c.wh;
    EXPECT_DOUBLE_EQ(ry, c.ry) << c.ww << "x" << c.wh;
  }
}

}  // namespace
}  // namespace tv
