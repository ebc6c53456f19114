// The roster: offered rows, the offered list and its letter index, the loaders,
// forms and row numbers.
#include "core/roster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "core/roster_variants.hpp"

namespace tv {
namespace {

// Checks the roster through the global state that the core code shares: which rows are offered,
// the order of the offered list, the index from letters to list positions, the cells the loaders
// fill, form substitution and row-number parsing. A test either calls loadRoster for the shipped
// data or writes its own names with nameRows and then runs scrActiveCharacters. Both fill
// global.mastarcharlist and global.letter, which the helpers read, so a build must come before a
// lookup. Because the state is global, it is reset before and after each test.
class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override { resetGlobals(); }

  // Gives every offered row a distinct capitalised name, then the overrides.
  static void nameRows(std::initializer_list<std::pair<int, const char*>> overrides) {
    // Filler names such as "Zz12" sort after the capitalised names that the tests pass in, so
    // those overrides take the front of the list.
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      if (isOfferedRow(row)) global.vrn.set(row, vrncol::kName, "Zz" + std::to_string(row));
    }
    // Has to follow the fill, which would otherwise overwrite an override on an offered row with
    // its "Zz" name.
    for (const auto& [row, name] : overrides) global.vrn.set(row, vrncol::kName, name);
  }

  // Compares text with text, since the list keeps row numbers as strings. An unlisted row gives
  // -1, which an "is before" check would take for a place ahead of the whole list.
  static int positionOf(int row) {
    const auto& list = global.mastarcharlist;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k].second == std::to_string(row)) return static_cast<int>(k);
    }
    return -1;
  }

  // Takes lower-case letters only: 'a' is slot 0 and 'z' slot 25, while a capital would give a
  // negative offset and so a huge index.
  static int letter(char c) { return global.letter[static_cast<std::size_t>(c - 'a')]; }
};

TEST_F(RosterTest, OfferedRowsAreTheRosterLessTheThirtyOneListed) {
  EXPECT_EQ(rowsNotOffered().size(), 31u);
  int offered = 0;
  for (int row = kFirstRow; row <= kLastRow; ++row) offered += isOfferedRow(row) ? 1 : 0;
  EXPECT_EQ(offered, 105);
  // Rows 23, 89, 98 and 136 are in the roster but held back; 0, 137 and -1 lie outside it. Both
  // sorts give false.
  for (int row : {0, 23, 89, 98, 136, 137, -1}) EXPECT_FALSE(isOfferedRow(row)) << row;
  for (int row : {1, 22, 24, 114, 121}) EXPECT_TRUE(isOfferedRow(row)) << row;
}

TEST_F(RosterTest, OfferedListHoldsEveryOfferedRowOnceInKeyOrder) {
  loadRoster();
  ASSERT_EQ(global.charcount, 105);
  ASSERT_EQ(global.mastarcharlist.size(), 105u);
  std::set<int> rows;
  const std::regex digits("^[1-9][0-9]*$");
  std::vector<std::string> keys;
  for (const auto& [name, row] : global.mastarcharlist) {
    // stoi would also take leading blanks, leading zeros or trailing text, so the pattern first
    // requires the plain number.
    EXPECT_TRUE(std::regex_match(row, digits)) << row;
    const int r = std::stoi(row);
    EXPECT_TRUE(isOfferedRow(r)) << r;
    EXPECT_EQ(name, global.vrn.str(r, vrncol::kName));
    rows.insert(r);
    // Rebuilds the sort key, for example "Same@12" for row 12 named "Same". The name alone would
    // not settle the order of equal names.
    keys.push_back(name + "@" + row);
  }
  // The set drops duplicates, so 105 rows from 105 entries means that none is listed twice.
  EXPECT_EQ(rows.size(), 105u);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (int absent : {23, 89, 98, 136}) EXPECT_EQ(positionOf(absent), -1) << absent;
}

TEST_F(RosterTest, ShippedLetterIndexPointsAtFirstNameOfEachCapital) {
  loadRoster();
  EXPECT_EQ(letter('a'), 0);
  for (char c : std::string("ehilqx")) EXPECT_EQ(letter(c), -1) << c;
  // Starts at b because the slot for a is 0 even when no name begins with A, as
  // LetterIndexFixtures shows.
  for (char c = 'b'; c <= 'z'; ++c) {
    const char capital = static_cast<char>(c - 'a' + 'A');
    int first = -1;
    // Stops at the first match. A capital without names leaves first at -1, the value its slot
    // must hold too.
    for (int k = 0; k < global.charcount && first < 0; ++k) {
      if (global.mastarcharlist[static_cast<std::size_t>(k)].first.starts_with(capital)) first = k;
    }
    EXPECT_EQ(letter(c), first) << c;
  }
}

TEST_F(RosterTest, SortKeyPutsAShorterNameAfterItsBlankContinuation) {
  // "Ab" continues with a blank in "Ab C" ("@" sorts after the blank) and with
  // a letter in "AbD" ("@" sorts before letters).
  nameRows({{1, "AbD"}, {2, "Ab"}, {3, "Ab C"}, {4, "Ab-2"}});
  scrActiveCharacters();
  EXPECT_LT(positionOf(3), positionOf(2));
  // The hyphen also sorts before "@", so "Ab-2@4" comes ahead of "Ab@2".
  EXPECT_LT(positionOf(4), positionOf(2));
  EXPECT_LT(positionOf(2), positionOf(1));
}

TEST_F(RosterTest, EqualNamesAreOrderedByRowText) {
  nameRows({{105, "Same"}, {12, "Same"}});
  scrActiveCharacters();
  // "Same@105" and "Same@12" first differ at 0 against 2, so the higher row number comes first:
  // rows compare as text.
  EXPECT_LT(positionOf(105), positionOf(12));
}

TEST_F(RosterTest, LetterIndexFixtures) {
  // No name begins with A; a lower-case and a digit name set no letter.
  nameRows({{1, "Bob"}, {2, "bert"}, {3, "9lives"}, {4, "Cy"}, {5, "Bo"}});
  scrActiveCharacters();
  // The slot is 0 although entry 0 is "9lives" here, so it does not prove that an A name exists.
  EXPECT_EQ(letter('a'), 0);
  EXPECT_EQ(letter('b'), positionOf(5));  // "Bo" sorts before "Bob"
  EXPECT_EQ(letter('c'), positionOf(4));
  EXPECT_EQ(letter('y'), -1);
  EXPECT_EQ(positionOf(3), 0);    // a digit sorts before every capital
  EXPECT_EQ(positionOf(2), 104);  // lower case sorts after every capital
}

TEST_F(RosterTest, BodyBoxesAndFormBoxesAsLoaded) {
  loadRoster();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(global.cape.real(70, i), (std::array<int, 4>{0, 256, 256, 0})[i]);
    // Row 107 is the form drawn for row 96 at level 2, and both have the same cape box.
    EXPECT_EQ(global.cape.real(96, i), global.cape.real(107, i));
  }
  // A form row reads its own boxes, not those of the row it replaces.
  const auto& form = content::kCharacters[126];
  // Each of the four boxes is sampled at a different offset, 0 to 3, so that a shifted column or a
  // swapped box can show up.
  EXPECT_EQ(global.vrn.real(126, vrncol::kHair), form.hair[0]);
  EXPECT_EQ(global.vrn.real(126, vrncol::kHead + 1), form.head[1]);
  EXPECT_EQ(global.vrn.real(126, vrncol::kWing + 2), form.wing[2]);
  EXPECT_EQ(global.vrn.real(126, vrncol::kCape + 3), form.cape[3]);
  // Row 89 has no name and no halves: its cells stay the number 0.
  EXPECT_FALSE(global.vrn.at(89, vrncol::kName).isText);
  EXPECT_FALSE(global.vrn.at(89, vrncol::kHalf1).isText);
}

TEST_F(RosterTest, LoadersWriteTheSameValuesAgain) {
  loadRoster();
  const std::string palette = global.vrn.str(1, vrncol::kPalette);
  const double hair = global.vrn.real(31, vrncol::kHair + 2);
  // Runs these loaders over a table that is already filled: they must overwrite cells, not add to
  // them.
  scrColours();
  scrOtherPositioners();
  scrHairMask();
  scrHeadMask();
  EXPECT_EQ(global.vrn.str(1, vrncol::kPalette), palette);
  EXPECT_EQ(global.vrn.real(31, vrncol::kHair + 2), hair);
  EXPECT_EQ(global.charcount, 105);
}

TEST_F(RosterTest, TableReadsAreBoundedAndWritesGrowIt) {
  Table t;
  EXPECT_EQ(t.real(5, 5), 0);
  EXPECT_EQ(t.str(-1, 0), "");
  t.set(3, 2, "text");
  t.set(200, 9, 7.5);
  EXPECT_EQ(t.rows(), 201);
  EXPECT_EQ(t.str(3, 2), "text");
  EXPECT_EQ(t.real(3, 2), 0);  // a text reads as the number 0
  EXPECT_EQ(t.real(200, 9), 7.5);
  // The reverse of the text case: a number reads as empty text, not as "7.5".
  EXPECT_EQ(t.str(200, 9), "");
  EXPECT_EQ(t.real(100, 1), 0);
}

TEST_F(RosterTest, FormSubstitutionByLevel) {
  // Row 114 is unchanged at level 1 and becomes 115 from level 2, while 31 changes at level 1
  // already. Levels -1 and 4 leave the row as it is, and so does starting from a form such as 126.
  // The drawn row need not be an offered one: 97 gives 98.
  struct Case {
    int row, level, drawn;
  } cases[] = {{31, 0, 31},   {31, 1, 126},  {31, 3, 126},  {114, 1, 114},
               {114, 2, 115}, {114, 3, 115}, {126, 1, 126}, {1, 2, 1},
               {97, 1, 98},   {96, 2, 107},  {31, 4, 31},   {121, -1, 121}};
  for (const auto& c : cases)
    EXPECT_EQ(formRowAt(c.row, c.level), c.drawn) << c.row << "@" << c.level;
  EXPECT_EQ(transformedForms().size(), 17u);
  EXPECT_TRUE(isTransformable(114));
  EXPECT_FALSE(isTransformable(115));
}

TEST_F(RosterTest, RowNumbersFromTextAndNumbers) {
  // 0 means "no row" and is the answer for text that is empty, not a whole number, or outside 1 to
  // 136.
  struct Case {
    const char* text;
    int row;
  } cases[] = {{"12", 12}, {"136", 136}, {"0", 0},   {"137", 0},
               {"-4", 0},  {"abc", 0},   {"1.5", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(rosterRowOf(std::string_view(c.text)), c.row) << c.text;
  EXPECT_EQ(rosterRowOf(7.0), 7);
  EXPECT_EQ(rosterRowOf(7.5), 0);
  EXPECT_EQ(rosterRowOf(1e9), 0);
}

TEST_F(RosterTest, OlderHeadAreaColumns) {
  scrVornelOriginXSize();
  EXPECT_EQ(global.vrn.real(37, 6), 1000);
  EXPECT_EQ(global.vrn.real(37, 7), 501);
  EXPECT_EQ(global.vrn.real(37, 8), 763);
  EXPECT_FALSE(global.vrn.at(129, 6).isText);
  EXPECT_EQ(global.vrn.real(129, 6), 0);
  for (int c = 6; c <= 8; ++c) {
    EXPECT_EQ(global.vrn.real(135, c), global.vrn.real(114, c));
    EXPECT_EQ(global.vrn.real(136, c), global.vrn.real(103, c));
  }
  EXPECT_EQ(global.vrn.real(1, 9), 0);  // only columns 6 to 8
  scrVornelOriginXSizeFIXED();
  EXPECT_NE(global.vrn.real(37, 6), 1000);  // no marker row
  EXPECT_GT(global.vrn.real(137, 6), 0);    // a row beyond the roster grows the table
}

TEST_F(RosterTest, EarlierBuilderKeepsRowNumbersOnly) {
  scrActiveCharactersOLD();
  // Three more entries than the offered list has, and the first is row 0, which is not an offered
  // row.
  EXPECT_EQ(global.charcount, 108);
  ASSERT_EQ(global.charcodes.size(), 108u);
  EXPECT_EQ(global.charcodes.front().first, 0);
  const auto has = [](int row) {
    return std::any_of(global.charcodes.begin(), global.charcodes.end(),
                       [row](const auto& e) { return e.first == row; });
  };
  EXPECT_TRUE(has(28));
  EXPECT_TRUE(has(58));
  EXPECT_FALSE(has(23));
  // charcount is shared by both builders but the lists are not: after this one, only charcodes
  // matches the count.
  EXPECT_TRUE(global.mastarcharlist.empty());
}

}  // namespace
}  // namespace tv
