// A keyed map whose entries expire a fixed time after they were written, kept whole as one record
// of a store so that it outlives the app. Expiry is looked at when an entry is read and when the
// map is written; nothing runs in between.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "foundation/storage/persistence.h"
#include "framework/quenby/time/time_system.h"
#include "platform/core/data/fields.h"

namespace tessary::quenby {

template <class TValue>
struct PersistedCacheEntry {
  PersistedCacheEntry() = default;
  PersistedCacheEntry(TValue value, const ITimeSystem& timeSystem, TimeSpan lifeTime)
      : Value(std::move(value)),
        ExpirationTimeInMiliseconds((timeSystem.UTCTime() + lifeTime).ToUnixMilliseconds()) {}

  // Still valid at the expiry millisecond itself.
  bool Expired(const ITimeSystem& timeSystem) const {
    return timeSystem.UTCTime() > DateTimeOffset::FromUnixMilliseconds(ExpirationTimeInMiliseconds);
  }

  void Describe(Fields& f) {
    f("Value", Value)("ExpirationTimeInMiliseconds", ExpirationTimeInMiliseconds);
  }

  TValue Value{};
  std::int64_t ExpirationTimeInMiliseconds = 0;
};

template <class TKey, class TValue>
class PersistedCache {
 public:
  using Entry = PersistedCacheEntry<TValue>;

  // Without a store the cache lives in memory only. With one, it starts from the stored map.
  PersistedCache(const ITimeSystem& timeSystem, TimeSpan expirationTimeSpan,
                 IPersistence* persistence, std::string persistenceKey)
      : _timeSystem(timeSystem),
        _persistence(persistence),
        _expirationTimeSpan(expirationTimeSpan),
        _persistenceKey(std::move(persistenceKey)) {
    if (_persistence) _cache = _persistence->Get<std::map<TKey, Entry>>(_persistenceKey, {});
  }

  // The values that have not expired; the live map stays as it is.
  std::map<TKey, TValue> ToDictionary() const {
    std::map<TKey, TValue> values;
    for (const auto& [key, entry] : _cache) {
      if (!entry.Expired(_timeSystem)) values.emplace(key, entry.Value);
    }
    return values;
  }

  // Of two pairs with one key the later wins; the store is written once.
  template <class Pairs>
  void AddAll(const Pairs& data) {
    for (const auto& [key, value] : data)
      _cache.insert_or_assign(key, Entry(value, _timeSystem, _expirationTimeSpan));
    PersistCache();
  }

  void Set(const TKey& key, TValue value) {
    _cache.insert_or_assign(key, Entry(std::move(value), _timeSystem, _expirationTimeSpan));
    PersistCache();
  }

  // An expired entry is dropped from memory; the store keeps it until the next write.
  std::optional<TValue> Get(const TKey& key) {
    const auto found = _cache.find(key);
    if (found == _cache.end()) return std::nullopt;
    if (found->second.Expired(_timeSystem)) {
      _cache.erase(found);
      return std::nullopt;
    }
    return found->second.Value;
  }
  std::optional<TValue> operator[](const TKey& key) { return Get(key); }

  const std::map<TKey, Entry>& Cache() const { return _cache; }

  // Drops every expired entry, from memory and from the store.
  void PersistCache() {
    std::map<TKey, Entry> live;
    for (auto& [key, entry] : _cache) {
      if (!entry.Expired(_timeSystem)) live.emplace(key, std::move(entry));
    }
    if (_persistence) _persistence->Put(_persistenceKey, live, false);
    _cache = std::move(live);
  }

 private:
  const ITimeSystem& _timeSystem;
  IPersistence* _persistence;
  std::map<TKey, Entry> _cache;
  TimeSpan _expirationTimeSpan;
  std::string _persistenceKey;
};

}  // namespace tessary::quenby
