/*
 * Opens, scrolls and closes the list of background tiles and hands the chosen tile to
 * replaceBackgroundScene(). A tap on the button creates the dimming layer and the list; the list
 * creates and numbers its tiles, which then follow its position at each end step. The list writes
 * its drag speed to global.speedBG, and a tile reads it to tell a tap from a drag. A chosen tile
 * and the Back key both end in closeChooser(). The picker-image effect stands apart from this.
 */
#include "scene/background_chooser.hpp"

#include <build_settings.hpp>
#include <cmath>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"

// [SECTION] Tile table
// [SECTION] Button
// [SECTION] List
// [SECTION] Tile
// [SECTION] Picker-image effect

namespace tv {

// [SECTION] Tile table --------------------------------------------------------

namespace {

// Indexed by tile number - 1, which is also the tile's image frame, so the order here must match
// the frames of sprBGSelect. A TableImage entry needs a name, since onTap() turns it into a string
// view.
constexpr ChooserTile kTiles[kChooserTiles] = {
    {TileScene::Hidden, nullptr},
    {TileScene::TableImage, "sprZoomBack01"},
    {TileScene::TableImage, "sprGVBack01"},
    {TileScene::TableImage, "sprBackApe1"},
    {TileScene::TableImage, "sprBackQuorb"},
    {TileScene::TableImage, "sprWenloBack01"},
    {TileScene::TableImage, "sprDrevoBack01"},
    {TileScene::TableImage, "sprZerv4Back01"},
    {TileScene::TableImage, "sprDragonBack01"},
    {TileScene::TableImage, "sprPellorBack01"},
    {TileScene::TableImage, "sprBackTM1"},
    {TileScene::TableImage, "sprThaskBack01"},
    {TileScene::TableImage, "sprOrskBack01"},
    {TileScene::TableImage, "sprYandrelBack01"},
    {TileScene::TableImage, "sprNimbusBack01"},
    {TileScene::TableImage, "sprLumiraBack01"},
    {TileScene::TableImage, "sprTornyBack1"},
    {TileScene::TableImage, "sprTornyOPBack01"},
    {TileScene::TableImage, "sprBack2"},
    {TileScene::DefaultImage, nullptr},
    {TileScene::DefaultImage, nullptr},
    {TileScene::DefaultImage, nullptr},
    {TileScene::DefaultImage, nullptr},
    {TileScene::DefaultImage, nullptr},
    {TileScene::DefaultImage, nullptr},
};

// Removes the tiles and the list; the dimming layer goes in the next frame.
void closeChooser(Runtime& r) {
  r.each(kinds::objOverlay, [](Object& overlay) { overlay.alarm[0] = 1; });
  r.destroyAll(kinds::objBGSelect);
  r.destroyAll(kinds::objBGScroll);
}

}  // namespace

std::span<const ChooserTile> chooserTiles() {
  return kTiles;
}

// [SECTION] Button ------------------------------------------------------------

void objChangeBG::onCreate() {
  sprite = coreArt("sprChangeBG");
  image_speed = 0;
  on = settings::kBackgroundChooser ? 1 : 0;
  image_alpha = kChangeBGAlpha;
}

void objChangeBG::onStep() {
  // Undoes any opacity set since the last step.
  image_alpha = kChangeBGAlpha;
}

void objChangeBG::onTap() {
  if (on != 1 || !selectionIdle()) return;
  Runtime& r = runtime();
  r.create(kinds::objOverlay, 0, 0);
  r.create(kinds::objBGScroll, 0, 0);
}

void objChangeBG::dumpFields(FieldWriter& w) const {
  w.field("on", on);
}

// [SECTION] List --------------------------------------------------------------

void objBGScroll::onCreate() {
  Runtime& r = runtime();
  image_speed = 0;
  depth = kChooserListDepth;
  x = r.roomWidth() / 2.0;
  y = kChooserTop;
  global.speedBG = 0;
  drag.grab = 0;
  drag.yoffset = kChooserTop;
  // The last row sits 13 * 250 = 3250 below the list, so with the list at maxup, room height -
  // 3850, that row is at room height - 600.
  drag.maxup = r.roomHeight() - 350 - kChooserRowPitch * (kChooserRows + 1);
  for (int n = 1; n <= kChooserTiles; ++n) {
    // The list's x and y are already set, as number() places the tile from them.
    if (auto* tile = r.create<objBGSelect>(kinds::objBGSelect, x, y)) tile->number(n);
  }
}

void objBGScroll::onEndStep() {
  global.speedBG = drag.follow(*this);
  drag.clamp(*this);
}

void objBGScroll::onGlobalPress() {
  drag.press(*this);
}

void objBGScroll::onGlobalRelease() {
  drag.release();
}

void objBGScroll::onKey(Key key) {
  if (key != Key::Back) return;
  closeChooser(runtime());
}

void objBGScroll::dumpFields(FieldWriter& w) const {
  drag.dump(w);
}

// [SECTION] Tile --------------------------------------------------------------

void objBGSelect::onCreate() {
  sprite = coreArt("sprBGSelect");
  image_speed = 0;
  image_xscale = image_yscale = kChooserTileScale;
  depth = kChooserTileDepth;
}

void objBGSelect::number(int n) {
  mynum = n;
  // Tiles 1 and 2 share row 1; tile 25 is alone in row 13, on the left with frame 24.
  posnum = (n + 1) / 2;
  nline = n % 2 == 1 ? 1 : 2;
  image_index = mynum - 1;
  // Placed at once, so that the first drawn frame already shows the rows.
  onEndStep();
}

void objBGSelect::onEndStep() {
  const Object* list = runtime().first(kinds::objBGScroll);
  if (!list) return;
  const double width = imageWidth(*this) * kChooserTileScale;
  y = list->y + kChooserRowPitch * posnum;
  // With a tile image 300 wide, `width` is 360 and the columns stand 250 to either side of the
  // list's x.
  x = nline == 1 ? list->x - width + kChooserTileInset : list->x + width - kChooserTileInset;
  image_index = mynum - 1;
}

void objBGSelect::onTap() {
  // At this drag speed or above, the touch is scrolling and chooses nothing.
  if (global.speedBG >= kTapGap) return;
  const int frame = mynum - 1;
  // A tile that has not been numbered still has mynum 0, which gives frame -1.
  if (frame < 0 || frame >= kChooserTiles) return;
  const ChooserTile& tile = kTiles[frame];
  Runtime& r = runtime();
  switch (tile.scene) {
    case TileScene::Hidden:
      replaceBackgroundScene(r, "", false);
      break;
    case TileScene::TableImage:
      replaceBackgroundScene(r, tile.background, true);
      break;
    case TileScene::DefaultImage:
      // An empty name keeps the image the scene sets for itself on creation.
      replaceBackgroundScene(r, "", true);
      break;
  }
  // Comes last, since it destroys this tile as well.
  closeChooser(r);
}

void objBGSelect::dumpFields(FieldWriter& w) const {
  w.field("mynum", mynum);
  w.field("posnum", posnum);
  w.field("nline", nline);
}

// [SECTION] Picker-image effect -----------------------------------------------

void objFuseEffect::onCreate() {
  depth = 100;
}

void objFuseEffect::onDraw() {
  const Runtime& r = runtime();
  struct Copy {
    std::string_view picker;
    double dx;
    Colour tint;
  };
  // Blue is drawn first, so the red copy lies over it where they overlap.
  for (const Copy& c : {Copy{kinds::objPart2, -150, makeColour(0, 0, 255)},
                        Copy{kinds::objPart1, -250, makeColour(255, 0, 0)}}) {
    const Object* picker = r.first(c.picker);
    if (!picker || !picker->sprite) continue;
    gfx().drawImage(picker->sprite, picker->frameIndex(), x + c.dx, y - 150, 3, 3, 0, c.tint, 0.6);
  }
}

}  // namespace tv
