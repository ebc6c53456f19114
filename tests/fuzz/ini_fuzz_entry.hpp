// One run of the INI reader on arbitrary bytes, shared by the fuzz target and
// the replay test of its saved inputs. Returns "" when every property holds,
// else what broke.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/files.hpp"

namespace tv::fuzz {

inline std::vector<std::string_view> fuzzLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string iniFuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  IniFile ini;
  ini.load(input);

  // Read untouched, the text comes back with at most a final line break added.
  std::string expected(input);
  if (!expected.empty() && expected.back() != '\n') expected += '\n';
  if (ini.text() != expected) return "untouched text changed";

  std::vector<std::tuple<std::string, std::string, std::string>> readable;
  const std::vector<std::string> sections = ini.sections();
  for (const std::string& section : sections) {
    for (const std::string& key : ini.keys(section)) {
      if (!ini.keyExists(section, key)) return "listed key not found: " + key;
      readable.emplace_back(section, key, ini.readString(section, key, ""));
      (void)ini.readReal(section, key, 0);
    }
  }

  // Write one key, chosen by the input, into an existing or a new section.
  const unsigned pick = size > 0 ? data[0] : 0;
  const std::string section =
      !sections.empty() && pick % 3 != 0 ? sections[pick % sections.size()] : "fuzz section";
  const std::string key = "fuzz" + std::to_string(pick % 4);
  const std::string value(input.substr(size / 2, 24));
  const bool existed = ini.keyExists(section, key);
  const bool sectionExisted =
      section.empty() || !ini.keys(section).empty() ||
      std::find(sections.begin(), sections.end(), section) != sections.end();
  const std::string before = ini.text();
  ini.writeString(section, key, value);
  const std::string after = ini.text();

  IniFile again;
  again.load(after);
  // The written value reads back, line breaks turned into blanks.
  std::string written = value;
  for (char& c : written)
    if (c == '\n' || c == '\r') c = ' ';
  if (again.readString(section, key, "<missing>") != written) return "written value lost";
  for (const auto& [s, k, v] : readable) {
    if (s == section && k == key) continue;
    if (again.readString(s, k, "<missing>") != v) return "value of " + k + " changed";
  }

  // Every old line is still there, in order, with at most the new ones between.
  const auto oldLines = fuzzLines(before);
  const auto newLines = fuzzLines(after);
  const std::size_t added = existed ? 0 : sectionExisted ? 1 : 2;
  if (newLines.size() != oldLines.size() + added) return "unexpected line count";
  if (existed) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < newLines.size(); ++i) differing += newLines[i] != oldLines[i];
    if (differing > 1) return "more than the written line changed";
  } else {
    std::size_t matched = 0;
    for (std::size_t i = 0; i < newLines.size() && matched < oldLines.size(); ++i)
      if (newLines[i] == oldLines[matched]) ++matched;
    if (matched < oldLines.size()) return "an old line was lost";
  }
  return "";
}

}  // namespace tv::fuzz
