// Readouts and small drawing tests of the tool screens: the next-screen key,
// the frame-rate and aura readouts, the outlines of boxes, the screen-corner
// saver, the colour replacement, the channel-write test, the spawners.
#pragma once

#include <span>
#include <string_view>

#include "platform/runtime.hpp"

namespace tv {

// The chain of screens that the next-screen key walks, in order; its last
// screen holds no next-screen object, and the key does nothing there.
std::span<const std::string_view> screenChain();

class objNextRoom : public Object {
 public:
  void onKey(Key key) override;
};

class objFPS : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

class objAuraControler : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

class objDrawcape : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

class objBoxSizer : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

class objBG2CoverTest : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// Key S saves the 100 x 100 top-left corner of the screen as
// Screens/Screen_<n>.png in the working folder; n grows with every press.
class objScreenCap : public Object {
 public:
  void onKey(Key key) override;
  void dumpFields(FieldWriter& w) const override;
  int n = 0;
};

class object35 : public Object {
 public:
  void onCreate() override;
};

class objTextureTest : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  int Texture = 0, Sprite = 0;
};

class object6 : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
};

class object7 : public Object {
 public:
  void onCreate() override;
  void onOutsideRoom() override { destroy(); }
};

// Stops on touching a test viewer.
class object10 : public Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class testglobal : public Object {
 public:
  void onKey(Key key) override;
};

// The drawing colour that readouts without a colour of their own use; two
// readouts leave it red or yellow.
Colour currentDrawColour();

void registerReadoutKinds(Runtime& runtime);

}  // namespace tv
