/*
 * Keeps the player's state for each happening and shows running happenings as home-screen badges.
 * A state is copied from the room on first use, then shared by pointer; SetPlayerState replaces it
 * and sends it back to the room. Badges carry the happening's id, which is how a tap finds the
 * happening again and gathers the room, settings, state and assets for the main popup.
 */
#include "features/live_events/happenings/happening_game_event_type.h"

#include <fmt/format.h>

#include "backend/services/user/i_user_methods.h"
#include "platform/core/text/format.h"

namespace tessary {

void HappeningGameEventType::Describe(Fields& f) {
  HappeningType::Describe(f);
  f("GameSpecificType", _gameSpecificType)("AutoJoin", _autoJoin);
}

bool HappeningGameEventType::HappeningDataIsNull(const HappeningData* happening) const {
  if (happening) return false;
  ReportFailure("Unable to get player state, HappeningData is null.", this);
  return true;
}

bool HappeningGameEventType::EventPlayerStateIsNull(const EventPlayerState* state) const {
  if (state) return false;
  ReportFailure("EventPlayerState is null.", this);
  return true;
}

std::shared_ptr<EventPlayerState> HappeningGameEventType::GetPlayerState(
    const HappeningData* happening) {
  if (HappeningDataIsNull(happening)) return nullptr;
  // Returns the same shared object each time, so a change made through one holder is seen by the
  // others, such as an open popup.
  if (const auto found = _playerStates.find(happening->Id); found != _playerStates.end())
    return found->second;
  // Defaults stand when there is no room, no user service, or no entry for this player in the
  // room.
  auto state = std::make_shared<EventPlayerState>();
  if (const EventRoomPtr room = GetRoom(happening); room && _services.UserMethods) {
    const auto states = room->GetAllPlayerStates();
    if (const auto mine = states.find(_services.UserMethods->GetUserId()); mine != states.end())
      *state = mine->second;
  }
  _playerStates[happening->Id] = state;
  return state;
}

void HappeningGameEventType::SetPlayerState(const HappeningData* happening,
                                            std::shared_ptr<EventPlayerState> state) {
  if (HappeningDataIsNull(happening) || EventPlayerStateIsNull(state.get())) return;
  // Kept before the room is looked up, so the new state holds locally even when there is no room
  // or sending fails.
  _playerStates[happening->Id] = state;
  const EventRoomPtr room = GetRoom(happening);
  if (!room) return;
  try {
    // The answer may come after this call has returned, so the handler takes a copy of the asset
    // name and does not capture this.
    room->UpdateMyPlayerState(
        *state, [name = AssetName()](multiplayer::OrbellResult<std::shared_ptr<EventRoom>> answer) {
          if (answer.HasError()) {
            ReportFailure(fmt::format("In event {}: the player's state was not stored: {}", name,
                                      answer.Error().value_or("")));
          }
        });
  } catch (const std::exception& error) {
    ReportFailure(error.what(), this);
  }
}

void BadgeGameEventType::Describe(Fields& f) {
  HappeningGameEventType::Describe(f);
  f("BadgeTemplate", _badgeTemplate)("BadgePosition", _badgePosition);
}

void BadgeGameEventType::RefreshEvents() {
  HappeningGameEventType::RefreshEvents();
  // Raised after the base refresh, so listeners that ask for the badges get them from the new
  // lists.
  if (OnBadgeListUpdated.HasSubscribers()) OnBadgeListUpdated.Raise();
}

// Appends a badge for each happening in the list that has a joined room, is not completed and has
// its client setting. The test for completion is a member pointer because the active and reward
// phases each have their own.
void BadgeGameEventType::AddListedBadges(const std::vector<HappeningData>& happenings,
                                         bool (HappeningType::*completed)(const HappeningData&)
                                             const,
                                         std::vector<InteractiveBadgeData>& into) const {
  for (const HappeningData& happening : happenings) {
    // The lists were filtered at the last refresh; testing completion again drops a happening that
    // was finished since then.
    if (!GetRoom(&happening) || (this->*completed)(happening) ||
        !HasClientSettingForHappening(happening))
      continue;
    into.emplace_back(happening.Id,
                      const_cast<BadgeGameEventType*>(this)->GetBadgeTemplate(happening),
                      _badgePosition);
  }
}

std::vector<InteractiveBadgeData> BadgeGameEventType::InteractiveBadgesData() const {
  try {
    std::vector<InteractiveBadgeData> badges;
    AddListedBadges(ActiveStateEvents(), &HappeningType::HasCompletedActiveState, badges);
    AddListedBadges(RewardStateEvents(), &HappeningType::HasCompletedRewardState, badges);
    return badges;
  } catch (const std::exception& error) {
    // An exception from either phase discards the badges gathered so far, so the caller gets an
    // empty list and not a partial one.
    ReportFailure(Format("In event {0}: {1}", AssetName(), error.what()), this);
    return {};
  }
}

void BadgeGameEventType::AddBadgeToDictionary(HomeScreenBadge& badge) {
  // The lookup inserts an empty handle for a new id. A handle that still points to a badge is left
  // alone, so the first badge for a happening stays the stored one.
  Handle<HomeScreenBadge>& stored = _instantiatedBadges[badge.Id()];
  if (!stored) stored = badge;
}

HomeScreenBadge* BadgeGameEventType::GetBadge(const HappeningData& happening) const {
  const auto found = _instantiatedBadges.find(happening.Id);
  return found != _instantiatedBadges.end() ? found->second.Get() : nullptr;
}

void BadgeGameEventType::AddedBadge(HomeScreenBadge& homeScreenBadge,
                                    const std::string& /*dataId*/) {
  // Stored before the happening is looked up, so the badge is kept under its id even if the lookup
  // fails and no event data is set.
  AddBadgeToDictionary(homeScreenBadge);
  const HappeningData* happening = GetHappeningData(homeScreenBadge.Id());
  if (!happening) {
    CDebug::LogError("HappeningData is null for badge " + homeScreenBadge.Id(), this);
    return;
  }
  GetClientSettingForHappening<GameEventData>(happening);
  homeScreenBadge.SetEventData(*happening);
}

void BadgeGameEventType::BadgeClicked(HomeScreenBadge& homeScreenBadge) {
  GetPlayerState(GetHappeningData(homeScreenBadge.Id()));
  // The popup is started without waiting for it, and with no completion callback. A badge whose
  // happening is unknown opens nothing.
  if (GameEventPopupDataPtr data = GetPopupDataFromBadge(homeScreenBadge))
    ShowMainPopup(std::move(data), {}).Forget();
}

GameEventPopupDataPtr BadgeGameEventType::GetPopupDataFromBadge(const HomeScreenBadge& badge) {
  const HappeningData* happening = GetHappeningData(badge.Id());
  if (!happening) {
    CDebug::LogError("HappeningData is null for badge " + badge.Id(), this);
    return nullptr;
  }
  // The happening is copied into the popup's data, so an open popup does not depend on the list
  // that the next Init rebuilds. The player state is shared, not copied.
  return std::make_shared<GameEventPopupData>(
      GetRoom(happening), *happening, GetClientSettingForHappening<GameEventData>(happening),
      GetPlayerState(happening), GetTextAssets(*happening), GetImageAssets(*happening));
}

}  // namespace tessary
