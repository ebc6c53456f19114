// The favourites storage: numbered records "L@R@on|off" in section `fav` of
// savedata2.ini with the highest allotted number in `favcount`/`count`, and the
// one-time migration of the older file savedata.ini.
//
// The file is the user's own data and is read as untrusted text: only record
// keys that are present are visited, records are parsed strictly, a new record
// always takes a number above `count` and above every record present, and a
// write that fails leaves the file as it was (the callers then read it again).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The favourites file, which also holds the picture counter of saved pictures,
// and the older favourites file. Everything that names them uses these.
inline constexpr const char* kFavouritesFile = "savedata2.ini";
inline constexpr const char* kOldFavouritesFile = "savedata.ini";

struct FavRecord {
  long long number = 0;  // the k of key "num" + k
  int left = 0, right = 0;
  bool on = false;
};

// "L@R@on" or "L@R@off".
std::string favRecordText(int left, int right, bool on);
// A record text: exactly three pieces, two offered rows in plain decimal
// (no sign, no leading zero) and "on" or "off".
std::optional<FavRecord> parseFavRecord(std::string_view text);
// The k of a record key "num" + k (plain decimal, no leading zero), if it is one.
std::optional<long long> favKeyNumber(std::string_view key);

// What the star shows for a pair: whether an "on" record holds it, and the
// number of the last such record (-1 when none).
struct StarLookup {
  bool found = false;
  long long number = -1;
};
// The star refresh: an exact match of "L@R@on" over the records in ascending
// number order, the last match winning. Writes its reads to the log. The file
// is parsed again only when it has changed since it was last read; then a
// log line says what in it is not listed, and why.
StarLookup findFavourite(int left, int right);

// A star tap. On: a new record "L@R@on" above every number in use. Off: every
// "on" record of the pair becomes "off". Either way `count` rises to the new
// number. False (and a log line) when the file could not be written.
bool storeFavourite(int left, int right, bool on);

// The valid "on" records, ascending by number; invalid records are skipped
// with a log line and left in the file.
std::vector<FavRecord> listFavourites();
// False when the file exists but cannot be read (it then lists nothing).
bool favouritesReadable();

// The older file's favourites whose rows are both offered (left row j, right
// row i for each key j + "and" + i of section `favs` valued exactly 1),
// ordered by right row, then left row; none without a readable older file.
std::vector<FavRecord> listOldFavourites();
// Copies the older file's favourites as new "on" records (right row first,
// then left row; pairs already "on" are skipped), then marks the older file.
// Nothing happens without the older file or once it is marked.
void migrateOldFavourites();

// Removes what writes of the favourites files cut off in the middle left
// behind (their temporary files in the working folder).
void removeStaleFavouriteTemps();

}  // namespace tv
