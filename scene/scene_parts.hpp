// Covers and extra parts that a background scene makes around its copies.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// A cover or part of a background; some covers glow with an additive pass.
class objBackPart1 : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// The current fusion cut into two halves drawn apart.
class objSplitChar : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// The current fusion's head, twice enlarged.
class objOrskZoomSprite : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

}  // namespace tv
