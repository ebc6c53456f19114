// The save button and the objects of one save besides the popup: the saving
// and saved notices, the share and close buttons, the spinner, the older
// share button and the watermark logo seen only in saved pictures.
#pragma once

#include <string>

#include "platform/image.hpp"
#include "platform/runtime.hpp"
#include "share/button_template.hpp"

namespace tv {

// Both selection lists are closed.
bool listsClosed();

// The save tap: takes the next picture number, creates the objects of one
// save and hides the link button and the large logo while it saves.
void startSave(Runtime& runtime);
// Removes every object of the save; the link button and the large logo show again.
void closeSave(Runtime& runtime);

class objNewSaveButton : public TemplateButton {
 public:
  objNewSaveButton() : TemplateButton("sprNewSaveButton") {}
  void onTap() override;
};

// A notice at (room width / 2 - 20, 280) for 90 frames, outlined white under
// black (objSavingTXT, objImageSavedTXT).
class SaveNotice : public Object {
 public:
  explicit SaveNotice(const char* text) : text_(text) {}
  void onCreate() override;
  void onAlarm(int index) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext;

 private:
  const char* text_;
};

// The share button: asks every save popup to share (notification 1).
class objShareButtonNew : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

class objCloseButtonShare : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

// The spinner, drawn as its image.
class objLoadingImage : public Object {
 public:
  void onCreate() override;
};

// The older share button, which nothing creates: its tap does nothing (past
// the no-popup guard); its countdown 0, which nothing arms, loads `path`.
class objShareButton : public Object {
 public:
  void onAlarm(int index) override;
  void onDestroy() override;

  std::string path;
  ImageRef preview;
};

// The watermark logo: hidden but for the capture, which draws its image.
class objLogoS : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override { drawSelf(); }
};

}  // namespace tv
