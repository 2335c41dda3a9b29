// What the data layer knows of a C++ type: a small table of functions, made once per type, on
// which the compiled readers and writers work. Users meet it through ValueRef, Fields and
// Converter.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/json_text.h"

namespace tessary {

class Fields;
struct ValueType;

// Whatever a reading needs beyond the data (the scene being loaded, a type chosen at run time).
// Derive from it; converters receive the pointer that the reading was started with.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // Asked before every value of a JSON reading; true when it has read the value itself.
  virtual bool ReadInstead(const ValueType&, void* /*address*/, const Json&) { return false; }
};

// Specialise this, beside the type, to make it usable in field tables. Every function is optional:
//
//   static void Describe(Fields&, T&);       members, for a type that cannot have its own Describe
//   static void Read(const Json&, T&);       may take a last `ReadContext*`
//   static Json Write(const T&);
//   static void Parse(std::string_view, T&); may take a last `ReadContext*`
//   static std::string Format(const T&);
//
// Without Read and Write, JSON is the object of the members or else the text; without Parse and
// Format, text is JSON. Failures are thrown as DataError. An empty one makes an opaque type.
template <class T>
struct Converter;

enum class ValueKind {
  Bool,
  Integer,
  Real,
  Text,
  Enum,
  Dynamic,   // Json
  Record,    // has a field table
  List,      // vector, deque, array
  Map,       // map, unordered_map, OrderedMap
  Optional,  // optional, shared_ptr, unique_ptr
  Custom,    // has a Converter without Describe
};

struct ValueType {
  using EntryVisitor = std::function<void(const void* key, void* value)>;

  ValueKind Kind = ValueKind::Custom;
  const std::type_info* Info = nullptr;
  std::size_t Bytes = 0;
  bool Signed = false;
  std::span<const Enumerator> Enumerators;
  const ValueType& (*Key)() = nullptr;      // of a map
  const ValueType& (*Element)() = nullptr;  // of a list, a map or an optional

  void (*Describe)(void*, Fields&) = nullptr;
  void (*AfterRead)(void*) = nullptr;
  void (*Read)(const Json&, void*, ReadContext*) = nullptr;
  Json (*Write)(const void*) = nullptr;
  void (*Parse)(std::string_view, void*, ReadContext*) = nullptr;
  std::string (*Format)(const void*) = nullptr;

  // Missing for plain records and containers, which are copied part by part, and for unique_ptr.
  void (*Copy)(const void* from, void* to) = nullptr;

  // An optional is a container of at most one element.
  std::size_t (*Size)(const void*) = nullptr;
  void (*Resize)(void*, std::size_t) = nullptr;
  void* (*At)(void*, std::size_t) = nullptr;
  void* (*Entry)(void*, std::string_view key, bool create) = nullptr;
  void (*ForEachEntry)(void*, const EntryVisitor&) = nullptr;

  // The address of the converter's `kExtension`, if it has one: what a higher layer knows more.
  const void* Extension = nullptr;

  // The C++ name, for error messages.
  std::string Name() const;
};

template <class T, class With = Converter<T>>
const ValueType& TypeOf();

namespace detail {

void ParseValue(const ValueType& type, void* address, std::string_view text, ReadContext* context);
[[noreturn]] void ThrowCannotCreate(const std::type_info& type);
[[noreturn]] void ThrowTooManyElements(std::size_t capacity);

template <class T>
concept OptionalLike = requires(T value) {
  value.reset();
  *value;
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept ListLike = requires(T list) {
  typename T::value_type;
  list[0];
  list.size();
};

template <class T>
T& Cast(const void* address) {
  return *static_cast<T*>(const_cast<void*>(address));
}

template <class T, class C>
constexpr void AddConverter(ValueType& type) {
  if constexpr (requires(Fields& f, T& v) { C::Describe(f, v); }) {
    type.Kind = ValueKind::Record;
    type.Describe = [](void* v, Fields& f) { C::Describe(f, Cast<T>(v)); };
  }
  if constexpr (requires(const Json& j, T& v, ReadContext* c) { C::Read(j, v, c); }) {
    type.Read = [](const Json& j, void* v, ReadContext* c) { C::Read(j, Cast<T>(v), c); };
  } else if constexpr (requires(const Json& j, T& v) { C::Read(j, v); }) {
    type.Read = [](const Json& j, void* v, ReadContext*) { C::Read(j, Cast<T>(v)); };
  }
  if constexpr (requires(std::string_view s, T& v, ReadContext* c) { C::Parse(s, v, c); }) {
    type.Parse = [](std::string_view s, void* v, ReadContext* c) { C::Parse(s, Cast<T>(v), c); };
  } else if constexpr (requires(std::string_view s, T& v) { C::Parse(s, v); }) {
    type.Parse = [](std::string_view s, void* v, ReadContext*) { C::Parse(s, Cast<T>(v)); };
  }
  if constexpr (requires { C::kExtension; }) type.Extension = &C::kExtension;
  if constexpr (requires(const T& v) { C::Write(v); }) {
    type.Write = [](const void* v) -> Json { return C::Write(Cast<const T>(v)); };
  }
  if constexpr (requires(const T& v) { C::Format(v); }) {
    type.Format = [](const void* v) { return std::string(C::Format(Cast<const T>(v))); };
  }
}

template <class T>
constexpr void AddRecord(ValueType& type) {
  type.Kind = ValueKind::Record;
  type.Describe = [](void* v, Fields& f) { Cast<T>(v).Describe(f); };
  if constexpr (requires(T& v) { v.AfterRead(); }) {
    type.AfterRead = [](void* v) { Cast<T>(v).AfterRead(); };
  }
}

template <class T>
constexpr void AddOptional(ValueType& type) {
  using Element = std::remove_cvref_t<decltype(*std::declval<T&>())>;
  type.Kind = ValueKind::Optional;
  type.Element = &TypeOf<Element>;
  type.Size = [](const void* v) -> std::size_t { return Cast<T>(v) ? 1 : 0; };
  type.At = [](void* v, std::size_t) -> void* { return const_cast<Element*>(&*Cast<T>(v)); };
  type.Resize = [](void* v, std::size_t size) {
    if (size == 0) return Cast<T>(v).reset();
    if constexpr (!std::is_default_constructible_v<Element>) {
      ThrowCannotCreate(typeid(Element));
    } else if constexpr (std::is_same_v<T, std::optional<Element>>) {
      Cast<T>(v).emplace(Element());
    } else {
      Cast<T>(v) = std::make_unique<Element>();
    }
  };
}

template <class T>
constexpr void AddList(ValueType& type) {
  type.Kind = ValueKind::List;
  type.Element = &TypeOf<typename T::value_type>;
  type.Size = [](const void* v) { return Cast<T>(v).size(); };
  type.At = [](void* v, std::size_t index) -> void* { return &Cast<T>(v)[index]; };
  type.Resize = [](void* v, std::size_t size) {
    T& list = Cast<T>(v);
    if constexpr (requires { list.resize(size); }) {
      list.resize(size);
    } else {
      if (size > list.size()) ThrowTooManyElements(list.size());
      for (; size < list.size(); ++size) list[size] = typename T::value_type();
    }
  };
}

template <class T>
constexpr void AddMap(ValueType& type) {
  using Key = typename T::key_type;
  type.Kind = ValueKind::Map;
  type.Key = &TypeOf<Key>;
  type.Element = &TypeOf<typename T::mapped_type>;
  type.Size = [](const void* v) { return Cast<T>(v).size(); };
  type.Resize = [](void* v, std::size_t) { Cast<T>(v).clear(); };
  type.Entry = [](void* v, std::string_view text, bool create) -> void* {
    Key key{};
    ParseValue(TypeOf<Key>(), &key, text, nullptr);
    return create || Cast<T>(v).contains(key) ? &Cast<T>(v)[std::move(key)] : nullptr;
  };
  type.ForEachEntry = [](void* v, const ValueType::EntryVisitor& visit) {
    for (auto& [key, value] : Cast<T>(v)) visit(&key, &value);
  };
}

template <class T, class With>
constexpr ValueType MakeValueType() {
  ValueType type;
  type.Info = &typeid(T);
  type.Bytes = sizeof(T);
  if constexpr (requires { sizeof(With); }) {
    if constexpr (requires(T& v, Fields& f) { v.Describe(f); }) AddRecord<T>(type);
    AddConverter<T, With>(type);
  } else if constexpr (std::is_same_v<T, bool>) {
    type.Kind = ValueKind::Bool;
  } else if constexpr (std::is_integral_v<T>) {
    type.Kind = ValueKind::Integer;
    type.Signed = std::is_signed_v<T>;
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    type.Kind = ValueKind::Real;
  } else if constexpr (std::is_enum_v<T>) {
    type.Kind = ValueKind::Enum;
    type.Signed = std::is_signed_v<std::underlying_type_t<T>>;
    if constexpr (NamedEnum<T>) type.Enumerators = kEnumerators<T>;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.Kind = ValueKind::Text;
  } else if constexpr (std::is_same_v<T, Json>) {
    type.Kind = ValueKind::Dynamic;
  } else if constexpr (requires(T& v, Fields& f) { v.Describe(f); }) {
    AddRecord<T>(type);
  } else if constexpr (OptionalLike<T>) {
    AddOptional<T>(type);
  } else if constexpr (MapLike<T>) {
    AddMap<T>(type);
  } else {
    static_assert(ListLike<T>, "This type needs a public Describe(Fields&) or a Converter");
    AddList<T>(type);
  }
  constexpr bool hasParts =
      requires(T& v, Fields& f) { v.Describe(f); } || requires { typename T::value_type; };
  if constexpr (std::is_copy_assignable_v<T> &&
                (!hasParts || std::is_same_v<T, std::string> || requires { sizeof(With); })) {
    type.Copy = [](const void* from, void* to) { Cast<T>(to) = Cast<const T>(from); };
  }
  return type;
}

}  // namespace detail

template <class T, class With>
const ValueType& TypeOf() {
  static constexpr ValueType kType = detail::MakeValueType<T, With>();
  return kType;
}

}  // namespace tessary
