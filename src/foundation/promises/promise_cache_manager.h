// Guards one kind of backend refresh: callers share the one in flight, and between refreshes the
// owner's cache answers for as long as it holds data and the interval has not passed.
#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/logging/core_logger.h"
#include "foundation/promises/refresh_manager.h"

namespace tessary {

template <class T>
class PromiseCacheManager : public Owner {
 public:
  static constexpr Seconds kDefaultRefreshInterval = 10s;

  using Refresher = std::function<Task<T>()>;
  using CacheReader = std::function<T()>;
  using CacheWriter = std::function<void(const T&)>;

  explicit PromiseCacheManager(std::string tag)
      : PromiseCacheManager(kDefaultRefreshInterval, std::move(tag)) {}
  PromiseCacheManager(Seconds refreshInterval, std::string tag)
      : _tag(std::move(tag)), _refreshes(refreshInterval) {}
  ~PromiseCacheManager() override { EndLifetime(); }

  // Any of the three functions may be empty.
  Task<T> Get(const Refresher& refreshPromise, const CacheReader& getCached,
              CacheWriter updateCache, bool forceRefresh = false) {
    if (const auto pending = _refreshes.GetPromise()) {
      Note("<color=yellow>Already refreshing, will return the existing pending promise</color>");
      return *pending;
    }

    T cached = getCached ? getCached() : T();
    const bool hasData = getCached && IsValidCache(cached);
    if (!refreshPromise) {
      Warn("<color=yellow>The refreshPromise is null, will try to return from cache</color>");
      if (hasData) return Task<T>::Resolved(std::move(cached));
      return Task<T>::Rejected(
          std::runtime_error(Line("The refreshPromise is null and there's no cached data")));
    }
    if (hasData && !forceRefresh && !IsTimeToRefresh()) {
      Note("Returning from <color=#00FF00>cache</color>");
      return Task<T>::Resolved(std::move(cached));
    }

    Note("Fetching <color=yellow>new data</color>");
    return _refreshes.UpdateLastRefreshTime(CacheResult(refreshPromise(), std::move(updateCache)),
                                            _tag);
  }

  Task<T> GetWithoutCache(const Refresher& refreshPromise) {
    return Get(refreshPromise, {}, {}, true);
  }

  // Nothing, an empty collection and the type's default are not data.
  template <class Value>
  static bool IsValidCache(const Value& cached) {
    if constexpr (std::ranges::sized_range<Value>) {
      return !std::ranges::empty(cached);
    } else if constexpr (requires { std::ranges::size(*cached); }) {
      return cached && IsValidCache(*cached);
    } else if constexpr (requires { *cached; }) {
      return static_cast<bool>(cached);
    } else if constexpr (std::equality_comparable<Value>) {
      return !(cached == Value());
    } else {
      return true;
    }
  }

  Seconds RefreshInterval() const { return _refreshes.RefreshInterval; }
  void SetRefreshInterval(Seconds interval) { _refreshes.RefreshInterval = interval; }
  bool IsTimeToRefresh() const { return _refreshes.IsTimeToRefresh(); }

  // Forgets the refresh in flight, which still writes the cache. The manager stays usable.
  void Dispose() {
    Note("<color=red>Disposed</color>");
    _refreshes.Dispose();
  }

 private:
  static constexpr std::string_view kMainTag = "PromiseCacheManager";

  Task<T> CacheResult(Task<T> refresh, CacheWriter updateCache) {
    try {
      T value = co_await refresh;
      if (IsValidCache(value)) {
        Note("<color=#00FF00>Received the result and cached " + Amount(value) + "</color>");
        if (updateCache) updateCache(value);
      } else {
        Warn(
            "<color=yellow>Got null or empty list from the refreshPromise</color>. Will not update "
            "the cache");
      }
      co_return value;
    } catch (const OperationCanceled&) {
      throw;
    } catch (...) {
      CoreLogger::LogError(
          Line("<color=red>Got an exception: " + MessageOf(std::current_exception()) + "</color>"),
          kMainTag);
      throw;
    }
  }

  template <class Value>
  static std::string Amount(const Value& data) {
    if constexpr (requires { std::ranges::size(*data); }) {
      return Amount(*data);
    } else if constexpr (std::ranges::sized_range<Value> && !std::same_as<Value, std::string>) {
      return std::to_string(std::ranges::size(data)) + " entries";
    } else {
      return "it";
    }
  }

  std::string Line(const std::string& text) const { return _tag + " - " + text; }
  void Note(const std::string& text) const { CoreLogger::Log(Line(text), kMainTag); }
  void Warn(const std::string& text) const { CoreLogger::LogWarning(Line(text), kMainTag); }

  std::string _tag;
  PromiseRefreshManager<T> _refreshes;
};

}  // namespace tessary
