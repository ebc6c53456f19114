// Ini files: round trips, byte-for-byte rewrites, malformed files and failed
// writes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "support/temp_folder.hpp"

namespace tv {
namespace {

using test::TempFolder;

TEST(IniFile, RoundTripsNumbersAndTexts) {
  TempFolder dir;
  IniFile ini;
  ASSERT_TRUE(ini.open("savedata2.ini"));  // missing: opens empty
  // A missing key gives back the caller's default, here 7.
  EXPECT_EQ(ini.readReal("favcount", "count", 7), 7);
  ini.writeString("fav", "num1", "12@34@on");
  ini.writeReal("favcount", "count", 1);
  ini.writeReal("other", "half", 2.5);
  ini.writeReal("other", "small", -0.125);
  // Blanks at either end would be lost on reading, so such a value is written in quotes, and
  // reading takes them off again.
  ini.writeString("other", "padded", "  two blanks ");
  // A text that already has quotes gets a second pair in the file. Reading removes one pair only,
  // which gives back the original.
  ini.writeString("other", "quoted", "\"as is\"");
  ini.writeString("other", "empty", "");
  // A value must stay on one line, so each line break becomes a blank. The result ends in a blank
  // and is therefore quoted too; it reads back as "one two ", not as it was written.
  ini.writeString("other", "lines", "one\ntwo\r");
  ASSERT_TRUE(ini.close());

  // Sections and keys stand in the order of their first write, and numbers carry no needless
  // zeros.
  EXPECT_EQ(dir.read("savedata2.ini"),
            "[fav]\nnum1=12@34@on\n[favcount]\ncount=1\n[other]\nhalf=2.5\nsmall=-0.125\n"
            "padded=\"  two blanks \"\nquoted=\"\"as is\"\"\nempty=\nlines=\"one two \"\n");

  ASSERT_TRUE(ini.open("savedata2.ini"));
  EXPECT_EQ(ini.readString("fav", "num1", ""), "12@34@on");
  EXPECT_EQ(ini.readReal("favcount", "count", 0), 1);
  EXPECT_EQ(ini.readReal("other", "half", 0), 2.5);
  EXPECT_EQ(ini.readReal("other", "small", 0), -0.125);
  EXPECT_EQ(ini.readString("other", "padded", ""), "  two blanks ");
  EXPECT_EQ(ini.readString("other", "quoted", ""), "\"as is\"");
  EXPECT_TRUE(ini.keyExists("other", "empty"));
  // A key with an empty value exists, so the default is not used.
  EXPECT_EQ(ini.readString("other", "empty", "def"), "");
  EXPECT_EQ(ini.readString("other", "lines", ""), "one two ");
  EXPECT_EQ(ini.keys("other"),
            (std::vector<std::string>{"half", "small", "padded", "quoted", "empty", "lines"}));
  EXPECT_TRUE(ini.close());
}

TEST(IniFile, WritesKeepEverythingElseByteForByte) {
  TempFolder dir;
  const std::string before =
      "; kept comment\r\n"
      "[fav]\r\n"
      "num0 = 1@2@on\r\n"
      "garbage line without equals\r\n"
      "\r\n"
      "[imgcount]\r\n"
      "count=\"5\"\r\n"
      "[fav]\r\n"
      "num1=3@4@off\r\n";
  dir.write("savedata2.ini", before);
  IniFile ini;
  ASSERT_TRUE(ini.open("savedata2.ini"));
  EXPECT_EQ(ini.readReal("imgcount", "count", 1), 5);
  // The section fav appears twice and num1 stands in the second one, so the search must go on past
  // the first. The rewritten line ends in a bare line feed, while untouched lines keep their CRLF.
  ini.writeString("fav", "num1", "3@4@on");  // replaced in place
  ini.writeString("fav", "num2", "5@6@on");  // after the last key of the section
  ini.writeReal("favcount", "count", 2);     // a new section at the end
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(dir.read("savedata2.ini"),
            "; kept comment\r\n[fav]\r\nnum0 = 1@2@on\r\ngarbage line without equals\r\n\r\n"
            "[imgcount]\r\ncount=\"5\"\r\n[fav]\r\nnum1=3@4@on\nnum2=5@6@on\n[favcount]\n"
            "count=2\n");
}

// New keys written by turns into several sections each go after the last key
// written there before, and keys before any section stay first.
TEST(IniFile, NewKeysByTurnsKeepTheirSections) {
  IniFile ini;
  // The second section a holds only a comment. New keys for a go directly under that later header,
  // ahead of the comment, and not behind a0 in the first one.
  ini.load("top=1\n[a]\na0=0\n\n[b]\nb0=0\n[a]\n; comment\n");
  for (int i = 1; i <= 3; ++i) {
    ini.writeString("a", "a" + std::to_string(i), "x");
    ini.writeString("b", "b" + std::to_string(i), "y");
    ini.writeString("c", "c" + std::to_string(i), "z");
    // An empty section name means the keys above the first header.
    ini.writeString("", "top" + std::to_string(i), "t");
  }
  EXPECT_EQ(ini.text(),
            "top=1\ntop1=t\ntop2=t\ntop3=t\n[a]\na0=0\n\n[b]\nb0=0\nb1=y\nb2=y\nb3=y\n"
            "[a]\na1=x\na2=x\na3=x\n; comment\n[c]\nc1=z\nc2=z\nc3=z\n");
  IniFile fresh;
  fresh.load("[a]\nk=1\n");
  // With no key above the first header, new ones go to the very start of the text, and the second
  // still follows the first.
  fresh.writeString("", "first", "1");
  fresh.writeString("", "second", "2");
  EXPECT_EQ(fresh.text(), "first=1\nsecond=2\n[a]\nk=1\n");
}

TEST(IniFile, ReadsAGarbledNumberAsTheDefault) {
  IniFile ini;
  // The whole value must be a number once its quotes are off: "12" in quotes reads as 12, while
  // 4.5x and an empty value fall back to the default.
  ini.load("[s]\na=abc\nb=1.000000\nc=\"12\"\nd=\ne=4.5x\n");
  EXPECT_EQ(ini.readReal("s", "a", -1), -1);
  EXPECT_EQ(ini.readReal("s", "b", -1), 1);
  EXPECT_EQ(ini.readReal("s", "c", -1), 12);
  EXPECT_EQ(ini.readReal("s", "d", -1), -1);
  EXPECT_EQ(ini.readReal("s", "e", -1), -1);
  EXPECT_EQ(ini.readReal("s", "missing", -1), -1);
  EXPECT_EQ(ini.readReal("nosection", "a", -1), -1);
}

TEST(IniFile, KeysThatHoldAnEqualsSign) {
  // Export tools use a whole assignment line as the key.
  TempFolder dir;
  IniFile ini;
  ASSERT_TRUE(ini.open("export.ini"));
  // The stored line has two equals signs, global.vrn[3,9]=1,2,3@=20000. A split at the first one
  // would find the key global.vrn[3,9], so a lookup has to match the whole key asked for.
  ini.writeReal("size", "global.vrn[3,9]=1,2,3@", 20000);
  ini.writeReal("size", "global.vrn[4,9]=4,5,6@", 20000);
  ASSERT_TRUE(ini.close());
  ASSERT_TRUE(ini.open("export.ini"));
  EXPECT_EQ(ini.readReal("size", "global.vrn[3,9]=1,2,3@", 0), 20000);
  ini.writeReal("size", "global.vrn[3,9]=1,2,3@", 10000);  // rewritten, not added
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(dir.read("export.ini"),
            "[size]\nglobal.vrn[3,9]=1,2,3@=10000\nglobal.vrn[4,9]=4,5,6@=20000\n");
}

TEST(IniFile, LineKeysAreKeptVerbatimWithBlanksAndSemicolons) {
  TempFolder dir;
  // The key holds semicolons and brackets and ends in a blank. None of these may be taken for a
  // comment or a header, or be trimmed.
  const std::string first = "global.vrn[7,6]=-41; global.vrn[7,7]=3; [x] ";
  const std::string second = "global.vrn[8,9]=1,2@ ";
  IniFile ini;
  ASSERT_TRUE(ini.open("export.ini"));
  ini.writeReal("size", first, 10000);
  ASSERT_TRUE(ini.close());
  const std::string once = dir.read("export.ini");
  EXPECT_EQ(once, "[size]\n" + first + "=10000\n");
  // A later pass adds a key and leaves the first line as it was.
  ASSERT_TRUE(ini.open("export.ini"));
  EXPECT_TRUE(ini.keyExists("size", first));
  // Without its last blank it is a different key.
  EXPECT_FALSE(ini.keyExists("size", "global.vrn[7,6]=-41; global.vrn[7,7]=3; [x]"));
  ini.writeReal("size", second, 20000);
  ini.writeReal("size", first, 10000);  // the same line again adds nothing
  ASSERT_TRUE(ini.close());
  // The new line goes behind the first, whose bytes stay the same even though its value was
  // written again.
  EXPECT_EQ(dir.read("export.ini"), once + second + "=20000\n");
}

TEST(IniFile, ACloseWithNothingChangedWritesNothing) {
  TempFolder dir;
  IniFile ini;
  ASSERT_TRUE(ini.open("savedata2.ini"));
  EXPECT_EQ(ini.readString("fav", "num0", "x"), "x");
  EXPECT_TRUE(ini.close());
  // Opening a missing file and reading a default from it must not create the file.
  EXPECT_FALSE(fileExists("savedata2.ini"));
  // Writing a value the file already holds changes nothing either.
  dir.write("same.ini", "[a]\nb=1\n");
  ASSERT_TRUE(ini.open("same.ini"));
  ini.writeReal("a", "b", 1);
  // The number 1 is written as the text already there, so the file does not count as changed.
  EXPECT_FALSE(ini.changed());
  EXPECT_TRUE(ini.close());
}

// Malformed files: nothing crashes, what was readable stays readable, and
// every line survives a write to another key.
TEST(IniFile, MalformedFiles) {
  struct Case {
    const char* name;
    std::string contents;
    const char* section;
    const char* key;
    // Without a value, the key must be absent and reads must give the default.
    std::optional<std::string> value;
  };
  // About a million characters, so that no fixed line length can be relied on.
  const std::string hugeValue(1 << 20, 'v');
  const Case cases[] = {
      {"empty", "", "fav", "num1", std::nullopt},
      {"blank lines", "\n\n  \n", "fav", "num1", std::nullopt},
      {"byte-order mark", "\xEF\xBB\xBF[fav]\nnum1=a", "fav", "num1", "a"},
      {"CRLF", "[fav]\r\nnum1=a\r\n", "fav", "num1", "a"},
      {"lone CR kept in value", "[fav]\nnum1=a\rb\n", "fav", "num1", "a\rb"},
      {"no final line break", "[fav]\nnum1=a", "fav", "num1", "a"},
      {"blanks everywhere", "  [ fav ]  \n\t num1 \t=  a  \n", "fav", "num1", "a"},
      {"quoted value", "[fav]\nnum1=\"  a \"\n", "fav", "num1", "  a "},
      {"lone quote", "[fav]\nnum1=\"\n", "fav", "num1", "\""},
      {"garbage between", "[fav]\n@@@\n]]]\nnum1=a\n", "fav", "num1", "a"},
      {"unterminated header", "[fav\nnum1=a\n", "fav", "num1", std::nullopt},
      {"keys before any header", "num1=a\n[fav]\n", "", "num1", "a"},
      {"key without equals", "[fav]\nnum1\nnum2=b\n", "fav", "num1", std::nullopt},
      {"empty key", "[fav]\n=x\nnum1=a\n", "fav", "num1", "a"},
      {"first of a repeated key", "[fav]\nnum1=a\nnum1=b\n", "fav", "num1", "a"},
      {"repeated section", "[fav]\nnum1=a\n[x]\ny=1\n[fav]\nnum2=b\n", "fav", "num2", "b"},
      {"comments", ";num1=z\n[fav]\n#num1=y\nnum1=a\n", "fav", "num1", "a"},
      {"equals in value", "[fav]\nnum1=a=b\n", "fav", "num1", "a=b"},
      {"text after header", "[fav] ; note\nnum1=a\n", "fav", "num1", "a"},
      {"NUL bytes", std::string("[fav]\nnum1=a\0b\n\0\n", 16), "fav", "num1",
       std::string("a\0b", 3)},
      {"huge value", "[fav]\nnum1=" + hugeValue + "\n", "fav", "num1", hugeValue},
      {"binary", std::string("\x00\xff[\x80=\n=\n[]\n[\n]=[", 16), "fav", "num1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniFile ini;
    ini.load(c.contents, "unused.ini");
    // The same check runs on the loaded text and again after a write, so an edit elsewhere may
    // neither lose the key nor make an absent one appear.
    auto check = [&](const IniFile& file) {
      if (c.value) {
        EXPECT_TRUE(file.keyExists(c.section, c.key));
        EXPECT_EQ(file.readString(c.section, c.key, "default"), *c.value);
      } else {
        EXPECT_FALSE(file.keyExists(c.section, c.key));
        EXPECT_EQ(file.readString(c.section, c.key, "default"), "default");
      }
    };
    check(ini);
    // Untouched, the text comes back with only a final line break added.
    std::string normalised = c.contents;
    // For example, "[fav]\nnum1=a" comes back with one line feed more, while an empty text stays
    // empty.
    if (!normalised.empty() && normalised.back() != '\n') normalised += '\n';
    EXPECT_EQ(ini.text(), normalised);
    // Where the text has no usable fav header, this has to start a new section without taking in
    // lines that stood outside it. After "[fav\nnum1=a" the key num1 must still be missing from
    // fav.
    ini.writeString("fav", "added", "z");
    // A fresh object sees only the text, so nothing remembered from the first load can help it.
    IniFile again;
    again.load(ini.text());
    check(again);
    EXPECT_EQ(again.readString("fav", "added", ""), "z");
  }
}

TEST(IniFile, AFileThatCannotBeReadIsNeverOverwritten) {
  TempFolder dir;
  std::filesystem::create_directory(dir.path() / "savedata2.ini");  // a folder, not a file
  IniFile ini;
  EXPECT_FALSE(ini.open("savedata2.ini"));
  // Writing after a failed open is allowed; the failure is reported by close.
  ini.writeString("fav", "num1", "1@2@on");
  EXPECT_FALSE(ini.close());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "savedata2.ini"));
}

TEST(IniFile, AFailedWriteIsReported) {
  // A plain file stands where the file's folder should be.
  TempFolder dir;
  dir.write("data", "a plain file\n");
  IniFile ini;
  // A missing file is no error on opening, even when its folder cannot exist. The trouble shows
  // only on close.
  EXPECT_TRUE(ini.open("data/savedata2.ini"));  // missing, so empty
  ini.writeString("fav", "num1", "1@2@on");
  EXPECT_FALSE(ini.close());
  EXPECT_EQ(dir.read("data"), "a plain file\n");
  // The listing puts a blank after each name, so this also proves that nothing else was created.
  EXPECT_EQ(dir.listing(), "data ");
}

TEST(IniFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::string old = "[fav]\nnum1=1@2@on\n[favcount]\ncount=1\n";
  dir.write("savedata2.ini", old);
  IniFile ini;
  ASSERT_TRUE(ini.open("savedata2.ini"));
  // The old text has 37 bytes and these 38 keys add 486, so the write is sure to run past the
  // limit of 64 after it has begun.
  for (int k = 2; k < 40; ++k) ini.writeString("fav", "num" + std::to_string(k), "3@4@on");
  {
    // The limit lives only inside this block, so that it is gone before the folder is checked.
    test::FileSizeLimit limit(64);
    EXPECT_FALSE(ini.close());
  }
  EXPECT_EQ(dir.read("savedata2.ini"), old);
  EXPECT_EQ(dir.listing(), "savedata2.ini ");  // no temporary file left behind
}

}  // namespace
}  // namespace tv
