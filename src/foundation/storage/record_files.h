// The files behind both file stores: one per record, directly in one directory, each the bare
// AES-CBC ciphertext of the record's JSON.
#pragma once

#include <filesystem>

#include "foundation/storage/persistence.h"
#include "platform/core/log/log.h"
#include "platform/core/text/bytes.h"

namespace tessary {

class RecordFiles {
 public:
  // Creates the directory. `oldKeys` are tried, in order, on a file that `key` does not open.
  RecordFiles(const std::filesystem::path& directory, Bytes key, std::vector<Bytes> oldKeys);

  const std::filesystem::path& Directory() const { return _directory; }

  // These three log a failure instead of throwing it. A missing file is no failure.
  std::optional<StoredRecord> LoadFromFile(std::string_view name, StoredRecord::Reader read) const;
  std::optional<std::string> ReadRaw(std::string_view name, LogLevel failureLevel) const;
  bool SaveToFile(std::string_view name, const StoredRecord& record) const;

  bool Exists(std::string_view name) const;
  bool Delete(std::string_view name) const;
  // Sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path PathOf(std::string_view name) const;
  StoredRecord DecryptFile(ByteView file, StoredRecord::Reader read) const;

  std::filesystem::path _directory;
  Bytes _key;
  std::vector<Bytes> _oldKeys;
};

}  // namespace tessary
