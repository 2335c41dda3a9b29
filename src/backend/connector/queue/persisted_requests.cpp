/*
 * Keeps one list per user in memory and writes the whole list back to the store after each change.
 * ListOf reads the store on first use, then trusts memory for as long as the user's key still
 * exists there.
 */
#include "backend/connector/queue/persisted_requests.h"

#include <string>
#include <utility>

namespace tessary::orbell {

namespace {

std::string KeyOf(std::int64_t userId) { return "persisted_requests2_" + std::to_string(userId); }

}  // namespace

void PersistedRequests::Add(const std::shared_ptr<RawRequest>& request, std::int64_t userId) {
  if (!_store || userId == 0) return;
  request->StoredForUser = userId;
  Stored& stored = ListOf(userId);
  stored.Requests.push_back(request);
  _store->Put(KeyOf(userId), stored);
}

void PersistedRequests::Remove(RawRequest& request) {
  // Clearing the mark first makes a second Remove do nothing.
  const std::int64_t userId = std::exchange(request.StoredForUser, 0);
  if (userId == 0) return;
  Stored& stored = ListOf(userId);
  // Compared by address, so another request with equal contents stays.
  if (std::erase_if(stored.Requests, [&](const auto& kept) { return kept.get() == &request; })) {
    _store->Put(KeyOf(userId), stored);
  }
}

PersistedRequests::List PersistedRequests::LoadForReplay(std::int64_t userId) {
  if (!_store) return {};
  _store->Remove("persisted_requests_" + std::to_string(userId));
  return ListOf(userId).Requests;
}

PersistedRequests::Stored& PersistedRequests::ListOf(std::int64_t userId) {
  const auto [entry, isNew] = _lists.try_emplace(userId);
  Stored& stored = entry->second;
  if (isNew) {
    stored = _store->Get<Stored>(KeyOf(userId), {});
    // Null entries must go before the loop below, which dereferences each one.
    std::erase(stored.Requests, nullptr);
    for (const auto& request : stored.Requests) request->StoredForUser = userId;
  } else if (!_store->Contains(KeyOf(userId))) {
    stored = {};  // a logout has wiped the store
  }
  return stored;
}

}  // namespace tessary::orbell
