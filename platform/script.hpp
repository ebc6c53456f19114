// The script of a headless run: one event per line, "F VERB ARGS".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.hpp"

namespace tv {

struct ScriptEvent {
  // KeyDown presses and holds a key, KeyUp lets it go.
  enum class Verb { Move, Press, Release, Key, KeyDown, KeyUp, Dump, Shot, Quit };
  long frame = 0;
  Verb verb = Verb::Move;
  double x = 0, y = 0;  // Move
  Key key = Key::None;  // Key
  std::string file;     // Dump, Shot
  int line = 0;         // line number in the script, from 1
};

// Parses a script; `tap X Y` becomes move and press in frame F and release in
// F + 1. Events are ordered by frame, keeping the script's order within a
// frame. On a bad line returns false with `error` naming the line.
bool parseScript(std::string_view text, std::vector<ScriptEvent>& events, std::string& error);
// Reads and parses a script file.
bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
// Key by its script name: back, escape, space, ctrl, right, left, up, down,
// a to z, 0 to 9.
bool keyByName(std::string_view name, Key& key);

}  // namespace tv
