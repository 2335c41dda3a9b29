// Keeps notifications and the permission in "services/notifications.json", so both outlive the
// process. A desktop has no status bar: a notification that fires while the game runs is shown as
// a banner over its window, and TapAtNextLaunch stands for a tap while it does not.
#pragma once

#include <set>

#include "platform/engine/scene/scene_object.h"
#include "platform/services/notifications/notification_service.h"

namespace tessary {

class NotificationBanner;

class DesktopNotificationService final : public INotificationService, public Owner {
 public:
  struct Entry {
    int Id = 0;
    DeviceNotification Content;
    bool Announced = false;

    void Describe(Fields& f) { f("Id", Id)("Content", Content)("Announced", Announced); }
  };

  DesktopNotificationService();

  // The next service of this data directory starts out opened from the newest notification that
  // is shown. False if none is.
  static bool TapAtNextLaunch();
  // Opens the app from a notification that is shown. False if that one is not.
  bool Tap(int id);
  // As the device's own settings would: a question put off may be asked again at once.
  void SetPermission(PermissionAnswer answer);
  const std::vector<Entry>& Entries() const { return _state.Entries; }

  bool Initialize() override { return !FailsToInitialize; }
  void RegisterChannelGroup(const NotificationChannelGroup& group) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const DeviceNotification& notification, const std::string& channelId) override;
  void Update(int id, const DeviceNotification& notification,
              const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<int> ShownIds() const override;
  std::optional<int> LastOpenedId() const override { return _lastOpenedId; }
  bool HasPermission() const override { return _state.Permission == PermissionAnswer::Granted; }
  Task<PermissionAnswer> RequestPermission(CancellationToken token = {}) override;

  bool FailsToInitialize = false;

 private:
  struct State {
    int LastId = 0;
    PermissionAnswer Permission = PermissionAnswer::Denied;
    // When the player last said "Not now"; none while they have never been asked.
    std::optional<DateTime> PutOffAt;
    std::optional<int> TappedWhileClosed;
    std::vector<Entry> Entries;

    void Describe(Fields& f);
  };

  bool IsShown(const Entry& entry) const;
  void RequireChannel(const std::string& channelId) const;
  void AnnounceDue();
  void ShowBanner(const Entry& entry);
  void CloseBanner();
  void Save() const;

  State _state;
  std::optional<int> _lastOpenedId;
  std::set<std::string> _groups;
  std::set<std::string> _channels;
  Handle<NotificationBanner> _banner;
};

}  // namespace tessary
