// What a query of the domain systems answers: a value to use at once, possibly none, and the
// promise of the value to end with. A caller shows or decides on CachedResult, then waits for
// Result.
#pragma once

#include <optional>
#include <utility>

#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"

namespace tessary::quenby {

// How far a query may answer from what is held in memory. What "valid" means is each query's own.
enum class FetchPolicy { FetchOnCacheMiss = 0, FetchAlways = 1, CacheOnly = 2 };
TESSARY_ENUM(FetchPolicy, FetchOnCacheMiss, FetchAlways, CacheOnly)

template <class T>
struct CachedResultValue {
  // Answered from memory: the promise has already ended with the value.
  explicit CachedResultValue(T result) : CachedResult(result), Result(Task<T>::Resolved(result)) {}
  CachedResultValue(std::optional<T> cachedResult, Task<T> result)
      : CachedResult(std::move(cachedResult)), Result(std::move(result)) {}

  std::optional<T> CachedResult;
  Task<T> Result;
};

}  // namespace tessary::quenby
