// The program shell: options, set-up, and the frame loop in a window or headless.
//
// [SECTION] Options
// [SECTION] Window input
// [SECTION] The run
#include "platform/shell.hpp"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/dump.hpp"
#include "platform/files.hpp"
#include "platform/frame_times.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/png_writer.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/script.hpp"
#include "platform/services.hpp"
#include "platform/test_screens.hpp"

namespace tv {

namespace {

// Holds the defaults until runShell has accepted the options, the script and the working folder.
// shellOptions hands out a reference to this object, so a later run shows through it.
ShellOptions gOptions;

// Set by SIGTERM and SIGINT: the run ends after the frame in progress.
volatile std::sig_atomic_t gStopSignal = 0;

// Storing a flag is about all a signal handler may do portably. The frame loop reads the flag once
// a frame, after presenting, and does the logging and the ending there.
extern "C" void onStopSignal(int signal) {
  gStopSignal = signal;
}

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // With SA_RESTART, many system calls interrupted by the signal, such as a file write in
  // progress, resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

constexpr const char* kUsage =
    "Usage: tessaro-vindle [options]\n"
    "  --headless            run without a window (offscreen GLES2 rendering)\n"
    "  --frames N            stop after N frames (frames are numbered from 0)\n"
    "  --script FILE         events of a run: one 'F VERB ARGS' per line\n"
    "                        verbs: move X Y, press, release, tap X Y, key NAME,\n"
    "                        keydown NAME, keyup NAME (held keys),\n"
    "                        dump FILE, shot FILE (in the working folder), quit\n"
    "  --seed N              seed of the random numbers\n"
    "  --workdir DIR         working folder for every file (created if missing)\n"
    "  --os linux|android|ios  operating-system type the program sees\n"
    "  --fps N               measured frame rate the program sees\n"
    "  --first-pair L:R      first pair of the main screen (roster rows)\n"
    "  --ads never|instant|after:N  readiness of the advertising stand-in after a load\n"
    "                        (default instant)\n"
    "  --screen NAME         start on the named screen (main: without the start-up screen)\n"
    "  --list-screens        print the name of every screen and end\n"
    "  --log                 diagnostic lines to stderr too\n"
    "  --open-web-pages      open web pages in the browser\n"
    "  --frame-times FILE    write each frame's time (ms, one a line) and print the\n"
    "                        worst and the 99.9th-percentile frame at the end\n"
    "  --help                this text\n";

// [SECTION] Options ----------------------------------------------------------

template <class T>
bool wholeNumber(std::string_view s, T& v) {
  // from_chars skips no blanks and takes no plus sign, and the end check demands that all the text
  // is used: "12x" stops at the x and fails. A number too large for T comes back as an error, and
  // an unsigned T refuses a minus sign.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Accepts "inf" and "nan" too, since from_chars reads them as numbers; callers have to check the
// range themselves.
bool realNumber(std::string_view s, double& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Lets a malformed value end as an option error with status 2, long before the services exist. In
// "after:-1" the number parses, so the sign is caught by the comparison.
bool adsOptionValid(std::string_view s) {
  if (s == "never" || s == "instant") return true;
  if (s.substr(0, 6) != "after:") return false;
  int n = 0;
  return wholeNumber(s.substr(6), n) && n >= 0;
}

// Fills `o`; false with `error` on a bad option. `help` is set by --help.
bool parseOptions(int argc, char** argv, ShellOptions& o, bool& help, std::string& error) {
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool hasValue = false;
    // Splits "--name=value" at the first equals sign, so the value may hold more of them:
    // "--script=a=b" gives the file name "a=b". An argument without the leading dashes is left
    // whole.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    // Uses the value after the equals sign if there was one, even an empty one; otherwise it takes
    // the next argument, whatever it looks like, and moves the loop's index past it.
    auto takeValue = [&]() {
      if (hasValue) return true;
      if (i + 1 >= argc) {
        error = "option " + name + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    // Returns false, as parseOptions does on an error, so a branch can report and leave in one
    // statement.
    auto bad = [&](const char* what) {
      error = "bad value for " + name + ": '" + value + "' (" + what + ")";
      return false;
    };
    auto flag = [&]() {
      if (!hasValue) return true;
      error = "option " + name + " takes no value";
      return false;
    };
    // Ends the parsing at once: arguments after --help are not looked at, while a bad one before
    // it has already been reported.
    if (name == "--help" || name == "-h") {
      help = true;
      return true;
    } else if (name == "--headless") {
      if (!flag()) return false;
      o.headless = true;
    } else if (name == "--list-screens") {
      if (!flag()) return false;
      o.listScreens = true;
    } else if (name == "--log") {
      if (!flag()) return false;
      o.log = true;
    } else if (name == "--open-web-pages") {
      if (!flag()) return false;
      o.openWebPages = true;
    } else if (name == "--frames") {
      if (!takeValue()) return false;
      // The default of -1, meaning no limit, cannot be given by hand. Zero is valid and runs the
      // program start but no frame.
      if (!wholeNumber(value, o.frames) || o.frames < 0) return bad("a whole number from 0");
    } else if (name == "--script") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a file name");
      o.script = value;
    } else if (name == "--seed") {
      if (!takeValue()) return false;
      unsigned long long seed = 0;
      if (!wholeNumber(value, seed)) return bad("a whole number from 0");
      o.seed = seed;
    } else if (name == "--workdir") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a folder");
      o.workdir = value;
    } else if (name == "--os") {
      if (!takeValue()) return false;
      if (value != "linux" && value != "android" && value != "ios") {
        return bad("linux, android or ios");
      }
      o.os = value;
    } else if (name == "--fps") {
      if (!takeValue()) return false;
      double fps = 0;
      // Written as !(fps > 0) so that NaN, for which every comparison is false, is refused as
      // well; the upper bound refuses infinity.
      if (!realNumber(value, fps) || !(fps > 0) || fps > 1e6) return bad("a positive number");
      o.fps = fps;
    } else if (name == "--first-pair") {
      if (!takeValue()) return false;
      const auto colon = value.find(':');
      int l = 0, r = 0;
      // "3:7" gives 3 and 7. A side left empty fails in wholeNumber, so "3:" and ":7" are refused,
      // and a missing colon is caught before the text is cut.
      if (colon == std::string::npos || !wholeNumber(std::string_view(value).substr(0, colon), l) ||
          !wholeNumber(std::string_view(value).substr(colon + 1), r) || l < 0 || r < 0) {
        return bad("L:R, two row numbers");
      }
      o.firstPair = std::make_pair(l, r);
    } else if (name == "--ads") {
      if (!takeValue()) return false;
      if (!adsOptionValid(value)) return bad("never, instant or after:N");
      o.ads = value;
    } else if (name == "--frame-times") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a file name");
      o.frameTimes = value;
    } else if (name == "--screen") {
      if (!takeValue()) return false;
      if (value.empty()) return bad("a screen name");
      o.screen = value;
    } else {
      error = "unknown option " + name;
      return false;
    }
  }
  return true;
}

// [SECTION] Window input -----------------------------------------------------

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Ctrl;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      break;
  }
  // SDL's key codes for letters and digits equal their ASCII characters, so the code can be
  // narrowed to char and passed to letterKey.
  if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
    return letterKey(static_cast<char>(code));
  }
  return Key::None;
}

// Takes the window's pending events and feeds one frame of them to the
// runtime; false when the window was closed.
bool pollWindow(Runtime& runtime, WindowInput& input) {
  using Type = WindowEvent::Type;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        input.push({Type::Close});
        break;
      case SDL_MOUSEMOTION:
        input.push({Type::Move, static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored both on press and on release, so the runtime does not get a
        // release without its press.
        if (e.button.button != SDL_BUTTON_LEFT) break;
        input.push({e.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release,
                    static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const Key k = keyOf(e.key.keysym.sym);
        // Held state goes to the runtime directly, while the key press is queued behind the
        // pointer events. If a touch change makes the queue wait, a key can thus already count as
        // held, or as let go, before its press arrives.
        if (k == Key::None) break;
        if (e.type == SDL_KEYUP) {
          runtime.holdKey(k, false);
        } else if (e.key.repeat == 0) {
          runtime.holdKey(k, true);
          input.push({Type::Key, 0, 0, k});
        }
        break;
      }
      default:
        break;
    }
  }
  // All of SDL's pending events have been taken by now, but feedFrame may pass on just the first
  // part; the rest stays in `input` for later frames.
  return input.feedFrame(runtime, gfx().windowWidth(), gfx().windowHeight());
}

// [SECTION] The run ----------------------------------------------------------

int fail(const std::string& message, int status) {
  // Returns the given status so that set-up code can leave with it, while the frame loop stores it
  // and carries on.
  std::fprintf(stderr, "tessaro-vindle: %s\n", message.c_str());
  logLine(message);
  return status;
}

}  // namespace

const ShellOptions& shellOptions() {
  return gOptions;
}

void windowToRoom(double windowWidth, double windowHeight, double roomWidth, double roomHeight,
                  double wx, double wy, double& rx, double& ry) {
  // The smaller ratio makes the whole room fit, and the remaining space is split evenly. A 500 x
  // 1000 room in a 1200 x 2000 window gives fit = min(2.4, 2) = 2 and side bars of (1200 - 1000) /
  // 2 = 100, so wx 300 becomes rx (300 - 100) / 2 = 100. Points on the bars land outside the room:
  // wx 0 gives -50.
  const double fit = std::min(windowWidth / roomWidth, windowHeight / roomHeight);
  // A window without width or height gives a fit of zero, by which the lines below would divide.
  // The point is then passed through unchanged; the negated test catches NaN too.
  if (!(fit > 0)) {
    rx = wx, ry = wy;
    return;
  }
  rx = (wx - (windowWidth - roomWidth * fit) / 2) / fit;
  ry = (wy - (windowHeight - roomHeight * fit) / 2) / fit;
}

bool WindowInput::feedFrame(Runtime& runtime, double windowWidth, double windowHeight) {
  using Type = WindowEvent::Type;
  bool edge = false;
  double rx = 0, ry = 0;
  while (!queue_.empty()) {
    const WindowEvent& e = queue_.front();
    const bool isEdge = e.type == Type::Press || e.type == Type::Release;
    // The second edge stays at the front of the queue. With Move, Press, Release, Key waiting, the
    // first frame handles Move and Press, and the next handles Release and Key.
    if (isEdge && edge) break;  // the touch changes once a frame
    switch (e.type) {
      case Type::Move:
      case Type::Press:
      case Type::Release:
        windowToRoom(windowWidth, windowHeight, runtime.roomWidth(), runtime.roomHeight(), e.x, e.y,
                     rx, ry);
        // The position is set before the press or release, so the touch counts at its own place
        // and not at that of the last move.
        runtime.setPointer(rx, ry);
        if (e.type == Type::Press) runtime.pressPointer();
        if (e.type == Type::Release) runtime.releasePointer();
        edge = edge || isEdge;
        break;
      case Type::Key:
        runtime.pressKey(e.key);
        break;
      case Type::Close:
        // Nothing sets this back, so later calls keep returning false. Events queued behind the
        // close are still handled, and a close queued behind a waiting release is noticed a frame
        // later.
        open_ = false;
        break;
    }
    // `e` refers to the front element, so the removal has to come after its last use.
    queue_.pop_front();
  }
  return open_;
}

// Set-up runs in a fixed order: options, script, working folder, log, signals, graphics, random
// seed, services, then the runtime and its screens. Errors in the options, the script or the
// folder return 2 before any graphics are opened; a failed graphics start returns 1.
int runShell(int argc, char** argv, const ShellSetup& setup) {
  ShellOptions options;
  bool help = false;
  std::string error;
  if (!parseOptions(argc, argv, options, help, error)) {
    std::fprintf(stderr, "tessaro-vindle: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::vector<ScriptEvent> script;
  // Reading the script before making the working folder means that a bad script ends the run
  // without leaving a new folder behind.
  if (!options.script.empty() && !loadScript(options.script, script, error)) {
    return fail(error, 2);
  }
  if (!options.workdir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.workdir, ec);
    const auto dir = std::filesystem::absolute(options.workdir, ec);
    // create_directories also returns false for a folder that already exists, so its result says
    // nothing about failure. What counts is whether a folder is there afterwards.
    if (ec || !std::filesystem::is_directory(dir)) {
      return fail("cannot make the working folder " + options.workdir, 2);
    }
    setWorkingFolder(dir.string());
  }
  gOptions = options;
  setLogToStderr(options.log);
  openLogFile(workPath("tessaro-vindle.log"));

  if (options.headless) {
    // The last argument, 0, keeps a value already in the environment, so a caller can choose
    // another driver. SDL reads these variables when it starts, hence before Graphics::open.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  }
  // The shell ends the run on SIGTERM and SIGINT itself, in a window and
  // headless alike; SDL would only queue a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  gStopSignal = 0;
  catchStopSignals();
  GraphicsOptions gopts;
  gopts.headless = options.headless;
  // The graphics stay open until the process exits: closing them unloads the
  // GL driver, whose own allocations would then be reported as leaks of
  // unknown origin by the leak checker.
  static Graphics* graphics = nullptr;
  // release() gives up ownership, so no destructor closes the graphics. A second runShell in the
  // same process reuses them as first opened, whatever its own headless option says; after a
  // failure the pointer is still null and the next run tries again.
  if (graphics == nullptr) graphics = Graphics::open(gopts, error).release();
  if (graphics == nullptr) return fail(error, 1);

  randomizeFromClock();
  // A given seed is set after the clock's, so it is the one in force when the program's set-up and
  // first frames draw numbers.
  if (options.seed) forceSeed(*options.seed);
  // The implementation must be installed before the two settings below, which go to whichever one
  // is current and would be lost with a replaced one.
  if (setup.services) setServices(setup.services());
  adsConfigure(options.ads);
  setOpenWebPages(options.openWebPages);

  int status = 0;
  {
    Runtime runtime;
    runtime.osType = options.os;
    // Until the first measurement the program sees the target rate. A rate given with --fps stays
    // for the whole run.
    runtime.measuredFps = options.fps.value_or(runtime.targetFps);
    if (setup.setup) setup.setup(runtime);
    // Runs after the program's own set-up, so that a pointer kind chosen there is kept, and before
    // the listing, so that the test screen is listed too.
    registerRuntimeTestScreens(runtime);
    if (options.listScreens) {
      for (const std::string& name : runtime.screenNames()) std::printf("%s\n", name.c_str());
      return 0;
    }
    if (!options.screen.empty()) {
      if (!runtime.hasScreen(options.screen)) return fail("unknown screen " + options.screen, 2);
      runtime.startScreen(options.screen);
    } else {
      runtime.startFirstScreen();
    }
    runtime.runProgramStart();

    using Clock = std::chrono::steady_clock;
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / runtime.targetFps));
    auto nextFrame = Clock::now();
    auto fpsStart = Clock::now();
    int fpsFrames = 0;
    double fpsFrame = 0, fpsPresent = 0;  // seconds spent, for the --log line
    std::size_t next = 0;
    WindowInput input;
    FrameTimes frameTimes;
    for (long f = 0; options.frames < 0 || f < options.frames; ++f) {
      const auto loopStart = Clock::now();
      if (!options.headless && !pollWindow(runtime, input)) break;
      setServiceFrame(f);
      bool quit = false;
      // `next` moves past this frame's events before the frame runs; `after` remembers where they
      // began, so the loop below can go over the same events again for the other verbs.
      std::size_t after = next;  // dumps, shots and quit run after the frame
      for (; next < script.size() && script[next].frame <= f; ++next) {
        const ScriptEvent& e = script[next];
        // Events for a frame already past are stepped over, not run late.
        if (e.frame < f) continue;
        switch (e.verb) {
          case ScriptEvent::Verb::Move:
            runtime.setPointer(e.x, e.y);
            break;
          case ScriptEvent::Verb::Press:
            runtime.pressPointer();
            break;
          case ScriptEvent::Verb::Release:
            runtime.releasePointer();
            break;
          case ScriptEvent::Verb::Key:
            runtime.pressKey(e.key);
            break;
          case ScriptEvent::Verb::KeyDown:
            // Press and hold together match what pollWindow does for a real key.
            runtime.pressKey(e.key);
            runtime.holdKey(e.key, true);
            break;
          case ScriptEvent::Verb::KeyUp:
            runtime.holdKey(e.key, false);
            break;
          default:
            break;
        }
      }
      const auto frameStart = Clock::now();
      runtime.runFrame();
      adsTick();  // a load made in frame f counts f as its first frame
      const auto frameDrawn = Clock::now();
      // Dumps and shots come after runFrame, so that they show the state and picture of frame f. A
      // failed one sets the exit status to 1 but the run continues, and a quit still lets the
      // frame's remaining events run.
      for (; after < next; ++after) {
        const ScriptEvent& e = script[after];
        if (e.frame != f) continue;
        if (e.verb == ScriptEvent::Verb::Dump) {
          if (!writeStateDump(runtime, f, e.file)) {
            status = fail("cannot write the dump " + e.file, 1);
          }
        } else if (e.verb == ScriptEvent::Verb::Shot) {
          if (!gfx().saveSurfacePng(gfx().screenSurface(), 0, 0, runtime.roomWidth(),
                                    runtime.roomHeight(), workPath(e.file))) {
            status = fail("cannot write the shot " + e.file, 1);
          }
        } else if (e.verb == ScriptEvent::Verb::Quit) {
          quit = true;
        }
      }
      const auto presentStart = Clock::now();
      gfx().present();
      const auto presented = Clock::now();
      if (!options.frameTimes.empty()) {
        // Measured from the start of the loop, so input, script events, dumps and presenting are
        // included; the pacing sleep below is not.
        frameTimes.add(std::chrono::duration<double, std::milli>(presented - loopStart).count());
      }
      // Leaving by break rather than return keeps the closing work: frame times are written and
      // pending pictures completed. The status stays as it was.
      if (gStopSignal != 0) {
        logLine("stopped by signal " + std::to_string(gStopSignal) + " after frame " +
                std::to_string(f));
        break;
      }
      if (quit || runtime.ended()) break;
      // A headless run is not paced and goes as fast as it can; its measuredFps is not updated
      // here.
      if (!options.headless) {
        // The due time advances by whole periods instead of starting from now, so small oversleeps
        // do not add up. At 60 fps a period is about 16.7 ms: after one 40 ms frame the next ones
        // skip the sleep until the schedule is met, and beyond about 67 ms behind it starts
        // afresh.
        nextFrame += framePeriod;
        const auto now = Clock::now();
        if (nextFrame > now) {
          std::this_thread::sleep_until(nextFrame);
        } else if (now - nextFrame > framePeriod * 4) {
          nextFrame = now;  // fell far behind: do not rush to catch up
        }
        ++fpsFrames;
        fpsFrame += std::chrono::duration<double>(frameDrawn - frameStart).count();
        fpsPresent += std::chrono::duration<double>(presented - presentStart).count();
        const double elapsed = std::chrono::duration<double>(Clock::now() - fpsStart).count();
        if (elapsed >= 1.0) {
          // 90 frames in 1.5 seconds give 60. The count was just raised, so the averages below do
          // not divide by zero.
          if (!options.fps) runtime.measuredFps = fpsFrames / elapsed;
          if (options.log) {
            std::fprintf(stderr, "window: %.1f fps, frame %.1f ms, present %.1f ms\n",
                         fpsFrames / elapsed, 1000 * fpsFrame / fpsFrames,
                         1000 * fpsPresent / fpsFrames);
          }
          fpsFrames = 0;
          fpsFrame = fpsPresent = 0;
          fpsStart = Clock::now();
        }
      }
    }
    if (!options.frameTimes.empty()) {
      if (!frameTimes.write(workPath(options.frameTimes))) {
        status = fail("cannot write the frame times " + options.frameTimes, 1);
      }
      std::printf("%s\n", frameTimes.summary().c_str());
    }
  }
  // Pictures still being written are completed before the program ends.
  finishBackgroundPngWrites();
  return status;
}

}  // namespace tv
