/*
 * Holds the one shared state object, the bounds-tolerant cell tables inside it, and the code that
 * dumps and resets it. Table reads never grow the storage, while writes go through writableCell,
 * which extends the rows as needed. The dump reads the same tables through their public accessors
 * and passes them on as JSON text, next to the plain fields. A reset replaces the whole object, so
 * references into the old tables do not outlive it.
 */
#include "core/globals.hpp"

#include <nlohmann/json.hpp>

#include "platform/runtime.hpp"

// [SECTION] Tables
// [SECTION] State dump and restart

namespace tv {

Globals global;

// [SECTION] Tables ------------------------------------------------------------

namespace {
// Shared results for reads that find nothing. They are namespace constants because at() and str()
// return references, which must not point at a temporary.
const Cell kEmptyCell{};
const std::string kEmptyText;
}  // namespace

const std::string& Cell::str() const {
  return isText ? text : kEmptyText;
}

// Rows may differ in width, so the column is checked against its own row after the row itself is
// known to exist. The returned reference stays good until the table grows, is cleared or is reset.
const Cell& Table::at(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows()) return kEmptyCell;
  const auto& r = cells_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) return kEmptyCell;
  return r[static_cast<std::size_t>(column)];
}

// Grows just the addressed row: writing (5, 3) to an empty table leaves six rows, of which row 5
// has four cells and rows 0 to 4 have none. Use the pointer at once, since a later growing write
// can move the cells.
Cell* Table::writableCell(int row, int column) {
  if (row < 0 || column < 0) return nullptr;
  if (row >= rows()) cells_.resize(static_cast<std::size_t>(row) + 1);
  auto& r = cells_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) r.resize(static_cast<std::size_t>(column) + 1);
  return &r[static_cast<std::size_t>(column)];
}

int Table::columns(int row) const {
  if (row < 0 || row >= rows()) return 0;
  return static_cast<int>(cells_[static_cast<std::size_t>(row)].size());
}

void Table::set(int row, int column, double value) {
  // A negative row or column yields null, and the write is dropped silently.
  if (Cell* cell = writableCell(row, column)) *cell = Cell::of(value);
}

void Table::set(int row, int column, std::string_view value) {
  if (Cell* cell = writableCell(row, column)) *cell = Cell::of(value);
}

// [SECTION] State dump and restart --------------------------------------------

namespace {

// Every row of a table as an array of its written cells, each a number or a
// text.
nlohmann::json tableCells(const Table& table) {
  // Started as an explicit array so that an empty table dumps as [] and not as null.
  auto rows = nlohmann::json::array();
  for (int r = 0; r < table.rows(); ++r) {
    auto row = nlohmann::json::array();
    for (int c = 0; c < table.columns(r); ++c) {
      const Cell& cell = table.at(r, c);
      // Tests the cell's own flag because real() would turn a text into 0.
      if (cell.isText) {
        row.push_back(cell.text);
      } else {
        row.push_back(cell.number);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// Every member of Globals appears here under its name; add new members too.
void writeGlobals(FieldWriter& out) {
  const Globals& g = global;
  // The JSON library's dump() throws on text that is not valid UTF-8, so the table texts must be
  // UTF-8.
  out.rawJson("global.vrn", tableCells(g.vrn).dump());
  out.rawJson("global.cape", tableCells(g.cape).dump());
  auto offered = nlohmann::json::array();
  for (const auto& [name, row] : g.mastarcharlist) offered.push_back({name, row});
  out.rawJson("global.mastarcharlist", offered.dump());
  out.field("global.charcount", g.charcount);
  for (std::size_t i = 0; i < g.letter.size(); ++i) {
    // Index 0 gives letter_a and index 25 gives letter_z.
    out.field(std::string("global.letter_") + static_cast<char>('a' + i), g.letter[i]);
  }
  auto codes = nlohmann::json::array();
  for (const auto& [row, name] : g.charcodes) codes.push_back({row, name});
  out.rawJson("global.charcodes", codes.dump());
  out.rawJson("global.options", nlohmann::json(g.options).dump());

  out.field("global.vornarg1", g.vornarg1);
  out.field("global.vornarg2", g.vornarg2);
  out.field("global.VRNNum1", g.VRNNum1);
  out.field("global.VRNNum2", g.VRNNum2);
  out.field("global.N_VRNNum1", g.N_VRNNum1);
  out.field("global.N_VRNNum2", g.N_VRNNum2);
  out.field("global.korvani", g.korvani);
  out.field("global.badsprite", g.badsprite);
  out.field("global.currenp1", g.currenp1);
  out.field("global.currenp2", g.currenp2);
  out.field("global.count4ad", g.count4ad);
  out.field("global.spritecheck", g.spritecheck);
  out.field("global.zerv", g.zerv);
  out.field("global.fusedname", g.fusedname);
  out.field("global.bx", g.bx);
  out.field("global.by", g.by);
  out.field("global.bw", g.bw);
  out.field("global.bh", g.bh);

  out.field("global.ccolor", g.ccolor);
  out.field("global.asize", g.asize);
  out.field("global.skipit", g.skipit);
  const struct {
    const char* name;
    int p1, p2, zerv;
  } slots[] = {{"FS0", g.FS0_p1, g.FS0_p2, g.FS0_zerv},
               {"FS2", g.FS2_p1, g.FS2_p2, g.FS2_zerv},
               {"FS3", g.FS3_p1, g.FS3_p2, g.FS3_zerv},
               {"FS4", g.FS4_p1, g.FS4_p2, g.FS4_zerv}};
  // Each slot yields three fields, for example global.FS2_p1, global.FS2_p2 and global.FS2_zerv.
  for (const auto& s : slots) {
    const std::string prefix = std::string("global.") + s.name;
    out.field(prefix + "_p1", s.p1);
    out.field(prefix + "_p2", s.p2);
    out.field(prefix + "_zerv", s.zerv);
  }
  for (std::size_t i = 0; i < g.char_.size(); ++i) {
    out.field("global.char" + std::to_string(i), g.char_[i]);
  }

  out.field("global.imgfilename", g.imgfilename);
  out.field("global.vorn1", g.vorn1);
  out.field("global.vorn2", g.vorn2);
  out.field("global.speed", g.speed);
  out.field("global.speedR", g.speedR);
  out.field("global.speedF", g.speedF);
  out.field("global.speedBG", g.speedBG);
  out.field("global.in", g.in);
  out.field("global.capswitch", g.capswitch);
}

void resetGlobals() {
  // Assigning a fresh object brings back the default initialisers, so a new member needs no line
  // here as long as it declares its own start value.
  global = Globals{};
}

}  // namespace tv
