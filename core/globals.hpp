// Shared state of the program, read and written as `global.<name>`.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

// A table cell: a number or a text. An unwritten cell reads as the number 0.
struct Cell {
  bool isText = false;
  double number = 0;
  std::string text;

  static Cell of(double n) { return Cell{false, n, {}}; }
  static Cell of(std::string_view t) { return Cell{true, 0, std::string(t)}; }
  // A number cell reads as its number; a text cell as 0.
  double real() const { return isText ? 0 : number; }
  // A text cell reads as its text; a number cell as "".
  const std::string& str() const;
};

// A table of cells indexed by row and column. Reads outside the written area
// give the number 0; a write beyond the last row or column grows the table.
class Table {
 public:
  const Cell& at(int row, int column) const;
  double real(int row, int column) const { return at(row, column).real(); }
  const std::string& str(int row, int column) const { return at(row, column).str(); }
  void set(int row, int column, double value);
  void set(int row, int column, std::string_view value);
  int rows() const { return static_cast<int>(cells_.size()); }
  // Written width of a row (0 outside the table).
  int columns(int row) const;
  void clear() { cells_.clear(); }

 private:
  // The cell at (row, column), growing the table to hold it; null for a
  // negative row or column.
  Cell* writableCell(int row, int column);

  std::vector<std::vector<Cell>> cells_;
};

struct Globals {
  // Roster (fusion core).
  Table vrn;   // roster table: rows 0 to 136, columns 0 to 28
  Table cape;  // body box table: width, left x, top y, height
  std::vector<std::pair<std::string, std::string>> mastarcharlist;  // [display name, row text]
  int charcount = 0;
  std::array<int, 26> letter{};                        // letter_a .. letter_z
  std::vector<std::pair<int, std::string>> charcodes;  // work table of the list builder
  std::vector<std::string> options;                    // sort keys of the list builder

  // Pair and picture.
  int vornarg1 = 0, vornarg2 = 0;
  int VRNNum1 = 0, VRNNum2 = 0;
  int N_VRNNum1 = 0, N_VRNNum2 = 0;
  int korvani = 0;
  int badsprite = 0;
  int currenp1 = 0, currenp2 = 0;
  int count4ad = 0;
  int spritecheck = 0;
  int zerv = 0;
  std::string fusedname;
  double bx = 0, by = 0, bw = 0, bh = 0;

  // Effects and history slots.
  double ccolor = 0;
  double asize = 0;
  int skipit = 0;  // the running sequence is being skipped
  int FS0_p1 = 0, FS0_p2 = 0, FS0_zerv = 0;
  int FS2_p1 = 0, FS2_p2 = 0, FS2_zerv = 0;
  int FS3_p1 = 0, FS3_p2 = 0, FS3_zerv = 0;
  int FS4_p1 = 0, FS4_p2 = 0, FS4_zerv = 0;
  std::array<std::string, 6> char_{};  // char0 .. char5

  // Picture sharing: the file name of the picture being saved.
  std::string imgfilename;

  // Selection.
  int vorn1 = 0, vorn2 = 0;
  double speed = 0, speedR = 0, speedF = 0, speedBG = 0;

  // Developer tools.
  int in = 0;         // the entry the colour exporters handle next
  int capswitch = 0;  // toggled by a test viewer; nothing reads it
};

extern Globals global;

class FieldWriter;
// Writes every global into the state dump under "global.<name>" (the roster
// table as a summary).
void writeGlobals(FieldWriter& out);
// Back to the initial state of a program start (restart).
void resetGlobals();

}  // namespace tv
