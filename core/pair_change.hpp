// The pair change: applying a pair of roster rows, its pair status and the
// fused name.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/roster_rules.hpp"
#include "platform/runtime.hpp"

namespace tv {

// Pair status (global.badsprite).
constexpr int kPairShown = 0;
constexpr int kPairSameRow = 1;
constexpr int kPairLookAlike = 2;

// An object that applies pairs: it holds the pair to apply and makes the icon
// maker at its position (the start-up objects of the main and tool screens).
class PairRunner : public Object {
 public:
  int vorn1 = 0, vorn2 = 0;  // the pair to apply: left and right rows
};

// Is (left, right) an ordered look-alike pair? A composition rule.
using rules::isLookAlike;
// 1 for the same row, 2 for a look-alike pair, else 0.
int pairStatus(int left, int right);

// Applies (left, right): the shown pair, its status, the icons, the fused name,
// the effects of the previous fusion, the picture, the power-up button, the
// star and the ad counter.
void change_vornel(PairRunner& runner, int left, int right);

// Rebuilds the list-tab icons from the shown pair: removes every icon maker
// and icon when a maker exists, then creates a new maker at (x, y).
void rebuildIcons(Runtime& runtime, double x, double y);

// The fused name of a pair, right row first.
std::string fusedNameOf(int right, int left);
// Writes global.fusedname from the pair, right row first.
void scrQeldMakeName(int right, int left);
// One pass from left to right that replaces each two blanks in a row by one.
std::string halveBlankPairs(std::string_view text);

}  // namespace tv
