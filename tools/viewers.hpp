// The composition test viewers: the live composition steps run on their own
// fields, stepped through characters and levels by key, and drawn at their
// position at twice the art's size.
#pragma once

#include "core/composition_state.hpp"
#include "platform/runtime.hpp"

namespace tv {

// objFResult and objFResult_new: one class, `newer` for the second.
class TestViewer : public Object {
 public:
  explicit TestViewer(bool newer) : newer_(newer) {}
  void onCreate() override;
  void onNotify(int n) override;
  void onKey(Key key) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& w) const override;

  CompositionState comp;

 private:
  void recompute();
  bool newer_;
};

// The aura prototype: a snapshot of the viewer's draw step with seven rings
// of glow, drawn flat in the aura colour and again added on top.
class object2 : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;

  ImageRef snapshot, glow;
};

// The snapshot of the viewer, following the pointer.
class object8 : public Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerViewerKinds(Runtime& runtime);

}  // namespace tv
