/*
 * Passes each job through a queue to one of two workers, which run it with the mutex released, and
 * keeps its delivery in a map until Deliver calls it. The job's number ties the two halves
 * together.
 */
#include "platform/core/async/thread_pool.h"

#include <algorithm>
#include <utility>

namespace tessary {

ThreadPool::ThreadPool() {
  constexpr int kWorkers = 2;
  for (int i = 0; i < kWorkers; ++i) _workers.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _workers.clear();
}

void ThreadPool::Run(std::function<void()> work, std::function<void()> deliver) {
  _deliveries[++_jobsGiven] = std::move(deliver);
  const std::scoped_lock lock(_mutex);
  _waiting.push_back({_jobsGiven, std::move(work)});
  _changed.notify_all();
}

void ThreadPool::Finish() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _finished.size() == _deliveries.size(); });
}

void ThreadPool::Deliver() {
  std::unique_lock lock(_mutex);
  auto finished = std::exchange(_finished, {});
  lock.unlock();

  // In the order given, whichever worker was faster, so that runs repeat.
  std::ranges::sort(finished);
  // Taken out of the map before the call, with the lock already released, so a delivery may itself
  // call Run.
  for (const auto number : finished) _deliveries.extract(number).mapped()();
}

void ThreadPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    // While stopping, workers still empty the queue before they return.
    if (_waiting.empty()) return;
    const Job job = std::move(_waiting.front());
    _waiting.pop_front();

    lock.unlock();
    job.Work();
    lock.lock();

    _finished.push_back(job.Number);
    // Finish shares this variable with idle workers, so waking one thread could miss it.
    _changed.notify_all();
    MainLoop::Wake();
  }
}

}  // namespace tessary
