// A request as it waits in the queues and on disk, and as one attempt sends it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/container/type_id.h"
#include "platform/core/data/fields.h"
#include "platform/core/text/bytes.h"

namespace tessary::orbell {

struct RawRequest {
  std::string QueueId;
  std::string URI;
  bool Persisted = false;
  std::string Description;
  bool RequiresLogin = true;
  bool LimitedRetries = false;
  int RetryLimit = 0;
  int Retries = 0;
  bool AllowDuplicate = true;
  JsonObject Data;  // the record's members and the envelope's

  // Not stored: a replayed request has no type.
  TypeId RequestType = nullptr;
  std::int64_t StoredForUser = 0;

  void Describe(Fields& f);
};

struct SerializedRequest {
  std::string URI;
  std::string Description;
  bool Persisted = false;
  Bytes EncryptionKey;
  Bytes EncryptionSalt;  // the initialisation vector
  Bytes EncryptedBody;

  std::string ToString() const;
};

}  // namespace tessary::orbell
