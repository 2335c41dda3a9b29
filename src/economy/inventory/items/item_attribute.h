// Typed values that templates and items carry, grouped in named bundles. An attribute's kind is
// fixed when it is made; reading or setting it as another kind is an InvalidCast.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/events/event.h"
#include "platform/core/time/date_time.h"

namespace tessary::economy {

class InvalidCast : public std::logic_error {
  using logic_error::logic_error;
};

// A text or a sequence may be missing, which is not the same as empty; a timestamp may have no
// value.
using AttributeText = std::optional<std::string>;
using AttributeTime = std::optional<DateTime>;
template <class T>
using AttributeSequence = std::optional<std::vector<T>>;

// The thirteen kinds, in the order of their tags.
using AttributeValue =
    std::variant<AttributeText, std::int32_t, std::int64_t, float, double, bool, AttributeTime,
                 AttributeSequence<std::string>, AttributeSequence<std::int32_t>,
                 AttributeSequence<std::int64_t>, AttributeSequence<float>,
                 AttributeSequence<double>, AttributeSequence<bool>>;

// Whether values of this kind count as changed whenever they are set. Sequences do: a new sequence
// is a new object, whatever it holds.
bool IsSequenceKind(const AttributeValue& value);

struct ItemAttributeKey {
  std::string BundleName;
  std::string AttributeName;

  bool IsInvalid() const { return BundleName.empty() || AttributeName.empty(); }
  bool operator==(const ItemAttributeKey&) const = default;
};

// The typed name of an attribute that every item of a template carries with its own value.
template <class T>
struct ItemAttributeDescriptor {
  ItemAttributeKey Key;

  ItemAttributeDescriptor() = default;
  ItemAttributeDescriptor(std::string_view bundleName, std::string_view attributeName)
      : Key{std::string(bundleName), std::string(attributeName)} {}
  bool IsInvalid() const { return Key.IsInvalid(); }
};

// The typed name of an attribute with one value per template.
template <class T>
struct ItemTemplateAttributeDescriptor {
  ItemAttributeKey Key;

  ItemTemplateAttributeDescriptor() = default;
  ItemTemplateAttributeDescriptor(std::string_view bundleName, std::string_view attributeName)
      : Key{std::string(bundleName), std::string(attributeName)} {}
  bool IsInvalid() const { return Key.IsInvalid(); }
};

class ItemAttribute {
 public:
  // Both values must be of one kind.
  ItemAttribute(std::string name, std::string bundleName, AttributeValue value,
                AttributeValue defaultValue);
  ItemAttribute(const ItemAttribute&) = delete;
  ItemAttribute& operator=(const ItemAttribute&) = delete;

  const std::string& Name() const { return _name; }
  const std::string& BundleName() const { return _bundleName; }
  ItemAttributeKey Key() const { return {_bundleName, _name}; }
  std::size_t Kind() const { return _value.index(); }

  const AttributeValue& Value() const { return _value; }
  const AttributeValue& DefaultValue() const { return _defaultValue; }
  template <class T>
  const T& ValueAs() const {
    return As<T>(_value);
  }
  template <class T>
  const T& DefaultValueAs() const {
    return As<T>(_defaultValue);
  }

  // These throw InvalidCast for a value of another kind, and raise only on a change.
  void SetValue(AttributeValue value);
  void SetDefaultValue(AttributeValue value);

  // A new attribute with equal values and no subscribers.
  std::unique_ptr<ItemAttribute> Clone() const;

  Event<AttributeValue> ValueChanged;
  Event<AttributeValue> DefaultValueChanged;

 private:
  template <class T>
  const T& As(const AttributeValue& value) const {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw InvalidCast("Attribute " + _name + " from bundle " + _bundleName + " is of another type");
  }
  void Change(AttributeValue& field, AttributeValue value, Event<AttributeValue>& changed);

  std::string _name;
  std::string _bundleName;
  AttributeValue _defaultValue;
  AttributeValue _value;
};

// An attribute value of any kind, as item additions take them.
struct BoxedAttributeValue {
  ItemAttributeKey Key;
  AttributeValue BoxedValue;

  template <class T>
  static BoxedAttributeValue Create(const ItemAttributeDescriptor<T>& descriptor, T value) {
    return {descriptor.Key, AttributeValue(std::in_place_type<T>, std::move(value))};
  }
};

}  // namespace tessary::economy
