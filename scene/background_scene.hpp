// The background scene objBG2: a background image with copies of the fused
// picture on it, covers and extra parts in front of or behind them, battle
// texts, and the place of the watermark logo. Its notification 0 lays it out.
#pragma once

#include <span>
#include <string_view>

#include "platform/colour.hpp"
#include "platform/runtime.hpp"

namespace tv {

// [SECTION] The background table ----------------------------------------------

// A coordinate of a copy as a sum of terms: k + p P + room (room width or
// height) + drawn (the copy's drawn width or height) + pw, ph (the row's part image) + h6..h8 (hair
// box of the shown right row) + c2, c3 (its body box top and height).
struct SceneTerms {
  double k = 0, p = 0, room = 0, drawn = 0, pw = 0, ph = 0, h6 = 0, h7 = 0, h8 = 0, c2 = 0, c3 = 0;
};

// Where a row puts a copy that the screen holds (objFinalSprite0, objFinalSprite2).
struct SceneCopy {
  std::string_view kind;        // empty: the row leaves no such copy
  const char* image = nullptr;  // null keeps the copy's own image
  bool place = false;           // x and y below apply (else the copy keeps P)
  SceneTerms x, y;
  bool scale = false;
  double xscale = 1, yscale = 1;
  Colour tint = kWhite;
  double alpha = 1;
  bool hide = false;
  bool depth = false;
  int depthValue = 0;
};

// Which handle of the scene holds a part.
enum class SceneHold { None, Target, Target2 };
// How a part's depth is found.
enum class PartDepth { Kind, Absolute, InFrontOfStart, BackgroundPlus };

// An object a row makes: a cover or part (objBackPart1), a split or zoom view,
// or a made copy (objFinalSprite3, objFinalSprite4).
struct ScenePart {
  std::string_view kind;  // empty ends the list
  const char* image = nullptr;
  bool atBackground = false;  // made at the background's place, else at (x, y)
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  PartDepth depthRule = PartDepth::Kind;
  int depth = 0;
  SceneHold hold = SceneHold::None;
  bool sizesTerms = false;  // the first such part's image size is the terms' pw, ph
};

// What else a row's background asks for.
enum SceneFlag : unsigned {
  kSceneBattleTexts = 1u << 0,    // the two battle texts
  kSceneNoSlotEffects = 1u << 1,  // no effects of history slots, shown or hidden
  kSceneMaskedCopy = 1u << 2,     // the slot-0 copy draws only over drawn pixels
};

struct SceneRow {
  const char* background;
  double x, y, scale;
  int depth;  // depth of the background
  SceneCopy copy0, copy2;
  ScenePart parts[3];
  unsigned flags = 0;  // SceneFlag values
  bool has(SceneFlag flag) const { return (flags & flag) != 0; }
};

// The rows the layout knows, one per background image.
std::span<const SceneRow> backgroundTable();
const SceneRow* findSceneRow(std::string_view background);

// [SECTION] objBG2 ------------------------------------------------------------

class objBG2 : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onNotify(int n) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  // The scene layout (notification 0).
  void layout();
  // The background image's name ("" without one).
  std::string_view background() const;

  Handle target = kNoone, target2 = kNoone;
  int layouts = 0;  // layouts run since creation
};

// Width and height of an object's image (0 without one).
double imageWidth(const Object& o);
double imageHeight(const Object& o);
// Drawn width and height of an object (image size times scale, signed).
double drawnWidth(const Object& o);
double drawnHeight(const Object& o);

// Steps of the layout that the older variant shares: the scale of an object,
// the background's default place and scale (200 units wide at (0, 504)), and
// fresh battle texts.
void setScale(Object& o, double xscale, double yscale);
void placeDefault(Object& background);
void makeBattleTexts(Runtime& runtime);

// Replaces the background scene: removes what every scene holds in target and
// target2, every objBG2 and both battle texts, and makes a new objBG2, shown or
// hidden, with `background` as its image (empty keeps the kind's own image).
// The new scene lays itself out one frame later; null when objBG2 is not
// registered.
Object* replaceBackgroundScene(Runtime& runtime, std::string_view background, bool shown);

// Names of the sixteen history-slot effect kinds, in slot order 0, 2, 3, 4.
std::span<const std::string_view> slotEffectKinds();

}  // namespace tv
