/*
 * Queues pictures for one worker thread and hands back a future for each result. A single mutex
 * guards the queue, the count of unfinished jobs, the stop flag and the start of the thread. One
 * condition wakes the worker, and the other wakes those waiting for the count to reach zero.
 */
#include "platform/png_writer.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/png_file.hpp"

namespace tv {

namespace {

struct Job {
  Pixels pixels;
  std::string path;
  std::promise<bool> result;
};

// The worker starts with the first write and is joined at program end.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      // Set under the lock so the worker cannot miss it between its test and its wait. Jobs still
      // queued are written before the thread ends.
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  std::shared_future<bool> add(Pixels pixels, std::string path) {
    Job job{std::move(pixels), std::move(path), {}};
    // The future has to be taken before the job, and its promise, move into the queue.
    std::shared_future<bool> result = job.result.get_future().share();
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      ++pending_;
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
    return result;
  }

  void finish() {
    std::unique_lock lock(mutex_);
    // An empty queue would not be enough, since the job being written has already left it;
    // pending_ still counts that one.
    idle_.wait(lock, [this] { return pending_ == 0; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping with nothing left
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // Unlocked while writing, so add() does not wait for the encoder.
      lock.unlock();
      job.result.set_value(savePngPixels(job.pixels, job.path));
      lock.lock();
      if (--pending_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  int pending_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

Writer& writer() {
  static Writer w;
  return w;
}

}  // namespace

bool PendingPng::done() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<PendingPng> writePngInBackground(Pixels pixels, std::string path) {
  return std::make_shared<PendingPng>(writer().add(std::move(pixels), std::move(path)));
}

void finishBackgroundPngWrites() {
  writer().finish();
}

}  // namespace tv
