// Text helpers: splitting, sorting, number texts and number parsing.
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

using Pieces = std::vector<std::string>;

// Each separator closes a piece, even an empty one, while the rest after the last separator counts
// only if it holds something. So "@" gives one empty piece and an empty text gives none.
TEST(SplitText, PiecesFollowTheSeparatorRules) {
  struct Case {
    std::string text;
    Pieces pieces;
  };
  const Case cases[] = {
      {"", {}},
      {"12@34@on", {"12", "34", "on"}},
      {"12@@on", {"12", "", "on"}},   // two separators in a row: an empty piece
      {"12@34@", {"12", "34"}},       // a trailing separator adds no empty piece
      {"12@34@@", {"12", "34", ""}},  // ... but the one before it still closes a piece
      {"@", {""}},
      {"@12", {"", "12"}},
      {"no separator", {"no separator"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitText(c.text, '@'), c.pieces) << c.text;
}

// The outer split has to use '@' and the inner one ',': the groups keep their commas untouched
// until they are split themselves.
TEST(SplitText, PaletteTextSplitsInTwoLevels) {
  const Pieces groups = splitText("255,19,252@0,0,0@1,2,3", '@');
  // An assertion that ends the test, because groups[0] is read next and must exist.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(splitText(groups[0], ','), (Pieces{"255", "19", "252"}));
}

// The order is by bytes, not by number or language: "a@12" comes before "a@2" because '1' is below
// '2', and "a@2" before "ab" because '@' is below 'b'.
TEST(SortTexts, AscendingByCharacterCode) {
  Pieces texts = {"b", "B", "a", "", "\xC3\xA9t\xC3\xA9", "Zed", "ab", "a@12", "a@2"};
  sortTexts(texts);
  // Capitals before small letters; bytes above 127 after every ASCII character.
  EXPECT_EQ(texts, (Pieces{"", "B", "Zed", "a", "a@12", "a@2", "ab", "b", "\xC3\xA9t\xC3\xA9"}));
}

// Whether decimals appear is decided before rounding: 2.999 is not whole, so it becomes "3.00" and
// not "3". A value that rounds to zero loses its minus sign, as -0.001 does.
TEST(NumberText, WholeNumbersAsDigitsOthersWithTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},      {-0.0, "0"},     {12, "12"},      {-3, "-3"},       {1e15, "1000000000000000"},
      {0.5, "0.50"}, {2.345, "2.35"}, {-1.5, "-1.50"}, {-0.001, "0.00"}, {2.999, "3.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// Spaces around the number are allowed, but everything between them must belong to it. Too large a
// value fails, while one too small to hold, 1e-400, is accepted as 0.
TEST(ParseNumber, AcceptsPlainDecimalsOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},      {" 12 ", true, 12}, {"-3.5", true, -3.5}, {"+4", true, 4},
      {"1.000000", true, 1}, {".5", true, 0.5},  {"5.", true, 5},      {"1e3", true, 1000},
      {"1e-400", true, 0},   {"", false, 0},     {"-", false, 0},      {"abc", false, 0},
      {"12abc", false, 0},   {"1e", false, 0},   {"1e400", false, 0},  {"nan", false, 0},
      {"inf", false, 0},     {"0x10", false, 0}, {"1 2", false, 0},    {"+-1", false, 0},
  };
  for (const Case& c : cases) {
    // 99 marks an untouched result: a failed parse must leave the caller's value as it was.
    double value = 99;
    EXPECT_EQ(parseNumber(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
  }
}

// Stricter than parseNumber: "1e3" fails here. Leading zeros do not mean octal, and twenty nines
// fail because they exceed the range of long long.
TEST(ParseWholeNumber, AcceptsDigitsWithASign) {
  struct Case {
    const char* text;
    bool ok;
    long long value;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"-7", true, -7},
      {"+7", true, 7},
      {" 8\r", true, 8},
      {"007", true, 7},
      {"4.5", false, 0},
      {"", false, 0},
      {"+-1", false, 0},
      {"1e3", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    long long value = 99;
    EXPECT_EQ(parseWholeNumber(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
  }
}

// The last two texts need a second 64-byte block: 62 bytes leave no room for the 9 bytes of
// padding and length, and 80 bytes are already too long for one.
TEST(Md5Hex, MatchesTheReferenceVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
       "0",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : vectors) EXPECT_EQ(md5Hex(text), digest) << text;
}

TEST(Base64Encode, MatchesTheReferenceVectors) {
  // The input is a std::string because a plain character pointer would end at the first zero byte
  // and lose the "\0\0" case.
  const std::pair<std::string, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFF\xFE\xFD", "//79"},          // the last two letters of the alphabet
      {std::string("\0\0", 2), "AAA="},  // zero bytes are data, not an end
      {"\xC3\xA9", "w6k="},              // UTF-8 bytes as they are
  };
  for (const auto& [bytes, text] : vectors) EXPECT_EQ(base64Encode(bytes), text) << text;
}

}  // namespace
}  // namespace tv
