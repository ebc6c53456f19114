// A small screen with the objects the scene layout works on: the composed
// picture (a plain stand-in of the main view's size), the two placed scene
// copies and the watermark logo, and a shown right row with known boxes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_expect.hpp"

namespace tv::testing {

// The shown right row and its boxes.
constexpr int kRightRow = 5;
constexpr double kHair[3] = {120, 70, 20};       // width, left x, top y
constexpr double kBody[4] = {90, 80, 110, 100};  // width, left x, top y, height

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(bool placeScreenObjects = true);

  // A transparent image of w x h.
  static ImageRef blankImage(int w, int h);
  // Replaces the scene as a developer key does: in the key phase of a frame,
  // which it runs. The new scene lays itself out in the next frame.
  objBG2& showScene(const std::string& background, bool shown = true);
  // Runs `action` in the key phase of one frame.
  void inFrame(std::function<void()> action);
  objBG2* scene() { return runtime_.first<objBG2>(kinds::objBG2); }
  // The oldest object of `kind`; throws (failing the test) when there is none.
  Object& one(std::string_view kind);
  int count(std::string_view kind) { return runtime_.count(kind); }
  // The inputs of the table's places on this screen.
  SceneInputs inputs() const;

  Runtime runtime_;
  Object* picture_ = nullptr;
  std::function<void()> keyAction_;
};

}  // namespace tv::testing
