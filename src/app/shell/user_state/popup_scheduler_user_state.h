// When each scheduled popup is next due, and how often the player has dismissed it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

// Its times are the server's.
struct ScheduledPopupInfo {
  std::string Id;
  // False: never again.
  bool ShouldDisplay = false;
  DateTime DisplayAtTime;
  // When the current series of dismissals ends.
  DateTime ResetBackOffTime;
  int TimesDismissed = 0;
  int TimesDismissedAllTime = 0;

  void Describe(Fields& f);
};

struct PopupSchedulerUserStateData : UserStateDataVersioned {
  std::vector<ScheduledPopupInfo> Popups;

  void Describe(Fields& f);
};

class IReadOnlyPopupSchedulerUserStateModel {
 public:
  virtual ~IReadOnlyPopupSchedulerUserStateModel() = default;
  // Copies: ask again after a change.
  virtual std::vector<ScheduledPopupInfo> GetPopups() const = 0;
  virtual std::optional<ScheduledPopupInfo> GetPopup(std::string_view id) const = 0;
};

// A change of a popup that has no record does nothing.
class PopupSchedulerUserStateModel final
    : public UserStatePersistedDataVersioned<PopupSchedulerUserStateData>,
      public IReadOnlyPopupSchedulerUserStateModel {
 public:
  explicit PopupSchedulerUserStateModel(vantor::Environment environment)
      : UserStatePersistedDataVersioned(environment, "popup_scheduler") {}

  std::vector<ScheduledPopupInfo> GetPopups() const override { return Document().Popups; }
  std::optional<ScheduledPopupInfo> GetPopup(std::string_view id) const override;

  void AddPopup(const ScheduledPopupInfo& popup);
  // Before the nth dismissal is counted: backOffTime * (multiplier + n * increment) * n from now.
  void IncreaseDisplayTime(std::string_view id, float backOffMultiplier, float backOffIncrement,
                           TimeSpan backOffTime);
  // From now, or from the display time if that lies ahead.
  void IncreaseDisplayTime(std::string_view id, TimeSpan addedTime);
  void IncreaseTimesDismissed(std::string_view id);
  // Begins a new series, with the popup due at once.
  void ResetBackOffTime(std::string_view id, TimeSpan resetInterval);
  void SetShouldDisplay(std::string_view id, bool shouldDisplay);

 private:
  void UpdatePopup(std::string_view id, const std::function<void(ScheduledPopupInfo&)>& change);
};

}  // namespace tessary
