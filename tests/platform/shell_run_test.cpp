// The program run headlessly on the runtime's test screen: options, script,
// dump and shot, exit status.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/kind_names.hpp"
#include "platform/kind_names.hpp"
#include "support/temp_folder.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

// Starts the built program as a child process and judges it from outside, by exit status, printed
// output, JSON dumps and a screenshot. runProgram() writes the script into a temporary folder,
// runs the command there and hands back status and output. The tests then read the files that the
// script asked for from the "work" subfolder, and object() picks single entries out of a dump.
struct ProgramRun {
  int status = -1;
  std::string output;
};

ProgramRun runProgram(const TempFolder& dir, const std::vector<std::string>& script,
                      const std::string& options) {
  {
    // The stream lives in a block of its own, so it is flushed and closed before the program reads
    // the script.
    std::ofstream s(dir.file("script.txt"));
    for (const auto& line : script) s << line << "\n";
  }
  // Paths are quoted against spaces, while the options stay unquoted so that the shell splits them
  // into words. Output is redirected before 2>&1, which sends both streams to out.txt.
  const std::string cmd = std::string("'") + TV_PROGRAM_PATH + "' --headless --workdir '" +
                          dir.file("work") + "' --script '" + dir.file("script.txt") + "' " +
                          options + " > '" + dir.file("out.txt") + "' 2>&1";
  ProgramRun r;
  const int raw = std::system(cmd.c_str());
  // std::system() returns a wait status, not the exit code. A run ended by a signal gives -1,
  // which matches neither the 0 nor the 2 that the tests expect.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.output = dir.read("out.txt");
  EXPECT_EQ(r.output.find(testing::kUnregisteredKindLine), std::string::npos) << r.output;
  return r;
}

// Returns the first object of the kind, or null if there is none. The pointer refers into the
// dump, which must outlive it.
const nlohmann::json* object(const nlohmann::json& dump, std::string_view kind) {
  for (const auto& o : dump["objects"]) {
    if (o["kind"] == kind) return &o;
  }
  return nullptr;
}

TEST(ShellRun, WritesTheDumpsAndShotsTheScriptAsksFor) {
  TempFolder dir;
  // With --frames 4 the frames are 0 to 3, so the dump asked for in frame 4 is not written.
  const ProgramRun r =
      runProgram(dir,
                 {"0 move 384 640", "1 tap 384 640", "2 dump d2.json", "3 key back",
                  "3 dump d3.json", "3 shot s3.png", "4 dump never.json"},
                 "--frames 4 --screen runtime_test --seed 3");
  ASSERT_EQ(r.status, 0) << r.output;
  auto d2 = nlohmann::json::parse(dir.read("work/d2.json"));
  auto d3 = nlohmann::json::parse(dir.read("work/d3.json"));
  EXPECT_EQ(d2["frame"], 2);
  EXPECT_EQ(d3["screen"], "runtime_test");
  const auto* b2 = object(d2, kinds::rtButton);
  const auto* b3 = object(d3, kinds::rtButton);
  ASSERT_TRUE(b2 && b3);
  // The tap in frame 1 acts with its release in frame 2.
  EXPECT_EQ((*b2)["fields"]["taps"], 1);
  EXPECT_EQ((*b2)["fields"]["keys"], 0);
  EXPECT_EQ((*b3)["fields"]["keys"], 1);
  EXPECT_EQ((*b3)["fields"]["lastkey"], "back");
  EXPECT_EQ((*object(d3, kinds::objMouse))["x"], 384);
  // The mover slid 12 + 11 + 10 + 9 units by frame 3.
  EXPECT_EQ((*object(d3, kinds::rtMover))["x"], 142);
  EXPECT_FALSE(std::filesystem::exists(dir.file("work/never.json")));  // frame 4 never ran

  SDL_Surface* shot = IMG_Load(dir.file("work/s3.png").c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 768);
  EXPECT_EQ(shot->h, 1280);
  // Conversion fixes the byte order to red, green, blue, alpha, whatever format the image was
  // loaded in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch because a surface may pad them beyond four bytes per pixel.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{30, 30, 60}));  // the screen's background
  EXPECT_NEAR(pixel(340, 600)[1], 100, 4);                   // the tapped button, tinted
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST(ShellRun, BadOptionsAndScriptLinesExitWithStatusTwo) {
  TempFolder dir;
  struct Case {
    std::vector<std::string> script;
    std::string options, expect;
  };
  for (const Case& c :
       {Case{{}, "--frames x", "--frames"}, Case{{}, "--bogus", "--bogus"},
        Case{{}, "--ads sometimes", "--ads"}, Case{{}, "--first-pair 3", "--first-pair"},
        Case{{}, "--os windows", "--os"}, Case{{}, "--screen nowhere --frames 1", "nowhere"},
        Case{{"0 press", "1 fly"}, "--frames 2", "line 2"}}) {
    const ProgramRun r = runProgram(dir, c.script, c.options);
    EXPECT_EQ(r.status, 2) << c.options;
    EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
  }
}

TEST(ShellRun, HelpListsTheOptions) {
  TempFolder dir;
  const ProgramRun r = runProgram(dir, {}, "--help");
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--headless", "--frames", "--script", "--seed", "--workdir", "--os",
                             "--fps", "--first-pair", "--ads", "--screen", "--log"}) {
    EXPECT_NE(r.output.find(option), std::string::npos) << option;
  }
}

TEST(ShellRun, QuitEndsTheRunAfterItsFrame) {
  TempFolder dir;
  // No frame limit is given, so only the quit ends the run. The dump listed after it still happens
  // because frame 2 is completed first.
  const ProgramRun r =
      runProgram(dir, {"2 quit", "2 dump last.json", "3 dump after.json"}, "--screen runtime_test");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(nlohmann::json::parse(dir.read("work/last.json"))["frame"], 2);
  EXPECT_FALSE(std::filesystem::exists(dir.file("work/after.json")));
}

}  // namespace
}  // namespace tv::test
