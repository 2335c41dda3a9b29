// The remote description of the shop: offer groups, how each picks its current offers, who may see
// them, and when a bought offer comes back. Any member may be missing.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/fields.h"

namespace tessary::quenby {

BOOST_DEFINE_ENUM_CLASS(ScheduleType, Permanent, Daily, Hourly, Minutes, Server)
BOOST_DEFINE_ENUM_CLASS(OfferType, Product, Custom, InventoryItem, ServerOffer)
BOOST_DEFINE_ENUM_CLASS(SelectorVariant, Random, Custom)
BOOST_DEFINE_ENUM_CLASS(CooldownType, Timed, Scheduled)
BOOST_DEFINE_ENUM_CLASS(Filter, NonPayer, Payer)

// A member's name, matched exactly, or its number, which may be one that no member has.
template <NamedEnum E>
std::optional<E> ParseNameOrNumber(std::string_view text) {
  if (const auto value = ParseEnum<E>(text); value && EnumName(*value) == text) return value;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<E>(number);
}

template <NamedEnum E>
E ParseNameOrNumber(std::string_view text, E defaultValue) {
  return ParseNameOrNumber<E>(text).value_or(defaultValue);
}

struct Selector {
  std::string Type;
  std::int32_t Amount = 0;

  SelectorVariant Variant() const { return ParseNameOrNumber(Type, SelectorVariant::Random); }
  void Describe(Fields& f) { f("Type", Type)("Amount", Amount); }
};

struct Cooldown {
  std::string CooldownType;
  std::int32_t CooldownSeconds = 0;

  quenby::CooldownType Type() const {
    return ParseNameOrNumber(CooldownType, quenby::CooldownType::Scheduled);
  }
  void Describe(Fields& f) { f("CooldownType", CooldownType)("CooldownSeconds", CooldownSeconds); }
};

struct FilterRule {
  std::string Offer;
  std::string Filter;

  void Describe(Fields& f) { f("Offer", Offer)("Filter", Filter); }
};

struct OfferGroup {
  std::string OfferGroupId;
  std::string Schedule;
  std::int32_t ScheduledDurationInMinutes = 0;
  std::vector<std::string> Selection;
  quenby::Selector Selector;
  std::string OfferType;
  std::optional<quenby::Cooldown> Cooldown;
  std::optional<std::vector<FilterRule>> SelectionFilter;

  ScheduleType ScheduleKind() const { return ParseNameOrNumber(Schedule, ScheduleType::Permanent); }
  quenby::OfferType OfferKind() const {
    return ParseNameOrNumber(OfferType, quenby::OfferType::Product);
  }
  void Describe(Fields& f);
};

// The setting "QuenbyShopConfig".
struct ShopConfig {
  std::optional<std::vector<OfferGroup>> OfferGroups;

  void Describe(Fields& f) { f("OfferGroups", OfferGroups); }
};

}  // namespace tessary::quenby
