/*
 * Sorts the happenings of one type into lists by phase and announces when they are ready. Init
 * keeps those with readable settings and an existing client setting, has their assets loaded where
 * there is a configuration for it, and then subscribes to the happenings model and builds the
 * lists. Each list is a snapshot made by running one test over the kept happenings, so a change of
 * phase or level shows only after a refresh. Rooms are not stored here but looked up in
 * EventBackend on each request.
 */
#include "features/live_events/happenings/happening_type.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "features/live_events/happenings/happenings_extensions.h"

namespace tessary {

using namespace HappeningsExtensions;

void HappeningType::Init(const HappeningTypeServices& services,
                         std::vector<HappeningData> happenings) {
  _services = services;
  // The lists are emptied at once because loading may finish later; until then no happening from
  // an earlier Init is offered.
  _announceStateEvents.clear();
  _registrationStateEvents.clear();
  _upcomingStateEvents.clear();
  _activeStateEvents.clear();
  _rewardStateEvents.clear();

  _happeningSettings.clear();
  for (const HappeningData& happening : happenings) {
    try {
      _happeningSettings[happening.Id] = FromJsonText<HappeningSettings>(happening.CustomJson);
    } catch (const std::exception& error) {
      // Such a happening has no settings, and so is left out below.
      ReportFailure("Happening " + happening.Id + ": " + error.what(), this);
    }
  }
  _happeningsData.clear();
  // Settings are looked up by id before the happening is moved out of the local vector. One whose
  // settings were unreadable, name no client setting, or name one that does not exist is dropped
  // here and appears in no list.
  for (HappeningData& happening : happenings) {
    const HappeningSettings* settings = SettingsOf(happening);
    if (!settings || settings->ApplicationSetting.empty()) continue;
    if (!_services.CommonMethods->SettingsData().HasClientProperty(settings->ApplicationSetting))
      continue;
    _happeningsData.push_back(std::move(happening));
  }
  // Set before InitHappeningType, so that GetHappeningData already works inside that hook.
  _happeningsSet = true;

  InitHappeningType();

  // Runs once the assets are there. Loading can outlast this type, so the callback holds a handle
  // and stops if the type is gone.
  const auto loaded = [self = Handle<HappeningType>(*this)] {
    if (!self) return;
    if (auto* model = self->_services.HappeningsEventModel) {
      self->_joined = model->OnEventsJoined.Subscribe(*self.Get(), &HappeningType::EventsJoined);
      self->_updated = model->OnEventsUpdated.Subscribe(*self.Get(), &HappeningType::EventsUpdated);
    }
    // The lists are built before OnPhasesReady is raised, so its listeners find them filled.
    self->RefreshEvents();
    self->OnPhasesReady.Raise();
  };
  if (_services.AssetManagerConfig) {
    _assets->LoadAssets(_happeningsData, *_services.AssetManagerConfig, loaded).Forget();
  } else {
    // With no asset configuration there is nothing to wait for, and the subscriptions, refresh and
    // announcement all happen within Init.
    loaded();
  }
}

const HappeningSettings* HappeningType::SettingsOf(const HappeningData& happening) const {
  const auto found = _happeningSettings.find(happening.Id);
  return found != _happeningSettings.end() ? &found->second : nullptr;
}

bool HappeningType::LevelRequirementMet(const HappeningData& happening) const {
  const HappeningSettings* settings = SettingsOf(happening);
  const int needed = settings ? settings->LevelRequirement : 0;
  const auto* progression = _services.CoreProgressionUserStateModel;
  // A missing progression model counts as 0 won levels: a requirement of 0 is still met, one of 5
  // is not.
  return (progression ? progression->WonLevels() : 0) >= needed;
}

void HappeningType::RefreshEvents() {
  RefreshAnnouncedEvents();
  RefreshRegistrationEvents();
  RefreshUpcomingEvents();
  RefreshActiveEvents();
  RefreshRewardStateEvents();
}

// Runs one phase test over the kept happenings and returns copies of those that pass, in their
// original order. The copies let a phase list outlive changes to the source list.
std::vector<vantor::HappeningData> HappeningType::Passing(
    bool (HappeningType::*test)(const HappeningData&) const) const {
  std::vector<HappeningData> passing;
  for (const HappeningData& happening : _happeningsData) {
    if ((this->*test)(happening)) passing.push_back(happening);
  }
  return passing;
}

bool HappeningType::Announced(const HappeningData& happening) const {
  return IsInAnnounceState(happening) && LevelRequirementMet(happening);
}
bool HappeningType::InRegistration(const HappeningData& happening) const {
  return IsInRegistrationState(happening) && LevelRequirementMet(happening);
}
// Asks only that the happening is neither active nor rewarding. The announce and registration
// states are not looked at, so a happening in one of them can be listed here too.
bool HappeningType::Upcoming(const HappeningData& happening) const {
  return !IsInActiveState(happening) && !IsInRewardState(happening) &&
         LevelRequirementMet(happening);
}
bool HappeningType::Active(const HappeningData& happening) const {
  // Completion is part of the test, so a happening the player has finished leaves the active list
  // at the next refresh, even while its active state lasts.
  return IsInActiveState(happening) && LevelRequirementMet(happening) &&
         !HasCompletedActiveState(happening);
}
bool HappeningType::Rewarding(const HappeningData& happening) const {
  return IsInRewardState(happening) && LevelRequirementMet(happening) &&
         !HasCompletedRewardState(happening);
}

void HappeningType::RefreshAnnouncedEvents() {
  _announceStateEvents = Passing(&HappeningType::Announced);
}
void HappeningType::RefreshRegistrationEvents() {
  _registrationStateEvents = Passing(&HappeningType::InRegistration);
}
void HappeningType::RefreshUpcomingEvents() {
  _upcomingStateEvents = Passing(&HappeningType::Upcoming);
}
void HappeningType::RefreshActiveEvents() { _activeStateEvents = Passing(&HappeningType::Active); }
void HappeningType::RefreshRewardStateEvents() {
  _rewardStateEvents = Passing(&HappeningType::Rewarding);
}

bool HappeningType::CorrectRoom(const multiplayer::IRoom& room) {
  return room.GameType() == multiplayer::HappeningsNames::GameType;
}

EventRoomPtr HappeningType::GetRoom(const HappeningData* happening) const {
  EventBackend* backend = EventBackend::Instance();
  if (!happening || !backend) return nullptr;
  for (const EventRoomPtr& room : backend->getAllConnectedHappeningRooms(&CorrectRoom)) {
    // A room's event id need not equal the happening's id, only contain it: a room with event id
    // "event-42" is matched by happening "42". The first match is returned, and rooms without an
    // event id are skipped.
    const std::optional<std::string> eventId = room->GetEventId();
    if (eventId && !eventId->empty() && eventId->find(happening->Id) != std::string::npos)
      return room;
  }
  return nullptr;
}

const vantor::HappeningData* HappeningType::GetHappeningData(const std::string& key) const {
  // Before the first Init an unknown key is expected and gives null quietly; afterwards it is
  // reported as a failure.
  if (!_happeningsSet) return nullptr;
  for (const HappeningData& happening : _happeningsData) {
    // Points into the kept list, which the next Init clears, so callers must not hold on to it
    // beyond that.
    if (happening.Id == key) return &happening;
  }
  ReportFailure("HappeningType exception: No HappeningData with key " + key + " exists.", this);
  return nullptr;
}

std::vector<CollectionMessageReceiverData> HappeningType::FilterCollectionMessagesToReceive(
    const std::vector<CollectionMessage>& /*messages*/) {
  // The default for types that take no collection messages: it logs an error and claims none, so a
  // type that does want them has to override it together with AllocateCollectionMessages.
  CDebug::LogError("FilterCollectionMessagesToReceive not implemented.", this);
  return {};
}

Task<> HappeningType::AllocateCollectionMessages(CollectionMessageReceiverData /*data*/) {
  CDebug::LogError("AllocateCollectionMessages not implemented.", this);
  return {};
}

void HappeningType::Dispose() {
  // Ends the two subscriptions made after loading, so later joins and updates of the model no
  // longer reach this type. The lists and settings stay as they are.
  _joined.Cancel();
  _updated.Cancel();
}

}  // namespace tessary
