// A store that forgets everything when it goes.
#pragma once

#include <functional>
#include <map>

#include "foundation/storage/persistence.h"

namespace tessary {

class MemoryPersistence : public IPersistence {
 public:
  // Throws: there is no file whose text it could give.
  std::optional<std::string> GetRaw(std::string_view name) override;
  bool Remove(std::string_view name) override;
  bool Contains(std::string_view name) const override;
  std::vector<std::string> Keys() const override;
  void ClearMemory() { _records.clear(); }

 protected:
  std::optional<StoredRecord> Load(std::string_view name, StoredRecord::Reader read) override;
  bool Store(std::string_view name, StoredRecord record, bool memoryOnly) override;

 private:
  std::map<std::string, StoredRecord, std::less<>> _records;
};

}  // namespace tessary
