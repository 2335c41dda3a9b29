/*
 * Shares the invite link while holding the popup scheduler's lock. Execute takes the lock, and
 * Share fetches the reference, builds the link and message, and opens the share sheet.
 * ShareCallback then tracks the answer and releases the lock. The share id is kept in a member so
 * that the link and the tracking event carry the same one.
 */
#include "features/social/share/share_invite_link_action.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "features/social/share/share_game_service.h"
#include "features/social/share/share_the_game_config.h"
#include "features/social/share/share_the_game_link_builder.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/random/secure_random.h"
#include "platform/core/text/bytes.h"
#include "platform/engine/terms/terms.h"
#include "tracking/events/tracking_api.h"

namespace tessary::social {
namespace {

constexpr std::size_t kShareIdLength = 22;

void ReplaceAll(std::string& text, std::string_view place, std::string_view value) {
  // The search resumes after the inserted value, so a value that contains the placeholder is not
  // expanded again.
  for (auto at = text.find(place); at != std::string::npos;
       at = text.find(place, at + value.size()))
    text.replace(at, place.size(), value);
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void ShareInviteLinkAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("ObjectiveTrackerService", _objectiveTrackerService)("ShareGameService", _shareGameService);
  f("LinkBuilder", _linkBuilder)("MetaPopupSchedulerService", _metaPopupSchedulerService);
}

std::string ShareInviteLinkAction::ShortGuid() {
  // 16 bytes make 24 Base64 characters, the last two being "=" padding; cutting to 22 drops the
  // padding and loses no random bits.
  std::string text = ToBase64(SecureRandomBytes(16));
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text.substr(0, kShareIdLength);
}

Task<> ShareInviteLinkAction::Execute(quenby::Context) {
  auto& scheduler = _metaPopupSchedulerService->System();
  scheduler.RequestLock();
  try {
    // On a normal end Share has already released the lock, either for an empty link or in
    // ShareCallback. The handler below does it for exceptions, which would otherwise leave popups
    // blocked.
    co_await Share();
  } catch (...) {
    scheduler.ReleaseLock();
    throw;
  }
}

Task<> ShareInviteLinkAction::Share() {
  auto& scheduler = _metaPopupSchedulerService->System();
  const auto setting = _shareGameService->Config().Snapshot();
  const std::string reference = co_await _shareGameService->GetShareReference();
  const std::string link = _linkBuilder->GetShareLink(reference);
  if (link.empty()) {
    // Without a reference there is nothing to share: the share ends here and counts for nothing.
    CDebug::LogWarning("The invite link could not be made; nothing is shared", this);
    scheduler.ReleaseLock();
    co_return;
  }
  _shareId = ShortGuid();
  // Appended with "&", so the builder's link must already contain a query.
  const std::string fullLink = link + "&shareId=" + _shareId;
  std::string message = setting ? setting->LinkText : std::string();
  // A localization key takes precedence over the plain LinkText.
  if (setting && !IsBlank(setting->LinkLocalizationKey))
    message = Terms::Current().Translate(setting->LinkLocalizationKey);
  // A text without the placeholder would be sent without its link, so the fallback, which has one,
  // replaces it.
  if (IsBlank(message) || message.find("{shareLink}") == std::string::npos) message = _fallbackText;
  // Counted before the sheet opens, so the objective does not depend on the sheet's answer.
  _objectiveTrackerService->UpdateObjective("invite_friend", 1);
  ReplaceAll(message, "{shareLink}", fullLink);
  const ShareResult result = co_await ShareSheet::Share(message, fullLink);
  ShareCallback(result, result.Target);
}

void ShareInviteLinkAction::ShareCallback(const ShareResult& result,
                                          const std::string& sharetarget) {
  tracking::TrackingApi::Tracksocial({.SocialTypeTier1 = "shared_invite_link",
                                      .SocialInteractionId = _shareId,
                                      .SocialIsSuccessful = result.Shared,
                                      .SocialTypeTier2 = sharetarget});
  // Runs whether or not the player shared, so a cancelled share also frees the scheduler.
  _metaPopupSchedulerService->System().ReleaseLock();
}

}  // namespace tessary::social
