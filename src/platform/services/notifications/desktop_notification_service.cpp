/*
 * Keeps notifications, the permission answer and a pending tap in one state, stored as JSON
 * whenever it changes. Send, Update and the cancelling methods edit the entries, while AnnounceDue
 * looks on each update for one that has come due, marks it, shows a banner and tells the
 * listeners. Tapping the banner records which notification was opened and brings the game back.
 * Channels and groups are not stored, so each run must register them again, a group before its
 * channels and a channel before Send.
 */
#include "platform/services/notifications/desktop_notification_service.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/files/file_io.h"
#include "platform/core/lifetime/scope_exit.h"
#include "platform/core/log/log.h"
#include "platform/core/time/clock.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/services/notifications/notification_views.h"

namespace tessary {
namespace {

// A player who has put the question off is not asked again at every start, only once this much
// time has passed.
const TimeSpan kAskAgainAfter = TimeSpan::FromDays(7);

std::filesystem::path StateFile() {
  return AppDirectories::Data() / "services" / "notifications.json";
}

template <class View>
View& ShowOverEveryScene() {
  View& view = AssetCatalog::Current().Instantiate<View>(View::kTemplate);
  view.Object().KeepAcrossScenes();
  return view;
}

}  // namespace

void DesktopNotificationService::State::Describe(Fields& f) {
  f("LastId", LastId)("Permission", Permission)("PutOffAt", PutOffAt);
  f("TappedWhileClosed", TappedWhileClosed);
  f("Entries", Entries);
}

DesktopNotificationService::DesktopNotificationService() {
  try {
    // The state is replaced only after the whole text has parsed, so a bad file leaves the
    // defaults.
    if (exists(StateFile())) _state = FromJsonText<State>(ReadFileText(StateFile()));
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("The stored notifications are unreadable: {}", failure.what()));
  }
  // Taken out of the state and saved at once, so a tap made while the game was closed counts for
  // one launch only.
  _lastOpenedId = std::exchange(_state.TappedWhileClosed, std::nullopt);
  if (_lastOpenedId) Save();
  MainLoop::Current().On(LoopTiming::Update).Subscribe(*this, [this] { AnnounceDue(); });
}

// Works through a short-lived service that loads the file, marks the tap and saves; the next one
// constructed picks it up. Use it while no other service lives, since that one would write its own
// copy of the state over the mark.
bool DesktopNotificationService::TapAtNextLaunch() {
  DesktopNotificationService service;
  const Entry* newest = nullptr;
  for (const Entry& entry : service.Entries()) {
    if (!service.IsShown(entry) || entry.Content.GroupSummary) continue;
    // On equal times the later entry wins: of 10:00, 12:00 and 12:00, the last is taken.
    if (!newest || entry.Content.FireTime >= newest->Content.FireTime) newest = &entry;
  }
  if (!newest) return false;
  service._state.TappedWhileClosed = newest->Id;
  service.Save();
  return true;
}

bool DesktopNotificationService::Tap(int id) {
  // Only what is on show can be tapped; an entry still waiting, or any without permission, gives
  // false.
  if (std::ranges::count(ShownIds(), id) == 0) return false;
  _lastOpenedId = id;
  CloseBanner();
  World::Current().SetFocus(true);
  World::Current().SetPaused(false);
  return true;
}

void DesktopNotificationService::SetPermission(PermissionAnswer answer) {
  _state.Permission = answer;
  // Any answer ends an earlier postponement, so a caller that wants a new one must set it
  // afterwards.
  _state.PutOffAt.reset();
  Save();
}

void DesktopNotificationService::RegisterChannelGroup(const NotificationChannelGroup& group) {
  _groups.insert(group.Id);
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
  if (!channel.Group.empty() && !_groups.contains(channel.Group))
    throw std::invalid_argument("Unknown notification channel group: " + channel.Group);
  _channels.insert(channel.Id);
}

void DesktopNotificationService::RequireChannel(const std::string& channelId) const {
  if (!_channels.contains(channelId))
    throw std::invalid_argument("Unknown notification channel: " + channelId);
}

int DesktopNotificationService::Send(const DeviceNotification& notification,
                                     const std::string& channelId) {
  RequireChannel(channelId);
  // LastId only grows and is stored with the entries, so cancelling the newest, say 5, still makes
  // the next one 6.
  _state.Entries.push_back({++_state.LastId, notification});
  Save();
  return _state.LastId;
}

void DesktopNotificationService::Update(int id, const DeviceNotification& notification,
                                        const std::string& channelId) {
  // An unknown id or channel is ignored here, whereas Send throws. The whole entry is replaced,
  // mark included, so the new content can be announced afresh.
  const auto entry = std::ranges::find(_state.Entries, id, &Entry::Id);
  if (entry == _state.Entries.end() || !_channels.contains(channelId)) return;
  *entry = {id, notification};
  Save();
}

void DesktopNotificationService::Cancel(int id) {
  if (_banner && _banner->NotificationId() == id) CloseBanner();
  if (std::erase_if(_state.Entries, [id](const Entry& entry) { return entry.Id == id; })) Save();
}

void DesktopNotificationService::CancelAll() {
  // The click that gives a window its focus back never reaches what is in it.
  if (_banner && World::Current().HasFocus() && _banner->IsUnderPointer())
    _lastOpenedId = _banner->NotificationId();
  // Closed only after its id has been read above. The entries go either way, but the opened id
  // remains.
  CloseBanner();
  if (!std::exchange(_state.Entries, {}).empty()) Save();
}

bool DesktopNotificationService::IsShown(const Entry& entry) const {
  // An announced entry stays on show even if the clock is set back: one fired at 12:00 still
  // counts at 11:00. Without permission nothing is shown.
  return HasPermission() && (entry.Announced || entry.Content.FireTime <= Clock::Now());
}

std::vector<int> DesktopNotificationService::ShownIds() const {
  std::vector<int> ids;
  for (const Entry& entry : _state.Entries) {
    if (IsShown(entry)) ids.push_back(entry.Id);
  }
  return ids;
}

// Asks only while the answer is Denied and no postponement is running. Put off on the 1st at 09:00
// UTC, the question returns from the 8th at 09:00.
Task<PermissionAnswer> DesktopNotificationService::RequestPermission(CancellationToken token) {
  co_await NextFrame(token);
  if (_state.Permission != PermissionAnswer::Denied) co_return _state.Permission;
  if (_state.PutOffAt && Clock::UtcNow() < *_state.PutOffAt + kAskAgainAfter)
    co_return _state.Permission;

  const Handle<NotificationPermissionPrompt> prompt =
      ShowOverEveryScene<NotificationPermissionPrompt>();
  // Closes the prompt on every way out, cancellation included.
  const ScopeExit close([prompt] {
    if (prompt) prompt->Object().Destroy();
  });
  // Also ends if the prompt is destroyed from elsewhere; the stored answer then stays as it was.
  co_await WaitUntil([prompt] { return !prompt || prompt->Answer(); }, token);
  if (prompt) {
    SetPermission(*prompt->Answer());
    if (_state.Permission == PermissionAnswer::Denied) {
      // Has to follow SetPermission, which clears this time.
      _state.PutOffAt = Clock::UtcNow();
      Save();
    }
  }
  co_return _state.Permission;
}

// One a frame, since a listener may change the list.
void DesktopNotificationService::AnnounceDue() {
  const auto due = std::ranges::find_if(
      _state.Entries, [this](const Entry& entry) { return !entry.Announced && IsShown(entry); });
  if (due == _state.Entries.end()) return;
  // Marked and saved before anyone is told, so a restart does not announce it twice.
  due->Announced = true;
  Save();

  // A copy, since a listener may send or cancel and so invalidate the iterator.
  const Entry entry = *due;
  // A group summary gets no banner, but listeners still hear of it.
  if (!entry.Content.GroupSummary) ShowBanner(entry);
  OnReceived.RaiseGuarded(entry.Id, entry.Content);
}

void DesktopNotificationService::ShowBanner(const Entry& entry) {
  // One banner at a time: a newer one replaces the last, whose entry stays in the list.
  CloseBanner();
  _banner = ShowOverEveryScene<NotificationBanner>();
  _banner->Show(entry.Id, entry.Content);
  _banner->Tapped.Subscribe(*this, [this, id = entry.Id] { Tap(id); });
}

void DesktopNotificationService::CloseBanner() {
  if (_banner) _banner->Object().Destroy();
}

void DesktopNotificationService::Save() const {
  // A file system failure is only logged. The state in memory stands, and the next save writes it
  // whole.
  try {
    create_directories(StateFile().parent_path());
    WriteFileAtomically(StateFile(), ToJsonText(_state));
  } catch (const std::filesystem::filesystem_error& failure) {
    Log::Warning(fmt::format("The notifications were not stored: {}", failure.what()));
  }
}

}  // namespace tessary
