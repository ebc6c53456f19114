/*
 * Keeps the current fusion and the three before it in the globals, and derives the picture name
 * for each. script47 shifts the slots for a new pick, writes slot 0, and then tells the picture,
 * icons, name and buttons about the pair. pictureName turns rows and level into a path by way of
 * fusionKey and EncodeHash. historySlot hands out references, so assigning to a slot's left,
 * right, level or name changes the globals themselves.
 */
#include "scene/history_slots.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_copies.hpp"
#include "selection/kind_names.hpp"

namespace tv {

std::string fusionKey(int left, int right, int level) {
  return std::to_string(left) + "X" + std::to_string(right) + "X" + std::to_string(level);
}

// Multiplies the three numbers, reverses the joined text, and takes the MD5 of its Base64 form.
// Key 1X2X3 becomes 7X26X87, then 78X62X7 before encoding. Changing a step or a multiplier changes
// the names, so pictures already rendered would no longer be found.
std::string EncodeHash(std::string_view key) {
  logLine("HASH: " + std::string(key));
  const std::vector<std::string> pieces = splitText(key, 'X');
  std::array<long long, 3> values{};
  bool ok = pieces.size() == 3;
  for (std::size_t i = 0; ok && i < 3; ++i) {
    // Rows and levels are small: larger numbers would overflow the products.
    ok = parseWholeNumber(pieces[i], values[i]) && values[i] >= 0 && values[i] < 1000000000;
  }
  if (!ok) {
    logLine("EncodeHash: not a fusion key: " + std::string(key));
    return {};
  }
  logLine("Result: " + pieces[2]);
  std::string joined;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0) joined += "X";
    joined += std::to_string(values[i] * kPictureNameMultipliers[i]);
  }
  logLine("Result: " + joined);
  std::string reversed(joined.rbegin(), joined.rend());
  logLine("Result: " + reversed);
  logLine("base_to Encoded");
  const std::string encoded = base64Encode(reversed);
  logLine("Encoded HASH: " + encoded);
  std::string digest = md5Hex(encoded);
  logLine("Encoded HASH: " + digest);
  return digest;
}

std::string pictureName(int left, int right, int level) {
  // The level plays no part for equal rows, so the four slots objSlotShow fills share one picture
  // despite their different levels.
  if (left == right) return std::string(kSameCharacterPicture);
  const std::string hash = EncodeHash(fusionKey(left, right, level));
  // A rejected key, such as one with a negative row, gives an empty name rather than a path
  // without a digest.
  if (hash.empty()) return {};
  return "Allfusions/" + hash + ".png";
}

// Places run 0 to 3 but slot numbers skip 1, so place 1 is slot 2 and uses char_[1]. Any place
// outside 0 to 2 gives slot 4.
HistorySlot historySlot(int place) {
  Globals& g = global;
  switch (place) {
    case 0:
      return {0, g.FS0_p1, g.FS0_p2, g.FS0_zerv, g.char_[0], "sprFspriteHold0"};
    case 1:
      return {2, g.FS2_p1, g.FS2_p2, g.FS2_zerv, g.char_[1], "sprFspriteHold2"};
    case 2:
      return {3, g.FS3_p1, g.FS3_p2, g.FS3_zerv, g.char_[2], "sprFspriteHold3"};
    default:
      return {4, g.FS4_p1, g.FS4_p2, g.FS4_zerv, g.char_[3], "sprFspriteHold4"};
  }
}

namespace {

std::string slotLine(const HistorySlot& s) {
  const std::string fs = "FS" + std::to_string(s.number);
  return fs + "_p1=" + std::to_string(s.left) + fs + "_p2=" + std::to_string(s.right) + fs +
         "_zerv=" + std::to_string(s.level);
}

}  // namespace

void script47(PairRunner& caller, int left, int right) {
  Runtime& r = caller.runtime();
  logLine("there are " + std::to_string(r.count(kinds::objGLOBALS)) + " objGLOBALS instances.");
  logLine("change_vornel script initiated");
  global.fusedname.clear();
  global.vornarg1 = left;
  global.vornarg2 = right;
  caller.vorn1 = left;
  caller.vorn2 = right;

  // A new pick moves every slot one step older, oldest first.
  if (global.zerv == 0) {
    // Place 3 takes from 2, then 2 from 1, then 1 from 0. The opposite order would copy slot 0
    // into all of them. At a level other than 0 this is skipped, so a level change rewrites slot 0
    // and leaves the older slots alone.
    for (int place = 3; place >= 1; --place) {
      HistorySlot to = historySlot(place);
      const HistorySlot from = historySlot(place == 1 ? 0 : place - 1);
      // Copied field by field because the reference members leave HistorySlot without an
      // assignment operator.
      to.name = from.name;
      to.left = from.left;
      to.right = from.right;
      to.level = from.level;
      reloadHolder(to.holder, to.name);
      logLine(slotLine(to));
    }
  }

  HistorySlot current = historySlot(0);
  current.name = pictureName(left, right, global.zerv);
  // Slot 0's picture goes into two holders, this shared one and the slot's own.
  reloadHolder("sprFspriteHold", current.name);
  reloadHolder(current.holder, current.name);
  current.left = left;
  current.right = right;
  current.level = global.zerv;
  logLine(slotLine(current));
  logLine("File is " + current.name);

  // Sent after the globals and holders carry the new pair.
  r.notify(kinds::objFinalSprite, 0);
  rebuildIcons(r, caller.x, caller.y);
  // Takes the right row first, unlike the other calls here.
  scrQeldMakeName(right, left);

  if (global.zerv == 0) {
    const Object* picture = r.first(kinds::objFinalSprite);
    // Without a picture the reveal objects are made at (0, 0).
    const double px = picture ? picture->x : 0, py = picture ? picture->y : 0;
    for (std::string_view kind :
         {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueChar, kinds::objBlueCharCover}) {
      r.createIfRegistered(kind, px, py);
    }
  }

  global.currenp1 = left;
  global.currenp2 = right;
  logLine("currenp1=" + std::to_string(left) + " currenp2=" + std::to_string(right));
  r.notify(kinds::objPUButton2, 0);
  r.notify(kinds::objStar, 0);
  global.count4ad += 1;
}

}  // namespace tv

namespace tv {

void objSlotShow::onCreate() {
  alarm[0] = 3;  // after the first pair change and its layout
}

void objSlotShow::onAlarm(int index) {
  if (index != 0) return;
  constexpr int kRows[4] = {1, 2, 3, 4};
  constexpr int kLevels[4] = {2, 1, 3, 2};
  for (int place = 0; place < 4; ++place) {
    HistorySlot s = historySlot(place);
    s.left = s.right = kRows[place];
    s.level = kLevels[place];
    s.name = pictureName(s.left, s.right, s.level);
    reloadHolder(s.holder, s.name);
  }
  // Comes after the four holders are reloaded, so the new scene's layout finds them filled.
  replaceBackgroundScene(runtime(), "sprTornyOPBack01", true);
}

}  // namespace tv
