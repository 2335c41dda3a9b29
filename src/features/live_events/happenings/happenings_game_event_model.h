// Turns the happenings client's game events into playable events: hands each configured type its
// happenings, joins the rooms of running happenings, and tells the types when rooms were joined or
// the phases may have moved on. Also answers which of the given type texts have running events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/live_events/happenings/happening_game_event_type.h"
#include "features/live_events/happenings/happenings_model.h"
#include "features/live_events/offer_ladder/offer_ladder_game_event.h"
#include "puzzle/model/addons/board_addons.h"

namespace tessary {

class CoreMetaProgressionUserStateModel;
class ScreenInputBlockerController;
class UIFlowModel;
namespace spinner {
class SpinnerPopupController;
}

// The configured game-event types, in the order in which they are set up, joined and asked.
class HappeningsGameEventConfig final : public Asset {
 public:
  const std::vector<std::shared_ptr<HappeningGameEventType>>& EventTypes() const {
    return _eventTypes;
  }

  void Describe(Fields& f) override { f("EventTypes", _eventTypes); }

 private:
  std::vector<std::shared_ptr<HappeningGameEventType>> _eventTypes;
};

// Whether any of the types of these texts runs a happening, and the ids of those they run, in the
// order of the types and of their active lists.
bool HasActiveEvents(const std::vector<std::shared_ptr<HappeningGameEventType>>& eventTypes,
                     const std::vector<std::string>& types);
std::vector<std::string> GetActiveEvents(
    const std::vector<std::shared_ptr<HappeningGameEventType>>& eventTypes,
    const std::vector<std::string>& types);

// What the spinner event opens.
struct SpinnerGameEventPopupReferences {
  SpinnerGameEventPopupReferences(spinner::SpinnerPopupController& popup,
                                  ScreenInputBlockerController& screenInputBlockerController)
      : Popup(&popup), ScreenInputBlockerController(&screenInputBlockerController) {}

  spinner::SpinnerPopupController* Popup;
  tessary::ScreenInputBlockerController* ScreenInputBlockerController;
};

class HappeningsGameEventModel final : public IReadOnlyHappeningsEventModel,
                                       public puzzle::IActiveHappenings,
                                       public Owner,
                                       public IDisposable {
 public:
  HappeningsGameEventModel(const UIFlowModel& flowModel, vantor::IUserMethods& userMethods,
                           vantor::ICommonMethods& commonMethods,
                           const HappeningsConfig& happeningsConfig,
                           const HappeningsGameEventConfig& gameEventConfig,
                           ITransactionController& transactionController,
                           CoreMetaProgressionUserStateModel& coreProgressionUserStateModel,
                           ICollectionMessagesController& collectionMessagesController,
                           spinner::SpinnerPopupController& spinnerPopupController,
                           ScreenInputBlockerController& screenInputBlockerController,
                           ads::IAdsApi& adsApi,
                           OfferLadderPopupController& offerLadderPopupController,
                           economy::IPurchasingApi& purchasingApi);

  void AddEvents(const HappeningsByType& scheduledEvents);
  void TryJoinEvents();
  Task<> JoinEvents(std::shared_ptr<HappeningGameEventType> type);
  std::vector<vantor::HappeningData> FilterJoinedEvents(HappeningGameEventType& type);
  Task<> JoinDefinedEvents(std::vector<vantor::HappeningData> happenings);

  // True when any type of these texts has a running happening.
  bool HasActiveEvents(const std::vector<std::string>& types) const override;
  std::vector<std::string> GetActiveEvents(const std::vector<std::string>& types) const override;
  void UpdateEvents() { OnEventsUpdated.Raise(); }
  void Dispose() override;

  const HappeningsGameEventConfig& GameEventConfig() const { return _gameEventConfig; }

 private:
  HappeningTypeServices _services;
  const HappeningsGameEventConfig& _gameEventConfig;
  HappeningsByType _scheduledEvents;
  SpinnerGameEventPopupReferences _spinnerEventReferences;
  OfferLadderGameEventPopupReferences _offerLadderReferences;
  std::vector<Subscription> _phasesReady;
  bool _joinInProgress = false;
};

class HappeningsGameEventController final : public Owner, public IDisposable {
 public:
  HappeningsGameEventController(HappeningsGameEventModel& gameEventModel,
                                HappeningsModel& happeningsModel,
                                CoreMetaProgressionUserStateModel& progressionUserStateModel);

  void EventsAdded(const HappeningsByType& events);
  void EventsRefreshed();
  void EventsRefreshed(int count);
  void Dispose() override;

 private:
  HappeningsGameEventModel& _gameEventModel;
  HappeningsModel& _happeningsModel;
  CoreMetaProgressionUserStateModel& _progressionUserStateModel;
  Subscription _added, _refreshed, _levelChanged;
};

}  // namespace tessary
