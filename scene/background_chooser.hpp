// The background chooser: the change-background button objChangeBG opens a
// drag-scrolled list objBGScroll of 25 tiles objBGSelect in two columns; a tile
// tap replaces the background scene. Also the picker-image effect objFuseEffect.
#pragma once

#include <span>
#include <string_view>

#include "platform/runtime.hpp"
#include "selection/drag_list.hpp"

namespace tv {

// The chooser's layout: 25 tiles in 13 rows 250 units apart below the list's
// top at 40, drawn at scale 1.2 and 110 units in from the list's centre line.
constexpr int kChooserTiles = 25;
constexpr int kChooserRows = 13;
constexpr double kChooserRowPitch = 250;
constexpr double kChooserTop = 40;
constexpr double kChooserTileScale = 1.2;
constexpr double kChooserTileInset = 110;
// Drawing depths, in front of the modal dimming layer.
constexpr int kChooserListDepth = -2600;
constexpr int kChooserTileDepth = -2700;
constexpr double kChangeBGAlpha = 0.4;

// What a tile gives the new scene.
enum class TileScene { Hidden, TableImage, DefaultImage };
struct ChooserTile {
  TileScene scene;
  const char* background;  // for TableImage
};
// The tile table, by tile frame (tile number - 1).
std::span<const ChooserTile> chooserTiles();

// The change-background button: drawn as its frame at opacity 0.4; a tap
// opens the chooser while `on` is 1 and nothing else is open.
class objChangeBG : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void dumpFields(FieldWriter& w) const override;

  int on = 0;
};

class objBGScroll : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
  void onGlobalPress() override;
  void onGlobalRelease() override;
  void onKey(Key key) override;
  void dumpFields(FieldWriter& w) const override;

  DragList drag;
};

class objBGSelect : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
  void onTap() override;
  void dumpFields(FieldWriter& w) const override;
  // Row, column and frame from the tile number.
  void number(int n);

  int mynum = 0;
  int posnum = 0;  // row, 1 to 13
  int nline = 0;   // column: 1 left, 2 right
};

// Enlarged, tinted copies of the two picker buttons' images.
class objFuseEffect : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

}  // namespace tv
