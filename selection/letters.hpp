// Letter jump: the builder `objABCCreator` makes 26 letter buttons
// `objABCButton` in two columns beside whichever list is fully open; a tap on
// a letter jumps the open list to the first offered name with that initial.
#pragma once

#include "platform/runtime.hpp"
#include "selection/kind_names.hpp"

namespace tv {

constexpr int kLetterDepth = -2600;
constexpr std::string_view kLetterKind = kinds::objABCButton;

class objABCCreator : public Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class objABCButton : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void dumpFields(FieldWriter& w) const override;

  int xoffset = 0;     // column: 0 for A to M, 1 for N to Z
  int letterpos = -1;  // first offered entry with this initial, -1 for none
};

}  // namespace tv
