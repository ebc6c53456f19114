// The start-up object of the main screen: it sets the shared state, fills the
// roster, draws the first pair, makes the composer and the scene, applies
// pairs on its notification 0, and carries the developer keys and the Back key.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/pair_change.hpp"

namespace tv {

// A developer key that puts one background behind the picture.
struct BackgroundKey {
  Key key;
  const char* background;
};
std::span<const BackgroundKey> backgroundKeys();

// Replaces the background scene with a shown scene of `background`. The scene
// subsystem installs the full replacement (it also removes what each scene
// holds); until then the start-up object removes the scenes and battle texts
// and makes the new scene itself.
using SceneReplacer = std::function<void(Runtime&, std::string_view background)>;
void setSceneReplacer(SceneReplacer replacer);
void replaceScene(Runtime& runtime, std::string_view background);

class objGLOBALS : public PairRunner {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onKey(Key key) override;
  void onNotify(int n) override;
  void dumpFields(FieldWriter& w) const override;

 private:
  void pickFirstPair();
};

}  // namespace tv
