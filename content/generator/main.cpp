// The art generator: runs every registered art job in parallel, then writes
// the roster data source.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "content/generator/art_writer.hpp"
#include "content/generator/roster_writer.hpp"
#include "content/generator/tool_art.hpp"
#include "platform/processors.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tv_artgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const auto artDir = out / "art";
  // With an error code, a failure to make the directory is reported below instead of thrown.
  std::error_code ec;
  std::filesystem::create_directories(artDir, ec);
  if (ec) {
    std::fprintf(stderr, "tv_artgen: cannot make %s\n", artDir.c_str());
    return 1;
  }
  auto& jobs = tv::artgen::artJobs();
  // Registration order depends on link order; sort by name for a stable run.
  std::sort(jobs.begin(), jobs.end(), [](auto& a, auto& b) { return a.name < b.name; });
  // The shared increment hands each index to one worker. With 3 jobs and 2 workers, 0, 1 and 2 go
  // out once, and 3 and 4 end the two loops.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex printLock;
  const unsigned workers = std::max(1u, std::min(16u, tv::allowedProcessors()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < workers; ++t) {
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) {
        if (!jobs[i].job(artDir)) {
          // Keeps the messages of failing jobs apart; the worker then goes on with the next job.
          std::lock_guard lock(printLock);
          std::fprintf(stderr, "tv_artgen: job %s failed\n", jobs[i].name.c_str());
          failed = true;
        }
      }
    });
  }
  // The workers use main's locals by reference, so they must end before those go away, and before
  // failed is read.
  for (auto& t : threads) t.join();
  if (!tv::artgen::writeRosterData(out / "roster_data.cpp")) {
    std::fprintf(stderr, "tv_artgen: cannot write roster data\n");
    return 1;
  }
  if (!tv::artgen::writeToolTables(out / "tool_tables.cpp")) {
    std::fprintf(stderr, "tv_artgen: cannot write the tool tables\n");
    return 1;
  }
  // A failed art job does not stop the two tables from being written; it shows up here in the exit
  // code.
  return failed ? 1 : 0;
}
