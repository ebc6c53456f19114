// History slots: the current fusion (slot 0) and the three before it (slots 2,
// 3 and 4), each with the name of a pre-rendered picture of it shown through a
// holder image; the picture names; and script47, the pair change that keeps
// the history.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/pair_change.hpp"

namespace tv {

// Multipliers of the left row, the right row and the level in a picture's
// name; every producer of the pre-rendered pictures uses the same three.
inline constexpr std::array<long long, 3> kPictureNameMultipliers = {7, 13, 29};
// The one picture of a character paired with itself.
inline constexpr std::string_view kSameCharacterPicture = "Other/nolicencedchars.png";

// The fusion key: left + "X" + right + "X" + level.
std::string fusionKey(int left, int right, int level);
// The 32-digit name of a fusion key's picture; "" with a diagnostic line for a
// key that is not three whole numbers joined by "X".
std::string EncodeHash(std::string_view key);
// The pre-rendered picture of a fusion, relative to the program's data folder.
std::string pictureName(int left, int right, int level);

// One history slot, as the globals hold it.
struct HistorySlot {
  int number;  // 0, 2, 3 or 4
  int& left;
  int& right;
  int& level;
  std::string& name;
  const char* holder;
};
// Slot 0, 2, 3 or 4 by its place 0 to 3.
HistorySlot historySlot(int place);

// The history-keeping pair change, run in `caller`.
void script47(PairRunner& caller, int left, int right);

}  // namespace tv

namespace tv {

// Fills the four slots with pairs of one character with itself at levels 2,
// 1, 3 and 2 and shows them on the scene with every copy: the slots screen,
// for looking at the slot effects.
class objSlotShow : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
};

}  // namespace tv
