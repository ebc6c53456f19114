// Older variants of the save popup and the pause prototype. Nothing in the
// live screens creates them; each acts where a screen places it.
//
// Every path is built from fixed parts and the picture name, resolved inside
// the working folder or the sharing facility's folder, and handed to the file
// writer directly (never to a shell); saved rectangles are clipped, folders
// made and files renamed into place whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/image.hpp"
#include "share/save_popup.hpp"

namespace tv {

// base + "/TessaroVindle/" or "/Tessaro Vindle/" + name + ".png" by system.
std::string olderPicturePath(std::string_view osType, const std::string& name);
// The fixed screen file: base + "/Screens/Screen.png" on Android and iOS;
// elsewhere `otherwise` under the working folder.
std::string screenFilePath(std::string_view osType, const std::string& otherwise);

// The popup that grabs the displayed window rather than redrawing objects.
class object156 : public Obj_SharePictureImage_New {
 public:
  void onCreate() override;

 protected:
  bool takePicture() override;
};

// The pause screen's save target: the older popup, raised by nothing.
class objDrawPause : public object156 {
 public:
  void onCreate() override;
};

// A popup that saves the picture (and the scene behind it) once asked by Ctrl.
class Obj_SharePictureImage_Parent : public Obj_SharePictureImage_New {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onTap() override;
  void onDraw() override;

 protected:
  bool takePicture() override;
  double previewMargin_ = 45;
};

// Saves the screen at creation, then overwrites it with a fixed picture.
class Obj_SharePictureImage_Parent_new : public Obj_SharePictureImage_Parent {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onKey(Key key) override;  // takes no second picture
  void onTap() override;
  void dumpFields(FieldWriter& w) const override;
  bool permissionAsked = false;
};

// The pause button: a tap or Space pauses.
class object0_new_new : public Object {
 public:
  void onCreate() override;
  void onTap() override;
  void onKey(Key key) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  long resumedFrame = -1;  // the frame a pause ended in: its Space is spent

 private:
  void pause();
};

// The pause screen: a still of the screen with every other object asleep.
class obj_pause : public Object {
 public:
  void onCreate() override;
  void onKey(Key key) override;
  void onGlobalPress() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& w) const override;
  bool saved = false;

 private:
  void resume();
  ImageRef still_;
};

// Follows the pointer at the end of each frame.
class objMouse_new : public Object {
 public:
  void onEndStep() override;
};

}  // namespace tv
