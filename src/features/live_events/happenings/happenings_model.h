// The game's view of the happenings that the backend schedules. Once per run it lists them, keeps
// those meant for this version, sorts them by base type and type text, and hands the table on once
// the client settings have been updated, the listing has arrived and the rooms have been refreshed.
// The controller then wakes at each phase boundary, so that the game events look again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/settings/common_methods.h"
#include "device/remote_assets/asset_manager_config.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {

namespace vantor {
class IVantor;
}
namespace multiplayer {
class IMultiplayerMethods;
}
class EventBackend;

// The download settings of the happenings' resources.
class HappeningsConfig final : public Asset {
 public:
  const device::AssetManagerConfig& AssetManagerConfig() const { return *_assetManagerConfig; }

  void Describe(Fields& f) override { f("AssetManagerConfig", _assetManagerConfig); }
  void Validate() override;

 private:
  std::shared_ptr<device::AssetManagerConfig> _assetManagerConfig;
};

// By type text, each list in listing order.
using HappeningsByType = std::map<std::string, std::vector<vantor::HappeningData>>;
using ScheduledHappenings = std::map<vantor::HappeningBaseType, HappeningsByType>;

class IReadOnlyHappeningsModel {
 public:
  virtual ~IReadOnlyHappeningsModel() = default;

  Event<HappeningsByType> OnGameEventsAdded;
  Event<HappeningsByType> OnCrossPromotionsAdded;
  // At each phase boundary of a listed happening.
  Event<> OnGameEventsRefreshed;
};

class HappeningsModel final : public IReadOnlyHappeningsModel, public Owner, public IDisposable {
 public:
  // Starts the listing at once.
  HappeningsModel(vantor::ICommonMethods& commonMethods,
                  vantor::HappeningsMethods& happeningsMethods, vantor::IVantor& vantor);
  ~HappeningsModel() override;

  void SettingsUpdated(const vantor::SettingsData& settings);
  void MultiplayerMethodsUpdated();
  void TryInitEvents();
  Task<> SetupHappenings();
  void PopulateHappeningsDictionaryWithMissingTypes();
  // Whether the happening's custom JSON names versions around this one. A happening whose JSON or
  // versions cannot be read is logged and left out.
  static bool IsCorrectApplicationVersion(const vantor::HappeningData& happening,
                                          std::string_view applicationVersion);
  void RefreshEvents() { OnGameEventsRefreshed.Raise(); }
  // Leaves the rooms of the game events and forgets every happening.
  void ResetHappenings();
  void Dispose() override;

  const ScheduledHappenings& ScheduledHappeningsTable() const { return _scheduledHappenings; }

  Event<ScheduledHappenings> OnAnyEventsAdded;

 private:
  vantor::ICommonMethods& _commonMethods;
  vantor::HappeningsMethods& _happeningsMethods;
  multiplayer::IMultiplayerMethods& _multiplayerMethods;
  // The process's event backend while this model lives, when it was the one to make it.
  std::unique_ptr<EventBackend> _ownedBackend;
  ScheduledHappenings _scheduledHappenings;
  Subscription _settingsSubscription;
  bool _settingsUpToDate = false;
  bool _happingsUpToDate = false;
  bool _multiplayerMethodsUpToDate = false;
};

class HappeningsController final : public Owner, public IDisposable {
 public:
  explicit HappeningsController(HappeningsModel& model);

  void EventAdded(const ScheduledHappenings& happenings);
  // The nearest phase boundary still ahead of any happening; an hour when none is.
  static TimeSpan GetNextTimeSpanInTime(const ScheduledHappenings& happenings);
  void Dispose() override;

 private:
  Task<> WaitForHappeningDataRefresh(ScheduledHappenings happenings, CancellationToken token);

  HappeningsModel& _model;
  std::optional<CancellationSource> _cts;
  Subscription _added;
};

}  // namespace tessary
