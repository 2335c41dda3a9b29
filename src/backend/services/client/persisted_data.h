// One record, held in memory and in an encrypted file of its own. The file is read on first use.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "backend/services/client/vantor_config.h"
#include "foundation/storage/file_persistence.h"
#include "platform/core/events/event.h"

namespace tessary::vantor {

// Where the client keeps its records, and its cache.
std::filesystem::path GetPersistencePath(Environment environment);
std::filesystem::path GetCachePath(Environment environment);

template <class T>
class IPersistedData {
 public:
  virtual ~IPersistedData() = default;

  // What these refer to is replaced by the next Set.
  virtual const std::optional<T>& Get() const = 0;
  // The value, else a new T that is not stored.
  virtual const T& GetOrCreateNew() const = 0;
  virtual std::optional<std::string> GetRaw() const = 0;
  // A failed write is logged, and the value holds for this run.
  virtual void Set(T newData) = 0;

  T Get(T def) const { return Get().value_or(std::move(def)); }
  bool IsSet() const { return Get().has_value(); }

  void UpdateData(const std::function<void(T&)>& applyModifications) {
    T data = GetOrCreateNew();
    applyModifications(data);
    Set(std::move(data));
  }

  // Both with the new value.
  Event<T> OnBeforeUpdate;
  Event<T> OnUpdated;
};

template <class T>
class PersistedData : public IPersistedData<T> {
 public:
  PersistedData(const std::filesystem::path& directory, std::string fileName)
      : _fileName(std::move(fileName)), _file(directory) {}

  using IPersistedData<T>::Get;

  const std::optional<T>& Get() const override {
    if (!std::exchange(_hasAttemptedFileRead, true)) _data = _file.template TryGet<T>(_fileName);
    return _data;
  }

  const T& GetOrCreateNew() const override { return Get() ? *_data : _empty; }
  std::optional<std::string> GetRaw() const override { return _file.GetRaw(_fileName); }

  void Set(T newData) override {
    this->OnBeforeUpdate.Raise(newData);
    _data = newData;
    _hasAttemptedFileRead = true;
    _file.Put(_fileName, newData);
    this->OnUpdated.Raise(newData);
  }

  // Raises nothing, and leaves the file as it is until the next Set.
  void SetInMemory(T newData) {
    _data = std::move(newData);
    _hasAttemptedFileRead = true;
  }

  void ClearMemory() { _data.reset(); }
  void ClearFile() { _file.Remove(_fileName); }
  void ClearMemoryAndFile() {
    ClearMemory();
    ClearFile();
  }

 protected:
  // What is changed through this reaches the file with the next Set.
  T& InMemory() { return Get() ? *_data : _data.emplace(); }

 private:
  std::string _fileName;
  const T _empty{};
  mutable FileOnlyPersistence _file;
  mutable std::optional<T> _data;
  mutable bool _hasAttemptedFileRead = false;
};

// A record in the client's own directory, which a clearing logout empties.
template <class T>
class VantorPersistedData : public PersistedData<T> {
 public:
  VantorPersistedData(Environment environment, std::string fileName)
      : PersistedData<T>(GetPersistencePath(environment), std::move(fileName)) {}
};

}  // namespace tessary::vantor
