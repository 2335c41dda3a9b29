// Answers that clients keep.
#pragma once

#include "platform/core/crypto/digest.h"
#include "server/core/api.h"

namespace tessary::server {

// `answer` stamped with a digest of itself; or, if the request brings that very stamp, `identity`
// (an answer with only what names it) marked "CACHE_OK".
template <class T>
T UnlessHeld(const Call& call, T answer, T identity = {}) {
  answer.CacheTimestamp = ToHex(Sha1(ToJsonText(answer)));
  answer.CacheKey = answer.CacheIdentifier();
  if (call.Member("cacheTimestamp") != answer.CacheTimestamp) return answer;
  identity.Status = T::kCacheOk;
  return identity;
}

}  // namespace tessary::server
