// Runs slow, self-contained work on other threads and hands its result back to the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/async/main_loop.h"
#include "platform/core/async/promise.h"

namespace tessary {

class ThreadPool final : public Owner, public IBackgroundWork {
 public:
  ThreadPool();
  // Waits for the jobs that were given, and delivers none.
  ~ThreadPool() override;

  // Calls `work` on a worker, where it must not throw, then `deliver` on the main thread.
  void Run(std::function<void()> work, std::function<void()> deliver);

  void Finish() override;
  void Deliver() override;

 private:
  struct Job {
    std::uint64_t Number;
    std::function<void()> Work;
  };

  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _waiting;
  std::vector<std::uint64_t> _finished;
  bool _stopping = false;

  // Main thread only.
  std::uint64_t _jobsGiven = 0;
  std::map<std::uint64_t, std::function<void()>> _deliveries;

  std::vector<std::jthread> _workers;
};

// The result of `work()`, computed on another thread. It must own all that it touches.
template <class Work>
auto RunInBackground(Work work) -> Task<decltype(work())> {
  using T = decltype(work());
  const auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
  const Promise<T> result;
  MainLoop::Current().Pool().Run([job = job.get()] { (*job)(); },
                                 [job, result] {
                                   try {
                                     if constexpr (std::is_void_v<T>) {
                                       job->get_future().get();
                                       result.Resolve();
                                     } else {
                                       result.Resolve(job->get_future().get());
                                     }
                                   } catch (...) {
                                     result.Reject(std::current_exception());
                                   }
                                 });
  return result;
}

}  // namespace tessary
