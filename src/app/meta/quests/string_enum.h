// An enum value that authored data keeps as its enumerator's name, so that renumbering the enum
// does not change what a screen was set up with. A name that no longer exists reads as -1.
//
//   StringEnum<QuestState> shown{QuestState::Ongoing};  // written as {"_enumValue": "Ongoing"}
#pragma once

#include <boost/core/demangle.hpp>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/fields.h"
#include "platform/core/log/log.h"

namespace tessary {

template <NamedEnum TEnum>
struct StringEnum {
  static constexpr TEnum kNone = static_cast<TEnum>(-1);

  StringEnum() = default;
  StringEnum(TEnum value) : Value(value) {}  // NOLINT(google-explicit-constructor)

  TEnum Value{};

  // What is written: the name, a number for a value without one, or nothing for -1.
  std::optional<std::string> SerializedText() const {
    return Value == kNone ? std::nullopt : std::optional(EnumName(Value));
  }
  // After reading: a missing or empty text is -1, and so, with a warning, is one that names
  // nothing.
  void AfterRead() {
    const std::optional<std::string> text = std::exchange(_enumValue, std::nullopt);
    if (!text || text->empty()) {
      Value = kNone;
    } else if (const std::optional<TEnum> parsed = Parse(*text)) {
      Value = *parsed;
    } else {
      Log::Warning("String '" + *text + "' is not a valid enum in " +
                   boost::core::demangle(typeid(TEnum).name()));
      Value = kNone;
    }
  }
  void Describe(Fields& f) {
    f.Property(
        "_enumValue", [this] { return SerializedText(); },
        [this](const std::optional<std::string>& text) { _enumValue = text; });
  }

  std::string ToString() const { return EnumName(Value); }
  // The text plays no part.
  bool operator==(const StringEnum& other) const { return Value == other.Value; }

 private:
  // A name matched with its case, or a number.
  static std::optional<TEnum> Parse(const std::string& text) {
    for (const Enumerator& enumerator : kEnumerators<TEnum>) {
      if (enumerator.Name == text) return static_cast<TEnum>(enumerator.Value);
    }
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return static_cast<TEnum>(number);
  }

  std::optional<std::string> _enumValue;
};

}  // namespace tessary

template <class TEnum>
struct std::hash<tessary::StringEnum<TEnum>> {
  std::size_t operator()(const tessary::StringEnum<TEnum>& value) const noexcept {
    return std::hash<std::int64_t>()(static_cast<std::int64_t>(value.Value));
  }
};
