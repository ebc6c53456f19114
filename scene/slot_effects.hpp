// Effects drawn on the scene copies of the history slots: for each slot an
// aura, a tight glow and a lightning of level 2 and of level 3. One class per
// effect, made with the slot it works on.
#pragma once

#include "platform/image.hpp"
#include "platform/runtime.hpp"

namespace tv {

// What an effect reads of its slot: its scene copy, its holder image, its
// level and its right row.
struct SlotRef {
  int place;  // 0 to 3: slots 0, 2, 3, 4
  std::string_view copy;
  const char* holder;
  int level() const;
  int rightRow() const;
};
SlotRef slotRef(int place);

// The aura (rings around the holder's picture) or the tight glow (one close ring).
class SlotAura : public Object {
 public:
  SlotAura(int place, bool glow) : slot_(slotRef(place)), glow_(glow) {}
  void onCreate() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;

 private:
  SlotRef slot_;
  bool glow_;
  ImageRef made_;
};

// The lightning of level 2 or 3, sized on the body box of the slot's right row.
class SlotLightning : public Object {
 public:
  SlotLightning(int place, int level) : slot_(slotRef(place)), level_(level) {}
  void onCreate() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;

 private:
  SlotRef slot_;
  int level_;
};

// Registers the sixteen kinds, in slot order 0, 2, 3, 4.
void registerSlotEffectKinds(Runtime& runtime);

}  // namespace tv
