// How a live feature puts its badges on the home screen.
#pragma once

#include <string>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/core/events/event.h"

namespace tessary {

class HomeScreenBadge;

enum class BadgePosition { Top, Left, Right };
TESSARY_ENUM(BadgePosition, Top, Left, Right)

struct InteractiveBadgeData {
  InteractiveBadgeData(std::string id, Handle<HomeScreenBadge> badgeTemplate,
                       tessary::BadgePosition position)
      : Id(std::move(id)), BadgeTemplate(std::move(badgeTemplate)), BadgePosition(position) {}
  // The name of a position, in any case. Throws std::invalid_argument for another text.
  InteractiveBadgeData(std::string id, Handle<HomeScreenBadge> badgeTemplate,
                       std::string_view position);

  std::string Id;
  Handle<HomeScreenBadge> BadgeTemplate;
  tessary::BadgePosition BadgePosition;
};

// Implemented by an Owner, as a rule an asset that BadgeDisplayConfig lists.
class IInteractiveBadgeProvider {
 public:
  virtual ~IInteractiveBadgeProvider() = default;

  // The badges to show now.
  virtual std::vector<InteractiveBadgeData> InteractiveBadgesData() const = 0;
  virtual void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) = 0;
  virtual void BadgeClicked(HomeScreenBadge& homeScreenBadge) = 0;

  Event<> OnBadgeListUpdated;
};

}  // namespace tessary
