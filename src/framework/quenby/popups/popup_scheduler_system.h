// Shows the popups that features offer on their own initiative: when the player arrives on a
// screen, and again whenever one of them is closed. After a few in a row it rests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {

class PopupSchedulerGlobalConfig final : public Asset {
 public:
  int MaxConsecutivePopups = 4;
  bool ShowOnStartup = true;
  int CooldownMinutes = 0;

  void Describe(Fields& f) override;
};

struct ScheduledPopupData {
  Handle<ScreenLayer> Layer;  // A template.
  std::shared_ptr<ScreenIdentity> ParentId;

  void Describe(Fields& f) { f("ScreenLayer", Layer)("ParentId", ParentId); }
};

// Implemented by an Owner, and unregistered when that ends.
class IPopupScheduler {
 public:
  static constexpr int kDefaultPriority = 0;

  virtual ~IPopupScheduler() = default;
  virtual int Priority() const { return kDefaultPriority; }
  // Nothing when there is nothing to show now.
  virtual std::optional<ScheduledPopupData> GetPopupData() = 0;
  virtual void OnPopupClosed() = 0;
};

class IPopupSchedulerSystem {
 public:
  virtual ~IPopupSchedulerSystem() = default;
  virtual void Register(IPopupScheduler& scheduler) = 0;
  virtual void Unregister(IPopupScheduler& scheduler) = 0;
};

// Schedulers are asked in a ring, ordered by priority, from where the last popup came.
class PopupSchedulerSystem final : public IPopupSchedulerSystem, public Owner {
 public:
  PopupSchedulerSystem(INavigationSystem& navigationSystem,
                       const PopupSchedulerGlobalConfig& globalConfig, ITimeSystem& timeSystem);

  void Register(IPopupScheduler& scheduler) override;
  void Unregister(IPopupScheduler& scheduler) override;

 private:
  struct CurrentScheduleState {
    Handle<IPopupScheduler> Handler;
    std::string LayerName;
    int NumPopupsShown = 0;
  };

  Task<> TryAddHandler(int numPopupsShown, const ScreenIdentity* screen);
  Task<> OnLayerRemoved(const ScreenIdentity* screen, std::optional<std::string> layerName);
  void StartCooldown();

  INavigationSystem& _navigationSystem;
  const PopupSchedulerGlobalConfig& _globalConfig;
  ITimeSystem& _timeSystem;
  std::vector<Handle<IPopupScheduler>> _schedulers;
  std::optional<CurrentScheduleState> _currentScheduleState;
  std::size_t _currentHandlerIndex = 0;
  bool _canShowPopups = true;
};

}  // namespace tessary::quenby
