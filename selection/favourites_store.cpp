#include "selection/favourites_store.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

#include "core/roster.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

// [SECTION] Records
// [SECTION] Lookup, store and list
// [SECTION] Migration of the older file

namespace tv {

// [SECTION] Records -----------------------------------------------------------

namespace {

constexpr const char* kFavSection = "fav";
constexpr const char* kCountSection = "favcount";
constexpr const char* kCountKey = "count";
// Record numbers stay below this, so that every number is exact as a real
// and is written in plain digits.
constexpr long long kNumberLimit = 8'000'000'000'000'000;
constexpr int kNumberDigits = 16;
// Older file: rows 1 to 700 on either side.
constexpr int kOldLastRow = 700;

// Plain decimal digits without sign or leading zero, at most `maxDigits` long.
std::optional<long long> plainDecimal(std::string_view text, int maxDigits) {
  if (text.empty() || text.size() > static_cast<std::size_t>(maxDigits)) return std::nullopt;
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string recordKey(long long number) {
  return "num" + std::to_string(number);
}

// The record keys present, ascending by number, with their texts, and the
// number a new record takes. Whatever in the record sections is not read as
// a record is noted with the reason.
struct Records {
  std::vector<std::pair<long long, std::string>> records;
  long long next = 1;
  std::string countText;      // as stored
  bool countGarbled = false;  // present, but no usable whole number
  std::vector<std::string> notes;
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Records readRecords(const IniFile& ini) {
  Records out;
  const std::string file = kFavouritesFile;
  for (const IniFile::KeyLine& line : ini.keyLines(kFavSection)) {
    const std::string entry = line.key + "=" + line.value + " in " + file + " not read: ";
    if (line.repeated) {
      out.notes.push_back("Favourite " + entry + "the key stands earlier in [fav]");
    } else if (const auto number = favKeyNumber(line.key)) {
      out.records.emplace_back(*number, line.value);
    } else {
      out.notes.push_back("Favourite " + entry + "the key is not num and a plain number");
    }
  }
  std::sort(out.records.begin(), out.records.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const char* ours : {kFavSection, kCountSection}) {
    for (const std::string& text : ini.unrecognisedLines(ours))
      out.notes.push_back(
          "Line of [" + std::string(ours) + "] in " + file +
          " not read as it looks (a stray line or a bare carriage return): " + text);
    for (const std::string& section : ini.sections())
      if (section != ours && sameIgnoringCase(section, ours))
        out.notes.push_back("Section [" + section + "] in " + file + " not read: it is not [" +
                            ours + "]");
  }
  // `count` as the whole number at or below it; a garbled or absurd one counts as 0.
  long long count = 0;
  if (ini.keyExists(kCountSection, kCountKey)) {
    out.countText = ini.readString(kCountSection, kCountKey, "");
    const double stored = ini.readReal(kCountSection, kCountKey, -1);
    if (std::isfinite(stored) && stored >= 0 && stored < static_cast<double>(kNumberLimit)) {
      count = static_cast<long long>(std::floor(stored));
    } else {
      out.countGarbled = true;
    }
  }
  if (!out.records.empty()) count = std::max(count, out.records.back().first);
  out.next = count + 1;
  if (out.countGarbled)
    out.notes.push_back("Favourites count \"" + out.countText + "\" in " + file +
                        " is no whole number: taken as " + std::to_string(count));
  return out;
}

// Log text of file contents: a carriage return shows as \r, other control
// characters but line breaks and tabs as "?".
std::string shown(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

// Why a text that parseFavRecord refuses is no record.
std::string recordProblem(std::string_view text) {
  const std::vector<std::string> pieces = splitText(text, '@');
  if (std::count(text.begin(), text.end(), '@') != 2 || pieces.size() != 3)
    return "not left@right@state";
  for (const std::string& piece : {pieces[0], pieces[1]}) {
    const auto row = plainDecimal(piece, 3);
    if (!row) return "the row \"" + piece + "\" is no plain number";
    if (!isOfferedRow(static_cast<int>(*row))) return "row " + piece + " is no offered row";
  }
  return "the state is neither on nor off";
}

// What the favourites file held when it was last parsed. It is parsed again
// only once its bytes have changed, so that refreshing from an unchanged file
// costs one read.
struct Snapshot {
  bool valid = false;
  FileRead status = FileRead::Missing;
  std::string bytes;
  bool readable = true;
  Records records;
  std::vector<FavRecord> listed;  // the valid "on" records
  std::string recordLog;          // the refresh's line for each record
};

Snapshot& snapshotStore() {
  static Snapshot snapshot;
  return snapshot;
}

// Parses the file when it changed and writes, then, a line for everything in
// it that is not listed.
const Snapshot& currentSnapshot() {
  Snapshot& s = snapshotStore();
  std::string bytes;
  const FileRead status = readFile(kFavouritesFile, bytes);
  if (s.valid && s.status == status && s.bytes == bytes) return s;
  s = Snapshot{};
  s.status = status;
  s.bytes = std::move(bytes);
  s.readable = status != FileRead::Unreadable;
  IniFile ini;
  ini.load(s.bytes, kFavouritesFile);
  s.records = readRecords(ini);
  s.valid = true;
  std::string notes;
  if (!s.readable)
    notes += std::string("Favourites could not be read from ") + kFavouritesFile + "\n";
  for (const std::string& note : s.records.notes) notes += note + "\n";
  for (const auto& [number, text] : s.records.records) {
    s.recordLog += recordKey(number) + " " + text + "\n";
    std::optional<FavRecord> record = parseFavRecord(text);
    const std::string entry =
        "Favourite record " + recordKey(number) + "=" + text + " not listed: ";
    if (!record) {
      notes += entry + recordProblem(text) + "\n";
    } else if (!record->on) {
      notes += entry + "off\n";
    } else {
      record->number = number;
      s.listed.push_back(*record);
    }
  }
  s.recordLog = shown(std::move(s.recordLog));
  if (!notes.empty()) {
    notes.pop_back();
    logLine(shown(std::move(notes)));
  }
  return s;
}

}  // namespace

std::string favRecordText(int left, int right, bool on) {
  return std::to_string(left) + "@" + std::to_string(right) + "@" + (on ? "on" : "off");
}

std::optional<FavRecord> parseFavRecord(std::string_view text) {
  if (std::count(text.begin(), text.end(), '@') != 2) return std::nullopt;
  const std::vector<std::string> pieces = splitText(text, '@');
  if (pieces.size() != 3) return std::nullopt;
  const auto left = plainDecimal(pieces[0], 3);
  const auto right = plainDecimal(pieces[1], 3);
  if (!left || !right) return std::nullopt;
  FavRecord record;
  record.left = static_cast<int>(*left);
  record.right = static_cast<int>(*right);
  if (!isOfferedRow(record.left) || !isOfferedRow(record.right)) return std::nullopt;
  if (pieces[2] == "on") {
    record.on = true;
  } else if (pieces[2] != "off") {
    return std::nullopt;
  }
  return record;
}

std::optional<long long> favKeyNumber(std::string_view key) {
  if (key.substr(0, 3) != "num") return std::nullopt;
  const auto number = plainDecimal(key.substr(3), kNumberDigits);
  if (!number || *number >= kNumberLimit) return std::nullopt;
  return number;
}

// [SECTION] Lookup, store and list --------------------------------------------

StarLookup findFavourite(int left, int right) {
  const Snapshot& s = currentSnapshot();
  const std::string wanted = favRecordText(left, right, true);
  StarLookup lookup;
  for (const auto& [number, text] : s.records.records) {
    if (text == wanted) {
      lookup.found = true;
      lookup.number = number;
    }
  }
  // The count, each record read and the text looked for, in one write.
  logLine("favourites count " + std::to_string(s.records.next - 1) + "\n" + s.recordLog +
          "looking for " + wanted);
  return lookup;
}

bool storeFavourite(int left, int right, bool on) {
  const std::string file = kFavouritesFile;
  IniFile ini;
  if (!ini.open(kFavouritesFile)) {
    ini.close();
    logLine("Favourite not saved: " + file + " cannot be read");
    return false;
  }
  const Records r = readRecords(ini);
  if (r.next >= kNumberLimit) {
    ini.close();
    logLine("Favourite not saved: no record number left in " + file);
    return false;
  }
  if (on) {
    ini.writeString(kFavSection, recordKey(r.next), favRecordText(left, right, true));
  } else {
    // Every "on" record of the pair, so that one tap always turns the star off.
    const std::string onText = favRecordText(left, right, true);
    for (const auto& [number, text] : r.records)
      if (text == onText)
        ini.writeString(kFavSection, recordKey(number), favRecordText(left, right, false));
  }
  ini.writeReal(kCountSection, kCountKey, static_cast<double>(r.next));
  if (!ini.close()) {
    logLine("Favourite not saved: " + file + " could not be written");
    return false;
  }
  if (r.countGarbled)
    logLine(shown("Favourites count \"" + r.countText + "\" in " + file + " replaced by " +
                  std::to_string(r.next)));
  return true;
}

std::vector<FavRecord> listFavourites() {
  return currentSnapshot().listed;
}

bool favouritesReadable() {
  return currentSnapshot().readable;
}

void removeStaleFavouriteTemps() {
  for (const char* file : {kFavouritesFile, kOldFavouritesFile}) {
    const int removed = removeStaleTempFiles(file);
    if (removed > 0)
      logLine("Removed " + std::to_string(removed) + " unfinished write(s) of " + file);
  }
}

// [SECTION] Migration of the older file ---------------------------------------

namespace {

// Keys left + "and" + right of section `favs` valued exactly 1, as (right,
// left), ordered by right row, then left row.
std::vector<std::pair<int, int>> oldFavouritePairs(IniFile& old) {
  std::vector<std::pair<int, int>> pairs;
  for (const std::string& key : old.keys("favs")) {
    const std::size_t at = key.find("and");
    if (at == std::string::npos) continue;
    const auto left = plainDecimal(std::string_view(key).substr(0, at), 3);
    const auto right = plainDecimal(std::string_view(key).substr(at + 3), 3);
    if (!left || !right || *left < 1 || *left > kOldLastRow || *right < 1 || *right > kOldLastRow)
      continue;
    if (old.readReal("favs", key, 0) != 1) continue;
    pairs.emplace_back(static_cast<int>(*right), static_cast<int>(*left));
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

std::vector<FavRecord> listOldFavourites() {
  std::vector<FavRecord> records;
  if (!fileExists(kOldFavouritesFile)) return records;
  IniFile old;
  if (!old.open(kOldFavouritesFile)) {
    old.close();
    logLine(std::string(kOldFavouritesFile) + " cannot be read; no older favourites");
    return records;
  }
  const std::vector<std::pair<int, int>> pairs = oldFavouritePairs(old);
  old.close();
  for (const auto& [right, left] : pairs) {
    // Rows the roster does not offer cannot be applied.
    if (!isOfferedRow(left) || !isOfferedRow(right)) continue;
    records.push_back(FavRecord{0, left, right, true});
  }
  return records;
}

void migrateOldFavourites() {
  if (!fileExists(kOldFavouritesFile)) return;
  IniFile old;
  if (!old.open(kOldFavouritesFile)) {
    old.close();
    logLine(std::string(kOldFavouritesFile) + " cannot be read; nothing migrated");
    return;
  }
  if (old.readReal("update", "update", 0) != 0) {
    logLine("already up to date!");
    old.close();
    return;
  }
  const std::vector<std::pair<int, int>> pairs = oldFavouritePairs(old);
  old.close();

  // Copy first; the older file is marked only once the copy is safely written.
  IniFile ini;
  if (!ini.open(kFavouritesFile)) {
    ini.close();
    logLine(std::string(kFavouritesFile) + " cannot be read; " + kOldFavouritesFile +
            " stays unmigrated");
    return;
  }
  const Records r = readRecords(ini);
  std::set<std::string> onTexts;
  for (const auto& [number, text] : r.records) onTexts.insert(text);
  // All records in one write.
  long long next = r.next;
  for (const auto& [right, left] : pairs) {
    const std::string text = favRecordText(left, right, true);
    if (!onTexts.insert(text).second) continue;  // already a favourite
    if (next >= kNumberLimit) break;
    ini.writeString(kFavSection, recordKey(next), text);
    ++next;
  }
  if (next != r.next) ini.writeReal(kCountSection, kCountKey, static_cast<double>(next - 1));
  if (!ini.close()) {
    logLine(std::string(kFavouritesFile) + " could not be written; " + kOldFavouritesFile +
            " stays unmigrated");
    return;
  }
  if (!old.open(kOldFavouritesFile)) {
    old.close();
    logLine(std::string(kOldFavouritesFile) + " could not be marked as migrated");
    return;
  }
  old.writeReal("update", "update", 1);
  if (!old.close()) logLine(std::string(kOldFavouritesFile) + " could not be marked as migrated");
}

}  // namespace tv
