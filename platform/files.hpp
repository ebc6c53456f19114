// Files in the working folder and the INI store.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tv {

// The working folder every relative path is taken in (default: current folder).
void setWorkingFolder(const std::string& dir);
const std::string& workingFolder();
// A relative path taken in the working folder; an absolute path stays as it is.
// fileExists, deleteFile, writeFileAtomic and IniFile::open resolve paths so.
std::string workPath(std::string_view relative);
bool fileExists(const std::string& path);  // a regular file (or a link to one)
bool deleteFile(const std::string& path);  // true when a file was removed

// Writes all of `data` to an open file descriptor; false on an error.
bool writeAll(int fd, std::string_view data);

// Reads a whole regular file.
enum class FileRead { Read, Missing, Unreadable };
FileRead readFile(const std::string& path, std::string& out);

// One INI file: open reads it tolerantly, writes change memory, close writes
// it back atomically (only if changed) and reports whether that worked.
// Lines that cannot be parsed, comments, and sections and keys not touched
// are kept as they were. Values may be quoted ("..."); keys and section names
// are matched exactly, after trimming blanks, except a key holding "=" (a
// whole line of text as key), which is written and matched verbatim, blanks
// and ";" included. A key that appears twice is read and written at its
// first place. Reads, writes and new keys cost the same however long the
// file is.
class IniFile {
 public:
  // A missing file opens empty. False when the file exists but cannot be read;
  // such a file is never overwritten (close then fails if anything was written).
  bool open(const std::string& path);
  // Takes the contents from memory instead (the file is `path`, if given).
  void load(std::string_view contents, const std::string& path = {});
  double readReal(std::string_view section, std::string_view key, double def) const;
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  bool keyExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> keys(std::string_view section) const;  // in file order, no repeats
  // Every key line of a section in file order, repeats of a key included.
  struct KeyLine {
    std::string key, value;
    bool repeated = false;  // an earlier line holds the key; this one is never read
  };
  std::vector<KeyLine> keyLines(std::string_view section) const;
  // Lines of a section that the reader does not take as they may look: lines
  // that are neither blank, comment, header nor key line, and lines holding a
  // carriage return before their end (a bare one ends no line here).
  std::vector<std::string> unrecognisedLines(std::string_view section) const;
  std::vector<std::string> sections() const;  // in file order, no repeats; "" for keys before any
  void writeReal(std::string_view section, std::string_view key, double value);
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  // Writes the file if anything changed, then empties the store. True when
  // nothing needed writing or the write succeeded.
  bool close();
  const std::string& path() const { return path_; }
  bool changed() const { return dirty_; }
  // The file's text as close would write it.
  std::string text() const;

 private:
  struct Line {
    std::string text;     // the raw line, without its line break
    std::string section;  // section this line belongs to
    std::string key;      // empty for lines that are not key lines
    std::string value;    // unquoted value of a key line
    bool isSection = false;
  };
  using LineList = std::list<Line>;  // positions stay valid as lines are inserted
  // The first line of a key, or null.
  Line* find(std::string_view section, std::string_view key);
  const Line* find(std::string_view section, std::string_view key) const {
    return const_cast<IniFile*>(this)->find(section, key);
  }
  void reindex();
  LineList lines_;
  std::unordered_map<std::string, LineList::iterator> index_;  // section + '\n' + key: first line
  // Per section, the line a new key goes after: the last key or header of
  // the section's last block.
  std::unordered_map<std::string, LineList::iterator> anchor_;
  std::string path_;
  bool readable_ = true;
  bool hasBom_ = false;
  bool dirty_ = false;
};

// Writes `data` to `path` through a temporary file in the same folder, flushed
// and renamed into place; parent folders are made. False on any failure, which
// leaves an existing file at `path` as it was.
bool writeFileAtomic(const std::string& path, std::string_view data);
// Removes the temporary files that writes of `name` (a file of the working
// folder) left behind when they were cut off; only names of that pattern, in
// the working folder. Returns how many went.
int removeStaleTempFiles(std::string_view name);

}  // namespace tv
