// One kind of live event, authored as an asset. It keeps the happenings of its type text that this
// game can play, loads their files, and sorts them into the phase lists (announced, registration,
// upcoming, active, reward), which it recomputes whenever the game-event model says so. It also
// finds a happening's room and reads the event's settings from the client settings.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/collection/collection_messages.h"
#include "app/ui/common/report_failure.h"
#include "backend/services/settings/common_methods.h"
#include "features/live_events/data/game_event_data.h"
#include "features/live_events/happenings/event_backend.h"
#include "features/live_events/happenings/happening_settings.h"
#include "features/live_events/happenings/happenings_assets.h"
#include "features/live_events/happenings/i_read_only_happenings_event_model.h"
#include "platform/core/data/json.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class IReadOnlyCoreProgressionUserStateModel;
class IReadOnlyFlowModel;
class ITransactionController;
namespace ads {
class IAdsApi;
}
namespace vantor {
class IUserMethods;
}

// What a type is given when its happenings arrive; the types of events use what they need.
struct HappeningTypeServices {
  vantor::IUserMethods* UserMethods = nullptr;
  vantor::ICommonMethods* CommonMethods = nullptr;
  const IReadOnlyFlowModel* FlowModel = nullptr;
  const device::AssetManagerConfig* AssetManagerConfig = nullptr;
  IReadOnlyHappeningsEventModel* HappeningsEventModel = nullptr;
  ITransactionController* TransactionController = nullptr;
  const IReadOnlyCoreProgressionUserStateModel* CoreProgressionUserStateModel = nullptr;
  ICollectionMessagesController* CollectionMessagesController = nullptr;
  ads::IAdsApi* AdsApi = nullptr;
};

class HappeningType : public Asset, public ICollectionMessagesReceiver, public IDisposable {
 public:
  using HappeningData = vantor::HappeningData;

  HappeningType() : _assets(std::make_unique<HappeningsAssets>()) {}

  // With the happenings whose type text is this type's. The phase lists stay empty until their
  // files have loaded.
  void Init(const HappeningTypeServices& services, std::vector<HappeningData> happenings);

  const std::vector<HappeningData>& HappeningsData() const { return _happeningsData; }
  const std::vector<HappeningData>& AnnounceStateEvents() const { return _announceStateEvents; }
  const std::vector<HappeningData>& RegistrationStateEvents() const {
    return _registrationStateEvents;
  }
  const std::vector<HappeningData>& ActiveStateEvents() const { return _activeStateEvents; }
  const std::vector<HappeningData>& RewardStateEvents() const { return _rewardStateEvents; }
  const std::vector<HappeningData>& UpcomingStateEvents() const { return _upcomingStateEvents; }

  virtual void RefreshEvents();
  virtual void RefreshAnnouncedEvents();
  virtual void RefreshRegistrationEvents();
  virtual void RefreshActiveEvents();
  virtual void RefreshRewardStateEvents();
  virtual void RefreshUpcomingEvents();

  bool LevelRequirementMet(const HappeningData& happening) const;
  bool HasClientSettingForHappening(const HappeningData& happening) const {
    return _happeningSettings.contains(happening.Id);
  }
  // The event's settings of the happening, shared by all that name one client setting. Null, with
  // the failure reported, when they cannot be read.
  template <class T>
  std::shared_ptr<T> GetClientSettingForHappening(const HappeningData* happening);

  const HappeningImageAssets& GetImageAssets(const HappeningData& happening) const {
    return _assets->GetImageAssets(happening.HappeningId);
  }
  const HappeningTextAssets& GetTextAssets(const HappeningData& happening) const {
    return _assets->GetTextAssets(happening.HappeningId);
  }
  // The joined room whose event id holds the happening's id; null when there is none.
  EventRoomPtr GetRoom(const HappeningData* happening) const;
  static bool CorrectRoom(const multiplayer::IRoom& room);
  // Null when there is none, which is logged when the happenings are known.
  const HappeningData* GetHappeningData(const std::string& key) const;

  virtual void EventsJoined() { RefreshEvents(); }
  virtual void EventsUpdated() { RefreshEvents(); }
  virtual bool HasCompletedActiveState(const HappeningData& /*happening*/) const { return false; }
  virtual bool HasCompletedRewardState(const HappeningData& /*happening*/) const { return false; }

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override;
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override;
  void Dispose() override;

  // Once the files have loaded and the phase lists are first known, once for each Init.
  Event<> OnPhasesReady;

 protected:
  virtual void InitHappeningType() {}
  const HappeningSettings* SettingsOf(const HappeningData& happening) const;

  HappeningTypeServices _services;

 private:
  std::vector<HappeningData> Passing(bool (HappeningType::*test)(const HappeningData&) const) const;
  bool Announced(const HappeningData& happening) const;
  bool InRegistration(const HappeningData& happening) const;
  bool Upcoming(const HappeningData& happening) const;
  bool Active(const HappeningData& happening) const;
  bool Rewarding(const HappeningData& happening) const;

  std::vector<HappeningData> _happeningsData;
  bool _happeningsSet = false;
  std::map<std::string, HappeningSettings> _happeningSettings;
  std::map<std::string, std::shared_ptr<GameEventData>> _applicationSettings;
  std::vector<HappeningData> _announceStateEvents, _registrationStateEvents, _activeStateEvents,
      _rewardStateEvents, _upcomingStateEvents;
  std::unique_ptr<HappeningsAssets> _assets;
  Subscription _joined, _updated;
};

template <class T>
std::shared_ptr<T> HappeningType::GetClientSettingForHappening(const HappeningData* happening) {
  try {
    const HappeningSettings* settings = happening ? SettingsOf(*happening) : nullptr;
    if (!settings)
      throw std::runtime_error("HappeningType exception: the happening has no settings");
    const std::string& key = settings->ApplicationSetting;
    if (const auto found = _applicationSettings.find(key); found != _applicationSettings.end()) {
      if (auto typed = std::dynamic_pointer_cast<T>(found->second)) return typed;
    }
    const auto& clientSettings = _services.CommonMethods->SettingsData();
    const std::optional<std::string> raw = clientSettings.TryGetClientPropertyRaw(key);
    if (!clientSettings.HasClientProperty(key) || !raw) {
      throw std::runtime_error("HappeningType exception: No client property with key " + key +
                               " exists.");
    }
    auto read = std::make_shared<T>(FromJsonText<T>(*raw));
    _applicationSettings[key] = read;
    return read;
  } catch (const std::exception& error) {
    ReportFailure(error.what(), this);
    return nullptr;
  }
}

}  // namespace tessary
