// The older roster tables: every loader keeps its rules on a fresh table and
// on the live one, and the checks catch a table with one rule broken.
#include "legacy/older_tables.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "legacy/older_tables_check.hpp"
#include "support/headless_run.hpp"
#include "tools/colour_repair.hpp"

namespace tv {
namespace {

using legacy::Faults;
// Runs five roster table loaders on an empty Table, on a copy of the table the live start-up
// leaves, and one after another. The results go to checkers that return a list of faults, and a
// joined list of "" means that no rule was broken. The tests work mostly on copies made by
// after(). A few write into global.vrn, which is why a test that needs the live roster calls
// liveTable() first to reset and reload it.
constexpr int P = legacy::kOlderPaletteRows;
constexpr int S = legacy::kOlderPaletteSplitRow;

// An empty list gives "", so comparing with "" both asserts that there are no faults and prints
// them, one to a line, when there are some.
std::string joined(const Faults& faults) {
  std::string out;
  for (const auto& f : faults) out += f + "\n";
  return out;
}

// The roster table as the live start-up leaves it.
Table liveTable() {
  // The reset comes before the load because other tests write older data into global.vrn. The
  // return value is a copy, so later changes to the global do not reach it.
  resetGlobals();
  loadRoster();
  return global.vrn;
}

// The table is taken by value: the caller's copy stays as it was and can be compared with the
// result. Without a second argument the loader starts from an empty table.
Table after(void (*loader)(Table&), Table table = {}) {
  loader(table);
  return table;
}

// Palettes and head boxes are checked in pairs, since some of their rules relate the results of
// two loaders. The name halves are compared with the live table instead.
TEST(OlderTables, EveryLoaderKeepsItsRulesOnAFreshTable) {
  const Table live = liveTable();
  EXPECT_EQ(joined(legacy::checkNameHalves(after(script20), live)), "");
  EXPECT_EQ(joined(legacy::checkPalettes(after(OLDscrVornelColours), after(script19))), "");
  EXPECT_EQ(joined(legacy::checkHeadBoxes(after(OLDscrVornelOriginXSize), after(OLDSizeXScaleBAK))),
            "");
}

// A finished table cannot show in which order its cells were set, so the order is checked on the
// lists of writes.
TEST(OlderTables, WritesComeInTheLoadersOrder) {
  EXPECT_EQ(joined(legacy::checkHalvesWriteOrder(legacy::script20Writes())), "");
  EXPECT_EQ(joined(legacy::checkPaletteWriteOrder(legacy::oldVornelColoursWrites(),
                                                  legacy::script19Writes())),
            "");
  EXPECT_EQ(joined(legacy::checkHeadBoxWriteOrder(legacy::oldVornelOriginXSizeWrites(),
                                                  legacy::kOriginXSizeLastRow)),
            "");
  EXPECT_EQ(joined(legacy::checkHeadBoxWriteOrder(legacy::oldSizeXScaleBakWrites(),
                                                  legacy::kSizeXScaleBakLastRow)),
            "");
}

// The columns and last row name the part of the table a loader may change. checkUntouched gets
// them as its limits.
struct LoaderCase {
  const char* name;
  void (*loader)(Table&);
  int firstColumn, lastColumn, lastRow;
};
const LoaderCase kLoaders[] = {
    {"script20", script20, 4, 5, legacy::kOlderNameHalvesRows},
    {"OLDscrVornelColours", OLDscrVornelColours, 9, 9, P},
    {"script19", script19, 9, 9, P},
    {"OLDscrVornelOriginXSize", OLDscrVornelOriginXSize, 6, 8, legacy::kOriginXSizeLastRow},
    {"OLDSizeXScaleBAK", OLDSizeXScaleBAK, 6, 8, legacy::kSizeXScaleBakLastRow},
};

// A first run over the live table may change only the part listed for the loader, and a second run
// on that result may change nothing.
TEST(OlderTables, OnTheLiveTableOnlyTheirColumnsChangeAndTwiceIsOnce) {
  const Table live = liveTable();
  for (const LoaderCase& c : kLoaders) {
    const Table once = after(c.loader, live);
    EXPECT_EQ(joined(legacy::checkUntouched(live, once, c.firstColumn, c.lastColumn, c.lastRow)),
              "")
        << c.name;
    const Table twice = after(c.loader, once);
    // Columns -1 to -1 and last row 0 leave no cell that may differ, so the two tables have to be
    // equal.
    EXPECT_EQ(joined(legacy::checkUntouched(once, twice, -1, -1, 0)), "") << c.name;
  }
}

TEST(OlderTables, TheNamesHalvesMeetTheRulesOverTheLiveTable) {
  const Table live = liveTable();
  // Run after the live start-up: row 89 and the rows above 122 get halves too.
  const Table t = after(script20, live);
  EXPECT_EQ(joined(legacy::checkNameHalves(t, live)), "");
  EXPECT_FALSE(t.str(89, legacy::kHalf1Column).empty());
  // A later live run brings back the live halves but for row 89 and rows 123 up.
  global.vrn = t;
  // This works on the global table, so the mixed table has to be put there first. Row 5 then reads
  // as live again, while rows 89 and 130 keep what script20 wrote.
  scrVRNHalfNames();
  EXPECT_EQ(global.vrn.str(5, 4), live.str(5, 4));
  EXPECT_EQ(global.vrn.str(89, 4), t.str(89, 4));
  EXPECT_EQ(global.vrn.str(130, 5), t.str(130, 5));
}

// Both orders are tried. Column 9 must equal what the later loader writes on an empty table, so
// nothing of the earlier one shows through.
TEST(OlderTables, TheLastPaletteLoaderWinsInEveryRow) {
  const Table oldOnly = after(OLDscrVornelColours), s19Only = after(script19);
  const Table oldThen19 = after(script19, oldOnly),
              s19ThenOld = after(OLDscrVornelColours, s19Only);
  for (int r = 1; r <= P; ++r) {
    ASSERT_EQ(oldThen19.str(r, 9), s19Only.str(r, 9)) << r;
    ASSERT_EQ(s19ThenOld.str(r, 9), oldOnly.str(r, 9)) << r;
  }
  // In script19's palette the split row repeats the row before it.
  EXPECT_EQ(s19Only.str(S, 9), s19Only.str(S - 1, 9));
}

TEST(OlderTables, HeadBoxesOfTheLastLoaderStand) {
  const Table o = after(OLDscrVornelOriginXSize), b = after(OLDSizeXScaleBAK);
  const Table oThenB = after(OLDSizeXScaleBAK, o), bThenO = after(OLDscrVornelOriginXSize, b);
  for (int r = 1; r <= legacy::kSizeXScaleBakLastRow; ++r) {
    for (int c = 6; c <= 8; ++c) {
      ASSERT_EQ(oThenB.real(r, c), b.real(r, c)) << r;
      // When OLDscrVornelOriginXSize runs last it replaces the boxes up to row P. Any row after
      // that keeps the values of OLDSizeXScaleBAK.
      ASSERT_EQ(bThenO.real(r, c), r <= P ? o.real(r, c) : b.real(r, c)) << r;
    }
  }
}

TEST(OlderTables, ShadesDerivedFromThePlaceholderRed) {
  using palette::mergeTowards;
  const Colour red = palette::kRepairRed;
  // Red is the lowest byte: 220 + 77 * 256 + 77 * 65536 = 5066204. A larger last argument goes
  // further towards the target, as the reds 143, 82 and 41 towards black show.
  EXPECT_EQ(mergeTowards(red, kWhite, 3), 5066204u);  // (220, 77, 77): halves go up to white
  EXPECT_EQ(mergeTowards(red, kBlack, 3), 143u);      // (143, 0, 0): halves go down to black
  EXPECT_EQ(mergeTowards(red, kBlack, 6), 82u);
  EXPECT_EQ(mergeTowards(red, kWhite, 6), 10066411u);
  EXPECT_EQ(mergeTowards(red, kBlack, 8), 41u);
}

TEST(OlderTables, SeamsReadAsOneNameInTheNameMaker) {
  liveTable();
  script20(global.vrn);
  int blankLed = 0, hyphenLed = 0;
  for (int r = 1; r <= legacy::kOlderSplitNameRows; ++r) {
    const std::string& second = global.vrn.str(r, 5);
    // The loop keeps the last row of each sort. An empty half is no problem, because index 0 of an
    // empty string reads as a null character and matches neither test.
    if (second[0] == ' ') blankLed = r;
    if (second[0] == '-') hyphenLed = r;
  }
  // Rows are searched from 1, so 0 means that no such row was found and the pairs below would test
  // nothing.
  ASSERT_GT(blankLed, 0);
  ASSERT_GT(hyphenLed, 0);
  // Rows 30 to 60 of the live roster stand for left rows with title words.
  for (int left = 30; left <= 60; ++left) {
    for (int right : {blankLed, hyphenLed, 20, 130}) {
      if (left == right) continue;
      const std::string core = global.vrn.str(left, 4) + global.vrn.str(right, 5);
      // The right row is passed first. The result is left in global.fusedname, where the joined
      // halves must appear unbroken.
      scrQeldMakeName(right, left);
      // Pairs in which both rows have a number above 0 are left out of the seam check.
      if (content::kRowNumbers[left] > 0 && content::kRowNumbers[right] > 0) continue;
      EXPECT_NE(global.fusedname.find(core), std::string::npos) << left << " " << right;
      EXPECT_EQ(core.find("  "), std::string::npos);
    }
    const std::string& first = global.vrn.str(left, 4);
    // Index first.size() is the first character of the second half, so this shows that the blank
    // or hyphen at the seam comes from there.
    EXPECT_EQ((first + global.vrn.str(blankLed, 5))[first.size()], ' ');
    EXPECT_EQ((first + global.vrn.str(hyphenLed, 5))[first.size()], '-');
  }
  const std::string hyphenFirst = global.vrn.str(hyphenLed, 4);
  // Index size() - 1 is the last character of the first half, so here the hyphen is supplied by
  // the left part.
  EXPECT_EQ((hyphenFirst + global.vrn.str(7, 5))[hyphenFirst.size() - 1], '-');
  const std::string a = global.vrn.str(legacy::kOlderSplitNameRows + 20, 4);
  const std::string b = global.vrn.str(legacy::kOlderSplitNameRows + 21, 5);
  EXPECT_EQ(a + global.vrn.str(legacy::kOlderSplitNameRows + 21, 5), a + b);
  EXPECT_NE((a + b)[a.size()], ' ');
}

// One rule broken at a time: the checks find each.
TEST(OlderTables, ChecksCatchATableWithOneRuleBroken) {
  const Table live = liveTable();
  const Table halves = after(script20);
  const Table oldP = after(OLDscrVornelColours), s19 = after(script19);
  const Table o = after(OLDscrVornelOriginXSize), b = after(OLDSizeXScaleBAK);
  struct Case {
    const char* name;
    std::function<Faults()> check;
  };
  // Each case breaks its own copies of the two tables, made when the check runs, so one broken
  // rule cannot leak into the next case.
  const auto palettes = [&](std::function<void(Table&, Table&)> change) {
    return [=] {
      Table x = oldP, y = s19;
      change(x, y);
      return legacy::checkPalettes(x, y);
    };
  };
  const auto boxes = [&](std::function<void(Table&, Table&)> change) {
    return [=] {
      Table x = o, y = b;
      change(x, y);
      return legacy::checkHeadBoxes(x, y);
    };
  };
  const auto names = [&](std::function<void(Table&)> change) {
    return [=] {
      Table x = halves;
      change(x);
      return legacy::checkNameHalves(x, live);
    };
  };
  const Case cases[] = {
      {"leading zero", palettes([](Table& x, Table&) { x.set(3, 9, "0" + x.str(3, 9)); })},
      {"split row of script19", palettes([](Table&, Table& y) { y.set(S, 9, y.str(S - 2, 9)); })},
      {"raw text in the repaired block", palettes([](Table& x, Table& y) {
         // Both tables get the same text, so comparing them with each other would not reveal the
         // change.
         x.set(P, 9, x.str(5, 9));
         y.set(P, 9, x.str(5, 9));
       })},
      {"one exact row fewer", palettes([](Table& x, Table& y) {
         // The break stops at the first odd row from 191 on where the palettes differ, so a single
         // row is altered.
         for (int r = 191; r < S; r += 2)
           if (x.str(r, 9) != y.str(r, 9)) {
             x.set(r, 9, x.str(r + 2, 9));
             break;
           }
       })},
      {"shifted rows not shifted",
       palettes([](Table& x, Table& y) { y.set(S + 5, 9, x.str(S + 5, 9)); })},
      {"second half equals the live one", names([&](Table& x) { x.set(7, 5, live.str(7, 5)); })},
      {"double blank", names([](Table& x) {
         // The second half is copied after the first was changed, so both halves hold the double
         // blank and stay equal.
         const int r = legacy::kOlderSplitNameRows + 1;
         x.set(r, 4, x.str(r, 4) + "  x");
         x.set(r, 5, x.str(r, 4));
       })},
      {"whole name twice", names([](Table& x) {
         const int r = legacy::kOlderNameHalvesRows;
         x.set(r, 4, x.str(r - 1, 4));
         x.set(r, 5, x.str(r - 1, 4));
       })},
      {"a half missing", names([](Table& x) { x.set(89, 5, ""); })},
      {"neighbouring boxes alike", boxes([](Table& x, Table& y) {
         // Row 40 is copied over row 41 in both tables, so the fault lies between neighbouring
         // rows and not between the two loaders.
         for (int c = 6; c <= 8; ++c) {
           x.set(41, c, x.real(40, c));
           y.set(41, c, y.real(40, c));
         }
       })},
      {"size out of bounds", boxes([](Table& x, Table&) { x.set(2, 6, -60); })},
      {"zero left x", boxes([](Table&, Table& y) { y.set(5, 7, 0); })},
      {"early rows differ", boxes([](Table&, Table& y) { y.set(20, 8, y.real(20, 8) + 1); })},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.check().empty()) << c.name;
}

TEST(OlderTables, TheLiveStartUpRunsNoOlderLoader) {
  const auto run = testing::runHeadless({"1 dump d.json"}, {"--screen", "main", "--frames", "2"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = run.dump("d.json");
  ASSERT_TRUE(dump);
  const auto& vrn = dump->at("globals").at("global.vrn");
  EXPECT_EQ(vrn.size(), 137u);  // rows 0 to 136, none above
  const auto& row89 = vrn.at(89);
  // A dumped row may end before these columns, which counts as unset. Text in them would mean
  // script20 had run, since it fills row 89 and the live start-up does not.
  for (int c : {4, 5})
    if (row89.size() > static_cast<std::size_t>(c)) {
      EXPECT_TRUE(row89.at(c).is_number() || row89.at(c).get<std::string>().empty());
    }
}

}  // namespace
}  // namespace tv
