// The stores that keep each record in an encrypted file, by default under the storeKey setting.
#pragma once

#include <filesystem>
#include <memory>

#include "foundation/storage/memory_persistence.h"
#include "foundation/storage/record_files.h"
#include "platform/core/config/app_config.h"

namespace tessary {

// Where the game's own records lie: saved games, onboarding, attribution.
std::filesystem::path GameRecordsDirectory();

// With a memory layer in front: a file is read at most once.
class FilePersistence : public MemoryPersistence {
 public:
  explicit FilePersistence(const std::filesystem::path& basePath,
                           Bytes sharedKey = AppConfig::Current().StoreKey,
                           std::vector<Bytes> oldSharedKeys = {})
      : _files(basePath, std::move(sharedKey), std::move(oldSharedKeys)) {}

  const std::filesystem::path& BasePath() const { return _files.Directory(); }

  std::optional<std::string> GetRaw(std::string_view name) override;
  // Deletes the file too, but says only whether the memory layer held the name.
  bool Remove(std::string_view name) override;
  bool Contains(std::string_view name) const override;
  // The directory's files, also those of other stores; not what is only in memory.
  std::vector<std::string> Keys() const override { return _files.Names(); }
  void ClearCache() { ClearMemory(); }

 protected:
  std::optional<StoredRecord> Load(std::string_view name, StoredRecord::Reader read) override;
  bool Store(std::string_view name, StoredRecord record, bool memoryOnly) override;

 private:
  RecordFiles _files;
};

// Without one: every read decrypts the file, and every write reaches it.
class FileOnlyPersistence : public IPersistence {
 public:
  explicit FileOnlyPersistence(const std::filesystem::path& basePath,
                               Bytes sharedKey = AppConfig::Current().StoreKey,
                               std::vector<Bytes> oldSharedKeys = {})
      : _files(basePath, std::move(sharedKey), std::move(oldSharedKeys)) {}

  const std::filesystem::path& BasePath() const { return _files.Directory(); }

  std::optional<std::string> GetRaw(std::string_view name) override {
    return _files.ReadRaw(name, LogLevel::Error);
  }
  bool Remove(std::string_view name) override { return _files.Delete(name); }
  bool Contains(std::string_view name) const override { return _files.Exists(name); }
  std::vector<std::string> Keys() const override { return _files.Names(); }

 protected:
  std::optional<StoredRecord> Load(std::string_view name, StoredRecord::Reader read) override {
    return _files.LoadFromFile(name, read);
  }
  bool Store(std::string_view name, StoredRecord record, bool) override {
    return _files.SaveToFile(name, record);
  }

 private:
  RecordFiles _files;
};

namespace PersistenceFactory {

std::unique_ptr<IPersistence> Create(const std::filesystem::path& basePath,
                                     Bytes sharedKey = AppConfig::Current().StoreKey,
                                     std::vector<Bytes> oldSharedKeys = {});

}  // namespace PersistenceFactory
}  // namespace tessary
