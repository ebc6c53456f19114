// Small kinds and images for runtime tests: a kind that records its handlers
// into a shared log, and images whose opaque pixels are given by a rule.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.hpp"
#include "platform/runtime.hpp"

namespace tv::test {

// An image of `frames` frames whose opaque pixels are given by `opaque`
// (all pixels when empty).
class RuleImage : public Image {
 public:
  RuleImage(int w, int h, int frames = 1, std::function<bool(int, int)> opaque = {})
      : w_(w), h_(h), frames_(frames), opaque_(std::move(opaque)) {}
  const std::string& name() const override { return name_; }
  int frameCount() const override { return frames_; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  bool opaqueAt(int, int px, int py) const override {
    if (px < 0 || py < 0 || px >= w_ || py >= h_) return false;
    return !opaque_ || opaque_(px, py);
  }
  bool opaqueBox(int frame, int& l, int& t, int& r, int& b) const override {
    bool any = false;
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        if (!opaqueAt(frame, x, y)) continue;
        if (!any) l = r = x, t = b = y;
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        any = true;
      }
    }
    return any;
  }
  std::string name_ = "ruleImage";

 private:
  int w_, h_, frames_;
  std::function<bool(int, int)> opaque_;
};

inline ImageRef boxImage(int w, int h, double xo = 0, double yo = 0, int frames = 1) {
  auto img = std::make_shared<RuleImage>(w, h, frames);
  img->setOrigin(xo, yo);
  return img;
}

// Records "<name>:<handler>" for each handler run; hooks let a test act inside
// a handler.
class Probe : public Object {
 public:
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  std::string name = "?";
  std::function<void(Probe&)> onStepDo, onTapDo, onKeyDo, onCreateDo, onDestroyDo, onEndStepDo;
  std::function<void(Probe&, int)> onNotifyDo, onAlarmDo;

  void record(const std::string& what) const {
    log().push_back((name == "?" ? kind() : name) + ":" + what);
  }
  void onCreate() override { record("create"); }
  void onStep() override {
    record("step");
    if (onStepDo) onStepDo(*this);
  }
  void onEndStep() override {
    record("end");
    if (onEndStepDo) onEndStepDo(*this);
  }
  void onAlarm(int i) override {
    record("alarm" + std::to_string(i));
    if (onAlarmDo) onAlarmDo(*this, i);
  }
  void onDestroy() override {
    record("destroy");
    if (onDestroyDo) onDestroyDo(*this);
  }
  void onAnimationEnd() override { record("animend"); }
  void onProgramStart() override { record("start"); }
  void onTap() override {
    record("tap");
    if (onTapDo) onTapDo(*this);
  }
  void onKey(Key k) override {
    record("key" + std::to_string(static_cast<int>(k)));
    if (onKeyDo) onKeyDo(*this);
  }
  void onGlobalPress() override { record("press"); }
  void onGlobalRelease() override { record("release"); }
  void onNotify(int n) override {
    record("notify" + std::to_string(n));
    if (onNotifyDo) onNotifyDo(*this, n);
  }
};

inline constexpr std::string_view kTestPointer = "testPointer";

// The pointer object: a 1 x 1 box that follows the pointer at the end step.
class TestPointer : public Object {
 public:
  void onCreate() override {
    sprite = boxImage(1, 1);
    box_collision = true;
  }
  void onEndStep() override {
    x = runtime().pointer().x;
    y = runtime().pointer().y;
  }
};

// A runtime with the probe kinds registered and the log cleared.
struct ProbeRuntime {
  Runtime rt;
  ProbeRuntime() {
    Probe::log().clear();
    for (const char* k : {"probeA", "probeB", "probeC"}) rt.registerKind<Probe>(k);
    rt.registerKind<TestPointer>(kTestPointer);
    rt.setPointerKind(kTestPointer);
  }
  Probe* make(const char* kind, const std::string& name, double x = 0, double y = 0) {
    Probe* p = rt.create<Probe>(kind, x, y);
    p->name = name;
    return p;
  }
  std::vector<std::string> take() {
    auto l = Probe::log();
    Probe::log().clear();
    return l;
  }
};

}  // namespace tv::test
