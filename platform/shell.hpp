// The program shell: command-line options, the window or headless loop, the
// script of a headless run, state dumps and shots.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime.hpp"
#include "platform/services.hpp"

namespace tv {

struct ShellOptions {
  bool headless = false;
  long frames = -1;  // stop after this many frames; -1 runs until the program ends
  std::string script;
  std::optional<unsigned long long> seed;
  std::string workdir;
  std::string os = "linux";
  std::optional<double> fps;
  std::optional<std::pair<int, int>> firstPair;  // --first-pair L:R
  std::string ads = "instant";                   // never | instant | after:N
  std::string screen;                            // --screen NAME
  bool listScreens = false;                      // --list-screens
  bool log = false;                              // --log: diagnostic lines to stderr
  bool openWebPages = false;                     // --open-web-pages
  std::string frameTimes;                        // --frame-times FILE
};

// Options of the running shell (defaults outside a shell run).
const ShellOptions& shellOptions();

struct ShellSetup {
  // Registers the program's kinds and screens; runs once the graphics are up.
  std::function<void(Runtime&)> setup;
  // Makes the outside services of this build; they are current from start.
  std::function<std::unique_ptr<Services>()> services;
};

// The room point under a window point, with the room fitted into the window
// (letterboxed, centred).
void windowToRoom(double windowWidth, double windowHeight, double roomWidth, double roomHeight,
                  double wx, double wy, double& rx, double& ry);

// One input event of the window; positions in window units.
struct WindowEvent {
  enum class Type { Move, Press, Release, Key, Close };
  Type type = Type::Move;
  double x = 0, y = 0;
  Key key = Key::None;
};

// The window's input, handed to the runtime one frame at a time. A press and
// the release after it reach the runtime in different frames, as a touch
// does, so a click shorter than a frame still taps; later events wait with it.
class WindowInput {
 public:
  void push(const WindowEvent& e) { queue_.push_back(e); }
  // Feeds the events of one frame, pointer positions mapped into the room
  // letterboxed in the window; false once the window was closed.
  bool feedFrame(Runtime& runtime, double windowWidth, double windowHeight);
  std::size_t waiting() const { return queue_.size(); }

 private:
  std::deque<WindowEvent> queue_;
  bool open_ = true;
};

// Parses the options and runs the program; returns the exit status
// (0 on a normal end, 2 on a bad option or script line).
int runShell(int argc, char** argv, const ShellSetup& setup);

}  // namespace tv
