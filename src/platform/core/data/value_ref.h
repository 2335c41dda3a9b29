// A reference to a value of any described type: the way scene files, clips and data bindings
// reach a field by name. Like a pointer, it does not keep its target alive.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/data/value_type.h"

namespace tessary {

// Stands between a reference and its target when that is a property or has a change callback.
class ValueAccess {
 public:
  virtual ~ValueAccess() = default;
  virtual void Refresh() {}
  virtual void Commit() = 0;
};

class ValueRef {
 public:
  ValueRef() = default;
  ValueRef(const ValueType& type, void* address, std::shared_ptr<ValueAccess> access = nullptr)
      : _type(&type), _address(address), _access(std::move(access)) {}

  template <class T>
  static ValueRef To(T& value) {
    using Plain = std::remove_const_t<T>;
    return {TypeOf<Plain>(), const_cast<Plain*>(&value)};
  }

  // False for the result of a failed search; anything else on such a reference throws DataError.
  explicit operator bool() const { return _type != nullptr; }

  const ValueType& Type() const;
  ValueKind Kind() const { return Type().Kind; }
  template <class T>
  bool Is() const {
    return _type && *_type->Info == typeid(T);
  }

  // The value itself when it is exactly a T, else null. After writing through it, call Commit.
  template <class T>
  T* As() const {
    return Is<T>() ? static_cast<T*>(Address()) : nullptr;
  }
  void* Address() const;
  void Commit() const;

  // Exact when the types agree; otherwise converted as through JSON (int to float, enum to int).
  template <class T>
  T Get() const {
    if (const T* same = As<T>()) return *same;
    T converted{};
    To(converted).Read(ToJson());
    return converted;
  }

  template <class T>
  void Set(T value) const {
    if (T* same = As<T>()) {
      *same = std::move(value);
      Commit();
    } else {
      Read(To(value).ToJson());
    }
  }

  // Any integer, real, enum or bool as a number, without allocating. Setting rounds an integer.
  double GetNumber() const;
  void SetNumber(double number) const;

  // Reads over the present value: members that the JSON lacks keep theirs.
  void Read(const Json& json, ReadContext* context = nullptr) const;
  Json ToJson() const;

  // The text form, as in an XML attribute. Enums go by name ("A|B" for flags). A list is its
  // elements between commas (semicolons, if the text has any); all are created before the first
  // is parsed, so a converter may remember an element's address.
  void Parse(std::string_view text, ReadContext* context = nullptr) const;
  std::string ToText() const;

  // A record's member or a map's entry, looking through optionals. False when there is none.
  ValueRef Member(std::string_view name) const;
  // Members and list positions between dots: "color.a", "Words.2.X".
  ValueRef Find(std::string_view path) const;
  // A record's members or a map's entries, in order.
  std::vector<std::pair<std::string, ValueRef>> Members() const;

  // Lists, maps and optionals.
  std::size_t Size() const;
  void Clear() const;
  // Lists. Growing one invalidates references to its elements.
  ValueRef At(std::size_t index) const;
  void Resize(std::size_t size) const;
  ValueRef Append() const;
  // Maps: the entry of that key, created if need be.
  ValueRef Entry(std::string_view key) const;
  // What an optional holds (false when empty); any other value is its own content.
  ValueRef Content() const;
  // The same, filling an empty optional with a fresh value first.
  ValueRef EnsureContent() const;

 private:
  friend class Fields;

  const ValueType& Require(ValueKind kind, std::string_view name) const;
  ValueRef Inside(ValueRef part) const;

  const ValueType* _type = nullptr;
  void* _address = nullptr;
  std::shared_ptr<ValueAccess> _access;
};

}  // namespace tessary
