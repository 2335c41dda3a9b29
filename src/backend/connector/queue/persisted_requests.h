// The requests that must survive a restart: one stored list per user, oldest first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "backend/connector/envelope/raw_request.h"
#include "foundation/storage/persistence.h"

namespace tessary::orbell {

class PersistedRequests {
 public:
  using List = std::vector<std::shared_ptr<RawRequest>>;

  // Without a store nothing is kept.
  explicit PersistedRequests(IPersistence* store) : _store(store) {}

  void Add(const std::shared_ptr<RawRequest>& request, std::int64_t userId);
  // That very envelope, from the list of the user that it was added for.
  void Remove(RawRequest& request);
  // The same objects that were added, while the process lives. Deletes the list of the old format.
  List LoadForReplay(std::int64_t userId);

 private:
  struct Stored {
    List Requests;
    void Describe(Fields& f) { f("Requests", Requests); }
  };

  Stored& ListOf(std::int64_t userId);

  IPersistence* _store;
  std::map<std::int64_t, Stored> _lists;
};

}  // namespace tessary::orbell
