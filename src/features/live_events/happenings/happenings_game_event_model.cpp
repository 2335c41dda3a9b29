/*
 * Connects the happenings client to the configured event types and joins the rooms of running
 * happenings. The controller listens for added or refreshed events and for level changes; the
 * model then sets up the types or signals an update, and tries to join. A join goes from
 * JoinEvents through FilterJoinedEvents to JoinDefinedEvents, behind one flag that all passes
 * share. A type whose files are still loading has no active happenings yet, so an auto-joining one
 * is joined when it reports its phases ready.
 */
#include "features/live_events/happenings/happenings_game_event_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "features/live_events/spinner_event/spinner_game_event.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/format.h"

namespace tessary {
namespace {

bool Names(const std::vector<std::string>& types, const std::string& type) {
  return std::ranges::find(types, type) != types.end();
}

}  // namespace

bool HasActiveEvents(const std::vector<std::shared_ptr<HappeningGameEventType>>& eventTypes,
                     const std::vector<std::string>& types) {
  // Any type of these texts that runs a happening counts, not only the first one found.
  return std::ranges::any_of(eventTypes, [&](const auto& type) {
    return type && Names(types, type->GameSpecificType()) && !type->ActiveStateEvents().empty();
  });
}

std::vector<std::string> GetActiveEvents(
    const std::vector<std::shared_ptr<HappeningGameEventType>>& eventTypes,
    const std::vector<std::string>& types) {
  std::vector<std::string> ids;
  for (const auto& type : eventTypes) {
    if (!type || !Names(types, type->GameSpecificType())) continue;
    for (const vantor::HappeningData& happening : type->ActiveStateEvents())
      ids.push_back(happening.Id);
  }
  return ids;
}

// The services and popup references are passed on as plain pointers and the config is held by
// reference, so what is passed in must outlive this model.
HappeningsGameEventModel::HappeningsGameEventModel(
    const UIFlowModel& flowModel, vantor::IUserMethods& userMethods,
    vantor::ICommonMethods& commonMethods, const HappeningsConfig& happeningsConfig,
    const HappeningsGameEventConfig& gameEventConfig, ITransactionController& transactionController,
    CoreMetaProgressionUserStateModel& coreProgressionUserStateModel,
    ICollectionMessagesController& collectionMessagesController,
    spinner::SpinnerPopupController& spinnerPopupController,
    ScreenInputBlockerController& screenInputBlockerController, ads::IAdsApi& adsApi,
    OfferLadderPopupController& offerLadderPopupController, economy::IPurchasingApi& purchasingApi)
    : _services{.UserMethods = &userMethods,
                .CommonMethods = &commonMethods,
                .FlowModel = &flowModel,
                .AssetManagerConfig = &happeningsConfig.AssetManagerConfig(),
                .HappeningsEventModel = this,
                .TransactionController = &transactionController,
                .CoreProgressionUserStateModel = &coreProgressionUserStateModel,
                .CollectionMessagesController = &collectionMessagesController,
                .AdsApi = &adsApi},
      _gameEventConfig(gameEventConfig),
      _spinnerEventReferences(spinnerPopupController, screenInputBlockerController),
      _offerLadderReferences{&offerLadderPopupController, &purchasingApi} {}

void HappeningsGameEventModel::AddEvents(const HappeningsByType& scheduledEvents) {
  _scheduledEvents = scheduledEvents;
  for (const auto& type : _gameEventConfig.EventTypes()) {
    if (!type) continue;
    const auto found = _scheduledEvents.find(type->GameSpecificType());
    // A running happening is joined once its type knows its phases, which is after its files
    // have loaded; the pass that the start-up runs comes too early for it.
    _phasesReady.push_back(type->OnPhasesReady.Subscribe(*this, [this, type] {
      if (type->AutoJoin()) JoinEvents(type).Forget();
    }));
    // The subscription above comes first so that a signal raised during Init is not missed. A type
    // with no scheduled happenings is still set up, with an empty list.
    type->Init(_services, found != _scheduledEvents.end() ? found->second
                                                          : std::vector<vantor::HappeningData>());
    if (auto* spinner = dynamic_cast<SpinnerGameEvent*>(type.get()))
      spinner->AssignPopupReferences(_spinnerEventReferences);
    if (auto* ladder = dynamic_cast<OfferLadderGameEvent*>(type.get()))
      ladder->AssignPopupReferences(_offerLadderReferences);
  }
}

void HappeningsGameEventModel::TryJoinEvents() {
  for (const auto& type : _gameEventConfig.EventTypes()) {
    if (!type || !type->AutoJoin()) continue;
    // Started without waiting for the result; the passes take turns inside JoinEvents.
    JoinEvents(type).Forget();
  }
}

Task<> HappeningsGameEventModel::JoinEvents(std::shared_ptr<HappeningGameEventType> type) {
  // The filter below runs only after this wait, so it can see the rooms that an earlier pass
  // joined and leave them out.
  co_await WaitWhile([this] { return _joinInProgress; });
  _joinInProgress = true;
  try {
    co_await JoinDefinedEvents(FilterJoinedEvents(*type));
  } catch (const OperationCanceled&) {
    // The flag has to be lowered on this path as well, or every later join would wait for ever.
    _joinInProgress = false;
    throw;
  } catch (const std::exception& error) {
    // Reported rather than rethrown, since the callers here forget the task and could not catch
    // it.
    ReportFailure(Format("Exception in event {0}: {1}", type->AssetName(), error.what()), this);
  }
  _joinInProgress = false;
}

std::vector<vantor::HappeningData> HappeningsGameEventModel::FilterJoinedEvents(
    HappeningGameEventType& type) {
  std::vector<vantor::HappeningData> toJoin;
  for (const vantor::HappeningData& happening : type.ActiveStateEvents()) {
    // A happening whose level requirement is not met is only left out of this pass; for
    // auto-joining types the controller tries again when the level index changes.
    if (!type.LevelRequirementMet(happening)) continue;
    if (type.GetRoom(&happening)) {
      if (OnEventsUpdated.HasSubscribers()) OnEventsUpdated.Raise();
      continue;
    }
    toJoin.push_back(happening);
  }
  return toJoin;
}

Task<> HappeningsGameEventModel::JoinDefinedEvents(std::vector<vantor::HappeningData> happenings) {
  // Leaving early means that a missing backend is a failure only when there is a room to join.
  if (happenings.empty()) co_return;
  EventBackend* backend = EventBackend::Instance();
  if (!backend) throw std::logic_error("there is no event backend");
  std::vector<Task<EventRoomPtr>> joins;
  for (const vantor::HappeningData& happening : happenings)
    joins.push_back(backend->JoinEventAsync(happening.Id));
  // An exception from this wait skips the signal below and goes to JoinEvents; otherwise one
  // signal covers the whole batch.
  co_await WhenAll(std::move(joins));
  if (OnEventsJoined.HasSubscribers()) OnEventsJoined.Raise();
}

bool HappeningsGameEventModel::HasActiveEvents(const std::vector<std::string>& types) const {
  // The qualified name is needed: the plain one would find this member, which hides the free
  // function.
  return tessary::HasActiveEvents(_gameEventConfig.EventTypes(), types);
}

std::vector<std::string> HappeningsGameEventModel::GetActiveEvents(
    const std::vector<std::string>& types) const {
  return tessary::GetActiveEvents(_gameEventConfig.EventTypes(), types);
}

void HappeningsGameEventModel::Dispose() {
  // Cancelled first, so that no type can start a join through its ready signal while the types are
  // being disposed.
  for (const Subscription& subscription : _phasesReady) subscription.Cancel();
  for (const auto& type : _gameEventConfig.EventTypes()) {
    if (type) type->Dispose();
  }
}

HappeningsGameEventController::HappeningsGameEventController(
    HappeningsGameEventModel& gameEventModel, HappeningsModel& happeningsModel,
    CoreMetaProgressionUserStateModel& progressionUserStateModel)
    : _gameEventModel(gameEventModel),
      _happeningsModel(happeningsModel),
      _progressionUserStateModel(progressionUserStateModel) {
  _added = _happeningsModel.OnGameEventsAdded.Subscribe(
      *this, [this](const HappeningsByType& events) { EventsAdded(events); });
  _refreshed =
      _happeningsModel.OnGameEventsRefreshed.Subscribe(*this, [this] { EventsRefreshed(); });
  _levelChanged = _progressionUserStateModel.OnLevelIndexChanged.Subscribe(
      *this, [this](int count) { EventsRefreshed(count); });
}

void HappeningsGameEventController::EventsAdded(const HappeningsByType& events) {
  // The types need their happenings before the join pass can look for active ones.
  _gameEventModel.AddEvents(events);
  _gameEventModel.TryJoinEvents();
}

void HappeningsGameEventController::EventsRefreshed() {
  EventsRefreshed(_progressionUserStateModel.WonLevels());
}

void HappeningsGameEventController::EventsRefreshed(int /*count*/) {
  // The update comes first so that the types can recompute their phases and the join works on
  // fresh active lists. The count itself is not used; a level change matters because it may meet a
  // happening's requirement.
  if (_gameEventModel.OnEventsUpdated.HasSubscribers()) _gameEventModel.UpdateEvents();
  _gameEventModel.TryJoinEvents();
}

// Ends only the controller's own subscriptions; the model is referenced, not owned, and has its
// own Dispose.
void HappeningsGameEventController::Dispose() {
  _added.Cancel();
  _refreshed.Cancel();
  _levelChanged.Cancel();
}

}  // namespace tessary
