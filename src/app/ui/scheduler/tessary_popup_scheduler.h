// The base of a feature's timed popup: it says when the popup is due, and hears how it was
// answered. Register it with MetaPopupSchedulerSystem; it is offered until it is unregistered or
// ends.
#pragma once

#include "app/shell/records/scheduled_popup.h"
#include "framework/quenby/popups/popup_scheduler_system.h"

namespace tessary {

class IReadOnlyCoreProgressionUserStateModel;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
struct ScheduledPopupInfo;

class ITessaryPopupScheduler : public quenby::IPopupScheduler {
 public:
  virtual const std::string& GetPopupId() const = 0;
  // Nothing unless the popup is due. `firstScreen` is set for the first pass of a run.
  virtual std::optional<quenby::ScheduledPopupData> GetPopupData(bool firstScreen) = 0;
  virtual bool AllowPopupAfterMaxConsecutive() const { return false; }
  // The popup reports exactly one of these two.
  virtual void OnCTA() = 0;
  virtual Task<> OnDismissal() = 0;

 private:
  // The framework's own scheduler gets nothing from these.
  std::optional<quenby::ScheduledPopupData> GetPopupData() final { return std::nullopt; }
  void OnPopupClosed() final {}
};

class TessaryPopupScheduler : public ITessaryPopupScheduler, public Owner {
 public:
  TessaryPopupScheduler(quenby::ScheduledPopupData popupData, ScheduledPopup data,
                        PopupSchedulerUserStateModel& userState,
                        const IReadOnlyCoreProgressionUserStateModel& progression,
                        const PopupSchedulerApplicationSetting& applicationSetting);

  int Priority() const final { return _data.Priority; }
  const std::string& GetPopupId() const final { return _data.Id; }
  std::optional<quenby::ScheduledPopupData> GetPopupData(bool firstScreen) override;

 protected:
  // Due whenever it is enabled, whatever the other rules say.
  virtual bool ShouldForceShowPopup() = 0;
  // Due without waiting for the back-off.
  virtual bool ShouldShowPopupBeforeTimeHasExpired() = 0;
  // The feature's own condition, asked last.
  virtual bool ShouldShowPopup() = 0;

  // The usual answer to a dismissal: each one makes the next wait longer.
  void BackOff();

  quenby::ScheduledPopupData _popupData;
  ScheduledPopup _data;
  PopupSchedulerUserStateModel& _userState;

 private:
  bool IsDue(bool firstScreen);
  ScheduledPopupInfo SetupPopupInfo();

  const IReadOnlyCoreProgressionUserStateModel& _progression;
  const PopupSchedulerApplicationSetting& _applicationSetting;
};

// For a popup on the flow stack, which its feature opens itself.
class TessaryLegacyUIPopupScheduler : public TessaryPopupScheduler {
 public:
  using TessaryPopupScheduler::TessaryPopupScheduler;

  virtual void ShowPopup() = 0;
};

}  // namespace tessary
