// The program shell: command-line options, the window or headless loop, the
// script of a headless run, state dumps and shots.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace tv {

class Runtime;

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
  bool log = false;                              // --log: diagnostic lines to stderr
  bool openWebPages = false;                     // --open-web-pages
};

// Options of the running shell (defaults outside a shell run).
const ShellOptions& shellOptions();

struct ShellSetup {
  // Registers the program's kinds and screens; runs once the graphics are up.
  std::function<void(Runtime&)> setup;
};

// The room point under a window point, with the room fitted into the window
// (letterboxed, centred).
void windowToRoom(double windowWidth, double windowHeight, double roomWidth, double roomHeight,
                  double wx, double wy, double& rx, double& ry);

// Parses the options and runs the program; returns the exit status
// (0 on a normal end, 2 on a bad option or script line).
int runShell(int argc, char** argv, const ShellSetup& setup);

}  // namespace tv
