// Attributes as the game server and the saved inventories carry them: a type tag and value texts.
// This is the one place that reads and writes that format. Every failure is an exception.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/inventory/backend/attribute_serializer_settings.h"
#include "economy/inventory/items/item_attribute.h"

namespace tessary::economy {

// Name, bundle name, type tag, value text and default value text.
struct SerializedAttribute {
  std::string Name;
  std::string BundleName;
  std::string Type;
  std::string Value;
  std::string DefaultValue;
};

// What is refused: an unknown tag, or a value that has no text form.
class NotSupported : public std::runtime_error {
  using runtime_error::runtime_error;
};

class AttributeStringSerializer {
 public:
  static constexpr std::string_view AttributeStringTypeName = "string";
  static constexpr std::string_view AttributeIntTypeName = "integer";
  static constexpr std::string_view AttributeLongTypeName = "long";
  static constexpr std::string_view AttributeFloatTypeName = "float";
  static constexpr std::string_view AttributeDoubleTypeName = "double";
  static constexpr std::string_view AttributeBoolTypeName = "boolean";
  static constexpr std::string_view AttributeTimestampTypeName = "timestamp";
  static constexpr std::string_view AttributeStringArrayTypeName = "string_array";
  static constexpr std::string_view AttributeIntArrayTypeName = "integer_array";
  static constexpr std::string_view AttributeLongArrayTypeName = "long_array";
  static constexpr std::string_view AttributeFloatArrayTypeName = "float_array";
  static constexpr std::string_view AttributeDoubleArrayTypeName = "double_array";
  static constexpr std::string_view AttributeBoolArrayTypeName = "boolean_array";

  // The settings are read at each write; they must outlive the serializer.
  explicit AttributeStringSerializer(const AttributeSerializerSettings& settings);

  std::unique_ptr<ItemAttribute> Deserialize(std::string name, std::string bundleName,
                                             std::string_view type, std::string_view value,
                                             std::string_view defaultValue) const;
  SerializedAttribute Serialize(const ItemAttribute& itemAttribute) const;

  std::string SerializeValue(const AttributeValue& value) const;
  template <class T>
  std::string SerializeValue(const T& value) const {
    return SerializeValue(AttributeValue(std::in_place_type<T>, value));
  }
  AttributeValue DeserializeValue(std::string_view type, std::string_view value) const;
  // The kind that a tag names, as an index of AttributeValue.
  static std::size_t GetAttributeValueType(std::string_view type);
  static std::string_view TypeNameOf(const AttributeValue& value);

  void UpdateAttribute(ItemAttribute& attribute, std::string_view stringValue,
                       std::string_view stringDefaultValue) const;
  void UpdateAttribute(ItemAttribute& attribute, std::string_view stringValue) const;
  // Throws InvalidCast for a value of another kind.
  void UpdateAttributeBoxed(ItemAttribute& attribute, const AttributeValue& boxedValue) const;
  std::unique_ptr<ItemAttribute> CloneAttribute(const ItemAttribute& attribute) const {
    return attribute.Clone();
  }

 private:
  AttributeValue Read(std::size_t kind, std::string_view text) const;
  std::string WriteFloating(double value, int precision) const;

  const AttributeSerializerSettings& _settings;
  const int _floatPrecision;
  const int _doublePrecision;
};

}  // namespace tessary::economy
