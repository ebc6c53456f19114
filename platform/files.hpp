// Files in the working folder and the INI store.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The working folder every relative path is taken in (default: current folder).
void setWorkingFolder(const std::string& dir);
const std::string& workingFolder();
// A path inside the working folder.
std::string workPath(std::string_view relative);
bool fileExists(const std::string& path);
bool deleteFile(const std::string& path);

// One INI file: open reads it tolerantly, writes change memory, close writes
// it back atomically (only if changed) and reports whether that worked.
// Lines that cannot be parsed, and sections and keys not touched, are kept.
class IniFile {
 public:
  bool open(const std::string& path);  // a missing file opens empty; true if readable or missing
  double readReal(std::string_view section, std::string_view key, double def) const;
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  bool keyExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> keys(std::string_view section) const;  // in file order
  void writeReal(std::string_view section, std::string_view key, double value);
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  bool close();  // true when nothing needed writing or the write succeeded
  const std::string& path() const { return path_; }

 private:
  struct Line {
    std::string text;     // the raw line for unparsed lines and comments
    std::string section;  // section this line belongs to
    std::string key;      // empty for non key lines
    std::string value;
    bool isSection = false;
  };
  std::vector<Line> lines_;
  std::string path_;
  bool dirty_ = false;
};

// Writes `data` to `path` through a temporary file in the same folder, flushed
// and renamed into place; parent folders are made. False on any failure.
bool writeFileAtomic(const std::string& path, std::string_view data);

}  // namespace tv
