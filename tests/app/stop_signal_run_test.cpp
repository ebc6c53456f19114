// A run that is told to stop (SIGTERM, SIGINT) ends cleanly after the frame
// in progress: normal exit, the log's last line says so, files are whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.hpp"

extern char** environ;

namespace tv::testing {
namespace {

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StopSignalRun : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalRun, EndsAfterTheFrameInProgress) {
  const tv::test::TempFolder dir;
  std::vector<std::string> args = {TV_PROGRAM_PATH, "--headless",        "--screen",      "main",
                                   "--workdir",     dir.path().string(), "--frame-times", "ft.txt"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // Running frames once the first pair is shown (the log names the pair change).
  const auto log = dir.path() / "tessaro-vindle.log";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (fileText(log).find("change_vornel") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(::kill(pid, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const std::string text = fileText(log);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(last.rfind("stopped by signal " + std::to_string(GetParam()) + " after frame ", 0), 0u)
      << last;
  // One whole line per frame run, up to the frame named in the log.
  const long frame = std::stol(last.substr(last.rfind(' ') + 1));
  const std::string times = fileText(dir.path() / "ft.txt");
  EXPECT_EQ(static_cast<long>(std::count(times.begin(), times.end(), '\n')), frame + 1);
  EXPECT_EQ(times.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, StopSignalRun, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
}  // namespace tv::testing
