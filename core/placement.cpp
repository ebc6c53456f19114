/*
 * Connects the composition rules to the shared globals: each step gathers its inputs, calls a rule
 * and stores the result. scrCalcHeadPos has to run before scrCalcOtherPos, which reuses the
 * substituted indices and the hair inputs it leaves behind. Roster access goes through checked
 * reads, so a row outside the roster counts as zeros and empty text.
 */
#include "core/placement.hpp"

#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "core/placement_reads.hpp"
#include "core/roster.hpp"
#include "core/rules/placement_rules.hpp"
#include "platform/log.hpp"

// [SECTION] Roster reads
// [SECTION] Steps

namespace tv {

// [SECTION] Roster reads ------------------------------------------------------

double vrnReal(int row, int column) {
  return isRosterRow(row) ? global.vrn.real(row, column) : 0;
}

const std::string& vrnText(int row, int column) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string kNone;
  return isRosterRow(row) ? global.vrn.str(row, column) : kNone;
}

PartBox boxAt(int row, int sizeColumn, int xColumn) {
  // Relies on the y column standing directly after the x column in the roster table.
  return {vrnReal(row, sizeColumn), vrnReal(row, xColumn), vrnReal(row, xColumn + 1)};
}

namespace {

const rules::RosterCells& rosterCells() {
  // Built once, yet it reads global.vrn on each call, so later changes to the roster are seen.
  static const rules::RosterCells cells = [](int row, int column) { return vrnReal(row, column); };
  return cells;
}

const rules::Diagnostic& logDiagnostic() {
  static const rules::Diagnostic diagnostic = [](std::string_view line) { logLine(line); };
  return diagnostic;
}

}  // namespace

double scaleOf(double target, double source, std::string_view what, int leftRow, int rightRow) {
  return rules::scaleOf(target, source, what, leftRow, rightRow, logDiagnostic());
}

namespace {

Palette readPalette(int row) {
  bool malformed = false;
  Palette p = parsePalette(vrnText(row, vrncol::kPalette), malformed);
  if (malformed) {
    logLine("scrSortColors: malformed palette at row " + std::to_string(row) +
            ", missing roles read as placeholders");
  }
  return p;
}

void setPlace(const rules::PartPlace& p, double& xoffset, double& yoffset, double& xsize,
              double& ysize) {
  xoffset = p.x;
  yoffset = p.y;
  xsize = p.xscale;
  ysize = p.yscale;
}

}  // namespace

// [SECTION] Steps -------------------------------------------------------------

void scrSortColors(CompositionState& s) {
  const Palette l = readPalette(global.VRNNum1 + 1);
  const Palette r = readPalette(global.VRNNum2 + 1);
  // The old cm_main is an input of the rule, so the state must still hold it here; the fields are
  // overwritten only afterwards.
  const rules::RoleColours c = rules::resolveColours(l, r, global.zerv, s.cm_main);
  s.cm_main = c.main;
  s.cm_belly = c.belly;
  s.cm_shell = c.shell;
  s.cm_color = c.color;
  s.cm_xcolor = c.xcolor;
  s.cm_eye = c.eye;
}

void scrZervOnChecker() {
  const rules::FormPair p =
      rules::substituteForms(global.VRNNum1 + 1, global.VRNNum2 + 1, global.zerv);
  // Writes the N_ indices and leaves VRNNum1/2 alone, so calling this by itself does not change
  // the shown pair.
  global.korvani = p.korvani;
  global.N_VRNNum1 = p.left - 1;
  global.N_VRNNum2 = p.right - 1;
}

void scrCalcHeadPos(CompositionState& s) {
  scrZervOnChecker();
  // Copies the substituted forms back over the pair, so a second run starts from these forms and
  // not from the rows first chosen. scrSortColors reads the same indices and therefore depends on
  // whether it runs before or after this.
  global.VRNNum1 = global.N_VRNNum1;
  global.VRNNum2 = global.N_VRNNum2;
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;

  const rules::BaldFlags bald = rules::baldFlags(left, right);
  s.bald1 = bald.bald1;
  s.bald2 = bald.bald2;

  const rules::HairInputs in = rules::hairInputs(rosterCells(), left, right);
  // Kept in the state because scrCalcOtherPos needs the same boxes again.
  s.VRN1posSizeW = in.leftW;
  s.VRN1posOX = in.leftX;
  s.VRN1posOY = in.leftY;
  s.VRN1posSizeH = in.leftH;
  s.VRN2posSizeW = in.rightW;
  s.VRN2posOX = in.rightX;
  s.VRN2posOY = in.rightY;
  s.VRN2posSizeH = in.rightH;
  setPlace(rules::placeHair(in, left, right, logDiagnostic()), s.xoffset, s.yoffset, s.xsize,
           s.ysize);
}

void scrCalcOtherPos(CompositionState& s) {
  const int left = global.N_VRNNum1 + 1;
  const int right = global.N_VRNNum2 + 1;
  // Filled by position: width, x, y and height of the left row, then of the right row. Reordering
  // either side would mix up the boxes without a compile error.
  const rules::HairInputs hair{s.VRN1posSizeW, s.VRN1posOX, s.VRN1posOY, s.VRN1posSizeH,
                               s.VRN2posSizeW, s.VRN2posOX, s.VRN2posOY, s.VRN2posSizeH};
  const rules::OtherPlaces o =
      rules::placeOthers(rosterCells(), left, right, hair, logDiagnostic());
  setPlace(o.cape, s.Cxoffset, s.Cyoffset, s.Cxsize, s.Cysize);
  setPlace(o.tail, s.Txoffset, s.Tyoffset, s.Txsize, s.Tysize);
  setPlace(o.wing, s.Wxoffset, s.Wyoffset, s.Wxsize, s.Wysize);
  setPlace(o.facial, s.FHxoffset, s.FHyoffset, s.FHxsize, s.FHysize);
}

}  // namespace tv
