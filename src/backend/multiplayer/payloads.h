// The two payloads of a room's state: opaque bytes, by custom the UTF-8 text of a JSON document,
// and a JSON object kept as text that reads as a record type or as a dictionary.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/container/type_id.h"
#include "platform/core/data/json.h"
#include "platform/core/text/bytes.h"

namespace tessary::multiplayer {

enum class NameFormatting : int { None = 0, CamelCase = 1, SnakeCase = 2 };

// The marking by which a record type chooses its member-name rule in generic payloads:
//   static constexpr GenericPayloadAttribute<LeagueScoreReport> kGenericPayload{};
// It names the type that carries it, since a derived record does not take over the marking of
// its base. A record without a marking of its own is written in CamelCase.
template <class TRecord>
struct GenericPayloadAttribute {
  using Record = TRecord;
  NameFormatting nameFormatting = NameFormatting::CamelCase;
};

template <class T>
constexpr NameFormatting GenericPayloadNamingOf() {
  if constexpr (requires { typename std::remove_cvref_t<decltype(T::kGenericPayload)>::Record; }) {
    using Marked = typename std::remove_cvref_t<decltype(T::kGenericPayload)>::Record;
    if constexpr (std::is_same_v<Marked, T>) {
      return T::kGenericPayload.nameFormatting;
    } else {
      return NameFormatting::CamelCase;
    }
  } else {
    return NameFormatting::CamelCase;
  }
}

// "TimeoutAt" -> "timeoutAt", "URLPath" -> "urlPath"; a name that begins otherwise is kept.
std::string ToCamelCase(std::string_view name);
std::string ToSnakeCase(std::string_view name);

// Writes a record as the JSON object of a generic payload. Dictionaries keep their keys.
Json WriteGenericRecord(const Json& record, NameFormatting naming, bool isDictionary);

class IPayload {
 public:
  virtual ~IPayload() = default;
  virtual Bytes GetByteArray() const = 0;
  virtual bool Empty() const = 0;
};

class IMutablePayload : public IPayload {
 public:
  virtual void SetByteArray(ByteView bytes) = 0;
};

class ByteArrayPayload final : public IMutablePayload {
 public:
  ByteArrayPayload() = default;
  explicit ByteArrayPayload(ByteView bytes) : _array(Bytes(bytes.begin(), bytes.end())) {}

  Bytes GetByteArray() const override { return _array.value_or(Bytes()); }
  void SetByteArray(ByteView bytes) override { _array = Bytes(bytes.begin(), bytes.end()); }
  // An array of no bytes is not empty.
  bool Empty() const override { return !_array.has_value(); }

 private:
  std::optional<Bytes> _array;
};

class IGenericPayload {
 public:
  virtual ~IGenericPayload() = default;

  virtual bool Empty() const = 0;
  // The compact JSON object text, none when empty.
  virtual const std::optional<std::string>& DictionaryString() const = 0;
  // Read anew on every call. Callers test Empty first.
  JsonObject GetPayloadDictionary() const;

  // The same object for repeated reads of one type, until the payload is set again. Reading an
  // empty payload as a record is an error.
  template <class T>
  const T& GetPayload() const {
    std::shared_ptr<void>& slot = LazyEntry(TypeIdOf<T>());
    if (!slot) slot = std::make_shared<T>(ReadAs<T>());
    return *static_cast<const T*>(slot.get());
  }
  template <class T>
  std::optional<T> GetPayloadOrNull() const {
    if (Empty()) return std::nullopt;
    return GetPayload<T>();
  }

 protected:
  virtual std::shared_ptr<void>& LazyEntry(TypeId type) const = 0;

 private:
  template <class T>
  T ReadAs() const {
    if (Empty()) throw std::logic_error("The generic payload is empty");
    return FromJsonText<T>(*DictionaryString());
  }
};

class IMutableGenericPayload : public IGenericPayload {
 public:
  // Writes the record under its member-name rule; a dictionary keeps its keys.
  template <class T>
  void SetPayload(const T& value) {
    constexpr bool isDictionary = std::is_same_v<T, JsonObject> || std::is_same_v<T, Json> ||
                                  requires { typename T::key_type; } ||
                                  requires { typename T::mapped_type; };
    SetText(
        WriteJson(WriteGenericRecord(ToJson(value), GenericPayloadNamingOf<T>(), isDictionary)));
  }

 protected:
  virtual void SetText(std::string text) = 0;
};

class DictionaryGenericPayload final : public IMutableGenericPayload {
 public:
  DictionaryGenericPayload() = default;
  // Keys unchanged.
  explicit DictionaryGenericPayload(const JsonObject& dictionary);
  template <class T>
  static std::shared_ptr<DictionaryGenericPayload> Of(const T& value) {
    auto payload = std::make_shared<DictionaryGenericPayload>();
    payload->SetPayload(value);
    return payload;
  }

  bool Empty() const override { return !_dictionaryString.has_value(); }
  const std::optional<std::string>& DictionaryString() const override { return _dictionaryString; }

 protected:
  void SetText(std::string text) override;
  std::shared_ptr<void>& LazyEntry(TypeId type) const override { return _lazyCache[type]; }

 private:
  std::optional<std::string> _dictionaryString;
  mutable std::map<TypeId, std::shared_ptr<void>> _lazyCache;
};

// Records in byte payloads: the plain JSON text of the record, names exactly as declared.
namespace BytePayloadUtil {

template <class T>
Bytes ToJson(const T& value) {
  return ToBytes(ToJsonText(value));
}
template <class T>
T FromJson(const IPayload& payload) {
  const Bytes bytes = payload.GetByteArray();
  return FromJsonText<T>(AsText(bytes));
}

}  // namespace BytePayloadUtil

namespace PayLoadExtensions {

template <class T>
void SetPayload(IMutablePayload& payload, const T& value) {
  payload.SetByteArray(BytePayloadUtil::ToJson(value));
}
template <class T>
T GetPayload(const IPayload& payload) {
  return BytePayloadUtil::FromJson<T>(payload);
}

}  // namespace PayLoadExtensions

}  // namespace tessary::multiplayer
