/*
 * Turns item attributes into text and back. A type name is looked up in one table, whose index is
 * also that of the alternative in AttributeValue. Read makes an empty value of that kind and fills
 * it according to its C++ type; SerializeValue goes the other way by visiting the value held. An
 * attribute's value and its default pass through the same functions and so follow the same rules.
 * The settings matter only for writing floating numbers.
 */
#include "economy/inventory/backend/attribute_string_serializer.h"

#include <array>
#include <cmath>

#include "economy/inventory/items/date_time_extensions.h"
#include "platform/core/data/json_text.h"
#include "platform/core/text/format.h"
#include "platform/core/text/numbers.h"

namespace tessary::economy {
namespace {

using S = AttributeStringSerializer;

// By the index of the kind in AttributeValue.
constexpr std::array kTypeNames{
    S::AttributeStringTypeName,    S::AttributeIntTypeName,         S::AttributeLongTypeName,
    S::AttributeFloatTypeName,     S::AttributeDoubleTypeName,      S::AttributeBoolTypeName,
    S::AttributeTimestampTypeName, S::AttributeStringArrayTypeName, S::AttributeIntArrayTypeName,
    S::AttributeLongArrayTypeName, S::AttributeFloatArrayTypeName,  S::AttributeDoubleArrayTypeName,
    S::AttributeBoolArrayTypeName,
};
// This catches a kind added on one side only, but not a wrong order, which would give values the
// wrong type name.
static_assert(kTypeNames.size() == std::variant_size_v<AttributeValue>);

constexpr std::string_view kNonFinite = "NaN/Infinity attribute value is not supported";

// Chooses a variant's alternative by an index known only at run time: the fold compares each index
// in turn and stops at the first match, which it emplaces. For kind 2 it tries 0, 1 and 2. An
// index out of range would leave the first alternative.
template <std::size_t... Kinds>
AttributeValue MakeOfKind(std::size_t kind, std::index_sequence<Kinds...>) {
  AttributeValue made;
  static_cast<void>(((kind == Kinds ? (made.emplace<Kinds>(), true) : false) || ...));
  return made;
}

// The default of a kind: no text, zero, false, no time, no sequence.
AttributeValue EmptyOfKind(std::size_t kind) {
  return MakeOfKind(kind, std::make_index_sequence<std::variant_size_v<AttributeValue>>());
}

template <class Number>
Number ReadNumber(std::string_view text) {
  return ParseNumber<Number>(text);
}

// Spaces around the word are allowed, but the error quotes the text as it came.
bool ReadBool(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (const auto value = TryParseBool(trimmed)) return *value;
  throw FormatError(text, "true or false");
}

// The list's kind decides how an element is read, not what the JSON happens to hold.
template <class T>
T ReadElement(const Json& element) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(element.as_string());
  } else if constexpr (std::is_same_v<T, bool>) {
    return element.as_bool();
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(element.to_number<double>());
  } else {
    return element.to_number<T>();
  }
}

template <class T>
AttributeSequence<T> ReadSequence(std::string_view text) {
  // Blank text means no sequence at all, whereas [] gives one that is there but empty.
  if (Trim(text).empty()) return std::nullopt;
  const Json read = ParseJson(text);
  std::vector<T> elements;
  for (const Json& element : read.as_array()) elements.push_back(ReadElement<T>(element));
  return elements;
}

}  // namespace

AttributeStringSerializer::AttributeStringSerializer(const AttributeSerializerSettings& settings)
    : _settings(settings),
      _floatPrecision(settings.FloatPrecision),
      _doublePrecision(settings.DoublePrecision) {}

// The match is exact, including case. The name of the long type stands third in the table and so
// gives 2.
std::size_t AttributeStringSerializer::GetAttributeValueType(std::string_view type) {
  const auto found = std::ranges::find(kTypeNames, type);
  if (found == kTypeNames.end()) throw NotSupported(std::string(type));
  return static_cast<std::size_t>(found - kTypeNames.begin());
}

// The bounds check of at() also covers a variant left without a value by an exception, whose index
// is far outside the table.
std::string_view AttributeStringSerializer::TypeNameOf(const AttributeValue& value) {
  return kTypeNames.at(value.index());
}

std::unique_ptr<ItemAttribute> AttributeStringSerializer::Deserialize(
    std::string name, std::string bundleName, std::string_view type, std::string_view value,
    std::string_view defaultValue) const {
  // The kind is found once and used for both texts, so the value and its default always have the
  // same type.
  const std::size_t kind = GetAttributeValueType(type);
  AttributeValue read = Read(kind, value);
  return std::make_unique<ItemAttribute>(std::move(name), std::move(bundleName), std::move(read),
                                         Read(kind, defaultValue));
}

SerializedAttribute AttributeStringSerializer::Serialize(const ItemAttribute& itemAttribute) const {
  return {itemAttribute.Name(), itemAttribute.BundleName(),
          std::string(TypeNameOf(itemAttribute.Value())), SerializeValue(itemAttribute.Value()),
          SerializeValue(itemAttribute.DefaultValue())};
}

AttributeValue AttributeStringSerializer::DeserializeValue(std::string_view type,
                                                           std::string_view value) const {
  return Read(GetAttributeValueType(type), value);
}

AttributeValue AttributeStringSerializer::Read(std::size_t kind, std::string_view text) const {
  AttributeValue value = EmptyOfKind(kind);
  std::visit(
      [&](auto& into) {
        using T = std::decay_t<decltype(into)>;
        if constexpr (std::is_same_v<T, AttributeText>) {
          into = std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
          // bool is an arithmetic type in C++ as well, so it must be tested before the numbers.
          into = ReadBool(text);
        } else if constexpr (std::is_arithmetic_v<T>) {
          into = ReadNumber<T>(text);
        } else if constexpr (std::is_same_v<T, AttributeTime>) {
          // A blank text leaves the time unset; SerializeValue writes an unset time as empty text,
          // so the two agree.
          if (!Trim(text).empty())
            into = DateTimeExtensions::GetAttributeDate(ReadNumber<std::int64_t>(text));
        } else {
          into = ReadSequence<typename T::value_type::value_type>(text);
        }
      },
      value);
  return value;
}

// Precision counts significant digits, not decimals. The float 0.1 widens to about 0.10000000149,
// and with seven digits it is written as 0.1 again.
std::string AttributeStringSerializer::WriteFloating(double value, int precision) const {
  if (std::isfinite(value)) return fmt::format("{:.{}G}", value, precision);
  if (_settings.NaNInfinityHandling == NaNInfinityHandling::Zero) return "0";
  throw NotSupported(std::string(kNonFinite));
}

std::string AttributeStringSerializer::SerializeValue(const AttributeValue& value) const {
  return std::visit(
      [&](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, AttributeText>) {
          // Text that is unset is written like empty text, and reads back as empty text.
          return held.value_or("");
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "true" : "false";
        } else if constexpr (std::is_same_v<T, float>) {
          return WriteFloating(held, _floatPrecision);
        } else if constexpr (std::is_same_v<T, double>) {
          return WriteFloating(held, _doublePrecision);
        } else if constexpr (std::is_integral_v<T>) {
          return std::to_string(held);
        } else if constexpr (std::is_same_v<T, AttributeTime>) {
          return held ? std::to_string(DateTimeExtensions::GetTimestamp(*held)) : "";
        } else {
          using Element = typename T::value_type::value_type;
          if (!held) return "[]";
          if constexpr (std::is_floating_point_v<Element>) {
            // With Throw the whole sequence is checked before any text is built. With Zero,
            // WriteFloating replaces single elements, so 1 and NaN give [1,0].
            if (_settings.NaNInfinityHandling == NaNInfinityHandling::Throw &&
                std::ranges::any_of(*held, [](Element e) { return !std::isfinite(e); })) {
              throw NotSupported(std::string(kNonFinite));
            }
          }
          std::string text = "[";
          for (std::size_t i = 0; i < held->size(); ++i) {
            if (i > 0) text += ',';
            // Naming the type matters for vector<bool>, whose index operator returns a proxy and
            // not a bool.
            const Element element = (*held)[i];
            if constexpr (std::is_same_v<Element, float>) {
              text += WriteFloating(element, _floatPrecision);
            } else if constexpr (std::is_same_v<Element, double>) {
              text += WriteFloating(element, _doublePrecision);
            } else if constexpr (std::is_same_v<Element, bool>) {
              text += element ? "true" : "false";
            } else if constexpr (std::is_integral_v<Element>) {
              text += std::to_string(element);
            } else {
              // Strings go through the JSON writer, which adds the quotes and escapes what is
              // inside them.
              text += WriteJson(Json(element));
            }
          }
          return text + "]";
        }
      },
      value);
}

// The attribute's own kind decides how the texts are read, so no type name is needed and an update
// keeps the kind.
void AttributeStringSerializer::UpdateAttribute(ItemAttribute& attribute,
                                                std::string_view stringValue,
                                                std::string_view stringDefaultValue) const {
  attribute.SetValue(Read(attribute.Kind(), stringValue));
  attribute.SetDefaultValue(Read(attribute.Kind(), stringDefaultValue));
}

void AttributeStringSerializer::UpdateAttribute(ItemAttribute& attribute,
                                                std::string_view stringValue) const {
  attribute.SetValue(Read(attribute.Kind(), stringValue));
}

// The value is typed already, so nothing is parsed and the settings play no part.
void AttributeStringSerializer::UpdateAttributeBoxed(ItemAttribute& attribute,
                                                     const AttributeValue& boxedValue) const {
  attribute.SetValue(boxedValue);
}

}  // namespace tessary::economy
