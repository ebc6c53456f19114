/*
 * Applies a chosen pair of roster rows to the shared state and brings the dependent objects up to
 * date. change_vornel stores the pair, derives its status and fused name, clears objects left from
 * the previous pair and finally notifies the picture, button and star. The name is put together
 * from roster halves and title words, or from a sum when both rows carry a number.
 */
#include "core/pair_change.hpp"

#include <algorithm>
#include <array>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"

namespace tv {

namespace {

constexpr content::TitleWords kNoWords{"", "", "", ""};

const content::TitleWords& titleWords(const content::TitleWords* table, int row) {
  // The upper bound is inclusive, so each table passed in needs kRosterRows + 1 entries.
  if (row < 0 || row > content::kRosterRows) return kNoWords;
  return table[row];
}

std::string orEmpty(const char* s) {
  return s != nullptr ? std::string(s) : std::string();
}

// A result of 0 means that the row has no number, which sends fusedNameOf to the title words.
int rowNumber(int row) {
  if (row < 0 || row > content::kRosterRows) return 0;
  return content::kRowNumbers[row];
}

}  // namespace

int pairStatus(int left, int right) {
  if (left == right) return kPairSameRow;
  if (isLookAlike(left, right)) return kPairLookAlike;
  return kPairShown;
}

void rebuildIcons(Runtime& runtime, double x, double y) {
  // The maker stands for the whole set: icons without a maker are left alone.
  if (runtime.exists(kinds::objMakeIcon1)) {
    runtime.destroyAll(kinds::objMakeIcon1);
    runtime.destroyAll(kinds::objIconL);
    runtime.destroyAll(kinds::objIconR);
  }
  runtime.create(kinds::objMakeIcon1, x, y);
}

std::string halveBlankPairs(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    out.push_back(in[i]);
    // Skips the second blank of a pair without looking further, so three blanks become two and
    // four also become two.
    if (in[i] == ' ' && i + 1 < in.size() && in[i + 1] == ' ') ++i;
  }
  return out;
}

std::string fusedNameOf(int right, int left) {
  std::string name;
  if (left == right) {
    name = global.vrn.str(left, vrncol::kName);
  } else if (rowNumber(left) > 0 && rowNumber(right) > 0) {
    // Rows numbered 3 and 4 give the word followed by 7.
    name =
        orEmpty(content::kNumberedNameWord) + " " + numberText(rowNumber(left) + rowNumber(right));
  } else {
    const auto& r = titleWords(content::kRightTitleWords, right);
    const auto& l = titleWords(content::kLeftTitleWords, left);
    const std::string core =
        global.vrn.str(left, vrncol::kHalf1) + global.vrn.str(right, vrncol::kHalf2);
    const std::string pieces[] = {orEmpty(r.outerPrefix),
                                  orEmpty(l.outerPrefix),
                                  orEmpty(r.prefix),
                                  orEmpty(l.prefix),
                                  core,
                                  orEmpty(r.suffix),
                                  orEmpty(l.suffix),
                                  orEmpty(r.outerSuffix),
                                  orEmpty(l.outerSuffix)};
    // Empty pieces still add their separator. With no title words at all, the core has four blanks
    // on each side, which halveBlankPairs reduces to two.
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
      if (i > 0) name += ' ';
      name += pieces[i];
    }
  }
  return halveBlankPairs(name);
}

void scrQeldMakeName(int right, int left) {
  global.fusedname = fusedNameOf(right, left);
}

void change_vornel(PairRunner& runner, int left, int right) {
  Runtime& runtime = runner.runtime();
  global.badsprite = kPairShown;
  global.fusedname.clear();
  global.vornarg1 = left;
  global.vornarg2 = right;
  runner.vorn1 = left;
  runner.vorn2 = right;
  logLine("change_vornel: start-up objects " + std::to_string(runtime.count(kinds::objGLOBALS)));

  // Rows count from 1 and frame indices from 0, so row 5 is stored as 4. scrCalcHeadPos may later
  // replace these indices with substituted forms, while currenp1 and currenp2 keep the chosen
  // rows.
  global.VRNNum1 = left - 1;
  global.VRNNum2 = right - 1;
  logLine("change_vornel: VRNNum " + std::to_string(global.VRNNum1) + " " +
          std::to_string(global.VRNNum2));
  global.badsprite = pairStatus(left, right);

  runtime.destroyAll(kinds::objBadSprite);
  rebuildIcons(runtime, runner.x, runner.y);

  scrQeldMakeName(right, left);

  runtime.destroyAll(kinds::objAuraImg);
  // Lightning that belongs to the current level survives the pair change; the thunder below goes
  // at any level.
  if (global.zerv != 2) runtime.destroyAll(kinds::objZVLightning);
  if (global.zerv != 3) runtime.destroyAll(kinds::objZerv3Lightning);
  runtime.destroyAll(kinds::objZerv2Thunder);
  runtime.destroyAll(kinds::objZerv3Thunder);

  global.currenp1 = left;
  global.currenp2 = right;
  logLine("change_vornel: currenp " + std::to_string(global.currenp1) + " " +
          std::to_string(global.currenp2) + ", badsprite " + std::to_string(global.badsprite));

  // Notified last, once the pair, status and name are all in the globals for the receivers to
  // read.
  runtime.notify(kinds::objFinalSprite, 0);
  runtime.notify(kinds::objPUButton2, 0);
  runtime.notify(kinds::objStar, 0);
  global.count4ad += 1;
}

}  // namespace tv
