/*
 * Lets a badge's position be given as text, by parsing it before handing over to the constructor
 * that takes the enum.
 */
#include "app/ui/badges/interactive_badge_provider.h"

#include <fmt/format.h>

namespace tessary {
namespace {

BadgePosition ParsePosition(std::string_view name) {
  if (const auto position = ParseEnum<BadgePosition>(name)) return *position;
  // Thrown while the constructor's arguments are evaluated, before a member is built.
  throw std::invalid_argument(fmt::format("'{}' is not a badge position", name));
}

}  // namespace

InteractiveBadgeData::InteractiveBadgeData(std::string id, Handle<HomeScreenBadge> badgeTemplate,
                                           std::string_view position)
    : InteractiveBadgeData(std::move(id), std::move(badgeTemplate), ParsePosition(position)) {}

}  // namespace tessary
