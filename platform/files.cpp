/*
 * Reads and writes whole files relative to one process-wide folder, and holds an INI file in
 * memory as a list of raw lines. Loading splits the text into lines and then builds two maps of
 * list iterators: one to the first line of a key, one to the line a section's next key goes after.
 * Lookups go through the first map, insertions through the second, so both must follow any change
 * of the list. Writing a key changes only memory and sets a flag; closing joins the lines again
 * and hands them to the atomic write, whose temporary files the cleanup recognises by name.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log.hpp"
#include "platform/text.hpp"

// [SECTION] Text and file helpers
// [SECTION] Working folder and whole files
// [SECTION] IniFile

namespace tv {

// [SECTION] Text and file helpers ---------------------------------------------

namespace {

std::string gWorkingFolder = ".";

// Carriage return counts as a blank, so the end of a CRLF line is trimmed before parsing; line
// feed does not, as it separates lines.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Nothing written may break a line: a line feed in a name, and any line
// break in a value, becomes a blank.
std::string oneLine(std::string_view text, bool value) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n' || (value && c == '\r')) c = ' ';
  return out;
}

// Strips one pair of quotes at most and unescapes nothing; the length test keeps a lone quote from
// being taken as both ends.
std::string unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// Quotes a value whose blanks at the ends or leading quote would otherwise be lost.
std::string quoteIfNeeded(const std::string& value) {
  // An empty value must leave here, since front and back need at least one character.
  if (value.empty()) return value;
  // A value already in quotes gets a second pair: "hi" is stored as ""hi"", and unquote takes off
  // just the outer pair on reading.
  if (value.front() == '"' || isBlank(value.front()) || isBlank(value.back()))
    return '"' + value + '"';
  return value;
}

// The line feed cannot occur in a stored section or key, so section "a" with key "bc" and section
// "ab" with key "c" stay distinct.
std::string indexKey(std::string_view section, std::string_view key) {
  std::string k(section);
  k.push_back('\n');
  k.append(key);
  return k;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Reads a whole file: 1 read, 0 missing, -1 present but unreadable.
int readWholeFile(const std::string& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // ENOTDIR means that a parent in the path is no folder, so the file cannot exist and counts as
  // missing.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  struct stat st {};
  // A folder can be opened read-only, so the type is checked here; anything but a regular file
  // counts as unreadable.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      // `out` may hold part of the file at this point, so callers must go by the status and not by
      // the text.
      return -1;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 1;
}

// Whole numbers below 9.0e15 go through numberText; the rest get the shortest digits that read
// back as the same double, such as 0.1. Infinities and NaN fail the first test and take the second
// way too.
std::string realText(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
    return numberText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// [SECTION] Working folder and whole files ------------------------------------

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // One call may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the
    // other 6. An interrupted call is repeated.
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void setWorkingFolder(const std::string& dir) {
  // An empty name means the current folder. Trailing slashes go, but a lone "/" stays, so the
  // stored folder is never empty and workPath can look at its last character.
  std::string folder = dir.empty() ? std::string(".") : dir;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  gWorkingFolder = folder;
}

const std::string& workingFolder() {
  return gWorkingFolder;
}

std::string workPath(std::string_view relative) {
  if (!relative.empty() && relative.front() == '/') return std::string(relative);
  // With the default folder the path is returned unchanged, without a "./" in front.
  if (gWorkingFolder == ".") return std::string(relative);
  std::string path = gWorkingFolder;
  if (path.back() != '/') path.push_back('/');
  path.append(relative);
  return path;
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(workPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool deleteFile(const std::string& path) {
  const std::string resolved = workPath(path);
  struct stat st {};
  // lstat looks at a link itself, so a link is removed rather than its target, even when it points
  // nowhere. Folders are refused.
  if (::lstat(resolved.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(resolved.c_str()) == 0;
}

FileRead readFile(const std::string& path, std::string& out) {
  const int status = readWholeFile(workPath(path), out);
  if (status <= 0) out.clear();
  return status > 0 ? FileRead::Read : status == 0 ? FileRead::Missing : FileRead::Unreadable;
}

namespace {

// The temporary file of a write of `path`: the path, this, and six letters or digits.
constexpr std::string_view kTempInfix = ".tmp.";
// mkstemp demands exactly six X at the end of its template; the write and the cleanup share this
// number.
constexpr std::size_t kTempLetters = 6;

bool isTempNameOf(std::string_view name, std::string_view file) {
  // For "a.ini" a match has 5 + 5 + 6 = 16 characters, as in "a.ini.tmp.Ab12Cd". Checking the
  // length first keeps the substr calls below in range.
  if (name.size() != file.size() + kTempInfix.size() + kTempLetters) return false;
  if (name.substr(0, file.size()) != file) return false;
  if (name.substr(file.size(), kTempInfix.size()) != kTempInfix) return false;
  const std::string_view letters = name.substr(file.size() + kTempInfix.size());
  return std::all_of(letters.begin(), letters.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

}  // namespace

int removeStaleTempFiles(std::string_view name) {
  // Entries are compared by bare file name, so a name with a folder in it could never match.
  if (name.empty() || name.find('/') != std::string_view::npos) return 0;
  std::error_code ec;
  // If the folder cannot be opened, `ec` is set and the loop does not run, giving 0.
  std::filesystem::directory_iterator it(workingFolder(), ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!isTempNameOf(entry, name)) continue;
    std::error_code typeEc;
    // is_regular_file follows links, so links need the second test to be left alone.
    if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
    if (deleteFile(entry)) ++removed;
  }
  return removed;
}

bool writeFileAtomic(const std::string& path, std::string_view data) {
  const std::string resolved = workPath(path);
  const std::filesystem::path target(resolved);
  std::error_code ec;
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    // The error code decides, not the return value, which is also false when the folders already
    // exist.
    if (ec) return false;
  }
  // The temporary file sits beside the target because rename cannot move a file across file
  // systems.
  std::string temp = resolved + std::string(kTempInfix) + std::string(kTempLetters, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat old {};
  // mkstemp creates the file for its owner alone, so the permissions of the file being replaced
  // are carried over; a new file gets 0644.
  const mode_t mode = ::stat(resolved.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // The data is flushed before the rename, so that a crash cannot leave the final name on a file
  // whose contents never reached the disk.
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  // close stands first in the condition so that the descriptor is released even after a failure.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), resolved.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; the data is already in place either way.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// [SECTION] IniFile -----------------------------------------------------------

bool IniFile::open(const std::string& path) {
  std::string contents;
  const int status = readWholeFile(workPath(path), contents);
  load(status > 0 ? contents : std::string_view{}, path);
  // This must follow load, which sets readable_ to true; otherwise close could overwrite a file
  // that was never read. A missing file has status 0, counts as readable and is created by close
  // once a key is written.
  readable_ = status >= 0;
  if (!readable_) logLine("INI file cannot be read: " + path);
  return readable_;
}

void IniFile::load(std::string_view contents, const std::string& path) {
  lines_.clear();
  path_ = path;
  readable_ = true;
  dirty_ = false;
  // A byte-order mark is kept apart, so that it stays first whatever is inserted.
  hasBom_ = contents.substr(0, kBom.size()) == kBom;
  if (hasBom_) contents.remove_prefix(kBom.size());
  if (hasBom_ && contents.empty()) lines_.emplace_back();  // the mark's line
  std::string section;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) end = contents.size();
    Line line;
    // The raw text keeps its carriage return and spacing, so an untouched line is written back as
    // it was.
    line.text = std::string(contents.substr(start, end - start));
    start = end + 1;
    std::string_view body = trim(line.text);
    // Text after "]" is ignored. A line with "[" but no "]" changes no section and is not tried as
    // a key either, even if it holds "=".
    if (!body.empty() && body.front() == '[') {
      const std::size_t close = body.find(']');
      if (close != std::string_view::npos) {
        section = std::string(trim(body.substr(1, close - 1)));
        line.isSection = true;
      }
    } else if (!body.empty() && body.front() != ';' && body.front() != '#') {
      const std::size_t eq = body.find('=');
      if (eq != std::string_view::npos) {
        line.key = std::string(trim(body.substr(0, eq)));
        // The split is at the first "=", and a ";" later in the line belongs to the value: "a = 1
        // ; x" gives "1 ; x".
        line.value = unquote(trim(body.substr(eq + 1)));
      }
    }
    // Set after parsing, so a header line belongs to the section it opens.
    line.section = section;
    lines_.push_back(std::move(line));
  }
  reindex();
}

void IniFile::reindex() {
  index_.clear();
  anchor_.clear();
  for (auto it = lines_.begin(); it != lines_.end(); ++it) {
    if (!it->key.empty()) index_.emplace(indexKey(it->section, it->key), it);
    if (it->isSection || !it->key.empty()) anchor_[it->section] = it;
  }
}

// Ordinary keys take one hash lookup; a key holding "=" needs a scan over the lines, because the
// index knows only the part before the first "=".
IniFile::Line* IniFile::find(std::string_view section, std::string_view key) {
  section = trim(section);
  if (key.find('=') == std::string_view::npos) {
    key = trim(key);
    if (key.empty()) return nullptr;
    const auto it = index_.find(indexKey(section, key));
    return it == index_.end() ? nullptr : &*it->second;
  }
  // A key that itself holds "=" is taken verbatim, blanks included: the first
  // line that starts with it and then "=".
  for (Line& line : lines_) {
    if (line.key.empty() || line.section != section) continue;
    const std::string_view body = line.text;
    if (body.size() > key.size() && body.substr(0, key.size()) == key && body[key.size()] == '=')
      return &line;
  }
  return nullptr;
}

namespace {

// The value of a key line for a verbatim key that holds "=".
std::string valueAfterKey(std::string_view text, std::string_view key) {
  return unquote(trim(text.substr(key.size() + 1)));
}

}  // namespace

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  const Line* line = find(section, key);
  if (!line) return std::string(def);
  // The stored value starts after the first "=", which is wrong for a key that holds one. For the
  // line "a=b=1" the stored pair is "a" and "b=1", so key "a=b" is cut from the raw text and gives
  // "1".
  if (trim(key) == line->key) return line->value;
  return valueAfterKey(line->text, key);
}

double IniFile::readReal(std::string_view section, std::string_view key, double def) const {
  if (!find(section, key)) return def;
  double value = 0;
  // Text that is no number yields the default, just as a missing key does.
  return parseNumber(readString(section, key, ""), value) ? value : def;
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  section = trim(section);
  std::vector<std::string> out;
  for (const Line& line : lines_) {
    if (line.key.empty() || line.section != section) continue;
    const auto it = index_.find(indexKey(line.section, line.key));
    // Comparing addresses with the indexed line drops repeats without a separate set, since the
    // index points to the first one.
    if (it != index_.end() && &*it->second == &line) out.push_back(line.key);
  }
  return out;
}

std::vector<IniFile::KeyLine> IniFile::keyLines(std::string_view section) const {
  section = trim(section);
  std::vector<KeyLine> out;
  for (const Line& line : lines_) {
    if (line.key.empty() || line.section != section) continue;
    const auto it = index_.find(indexKey(line.section, line.key));
    out.push_back({line.key, line.value, it == index_.end() || &*it->second != &line});
  }
  return out;
}

std::vector<std::string> IniFile::unrecognisedLines(std::string_view section) const {
  section = trim(section);
  std::vector<std::string> out;
  for (const Line& line : lines_) {
    if (line.section != section) continue;
    const std::string_view body = trim(line.text);
    const bool stray = !body.empty() && !line.isSection && line.key.empty() &&
                       body.front() != ';' && body.front() != '#';
    // `body` is trimmed, so the carriage return of a CRLF ending does not count, but the one
    // inside "a=1\rb=2" does.
    if (stray || body.find('\r') != std::string_view::npos) out.push_back(line.text);
  }
  return out;
}

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> out;
  for (const Line& line : lines_) {
    // Headers name their sections; a key line matters only when it stands before any header and so
    // belongs to "".
    if (!line.isSection && (line.key.empty() || !line.section.empty())) continue;
    if (std::find(out.begin(), out.end(), line.section) == out.end()) out.push_back(line.section);
  }
  return out;
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  writeString(section, key, realText(value));
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  // trim returns a view into the temporary string from oneLine, so the copy has to be made within
  // this same statement.
  const std::string sectionName(trim(oneLine(section, false)));
  // A key holding "=" is a whole line of text of its own and kept verbatim.
  const std::string keyName = key.find('=') != std::string_view::npos
                                  ? oneLine(key, false)
                                  : std::string(trim(oneLine(key, false)));
  if (keyName.empty()) return;
  Line line;
  line.text = keyName + "=" + quoteIfNeeded(oneLine(value, true));
  line.section = sectionName;
  const std::size_t eq = line.text.find('=');
  // The new text is parsed as load would parse it, so a read now gives the same as a read after
  // closing and reopening.
  line.key = std::string(trim(std::string_view(line.text).substr(0, eq)));
  line.value = unquote(trim(std::string_view(line.text).substr(eq + 1)));
  if (Line* found = find(sectionName, keyName)) {
    // The raw text is compared, not the value: writing 1 over "a = 1" turns the line into "a=1"
    // and marks the file as changed.
    if (found->text == line.text) return;
    const bool rekey = found->key != line.key;
    *found = std::move(line);
    if (rekey) reindex();
    dirty_ = true;
    return;
  }
  // A new key goes after the last key (or the header) of the section's last
  // block; keys before any section go first when there are none yet.
  LineList::iterator at;
  // If a section's last key is followed by a blank line and the next header, the new key lands
  // before that blank line.
  if (const auto anchor = anchor_.find(sectionName); anchor != anchor_.end()) {
    at = lines_.insert(std::next(anchor->second), std::move(line));
  } else if (sectionName.empty()) {
    at = lines_.insert(lines_.begin(), std::move(line));
  } else {
    Line header;
    header.text = "[" + sectionName + "]";
    header.section = sectionName;
    header.isSection = true;
    lines_.push_back(std::move(header));
    at = lines_.insert(lines_.end(), std::move(line));
  }
  // The new line becomes the anchor, so keys added one after another keep their order.
  anchor_[sectionName] = at;
  // emplace again: a new "a=b=1" has the stored key "a", and must not displace an earlier line of
  // key "a".
  index_.emplace(indexKey(sectionName, at->key), at);
  dirty_ = true;
}

std::string IniFile::text() const {
  std::string out(hasBom_ ? kBom : std::string_view{});
  for (const Line& line : lines_) {
    out += line.text;
    // A last line without a line break gains one when the file is written.
    out += '\n';
  }
  return out;
}

bool IniFile::close() {
  bool ok = true;
  if (dirty_) {
    // An unreadable file or a store without a path has nowhere to go; false is returned and the
    // changes are dropped.
    if (!readable_ || path_.empty()) {
      ok = false;
    } else {
      ok = writeFileAtomic(path_, text());
    }
    if (!ok) logLine("INI file could not be written: " + path_);
  }
  // The store is emptied after a failed write as well, so the caller cannot simply close again;
  // path_ is kept.
  lines_.clear();
  index_.clear();
  anchor_.clear();
  readable_ = true;
  hasBom_ = false;
  dirty_ = false;
  return ok;
}

}  // namespace tv
