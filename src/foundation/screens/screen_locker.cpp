/*
 * Counts locks and, while at least one is held, keeps the event system disabled and the sheet
 * shown. Every change of the count goes through SetLocks, which keeps the three in step.
 */
#include "foundation/screens/screen_locker.h"

#include <algorithm>

#include "foundation/logging/core_logger.h"
#include "foundation/motor/motor_event_system.h"
#include "platform/core/async/main_loop.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {
namespace {

constexpr Seconds kUnseenFor = 0.25s;
constexpr Seconds kFadeIn = 0.2s;

}  // namespace

ScreenLocker::ScreenLocker(IScreenLockerController& controller) : _controller(controller) {
  controller.Lock();
}

ScreenLocker::~ScreenLocker() {
  if (_controller) _controller->Unlock();
}

void ScreenLockerView::Awake() { Object().GetOrAddComponent<CanvasGroup>().SetAlpha(0); }

void ScreenLockerView::Update() {
  MainLoop& loop = MainLoop::Current();
  // Unscaled, so the sheet appears even while game time stands still. At an age of 0.1 s the loop
  // is to wake in 0.15 s; during the fade the wait is zero.
  _age += loop.UnscaledDeltaTime();
  // The sheet shows after a while even though nothing else changes meanwhile.
  if (_age < kUnseenFor + kFadeIn)
    loop.WakeAt(loop.RealTime() + std::max(kUnseenFor - _age, Seconds{}));
  // At an age of 0.35 s this gives (0.35 - 0.25) / 0.2 = 0.5; earlier than 0.25 s it clamps to 0,
  // after 0.45 s to 1.
  RequireComponent<CanvasGroup>().SetAlpha(
      static_cast<float>(std::clamp((_age - kUnseenFor) / kFadeIn, 0.0, 1.0)));
}

void ScreenLockerController::Unlock() {
  if (_locksCount == 0) {
    CoreLogger::LogError(
        "Excessive unlock operations detected. Ensure the screen is locked before attempting "
        "another unlock.",
        "ScreenLockerController");
  }
  // The count stays at 0 here; at -1 the next Lock would only reach 0 and block nothing.
  SetLocks(std::max(_locksCount - 1, 0));
}

void ScreenLockerController::SetLocks(int count) {
  _locksCount = count;
  _eventSystem.SetEnabled(count == 0);
  _view.SetShown(count > 0);
}

}  // namespace tessary
