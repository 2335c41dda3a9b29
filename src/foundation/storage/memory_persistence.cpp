/*
 * Keeps the records in a map ordered by name, in the form they were given, without going through
 * JSON. FilePersistence calls these methods as its cache.
 */
#include "foundation/storage/memory_persistence.h"

#include <stdexcept>

namespace tessary {

std::optional<std::string> MemoryPersistence::GetRaw(std::string_view) {
  throw std::logic_error("TODO: add method to memory cache");
}

bool MemoryPersistence::Remove(std::string_view name) {
  // The erase is given a string of the key's type, while find and contains take the view directly
  // through std::less<>.
  return _records.erase(std::string(name)) > 0;
}

bool MemoryPersistence::Contains(std::string_view name) const { return _records.contains(name); }

std::vector<std::string> MemoryPersistence::Keys() const {
  std::vector<std::string> names;
  for (const auto& [name, record] : _records) names.push_back(name);
  return names;
}

// No JSON is read, so the reader goes unused. The caller gets a copy.
std::optional<StoredRecord> MemoryPersistence::Load(std::string_view name, StoredRecord::Reader) {
  const auto entry = _records.find(name);
  return entry == _records.end() ? std::nullopt : std::optional(entry->second);
}

// An existing record of that name is replaced.
bool MemoryPersistence::Store(std::string_view name, StoredRecord record, bool) {
  _records.insert_or_assign(std::string(name), std::move(record));
  return true;
}

}  // namespace tessary
