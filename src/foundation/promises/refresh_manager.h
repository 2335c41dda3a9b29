// When a value was last refreshed, and the one refresh of it that may be in flight.
#pragma once

#include <optional>
#include <string>

#include "platform/core/async/task.h"
#include "platform/core/time/date_time.h"

namespace tessary {

class RefreshManager : public Owner {
 public:
  explicit RefreshManager(Seconds refreshInterval) : RefreshInterval(refreshInterval) {}

  virtual bool IsRefreshing() const = 0;
  // Forgets the refresh in flight, which runs on.
  virtual void Dispose() = 0;

  bool IsTimeToRefresh() const;
  void UpdateLastRefreshTime();

  // When the last refresh started, on the local clock.
  DateTime LastRefreshTime;
  Seconds RefreshInterval;

 protected:
  void NoteRefresh(Task<> refresh, const std::string& name);
};

template <class T>
class PromiseRefreshManager final : public RefreshManager {
 public:
  using RefreshManager::RefreshManager;
  using RefreshManager::UpdateLastRefreshTime;

  // Makes `refreshPromise` the refresh in flight, and returns it.
  Task<T> UpdateLastRefreshTime(Task<T> refreshPromise, const std::string& refreshPromiseName) {
    _refreshPromise = refreshPromise;
    NoteRefresh(refreshPromise, refreshPromiseName);
    return refreshPromise;
  }

  std::optional<Task<T>> GetPromise() const {
    return IsRefreshing() ? _refreshPromise : std::nullopt;
  }
  bool IsRefreshing() const override { return _refreshPromise && _refreshPromise->IsPending(); }
  void Dispose() override { _refreshPromise.reset(); }

 private:
  std::optional<Task<T>> _refreshPromise;
};

}  // namespace tessary
