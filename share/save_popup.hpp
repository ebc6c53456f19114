// The save popup `Obj_SharePictureImage_New`: one frame after the save tap it
// draws what the screen shows into an off-screen surface and writes one band
// of it as a PNG file (the encoding and the write run off the frame loop); two
// seconds later it loads the file back and shows it framed; it hands the file
// to the share sheet.
//
// [SECTION] Capture
// [SECTION] Preview arithmetic
// [SECTION] The popup
#pragma once

#include <memory>
#include <string>

#include "platform/image.hpp"
#include "platform/pixels.hpp"
#include "platform/png_writer.hpp"
#include "platform/runtime.hpp"

namespace tv {

inline constexpr const char* kSavingText = "Saving Image...";
inline constexpr const char* kSavedText = "Image saved to your pictures!";
inline constexpr const char* kSaveFailedText = "Image could not be saved!";
inline constexpr const char* kShareTitle = "Tovrak!";
// The band saved while the background scene is hidden is this high.
inline constexpr int kHiddenSceneBandHeight = 880;

// [SECTION] Capture -----------------------------------------------------------

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The band a save keeps: the background scene's drawn rectangle while the
// scene is visible, else (0, 0, room width, 880); clipped to the room.
PixelRect savedBand(const Runtime& runtime);

// Draws every visible, awake object that has a draw step of its own, back to
// front by depth, into a room-sized surface cleared to white at opacity 0,
// with the watermark shown; leaves out the list rows, row captions, badges and
// the saving notice, and, while the scene is visible, the fused-name label;
// draws the picked names 50 units lower. Returns the band's pixels (none when
// the band is empty or no surface could be made).
Pixels captureVisibleObjects(Runtime& runtime, const PixelRect& band);

// [SECTION] Preview arithmetic -------------------------------------------------

// Scales of the framed preview for a popup image drawn W x H and a preview
// picture pw x ph (0 x 0: none loaded).
struct PreviewLayout {
  double boxWidth = 0, boxHeight = 0;
  double frameXScale = 0, frameYScale = 0;
  double pictureScale = 0;  // 0 without a picture
};
PreviewLayout previewLayout(double W, double H, double pw, double ph);

// [SECTION] The popup ---------------------------------------------------------

class Obj_SharePictureImage_New : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;  // 1: capture; 0: the preview step
  void onNotify(int n) override;     // 0 capture, 1 share, 2 older renderer
  void onKey(Key key) override;      // Ctrl captures again; Back closes once ready
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& w) const override;

  std::string path;
  int ready = 0;
  bool saved = false;  // the last preview step found the file in place

 protected:
  // Takes the picture and hands it to the writer (notification 0); a variant
  // may take it another way. False when nothing could be taken.
  virtual bool takePicture();
  // Arms the preview step two seconds from now.
  void armPreview();
  // Loads the written file, shows the popup and its buttons (countdown 0).
  void previewStep();
  // The share sheet for the saved file, by operating-system type (notification 1).
  void share() const;
  // The older renderer: the scene alone into a surface of its own (notification 2).
  void olderRender();

  std::shared_ptr<PendingPng> pending_;  // the write in flight
  ImageRef preview_;
};

}  // namespace tv
