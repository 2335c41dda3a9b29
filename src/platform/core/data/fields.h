// Field tables. A type lists its fields once, and that list serves JSON, scene files, clips and
// data bindings:
//
//   void Chest::Describe(Fields& f) {
//     Reward::Describe(f);  // the base class's table
//     f("Coins", Coins)("Items", Items, kSingleOrArray);
//     f("Tint", _tint).OnChange([this] { Repaint(); });
//     f.Property("Open", [this] { return IsOpen(); }, [this](bool open) { SetOpen(open); });
//   }
//
// A record may also have `void AfterRead()`, called once JSON has been read into it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/data/standard_converters.h"
#include "platform/core/data/time_converters.h"
#include "platform/core/data/value_ref.h"

namespace tessary {

// How JSON treats one field. Combine with `|`.
enum FieldOptions : unsigned {
  kPlainField = 0,
  kSingleOrArray = 1 << 0,  // a lone value is read as a list of one
  kOmitNull = 1 << 1,       // not written when it would be null
  kNullIfEmpty = 1 << 2,    // an empty text, list or map is written as null
  kKeepOnNull = 1 << 3,     // null is read as if the member were missing
  kEnumAsName = 1 << 4,     // enums, also inside containers, are written by name
  kRequired = 1 << 5,       // reading fails when the member is missing
  kNotRead = 1 << 6,
  kNotWritten = 1 << 7,
  kAppend = 1 << 8,        // a list or map is added to, not replaced
  kOtherMembers = 1 << 9,  // a JsonObject that holds the members no other field claims
};

constexpr FieldOptions operator|(FieldOptions a, FieldOptions b) {
  return static_cast<FieldOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct Field {
  std::string_view Name;
  ValueRef Value;
  FieldOptions Options = kPlainField;
};

class Fields {
 public:
  // `name` must outlive the table; it is nearly always a literal.
  template <class T>
  Fields& operator()(std::string_view name, T& value, FieldOptions options = kPlainField) {
    return Add(name, TypeOf<T>(), &value, options);
  }

  // A field with a converter of its own: `f.With<BinaryDateTime>("Seen", Seen)`.
  template <class FieldConverter, class T>
  Fields& With(std::string_view name, T& value, FieldOptions options = kPlainField) {
    return Add(name, TypeOf<T, FieldConverter>(), &value, options);
  }

  // A value behind a getter and a setter.
  template <class Getter, class Setter>
  Fields& Property(std::string_view name, Getter get, Setter set,
                   FieldOptions options = kPlainField) {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter>>;
    auto access = std::make_shared<PropertyAccess<T>>(std::move(get), std::move(set));
    T* copy = &access->Copy;
    return Add(name, ValueRef(TypeOf<T>(), copy, std::move(access)), options);
  }

  // A computed value. JSON writes it and never reads it; setting it throws DataError.
  template <class Getter>
  Fields& Property(std::string_view name, Getter get) {
    return Property(name, std::move(get), nullptr, kNotRead);
  }

  // Runs `changed` whenever the field listed last has been set through the table.
  Fields& OnChange(std::function<void()> changed);

  // Adds `options` to every field listed so far.
  Fields& ApplyToAll(FieldOptions options);

  Fields& Add(std::string_view name, ValueRef value, FieldOptions options = kPlainField);

  // The field of that name, matched exactly and then ignoring case; null when there is none.
  const Field* Find(std::string_view name) const;
  auto begin() const { return _fields.begin(); }
  auto end() const { return _fields.end(); }

 private:
  template <class T>
  struct PropertyAccess final : ValueAccess {
    PropertyAccess(std::function<T()> get, std::function<void(const T&)> set)
        : Get(std::move(get)), Set(std::move(set)) {}
    void Refresh() override { Copy = Get(); }
    void Commit() override {
      if (!Set) throw DataError("the property is read-only");
      Set(Copy);
    }

    std::function<T()> Get;
    std::function<void(const T&)> Set;
    T Copy{};
  };

  Fields& Add(std::string_view name, const ValueType& type, void* address, FieldOptions options);

  std::vector<Field> _fields;
};

}  // namespace tessary
