// The bases of answers that the device keeps, and of the requests that ask whether a kept copy is
// still current.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

class OrbellCache;

// A cacheable record adds `std::string CacheIdentifier() const`, and may hide ExtraCache.
struct CachedResponse : Response {
  static constexpr std::string_view kOk = "OK";
  static constexpr std::string_view kCacheOk = "CACHE_OK";

  std::string CacheKey;
  std::string CacheTimestamp;

  bool IsFresh() const { return Status.empty() || Status == kOk; }
  // The held copy is current; this answer carries only what identifies it.
  bool IsCacheOk() const { return Status == kCacheOk; }
  // Runs just before the record is stored.
  void ExtraCache(OrbellCache&) {}

  void Describe(Fields& f) {
    f("status", Status)("cacheKey", CacheKey, kNullIfEmpty);
    f("cacheTimestamp", CacheTimestamp, kNullIfEmpty);
  }
};

// Cache members by themselves. Having no identifier, it cannot be given to the cache.
struct CacheEntryForRequest : CachedResponse {};

template <std::derived_from<CachedResponse> T>
struct CacheableRequest : Request<T> {
  std::string Status;
  std::string CacheKey;
  std::string CacheTimestamp;

  // Stamps the request with the held copy's key and time, if a copy is held.
  CacheableRequest& CopyCacheKeys(const std::optional<T>& held) {
    if (held) {
      CacheKey = held->CacheKey;
      CacheTimestamp = held->CacheTimestamp;
    }
    return *this;
  }

  void Describe(Fields& f) {
    RequestBase::Describe(f);
    f("status", Status, kNullIfEmpty)("cacheKey", CacheKey, kNullIfEmpty);
    f("cacheTimestamp", CacheTimestamp, kNullIfEmpty);
  }
};

}  // namespace tessary::orbell
