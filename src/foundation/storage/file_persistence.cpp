/*
 * Puts the base class's memory map in front of the encrypted files. Loading asks memory first and
 * fills it from the file; storing writes the file first and then memory.
 */
#include "foundation/storage/file_persistence.h"

#include "platform/core/files/app_directories.h"

namespace tessary {

std::filesystem::path GameRecordsDirectory() { return AppDirectories::Data() / "Marrowfen"; }

// Passes over the memory layer, so a record stored only in memory is not found here.
std::optional<std::string> FilePersistence::GetRaw(std::string_view name) {
  return _files.ReadRaw(name, LogLevel::Warning);
}

bool FilePersistence::Remove(std::string_view name) {
  // A deletion that throws leaves the remembered record in place.
  _files.Delete(name);
  return MemoryPersistence::Remove(name);
}

bool FilePersistence::Contains(std::string_view name) const {
  return MemoryPersistence::Contains(name) || _files.Exists(name);
}

std::optional<StoredRecord> FilePersistence::Load(std::string_view name,
                                                  StoredRecord::Reader read) {
  // The remembered record may hold another type than `read` makes; StoredRecord::As converts it
  // later.
  if (auto remembered = MemoryPersistence::Load(name, read)) return remembered;
  std::optional<StoredRecord> record = _files.LoadFromFile(name, read);
  // Only a success is remembered, so a missing file is looked for again next time.
  if (record) MemoryPersistence::Store(name, *record, true);
  return record;
}

bool FilePersistence::Store(std::string_view name, StoredRecord record, bool memoryOnly) {
  // With memoryOnly the write is skipped and counts as kept. After a failed write memory still
  // takes the new record, while the result is false. The move has to come after SaveToFile, which
  // still needs the record.
  const bool kept = memoryOnly || _files.SaveToFile(name, record);
  MemoryPersistence::Store(name, std::move(record), true);
  return kept;
}

std::unique_ptr<IPersistence> PersistenceFactory::Create(const std::filesystem::path& basePath,
                                                         Bytes sharedKey,
                                                         std::vector<Bytes> oldSharedKeys) {
  return std::make_unique<FilePersistence>(basePath, std::move(sharedKey),
                                           std::move(oldSharedKeys));
}

}  // namespace tessary
