/*
 * Starts the main screen and then answers its keys. Creation resets the shared state, loads the
 * roster, picks a pair and applies it through change_vornel once the composer exists. Later pairs
 * come through notification 0, which applies whatever vorn1 and vorn2 hold at that moment.
 * Background keys go through replaceScene, which uses the installed replacer or, when none is set,
 * the basic one here.
 */
#include "core/startup.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/shell.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"

namespace tv {

namespace {

constexpr std::array<BackgroundKey, 16> kBackgroundKeys = {{
    {letterKey('y'), "sprPellorBack01"},
    {letterKey('w'), "sprDragonBack01"},
    {letterKey('t'), "sprTornyOPBack01"},
    {letterKey('r'), "sprZerv4Back01"},
    {letterKey('q'), "sprWenloBack01"},
    {letterKey('e'), "sprThaskBack01"},
    {letterKey('9'), "sprYandrelBack01"},
    {letterKey('8'), "sprNimbusBack01"},
    {letterKey('7'), "sprOrskBack01"},
    {letterKey('6'), "sprDrevoBack01"},
    {letterKey('5'), "sprLumiraBack01"},
    {letterKey('4'), "sprTornyBack1"},
    {letterKey('3'), "sprBackQuorb"},
    {letterKey('2'), "sprBackApe1"},
    {letterKey('1'), "sprBackTM1"},
    {letterKey('0'), "sprGVBack01"},
}};

// The four objects of the reveal, made by the Space key.
constexpr std::string_view kRevealKinds[] = {kinds::objZervSpin, kinds::objZervGlow,
                                             kinds::objBlueChar, kinds::objBlueCharCover};

SceneReplacer& sceneReplacer() {
  // A static inside the function is built on first use, so a replacer can be installed even from
  // another file's static initialisation.
  static SceneReplacer replacer;
  return replacer;
}

void replaceSceneBasic(Runtime& runtime, std::string_view background) {
  // The old objects go first; destroying by kind after the creation would remove the new scene as
  // well.
  runtime.destroyAll(kinds::objBG2);
  runtime.destroyAll(kinds::objBGText);
  runtime.destroyAll(kinds::objBGText2);
  Object* scene = runtime.create(kinds::objBG2, 0, 0);
  if (scene == nullptr) return;
  scene->visible = true;
  if (Graphics::available()) scene->sprite = gfx().art(background);
}

}  // namespace

std::span<const BackgroundKey> backgroundKeys() {
  return kBackgroundKeys;
}

void setSceneReplacer(SceneReplacer replacer) {
  sceneReplacer() = std::move(replacer);
}

void replaceScene(Runtime& runtime, std::string_view background) {
  // Calling an empty std::function throws, hence the test. Installing an empty replacer brings the
  // basic one back.
  if (sceneReplacer()) {
    sceneReplacer()(runtime, background);
  } else {
    replaceSceneBasic(runtime, background);
  }
}

void objGLOBALS::onCreate() {
  Runtime& runtime = this->runtime();
  global.spritecheck = 0;
  global.korvani = 0;
  global.badsprite = 0;
  global.count4ad = 1000;
  global.bx = global.by = global.bw = global.bh = 0;
  global.currenp1 = global.currenp2 = 0;
  global.FS0_p1 = global.FS0_p2 = global.FS0_zerv = 0;
  global.FS2_p1 = global.FS2_p2 = global.FS2_zerv = 0;
  global.FS3_p1 = global.FS3_p2 = global.FS3_zerv = 0;
  global.FS4_p1 = global.FS4_p2 = global.FS4_zerv = 0;
  global.ccolor = 44;
  global.asize = 10;
  global.zerv = 0;

  // The interface width is the room's: the interface layer spans the view.
  bannerEnable(0, 0, 1104);
  // Puts the banner's right edge on the room's right edge: a room 480 wide and a banner 320 wide
  // give x = 160.
  bannerMove(0, runtime.roomWidth() - bannerWidth(0), 0);

  global.char_.fill("");

  loadRoster();

  // Seeding must come before pickFirstPair, whose random rows would otherwise not depend on the
  // clock.
  randomizeFromClock();
  pickFirstPair();

  global.zerv = 0;
  global.vorn1 = vorn1;
  global.vorn2 = vorn2;

  runtime.create(kinds::objFinalSprite, 0, 0);
  change_vornel(*this, vorn1, vorn2);

  if (Object* scene = runtime.create(kinds::objBG2, 0, 0)) {
    scene->image_index = 0;
    // The first scene stays hidden; a background key replaces it with a visible one.
    scene->visible = false;
  }

  alarm[1] = 5;
}

void objGLOBALS::pickFirstPair() {
  // Random rows are drawn even when a first pair is given, so a valid pair is already in place if
  // that one is refused. Both given rows must be offered: with 31:126 the whole pair is dropped,
  // because 126 is a form row.
  vorn1 = randomOfferedRow();
  vorn2 = randomOfferedRow();
  if (const auto& first = shellOptions().firstPair) {
    if (isOfferedRow(first->first) && isOfferedRow(first->second)) {
      vorn1 = first->first;
      vorn2 = first->second;
    } else {
      logLine("objGLOBALS: first pair " + std::to_string(first->first) + ":" +
              std::to_string(first->second) + " is not a pair of offered rows; random pair");
    }
  }
}

void objGLOBALS::onAlarm(int index) {
  if (index != 1) return;
  runtime().sleep(kinds::objScrollBar);
  runtime().sleep(kinds::objScrollBarR);
  runtime().sleep(kinds::objABCButton);
}

void objGLOBALS::onKey(Key key) {
  Runtime& runtime = this->runtime();
  if (key == letterKey('z')) {
    runtime.restart();
    return;
  }
  if (key == Key::Space) {
    // The reveal appears at the composer's position, or at 0, 0 when there is no composer. Kinds
    // that are not registered are passed over.
    const Object* composer = runtime.first(kinds::objFinalSprite);
    const double px = composer != nullptr ? composer->x : 0;
    const double py = composer != nullptr ? composer->y : 0;
    for (std::string_view kind : kRevealKinds) runtime.createIfRegistered(kind, px, py);
    return;
  }
  if (key == Key::Back) {
    // Only the first Back is handled here; the second belongs to the prompt itself. An open
    // dimming layer blocks the prompt, so Back does nothing here while one exists.
    if (!runtime.exists(kinds::objQuitTXT) && !runtime.exists(kinds::objOverlay)) {
      runtime.create(kinds::objQuitTXT, x, y);
    }
    return;
  }
  // Reached only by keys not handled above, so a table entry for z, Space or Back would have no
  // effect.
  for (const auto& entry : kBackgroundKeys) {
    if (entry.key == key) {
      replaceScene(runtime, entry.background);
      return;
    }
  }
}

void objGLOBALS::onNotify(int n) {
  // The sender must set vorn1 and vorn2 on this object before notifying; other numbers are
  // ignored.
  if (n == 0) change_vornel(*this, vorn1, vorn2);
}

void objGLOBALS::dumpFields(FieldWriter& w) const {
  w.field("vorn1", vorn1);
  w.field("vorn2", vorn2);
}

}  // namespace tv
