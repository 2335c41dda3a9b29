/*
 * Requests the permission unless it is already held, and races the answer against a time limit. An
 * answer is logged and tracked; a timeout ends the task without either.
 */
#include "device/notifications/request_permissions.h"

#include <array>

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "tracking/events/tracking_api.h"

namespace tessary::device {
namespace {

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";

struct AnswerTexts {
  const char* Tracked;
  const char* Logged;
};

// In the order of PermissionAnswer.
constexpr std::array<AnswerTexts, 3> kAnswers = {{
    {"authorized", "PermissionCallbacks_PermissionGranted"},
    {"denied", "PermissionCallbacks_PermissionDenied"},
    {"denied_dont_ask_again", "PermissionDeniedAndDontAskAgain"},
}};

}  // namespace

Task<> RequestPermissions::TryRequestPermissions() {
  if (_service.HasPermission()) co_return;

  CancellationSource question;
  const Task<PermissionAnswer> answer = _service.RequestPermission(question.Token());
  const bool timedOut = co_await WhenAny(answer, UnscaledDelay(kTimeLimit, question.Token())) != 0;
  // Both tasks share this source, so cancelling ends whichever is still pending: the delay after
  // an answer, the question after a timeout.
  question.Cancel();
  if (timedOut) co_return;

  // Reached only with a finished answer. A value outside the table makes at() throw instead of
  // reading past its end.
  const AnswerTexts& texts = kAnswers.at(static_cast<std::size_t>(answer.Result()));
  CDebug::LogFormat("{0} {1}", kPermission, texts.Logged);
  tracking::TrackingApi::Trackgui_interaction(
      {.GuiElement = "notification_request", .GuiScreen = "splash", .GuiValue = texts.Tracked});
}

}  // namespace tessary::device
