// Scene copies of the fused picture (one per history slot) and the holder
// images they show.
#pragma once

#include <string>
#include <string_view>

#include "platform/image.hpp"
#include "platform/runtime.hpp"

namespace tv {

// Holder images: 512 x 512, one frame, origin top-left, transparent until a
// reload gives them a pre-rendered picture.
inline constexpr const char* kHolderImages[] = {
    "sprFspriteHold", "sprFspriteHold0", "sprFspriteHold2", "sprFspriteHold3", "sprFspriteHold4"};
ImageRef holderImage(std::string_view name);

// Is `name` the name of a pre-rendered picture ("Allfusions/" + 32 lowercase
// hexadecimal digits + ".png", or "Other/nolicencedchars.png")?
bool isPictureName(std::string_view name);
// The read-only folder of the pre-rendered pictures: the program's content
// folder, the one that holds its art. A test may put another in its place
// (empty restores the content folder).
std::string pictureFolder();
void setPictureFolder(const std::string& folder);
// Replaces a holder's picture from the pre-rendered picture `name` in the
// picture folder. An empty, malformed or missing name keeps the picture;
// false then, with a diagnostic line unless the name is empty.
bool reloadHolder(std::string_view holder, std::string_view name);

// A drawn copy of a history slot; its dump shows its tint.
class DrawnSlotCopy : public Object {
 public:
  bool hasDraw() const override { return true; }
  void dumpFields(FieldWriter& w) const override;
};

// Copy of slot 0: the current fusion on the background.
class objFinalSprite0 : public DrawnSlotCopy {
 public:
  void onCreate() override;
  void onNotify(int n) override;
  void onDraw() override;
};

// Copy of slot 2; drawn only over what is already drawn.
class objFinalSprite2 : public DrawnSlotCopy {
 public:
  void onCreate() override;
  void onNotify(int n) override;
  void onDraw() override;
};

// Copies of slots 3 and 4, made by the layout; drawn by the default drawing.
class objFinalSprite3 : public Object {};
class objFinalSprite4 : public Object {};

}  // namespace tv
