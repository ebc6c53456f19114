/*
 * Spawns the program under test as a child process in a temporary folder of its own and turns what
 * it leaves there into values that tests can check. The returned HeadlessRun owns that folder, and
 * dumps are parsed from it on demand, so they must be read while the run object lives. A Shot
 * holds its own copy of the pixels and can outlive the run. ProgramRunTest keeps the latest run,
 * and its accessors look at that one.
 */
#include "support/headless_run.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/unregistered_kinds.hpp"

extern char** environ;

namespace tv::testing {

namespace {

// The process id separates test processes running side by side, and the counter separates runs
// within one process: tv-app-test-4711-0, then tv-app-test-4711-1.
std::filesystem::path freshFolder() {
  static std::atomic<int> counter{0};
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tv-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A reused process id can meet a folder kept from an earlier run, so old contents go first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

HeadlessRun::HeadlessRun(HeadlessRun&& other) noexcept
    : status(other.status), workdir(std::move(other.workdir)), output(std::move(other.output)) {
  // The destructor takes an empty path as owning nothing; without this the moved-from object could
  // delete the folder now owned by the new one.
  other.workdir.clear();
}

HeadlessRun::~HeadlessRun() {
  if (workdir.empty() || std::getenv("TV_KEEP_TEST_RUNS") != nullptr) return;
  std::error_code ec;
  std::filesystem::remove_all(workdir, ec);
}

std::optional<nlohmann::json> HeadlessRun::dump(const std::string& name) const {
  std::ifstream f(workdir / name);
  if (!f) return std::nullopt;
  // Malformed JSON gives a discarded value instead of an exception, so callers can tell it from a
  // missing file (nullopt).
  return nlohmann::json::parse(f, nullptr, false);
}

HeadlessRun runHeadless(const std::vector<std::string>& script,
                        const std::vector<std::string>& options,
                        const std::vector<RunFile>& files) {
  HeadlessRun run;
  run.workdir = freshFolder();
  for (const RunFile& file : files) {
    std::ofstream(run.workdir / file.name, std::ios::binary) << file.contents;
  }
  const auto scriptPath = run.workdir / "script.txt";
  {
    // The inner scope closes and flushes the script before the child starts.
    std::ofstream s(scriptPath);
    for (const auto& line : script) s << line << "\n";
  }
  const auto outPath = run.workdir / "output.txt";
  std::vector<std::string> args = {TV_PROGRAM_PATH,      "--headless", "--workdir",
                                   run.workdir.string(), "--script",   scriptPath.string()};
  args.insert(args.end(), options.begin(), options.end());
  // These pointers reach into the strings of `args`, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // Runs after stdout is redirected, so stderr joins the same file; in the reverse order it would
  // go to the parent's stdout.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return run;
  int status = 0;
  // Death by a signal leaves status at -1, as a failed spawn does.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  std::ifstream out(outPath);
  std::stringstream text;
  text << out.rdbuf();
  run.output = text.str();
  if (run.output.find(kUnregisteredKindLine) != std::string::npos) {
    ADD_FAILURE() << "the run created unregistered kinds:\n" << run.output;
  }
  return run;
}

int Shot::countDiffering(int x0, int y0, int x1, int y1, int r, int g, int b) const {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = at(x, y);
      // With 100 wanted, 92 to 108 match and 109 differs; alpha is ignored.
      if (std::abs(p[0] - r) > 8 || std::abs(p[1] - g) > 8 || std::abs(p[2] - b) > 8) ++n;
    }
  }
  return n;
}

std::optional<Shot> readShot(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return std::nullopt;
  Shot shot;
  shot.width = s->w;
  shot.height = s->h;
  shot.rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows may be padded to `pitch` bytes, so each is copied alone to keep `rgba` tightly packed.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    std::copy(row, row + s->w * 4, shot.rgba.begin() + static_cast<long>(y) * s->w * 4);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return shot;
}

// The result points into `dump`, which must outlive it.
const nlohmann::json* findObject(const nlohmann::json& dump, std::string_view kind) {
  for (const auto& o : dump.at("objects")) {
    if (o.at("kind") == kind) return &o;
  }
  return nullptr;
}

const nlohmann::json& objectIn(const nlohmann::json& dump, std::string_view kind, int nth) {
  for (const auto& o : dump.at("objects")) {
    // `nth` drops only on a matching kind: nth = 1 passes the first match and returns the second.
    if (o.at("kind") == kind && nth-- == 0) return o;
  }
  throw std::runtime_error("no " + std::string(kind) + " in the dump");
}

void ProgramRunTest::write(const std::string& name, const std::string& contents) {
  files_.push_back({name, contents});
}

int ProgramRunTest::start(const std::string& script, int frames, const std::string& pair,
                          int seed) {
  // The new run finishes before the old one is destroyed along with its folder, so read earlier
  // results before starting again.
  last_.emplace(runHeadless({script},
                            {"--screen", "main", "--seed", std::to_string(seed), "--frames",
                             std::to_string(frames), "--first-pair", pair},
                            files_));
  return last_->status;
}

std::string ProgramRunTest::output() const {
  return last_ ? last_->output : std::string();
}

std::string ProgramRunTest::read(const std::string& name) const {
  std::ifstream in(dir() / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

nlohmann::json ProgramRunTest::dump(const std::string& name) const {
  std::optional<nlohmann::json> d = last_ ? last_->dump(name) : std::nullopt;
  if (!d) throw std::runtime_error("no dump " + name);
  return *d;
}

std::filesystem::path ProgramRunTest::dir() const {
  return last_ ? last_->workdir : std::filesystem::path();
}

int countObjects(const nlohmann::json& dump, std::string_view kind) {
  int n = 0;
  for (const auto& o : dump.at("objects")) n += o.at("kind") == kind ? 1 : 0;
  return n;
}

}  // namespace tv::testing
