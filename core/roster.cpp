/*
 * Fills the roster table global.vrn and the body boxes in global.cape from the generated content
 * rows, then derives the offered list from the names now in the table. Row 0 doubles as the answer
 * for "no valid row", and a loader leaves a cell untouched when the content has nothing for it.
 * The list is sorted as name@row texts and split again into name and row text, which offeredRow
 * turns back into a number. Names must be loaded before the list is built, and the list before a
 * row can be drawn from it.
 */
#include "core/roster.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"

// [SECTION] Row numbers
// [SECTION] Loaders

namespace tv {

// [SECTION] Row numbers ---------------------------------------------------------

namespace {

// The generated row of a roster row, or null outside the content table.
const content::CharacterData* character(int row) {
  // kRosterRows is itself a valid row, hence the > here and the <= in the loops. Loaders that use
  // the result without a null check rely on staying inside this range.
  if (row < 0 || row > content::kRosterRows) return nullptr;
  return &content::kCharacters[row];
}

void setText(Table& table, int row, int column, const char* text) {
  // A null text keeps the cell's earlier value, so loading a column again replaces only the rows
  // that have a text.
  if (text != nullptr) table.set(row, column, std::string_view(text));
}

template <std::size_t N>
void setNumbers(int row, int firstColumn, const int (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    global.vrn.set(row, firstColumn + static_cast<int>(i), static_cast<double>(values[i]));
  }
}

// Runs `write(row, data)` for every generated row that has boxes.
template <class F>
void eachBoxedRow(F&& write) {
  for (int row = 0; row <= content::kRosterRows; ++row) {
    const auto* c = character(row);
    if (c != nullptr && c->hasBoxes) write(row, *c);
  }
}

}  // namespace

int rosterRowOf(double value) {
  // The range test comes before the cast, because converting NaN or a double too large for int is
  // undefined. A value of 12.5 passes it, casts to 12, differs from the original and gives 0.
  if (!(value >= kFirstRow && value <= kLastRow)) return 0;  // NaN fails too
  const int row = static_cast<int>(value);
  return row == value ? row : 0;
}

int rosterRowOf(std::string_view text) {
  long long n = 0;
  // The range is checked on the long long, so a huge number is refused before it could be cut down
  // to an int.
  if (!parseWholeNumber(text, n) || n < kFirstRow || n > kLastRow) return 0;
  return static_cast<int>(n);
}

// [SECTION] Loaders -----------------------------------------------------------

void scrVRN() {
  for (int row = kFirstRow; row <= content::kRosterRows; ++row) {
    setText(global.vrn, row, vrncol::kName, character(row)->displayName);
  }
}

void scrVRNHalfNames() {
  for (int row = kFirstRow; row <= content::kRosterRows; ++row) {
    const auto* c = character(row);
    setText(global.vrn, row, vrncol::kHalf1, c->half1);
    setText(global.vrn, row, vrncol::kHalf2, c->half2);
  }
}

void scrQeldCapes() {
  for (int row = 0; row <= content::kRosterRows; ++row) {
    const auto* c = character(row);
    if (!c->hasBody) continue;
    for (int i = 0; i < 4; ++i) global.cape.set(row, i, static_cast<double>(c->body[i]));
  }
}

void scrColours() {
  for (int row = kFirstRow; row <= content::kRosterRows; ++row) {
    setText(global.vrn, row, vrncol::kPalette, character(row)->palette);
  }
}

void scrOtherPositioners() {
  eachBoxedRow([](int row, const content::CharacterData& c) {
    setNumbers(row, vrncol::kTail, c.tail);
    setNumbers(row, vrncol::kWing, c.wing);
    setNumbers(row, vrncol::kFacial, c.facial);
    setNumbers(row, vrncol::kCape, c.cape);
  });
}

void scrHeadMask() {
  eachBoxedRow(
      [](int row, const content::CharacterData& c) { setNumbers(row, vrncol::kHead, c.head); });
}

void scrHairMask() {
  eachBoxedRow(
      [](int row, const content::CharacterData& c) { setNumbers(row, vrncol::kHair, c.hair); });
}

void scrActiveCharacters() {
  global.charcodes.clear();
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    if (isOfferedRow(row)) global.charcodes.emplace_back(row, global.vrn.str(row, vrncol::kName));
  }
  global.charcount = static_cast<int>(global.charcodes.size());
  logLine("scrActiveCharacters: " + std::to_string(global.charcount) + " offered rows");

  global.options.clear();
  for (const auto& [row, name] : global.charcodes) {
    // The row number travels inside the sorted text and so stays with its name; two rows with
    // equal names remain separate entries.
    global.options.push_back(name + "@" + numberText(row));
    logLine("charcodes " + numberText(row) + " " + name);
  }
  sortTexts(global.options);

  global.mastarcharlist.clear();
  for (const auto& key : global.options) {
    // The second piece is taken as the row, so a name must not contain '@' itself.
    const auto pieces = splitText(key, '@');
    global.mastarcharlist.emplace_back(pieces.size() > 0 ? pieces[0] : std::string(),
                                       pieces.size() > 1 ? pieces[1] : std::string());
    logLine("mastarcharlist " + std::to_string(global.mastarcharlist.size() - 1) + " " + key);
  }

  global.letter.fill(-1);
  // Entry 0 is fixed at 0 whatever the first name is, so the search below starts at letter 1.
  global.letter[0] = 0;
  for (int k = 0; k < global.charcount; ++k) {
    const std::string& name = global.mastarcharlist[static_cast<std::size_t>(k)].first;
    if (name.empty()) continue;
    for (int letter = 1; letter < 26; ++letter) {
      // The -1 test keeps the first match: with B names at entries 3 and 4, letter 1 stays 3. A
      // letter that starts no name stays -1.
      if (global.letter[static_cast<std::size_t>(letter)] == -1 && name[0] == 'A' + letter) {
        global.letter[static_cast<std::size_t>(letter)] = k;
        break;
      }
    }
  }
  for (int letter = 0; letter < 26; ++letter) {
    logLine(std::string("letter_") + static_cast<char>('a' + letter) + " " +
            std::to_string(global.letter[static_cast<std::size_t>(letter)]));
  }
}

int offeredRow(int i) {
  if (i < 0 || i >= static_cast<int>(global.mastarcharlist.size())) return 0;
  return rosterRowOf(global.mastarcharlist[static_cast<std::size_t>(i)].second);
}

int randomOfferedRow() {
  if (global.charcount <= 0) return 0;
  // The argument is the last index, so a count of 5 passes 4; the return above keeps -1 from being
  // passed.
  return offeredRow(irandom(global.charcount - 1));
}

void loadRoster() {
  // scrVRN has to precede scrActiveCharacters, which reads the name column; otherwise the list
  // would carry whatever those cells held before.
  scrVRN();
  scrQeldCapes();
  scrColours();
  scrOtherPositioners();
  scrHeadMask();
  scrHairMask();
  scrActiveCharacters();
  scrVRNHalfNames();
}

}  // namespace tv
