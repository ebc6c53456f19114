// Buttons that change the pair at once, without a list: `objSwap` exchanges
// the sides, `objRandomL`, `objRandomR` and `objRandomLR` draw new characters.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

class objSwap : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

class objRandom : public Object {
 public:
  enum class Draws { Left, Right, Both };
  explicit objRandom(Draws draws) : draws_(draws) {}
  void onCreate() override;
  void onStep() override;  // dimmed while a reveal runs
  void onTap() override;

 private:
  Draws draws_;
};

}  // namespace tv
