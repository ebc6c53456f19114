// The favourites file: record rules, the star's writes, the list's reads, the
// migration, and damaged or unwritable files.
#include "selection/favourites_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace tv {
namespace {

using test::TempFolder;
using Pairs = std::vector<std::pair<int, int>>;

// Keeps the order and the repeats of the listing, so tests can compare both.
Pairs listedPairs() {
  Pairs out;
  for (const FavRecord& r : listFavourites()) out.emplace_back(r.left, r.right);
  return out;
}

std::vector<long long> listedNumbers() {
  std::vector<long long> out;
  for (const FavRecord& r : listFavourites()) out.push_back(r.number);
  return out;
}

// The diagnostic log, in a file of the test's folder while it lives.
class LogCapture {
 public:
  // Declare it after the folder: objects are destroyed in reverse order, so the log is closed
  // before the folder it lies in goes away.
  explicit LogCapture(const TempFolder& dir) : dir_(dir) { openLogFile(dir.file(kLog)); }
  ~LogCapture() { closeLogFile(); }
  // A copy's destructor would close the log while the first object still uses it.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // Read while the log is open, so a line has to reach the file as soon as it is logged.
  std::string text() const { return dir_.read(kLog); }
  // Counts occurrences of the text, not lines, and the text may span several lines. The search
  // moves on by one character, so overlapping matches count as well.
  int count(const std::string& part) const {
    const std::string log = text();
    int n = 0;
    for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  }

 private:
  static constexpr const char* kLog = "test.log";
  const TempFolder& dir_;
};

// Every line of `before` is still a line of `after`.
void expectLinesKept(const std::string& before, const std::string& after) {
  // Goes through the lines one by one, and a last line without a newline counts too. It checks
  // neither the order of lines nor what was added.
  std::size_t start = 0;
  while (start < before.size()) {
    std::size_t end = before.find('\n', start);
    if (end == std::string::npos) end = before.size();
    const std::string line = before.substr(start, end - start);
    EXPECT_NE(after.find(line + "\n"), std::string::npos) << "lost line: " << line;
    start = end + 1;
  }
}

TEST(FavRecords, StrictParsing) {
  struct Case {
    const char* text;
    bool valid;
    int left, right;
    bool on;
  };
  // In the cases that are not valid the rows and the state are only fillers; the loop stops at the
  // missing record before it would compare them.
  const Case cases[] = {
      {"12@34@on", true, 12, 34, true},
      {"12@34@off", true, 12, 34, false},
      {"5@5@on", true, 5, 5, true},      // a same-character pair
      {"999@5@on", false, 0, 0, false},  // not a roster row
      {"23@5@on", false, 0, 0, false},   // a row that is not offered
      {"0@5@on", false, 0, 0, false},
      {"12@@on", false, 0, 0, false},
      {"x@y@on", false, 0, 0, false},
      {"012@34@on", false, 0, 0, false},  // not plain decimal
      {"+12@34@on", false, 0, 0, false},
      {" 12@34@on", false, 0, 0, false},
      {"12@34@on@x", false, 0, 0, false},
      {"12@34@on@", false, 0, 0, false},  // splits into three pieces, but is no record
      {"12@34@ON", false, 0, 0, false},
      {"12@34", false, 0, 0, false},
      {"", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto record = parseFavRecord(c.text);
    ASSERT_EQ(record.has_value(), c.valid) << c.text;
    if (!record) continue;
    EXPECT_EQ(record->left, c.left) << c.text;
    EXPECT_EQ(record->right, c.right) << c.text;
    EXPECT_EQ(record->on, c.on) << c.text;
  }
  // Zero is a valid number, but leading zeros are not, so each number has exactly one key that can
  // name it.
  EXPECT_EQ(favKeyNumber("num0"), 0);
  EXPECT_EQ(favKeyNumber("num12"), 12);
  for (const char* key : {"num", "num01", "num-1", "num4.5", "Num1", "num1x", "count"})
    EXPECT_FALSE(favKeyNumber(key).has_value()) << key;
}

TEST(FavStore, StarRoundTripWritesTheRecordsInPlace) {
  TempFolder dir;
  EXPECT_FALSE(findFavourite(12, 34).found);
  ASSERT_TRUE(storeFavourite(12, 34, true));
  EXPECT_EQ(dir.read("savedata2.ini"), "[fav]\nnum1=12@34@on\n[favcount]\ncount=1\n");
  EXPECT_EQ(findFavourite(12, 34).number, 1);
  EXPECT_FALSE(findFavourite(34, 12).found);  // the order counts

  // The record is rewritten under its own key, but the count still goes up. That is why the next
  // record becomes num3 and not num2.
  ASSERT_TRUE(storeFavourite(12, 34, false));
  EXPECT_EQ(dir.read("savedata2.ini"), "[fav]\nnum1=12@34@off\n[favcount]\ncount=2\n");
  EXPECT_FALSE(findFavourite(12, 34).found);

  ASSERT_TRUE(storeFavourite(12, 34, true));
  EXPECT_EQ(dir.read("savedata2.ini"),
            "[fav]\nnum1=12@34@off\nnum3=12@34@on\n[favcount]\ncount=3\n");
  EXPECT_EQ(findFavourite(12, 34).number, 3);
}

TEST(FavStore, KeepsSectionsItDoesNotOwn) {
  TempFolder dir;
  // Both sections use the key count, so a write that ignored sections would change the 5.
  dir.write("savedata2.ini", "[imgcount]\ncount=5\n");
  ASSERT_TRUE(storeFavourite(1, 2, true));
  EXPECT_EQ(dir.read("savedata2.ini"),
            "[imgcount]\ncount=5\n[fav]\nnum1=1@2@on\n[favcount]\ncount=1\n");
}

TEST(FavStore, NumberingAroundCount) {
  TempFolder dir;
  // Records under num0 to num(count - 1): all read; the next goes to num(count + 1).
  dir.write("savedata2.ini", "[fav]\nnum0=1@2@on\nnum1=3@4@on\nnum2=5@6@on\n[favcount]\ncount=3\n");
  EXPECT_EQ(listedNumbers(), (std::vector<long long>{0, 1, 2}));
  EXPECT_EQ(findFavourite(1, 2).number, 0);
  ASSERT_TRUE(storeFavourite(7, 8, true));
  EXPECT_EQ(findFavourite(7, 8).number, 4);
  IniFile ini;
  ini.open("savedata2.ini");
  // The new number is one more than the count of 3, which leaves num3 free when the records
  // started at num0.
  EXPECT_FALSE(ini.keyExists("fav", "num3"));
  EXPECT_EQ(ini.readReal("favcount", "count", 0), 4);
  // Closed before the file is written again below, so that the open copy cannot get in the way of
  // the new contents.
  ini.close();

  // Records up to num(count), read in key order whatever the line order.
  dir.write("savedata2.ini", "[fav]\nnum2=5@6@on\nnum1=3@4@on\n[favcount]\ncount=2\n");
  EXPECT_EQ(listedPairs(), (Pairs{{3, 4}, {5, 6}}));
}

// Damaged files: nothing crashes, every readable favourite is listed, nothing
// in the file is lost, and a new record never overwrites another.
TEST(FavStore, DamagedFiles) {
  struct Case {
    const char* name;
    std::string contents;
    Pairs listed;
    const char* nextKey;  // where the next "on" record goes
  };
  // The next number is one more than the larger of the count and the highest num key. A count of 1
  // with num5 gives num6, and 4.5 is taken as 4 and gives num5. A count that is garbled, negative
  // or absurdly large is ignored, so 1e300 with num1 gives num2.
  const Case cases[] = {
      {"garbled count",
       "[fav]\nnum1=1@2@on\nnum2=3@4@on\nnum3=5@6@on\n[favcount]\ncount=abc\n",
       {{1, 2}, {3, 4}, {5, 6}},
       "num4"},
      {"no count", "[fav]\nnum1=1@2@on\nnum7=3@4@on\n", {{1, 2}, {3, 4}}, "num8"},
      {"count below the records", "[fav]\nnum5=1@2@on\n[favcount]\ncount=1\n", {{1, 2}}, "num6"},
      {"negative count", "[fav]\nnum0=1@2@on\n[favcount]\ncount=-5\n", {{1, 2}}, "num1"},
      {"fractional count", "[fav]\nnum1=1@2@on\n[favcount]\ncount=4.5\n", {{1, 2}}, "num5"},
      {"huge count",
       "[fav]\nnum1=1@2@on\n[favcount]\ncount=1e15\n",
       {{1, 2}},
       "num1000000000000001"},
      {"absurd count", "[fav]\nnum1=1@2@on\n[favcount]\ncount=1e300\n", {{1, 2}}, "num2"},
      {"bad records",
       "[fav]\nnum1=999@5@on\nnum2=12@@on\nnum3=x@y@on\nnum4=3@4@on\nnum5=012@34@on\n"
       "num6=12@34@on@x\nnum7=\n[favcount]\ncount=7\n",
       {{3, 4}},
       "num8"},
      {"odd keys",
       "[fav]\nnum01=1@2@on\nnum-1=1@2@on\nnum2.5=1@2@on\nnumx=1@2@on\nnum3=3@4@on\n",
       {{3, 4}},
       "num4"},
      {"off records", "[fav]\nnum1=1@2@off\nnum2=3@4@on\n[favcount]\ncount=2\n", {{3, 4}}, "num3"},
      {"duplicates listed twice",
       "[fav]\nnum1=3@4@on\nnum2=3@4@on\n[favcount]\ncount=2\n",
       {{3, 4}, {3, 4}},
       "num3"},
      {"garbage lines", "\x01\x02\n[fav\n[fav]\n=\nnum1=3@4@on\n\xff\xfe\n", {{3, 4}}, "num2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no file or count carries over to the next.
    TempFolder dir;
    dir.write("savedata2.ini", c.contents);
    // Listed before the write, so the result comes from the damaged file itself and not from one
    // the store has already tidied.
    EXPECT_EQ(listedPairs(), c.listed);
    ASSERT_TRUE(storeFavourite(9, 10, true));
    IniFile ini;
    ASSERT_TRUE(ini.open("savedata2.ini"));
    EXPECT_EQ(ini.readString("fav", c.nextKey, ""), "9@10@on");
    ini.close();
    // The new record has the highest number, and the listing follows the numbers, so it comes
    // last.
    Pairs expected = c.listed;
    expected.emplace_back(9, 10);
    EXPECT_EQ(listedPairs(), expected);
    std::string before = c.contents;
    if (before.back() != '\n') before += '\n';
    // The count line is the one line a new record rewrites.
    const std::size_t count = before.find("count=");
    if (count != std::string::npos) before.erase(count, before.find('\n', count) - count + 1);
    expectLinesKept(before, dir.read("savedata2.ini"));
  }
}

// Whatever in the file is not listed gets a log line that names it and says why.
TEST(FavStore, EveryRecordNotListedIsLogged) {
  struct Case {
    const char* name;
    std::string contents;
    Pairs listed;
    std::vector<std::string> lines;
  };
  // Each case gives the pairs still listed and pieces of the log that must appear. When a key
  // stands twice the first one counts, section names must match in case, and lines end only at a
  // newline, so a file with bare carriage returns is one long line.
  const Case cases[] = {
      {"a key twice",
       "[fav]\nnum1=5@34@on\nnum1=1@2@on\n[favcount]\ncount=1\n",
       {{5, 34}},
       {"Favourite num1=1@2@on in savedata2.ini not read: the key stands earlier in [fav]"}},
      {"sections in other case",
       "[FAV]\nnum1=1@2@on\n[Favcount]\ncount=1\n",
       {},
       {"Section [FAV] in savedata2.ini not read: it is not [fav]",
        "Section [Favcount] in savedata2.ini not read: it is not [favcount]"}},
      {"bare carriage returns",
       "[fav]\rnum1=1@2@on\rnum2=3@4@on\r",
       {},
       {"Line of [fav] in savedata2.ini not read as it looks (a stray line or a bare carriage "
        "return): [fav]\\rnum1=1@2@on\\rnum2=3@4@on"}},
      {"a stray line", "[fav]\nnum1=1@2@on\njunk\n", {{1, 2}}, {"not read as it looks", "junk"}},
      {"a garbled count",
       "[fav]\nnum1=1@2@on\nnum2=3@4@on\n[favcount]\ncount=abc\n",
       {{1, 2}, {3, 4}},
       {"Favourites count \"abc\" in savedata2.ini is no whole number: taken as 2"}},
      {"records that are not listed",
       "[fav]\nnum1=999@5@on\nnum2=12@@on\nnum3=1@2@off\nnum4=1@2@maybe\nnum5=1@2\n"
       "num01=1@2@on\n",
       {},
       {"Favourite record num1=999@5@on not listed: row 999 is no offered row",
        "Favourite record num2=12@@on not listed: the row \"\" is no plain number",
        "Favourite record num3=1@2@off not listed: off",
        "Favourite record num4=1@2@maybe not listed: the state is neither on nor off",
        "Favourite record num5=1@2 not listed: not left@right@state",
        "Favourite num01=1@2@on in savedata2.ini not read: the key is not num and a plain "
        "number"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    LogCapture log(dir);
    dir.write(kFavouritesFile, c.contents);
    EXPECT_EQ(listedPairs(), c.listed);
    // Exactly one: a record left out without a word fails, and so does one reported twice for a
    // single read.
    for (const std::string& line : c.lines) EXPECT_EQ(log.count(line), 1) << line;
  }
  // A garbled count that a star tap replaces says so too.
  TempFolder dir;
  LogCapture log(dir);
  dir.write(kFavouritesFile, "[fav]\nnum1=1@2@on\n[favcount]\ncount=-4\n");
  // The count of -4 is unusable, so the highest key, num1, decides: the new record becomes num2
  // and the count is written as 2.
  ASSERT_TRUE(storeFavourite(3, 4, true));
  EXPECT_EQ(log.count("Favourites count \"-4\" in savedata2.ini replaced by 2"), 1);
}

// An unchanged file is parsed once; any change, even of the same size, is
// seen by the next refresh.
TEST(FavStore, AnUnchangedFileIsParsedOnce) {
  TempFolder dir;
  LogCapture log(dir);
  // The bad first record is logged whenever the file is parsed, so counting its line counts the
  // parses: three reads below, one line.
  dir.write(kFavouritesFile, "[fav]\nnum1=999@5@on\nnum2=1@2@on\n[favcount]\ncount=2\n");
  EXPECT_TRUE(findFavourite(1, 2).found);
  EXPECT_TRUE(findFavourite(1, 2).found);
  EXPECT_EQ(listedPairs(), (Pairs{{1, 2}}));
  EXPECT_EQ(log.count("num1=999@5@on not listed"), 1);
  // The refresh still logs what it read every time.
  EXPECT_EQ(log.count("favourites count 2\nnum1 999@5@on\nnum2 1@2@on\nlooking for 1@2@on\n"), 2);
  // Same length as before, only the digits of the second record differ, so a check of the size
  // alone would miss the change.
  dir.write(kFavouritesFile, "[fav]\nnum1=999@5@on\nnum2=3@4@on\n[favcount]\ncount=2\n");
  EXPECT_FALSE(findFavourite(1, 2).found);
  EXPECT_TRUE(findFavourite(3, 4).found);
  EXPECT_EQ(log.count("num1=999@5@on not listed"), 2);
  // The store's own write has to be noticed too: the next search finds the new record under num3.
  ASSERT_TRUE(storeFavourite(5, 6, true));
  EXPECT_EQ(findFavourite(5, 6).number, 3);
}

TEST(FavStore, OneOffTapTurnsEveryDuplicateOff) {
  TempFolder dir;
  dir.write("savedata2.ini", "[fav]\nnum1=3@4@on\nnum2=5@6@on\nnum3=3@4@on\n[favcount]\ncount=3\n");
  EXPECT_EQ(findFavourite(3, 4).number, 3);  // the last match wins
  ASSERT_TRUE(storeFavourite(3, 4, false));
  EXPECT_FALSE(findFavourite(3, 4).found);
  // Both copies are switched off in one write, and the other pair between them is untouched. The
  // count rises by one for the tap, not by one for each record changed.
  EXPECT_EQ(dir.read("savedata2.ini"),
            "[fav]\nnum1=3@4@off\nnum2=5@6@on\nnum3=3@4@off\n[favcount]\ncount=4\n");
}

TEST(FavStore, AWriteThatFailsChangesNothing) {
  TempFolder dir;
  const std::string old = "[fav]\nnum1=3@4@on\n[favcount]\ncount=1\n[imgcount]\ncount=9\n";
  dir.write("savedata2.ini", old);
  {
    // The limit holds only inside this block. Both writes need more than it allows, so they must
    // report failure, and the old file has to survive whole, with the section that is not the
    // store's.
    test::FileSizeLimit limit(16);
    EXPECT_FALSE(storeFavourite(5, 6, true));
    EXPECT_FALSE(storeFavourite(3, 4, false));
  }
  EXPECT_EQ(dir.read("savedata2.ini"), old);
  EXPECT_FALSE(findFavourite(5, 6).found);  // what the file holds
  EXPECT_TRUE(findFavourite(3, 4).found);
}

TEST(FavStore, AFileThatCannotBeReadIsLeftAlone) {
  TempFolder dir;
  LogCapture log(dir);
  std::filesystem::create_directory(dir.path() / "savedata2.ini");
  // An unreadable file lists nothing, just as an empty one does, so callers need
  // favouritesReadable to tell the two apart.
  EXPECT_TRUE(listFavourites().empty());
  EXPECT_FALSE(favouritesReadable());
  EXPECT_EQ(log.count("Favourites could not be read from savedata2.ini"), 1);
  EXPECT_FALSE(findFavourite(3, 4).found);
  // Storing must fail here: starting a new file would put an empty list in place of favourites
  // that are only unreadable for now.
  EXPECT_FALSE(storeFavourite(3, 4, true));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "savedata2.ini"));
  // A missing file is no favourites, and readable.
  std::filesystem::remove(dir.path() / "savedata2.ini");
  EXPECT_TRUE(favouritesReadable());
}

TEST(FavMigration, CopiesByRightRowThenLeftRowAndMarksOnce) {
  TempFolder dir;
  // The lines are deliberately out of order. Sorted by right row, then left row, they give 5@2,
  // 1@7, 3@7, and the entry valued 0 is left out.
  dir.write("savedata.ini", "[favs]\n3and7=1\n5and2=1\n1and7=1\n2and2=0\n");
  dir.write("savedata2.ini", "[fav]\nnum1=9@9@on\n[favcount]\ncount=1\n[imgcount]\ncount=4\n");
  migrateOldFavourites();
  const std::string migrated =
      "[fav]\nnum1=9@9@on\nnum2=5@2@on\nnum3=1@7@on\nnum4=3@7@on\n[favcount]\ncount=4\n"
      "[imgcount]\ncount=4\n";
  EXPECT_EQ(dir.read("savedata2.ini"), migrated);
  EXPECT_EQ(dir.read("savedata.ini"),
            "[favs]\n3and7=1\n5and2=1\n1and7=1\n2and2=0\n[update]\nupdate=1\n");
  // A second start copies nothing.
  migrateOldFavourites();
  EXPECT_EQ(dir.read("savedata2.ini"), migrated);
}

TEST(FavMigration, OnlyPlainKeysValuedOneAndNoPairTwice) {
  TempFolder dir;
  // Refused are a leading zero, trailing text, rows 0 and 701, and the value 2. The value 1.0
  // counts as one, so 8 and 9 are copied. The pair 6 and 1 is already a favourite and is not added
  // again, and an update value of 0 does not count as done.
  dir.write("savedata.ini",
            "[favs]\n05and2=1\n5and2x=1\n0and3=1\n701and1=1\n4and4=2\n8and9=1.0\n6and1=1\n"
            "[update]\nupdate=0\n");
  dir.write("savedata2.ini", "[fav]\nnum1=6@1@on\n[favcount]\ncount=1\n");
  migrateOldFavourites();
  EXPECT_EQ(listedPairs(), (Pairs{{6, 1}, {8, 9}}));
}

TEST(FavMigration, NothingWithoutTheOlderFileOrOnceMarked) {
  TempFolder dir;
  // Without an older file nothing is created, not even an empty favourites file.
  migrateOldFavourites();
  EXPECT_FALSE(fileExists("savedata2.ini"));
  // The mark alone stops the copy, although a pair valued 1 is waiting and no new file exists.
  dir.write("savedata.ini", "[favs]\n1and2=1\n[update]\nupdate=1\n");
  migrateOldFavourites();
  EXPECT_FALSE(fileExists("savedata2.ini"));
}

TEST(FavMigration, TheOlderFileIsMarkedOnlyAfterTheCopyIsWritten) {
  TempFolder dir;
  const std::string old = "[favs]\n1and2=1\n3and4=1\n";
  dir.write("savedata.ini", old);
  std::filesystem::create_directory(dir.path() / "savedata2.ini");  // cannot be written
  migrateOldFavourites();
  // The mark is the last step. Written before a copy that fails, it would keep later starts from
  // trying again, and the old favourites would never be carried over.
  EXPECT_EQ(dir.read("savedata.ini"), old);
  // Once the new file can be written, the next start copies everything.
  std::filesystem::remove(dir.path() / "savedata2.ini");
  migrateOldFavourites();
  EXPECT_EQ(listedPairs(), (Pairs{{1, 2}, {3, 4}}));
  IniFile ini;
  ini.open("savedata.ini");
  // Now that the copy is on disk the mark is set, so the next start will skip the migration.
  EXPECT_EQ(ini.readReal("update", "update", 0), 1);
  ini.close();
}

}  // namespace
}  // namespace tv
