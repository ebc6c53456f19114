/*
 * Turns the text of an input script into a list of events ordered by frame, one line at a time.
 * Each line is split into words: a frame number, a verb and the verb's arguments, with key names
 * resolved to key codes. The first bad line stops the parse with a message, so callers should use
 * the event list only after a true result. Loading from disk reads the whole file first, then goes
 * through the same parser.
 */
#include "platform/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tv {

namespace {

// The returned views point into the caller's text, so they must not outlive it. Carriage return
// counts as a separator, which lets files with CRLF line ends parse like any other.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be consumed: "12" passes, while "12x", "+12" and a value too large for long
// fail.
bool parseLong(std::string_view s, long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of
// coordinates.
bool parseNumber(std::string_view s, double& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

}  // namespace

// Names are case-sensitive, and key is left untouched when the name is unknown.
bool keyByName(std::string_view name, Key& key) {
  if (name == "back" || name == "escape") {
    key = Key::Back;
  } else if (name == "space") {
    key = Key::Space;
  } else if (name == "ctrl") {
    key = Key::Ctrl;
  } else if (name == "right") {
    key = Key::Right;
  } else if (name == "left") {
    key = Key::Left;
  } else if (name == "up") {
    key = Key::Up;
  } else if (name == "down") {
    key = Key::Down;
  } else if (name.size() == 1 &&
             ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) {
    key = letterKey(name[0]);
  } else {
    return false;
  }
  return true;
}

bool parseScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error) {
  events.clear();
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    const auto w = words(line);
    // Only a # that starts the first word makes a comment; after a verb it counts as an argument.
    if (w.empty() || w[0].front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why + ": " + std::string(line);
      return false;
    };
    ScriptEvent e;
    e.line = lineNo;
    if (!parseLong(w[0], e.frame) || e.frame < 0) return fail("bad frame number");
    if (w.size() < 2) return fail("missing verb");
    const std::string_view verb = w[1];
    // Cannot wrap below zero, because lines with fewer than two words have already failed.
    const std::size_t args = w.size() - 2;
    auto needArgs = [&](std::size_t n) { return args == n; };
    if (verb == "move" || verb == "tap") {
      if (!needArgs(2)) return fail(std::string(verb) + " needs X and Y");
      if (!parseNumber(w[2], e.x) || !parseNumber(w[3], e.y)) return fail("bad coordinate");
      e.verb = ScriptEvent::Verb::Move;
      events.push_back(e);
      // A tap becomes three events: "10 tap 5 6" gives Move and Press at frame 10 and Release at
      // frame 11, all carrying the same position.
      if (verb == "tap") {
        e.verb = ScriptEvent::Verb::Press;
        events.push_back(e);
        e.verb = ScriptEvent::Verb::Release;
        e.frame += 1;
        events.push_back(e);
      }
    } else if (verb == "press" || verb == "release" || verb == "quit") {
      if (!needArgs(0)) return fail(std::string(verb) + " takes no arguments");
      e.verb = verb == "press"     ? ScriptEvent::Verb::Press
               : verb == "release" ? ScriptEvent::Verb::Release
                                   : ScriptEvent::Verb::Quit;
      events.push_back(e);
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      if (!needArgs(1)) return fail(std::string(verb) + " needs one key name");
      if (!keyByName(w[2], e.key)) return fail("unknown key name");
      e.verb = verb == "key"       ? ScriptEvent::Verb::Key
               : verb == "keydown" ? ScriptEvent::Verb::KeyDown
                                   : ScriptEvent::Verb::KeyUp;
      events.push_back(e);
    } else if (verb == "dump" || verb == "shot") {
      if (!needArgs(1)) return fail(std::string(verb) + " needs one file name");
      e.verb = verb == "dump" ? ScriptEvent::Verb::Dump : ScriptEvent::Verb::Shot;
      // Copied to an owned string, since the word is a view into text that may be gone once
      // parsing ends.
      e.file = std::string(w[2]);
      events.push_back(e);
    } else {
      return fail("unknown verb");
    }
    if (end == text.size()) break;
  }
  // Script lines may come in any frame order, and a tap's Release can precede events of an earlier
  // frame. Stability matters: events of one frame keep their script order, so a tap's Move stays
  // ahead of its Press.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
  // A folder opens as a stream but reads as nothing: only a file is a script.
  std::error_code ec;
  std::ifstream in;
  // With the error code overload a missing path does not throw; the stream just stays closed and
  // is reported below.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open() || !in) {
    error = "cannot read script " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!parseScript(text.str(), events, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace tv
