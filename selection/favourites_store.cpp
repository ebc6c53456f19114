#include "selection/favourites_store.hpp"

#include <algorithm>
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
// number a new record takes.
struct Records {
  std::vector<std::pair<long long, std::string>> records;
  long long next = 1;
};

Records readRecords(const IniFile& ini) {
  Records out;
  for (const std::string& key : ini.keys(kFavSection)) {
    if (const auto number = favKeyNumber(key))
      out.records.emplace_back(*number, ini.readString(kFavSection, key, ""));
  }
  std::sort(out.records.begin(), out.records.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // `count` as the whole number at or below it; a garbled or absurd one counts as 0.
  const double stored = ini.readReal(kCountSection, kCountKey, 0);
  long long count = 0;
  if (std::isfinite(stored) && stored >= 0 && stored < static_cast<double>(kNumberLimit))
    count = static_cast<long long>(std::floor(stored));
  if (!out.records.empty()) count = std::max(count, out.records.back().first);
  out.next = count + 1;
  return out;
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
  IniFile ini;
  ini.open(kFavouritesFile);
  const Records r = readRecords(ini);
  ini.close();
  const std::string wanted = favRecordText(left, right, true);
  logLine("favourites count " + std::to_string(r.next - 1));
  StarLookup lookup;
  for (const auto& [number, text] : r.records) {
    logLine(recordKey(number) + " " + text);
    if (text == wanted) {
      lookup.found = true;
      lookup.number = number;
    }
  }
  logLine("looking for " + wanted);
  return lookup;
}

bool storeFavourite(int left, int right, bool on) {
  IniFile ini;
  if (!ini.open(kFavouritesFile)) {
    ini.close();
    logLine("Favourite not saved: savedata2.ini cannot be read");
    return false;
  }
  const Records r = readRecords(ini);
  if (r.next >= kNumberLimit) {
    ini.close();
    logLine("Favourite not saved: no record number left in savedata2.ini");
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
  if (ini.close()) return true;
  logLine("Favourite not saved: savedata2.ini could not be written");
  return false;
}

std::vector<FavRecord> listFavourites() {
  IniFile ini;
  ini.open(kFavouritesFile);
  const Records r = readRecords(ini);
  ini.close();
  std::vector<FavRecord> out;
  for (const auto& [number, text] : r.records) {
    std::optional<FavRecord> record = parseFavRecord(text);
    if (!record) {
      logLine("Favourite record " + recordKey(number) + " skipped: " + text);
      continue;
    }
    record->number = number;
    if (record->on) out.push_back(*record);
  }
  return out;
}

// [SECTION] Migration of the older file ---------------------------------------

void migrateOldFavourites() {
  if (!fileExists(kOldFavouritesFile)) return;
  IniFile old;
  if (!old.open(kOldFavouritesFile)) {
    old.close();
    logLine("savedata.ini cannot be read; nothing migrated");
    return;
  }
  if (old.readReal("update", "update", 0) != 0) {
    logLine("already up to date!");
    old.close();
    return;
  }
  // Keys left + "and" + right valued exactly 1, ordered by right row, then left row.
  std::vector<std::pair<int, int>> pairs;  // (right, left)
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
  old.close();
  std::sort(pairs.begin(), pairs.end());

  // Copy first; the older file is marked only once the copy is safely written.
  IniFile ini;
  if (!ini.open(kFavouritesFile)) {
    ini.close();
    logLine("savedata2.ini cannot be read; savedata.ini stays unmigrated");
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
    logLine("savedata2.ini could not be written; savedata.ini stays unmigrated");
    return;
  }
  if (!old.open(kOldFavouritesFile)) {
    old.close();
    logLine("savedata.ini could not be marked as migrated");
    return;
  }
  old.writeReal("update", "update", 1);
  if (!old.close()) logLine("savedata.ini could not be marked as migrated");
}

}  // namespace tv
