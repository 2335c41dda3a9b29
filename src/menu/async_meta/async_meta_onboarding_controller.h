// The games' menu's one hint for a new player: after the first game the screen darkens around the
// new-game button until it is pressed. It waits for the last game's rewards to be collected, and
// like the other menu's hint it stores nothing.
#pragma once

#include "menu/onboarding/meta_onboarding.h"

namespace tessary {
class AsyncGamesConfig;
class ICollectionMessagesController;
}  // namespace tessary

namespace tessary::menu {

class AsyncMetaOnboardingController final : public Owner, public IDisposable {
 public:
  AsyncMetaOnboardingController(MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
                                const CoreMetaController& coreMeta, const UIFlowModel& flow,
                                const ICollectionMessagesController& collectionMessages,
                                const AsyncGamesConfig& asyncGamesConfig);
  ~AsyncMetaOnboardingController() override { Dispose(); }

  bool IsRunning() const { return _holdsLock; }
  void Dispose() override { ReleaseLock(); }

 private:
  Task<> StartOnboardingFlow(CancellationToken token);
  void OnAnyClick();
  Task<> OnboardingCompleted();
  void ReleaseLock();

  Handle<MetaOnboardingView> _view;
  MetaPopupSchedulerSystem& _popupScheduler;
  const UIFlowModel& _flow;
  const ICollectionMessagesController& _collectionMessages;
  const AsyncGamesConfig& _asyncGamesConfig;
  CancellationSource _steps;
  bool _holdsLock = false;
};

}  // namespace tessary::menu
