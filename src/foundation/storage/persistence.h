// Records kept under a name. A record is any copyable value that has a JSON form; what is put and
// what is got are copies, so a record whose identity matters goes in as a shared_ptr.
// A store serves one thread at a time.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/data/json.h"

namespace tessary {

// A record of whatever type, as it crosses the store's virtual functions.
class StoredRecord {
 public:
  using Reader = StoredRecord (*)(const Json&);

  template <class T>
  static StoredRecord Of(T value) {
    StoredRecord record;
    record._value.emplace<T>(std::move(value));
    record._write = [](const std::any& held) {
      return tessary::ToJson(std::any_cast<const T&>(held));
    };
    return record;
  }

  template <class T>
  static StoredRecord Read(const Json& json) {
    return json.is_null() ? Of(json) : Of(FromJson<T>(json));
  }

  Json ToJson() const { return _write(_value); }

  // Nothing for a stored null. Another type is converted through JSON, or throws DataError.
  template <class T>
  std::optional<T> As() const {
    if constexpr (!std::is_same_v<T, Json>) {
      if (const T* same = std::any_cast<T>(&_value)) return std::optional<T>(std::in_place, *same);
    }
    const Json json = ToJson();
    return json.is_null() ? std::nullopt : std::optional<T>(std::in_place, FromJson<T>(json));
  }

 private:
  std::any _value;
  Json (*_write)(const std::any&) = nullptr;
};

class IPersistence {
 public:
  virtual ~IPersistence() = default;

  // `def` when the record is missing or unreadable. A stored null gives an empty T.
  template <class T>
  T Get(std::string_view name, T def = T()) {
    const std::optional<StoredRecord> record = Load(name, &StoredRecord::Read<T>);
    if (!record) return def;
    std::optional<T> value = record->As<T>();
    return value ? std::move(*value) : T();
  }

  // Nothing when the record is missing, unreadable or null.
  template <class T>
  std::optional<T> TryGet(std::string_view name) {
    const std::optional<StoredRecord> record = Load(name, &StoredRecord::Read<T>);
    return record ? record->As<T>() : std::nullopt;
  }

  // False, after a warning, when the file could not be written; it then holds the last good record.
  template <class T>
  bool Put(std::string_view name, T value, bool memoryOnly = false) {
    return Store(name, StoredRecord::Of(std::move(value)), memoryOnly);
  }
  bool Put(std::string_view name, const char* text, bool memoryOnly = false) {
    return Put(name, std::string(text), memoryOnly);
  }

  // Despite its name, a failed write is only logged.
  template <class T>
  void PutWithException(std::string_view name, T value) {
    Put(name, std::move(value));
  }

  // The file's decrypted text, byte-order mark included.
  virtual std::optional<std::string> GetRaw(std::string_view name) = 0;
  virtual bool Remove(std::string_view name) = 0;
  virtual bool Contains(std::string_view name) const = 0;
  virtual std::vector<std::string> Keys() const = 0;

 protected:
  virtual std::optional<StoredRecord> Load(std::string_view name, StoredRecord::Reader read) = 0;
  virtual bool Store(std::string_view name, StoredRecord record, bool memoryOnly) = 0;
};

}  // namespace tessary
