/*
 * Turns a flag into the ladder badge's mark, and describes its two scene references after those of
 * the base badge.
 */
#include "features/live_events/happenings/offer_ladder_badge.h"

#include "platform/engine/text/text.h"

namespace tessary {

void OfferLadderBadge::Describe(Fields& f) {
  HappeningTimerBadge::Describe(f);
  f("NotificationBadge", _notificationBadge)("NotificationText", _notificationText);
}

void OfferLadderBadge::SetNotificationBadgeEnabled(bool enabled) {
  // Both references are needed; with either missing the call changes nothing.
  if (!_notificationBadge || !_notificationText) return;
  const std::string text = enabled ? "!" : "";
  // The mark hides whenever it has nothing to say.
  if (!text.empty()) _notificationText->SetText(text);
  _notificationBadge->SetActive(!text.empty());
}

}  // namespace tessary
