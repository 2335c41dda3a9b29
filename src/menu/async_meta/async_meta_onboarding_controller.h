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

class AsyncMetaOnboardingController final : public MetaOnboardingFlow {
 public:
  AsyncMetaOnboardingController(MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
                                const CoreMetaController& coreMeta, const UIFlowModel& flow,
                                const ICollectionMessagesController& collectionMessages,
                                const AsyncGamesConfig& asyncGamesConfig);

 private:
  Task<> StartOnboardingFlow(CancellationToken token);
  Task<> StartAsyncOnboardingFlow(CancellationToken token);
  // Not while the last game's rewards are still being collected.
  bool TakesTaps() const override;

  const ICollectionMessagesController& _collectionMessages;
  const AsyncGamesConfig& _asyncGamesConfig;
};

}  // namespace tessary::menu
