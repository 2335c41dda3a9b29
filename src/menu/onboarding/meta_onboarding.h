// The one hint that the menu gives a new player: the screen darkens around a button until that is
// pressed. Nothing is stored; it comes back with every visit for as long as it is due.
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/onboarding/onboarding_view.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/container/container.h"

namespace tessary {
class CoreMetaController;
class CoreMetaProgressionUserStateModel;
class MetaPopupSchedulerSystem;
class TessaryWalletWrapper;
class UIFlowModel;
}  // namespace tessary

namespace tessary::menu {

class TasksController;

class MetaOnboardingView final : public OnboardingView {
 public:
  // Keeps touches from the screen below.
  void SetBlocking(bool blocking) { _inputBlocker->SetActive(blocking); }
  // Null unless that target is under the finger.
  UIButton* TargetUnderPointer(std::string_view target) const;

  void Describe(Fields& f) override;

 private:
  RectTransform* GetRectTransform(std::string_view target) override;
  UIButton* ButtonOf(std::string_view target) const;

  Handle<UIButton> _taskButton;
  Handle<UIButton> _newGameButton;
  Handle<SceneObject> _inputBlocker;
};

class MetaOnboardingController final : public Owner, public IDisposable {
 public:
  MetaOnboardingController(MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
                           const CoreMetaController& coreMeta, const UIFlowModel& flow,
                           const TasksController& tasks, const TessaryWalletWrapper& wallet,
                           const CoreMetaProgressionUserStateModel& progression);

  static bool CanAffordMetaOnboarding(const TasksController& tasks,
                                      const TessaryWalletWrapper& wallet);
  void Dispose() override { ReleaseLock(); }

 private:
  struct Hint {
    std::string_view Target;
    std::string_view TextTerm;
    float BubblePosition;
  };

  Task<> StartOnboardingFlow(Hint hint, CancellationToken token);
  void OnAnyClick();
  Task<> OnboardingCompleted();
  void ReleaseLock();

  Handle<MetaOnboardingView> _view;
  MetaPopupSchedulerSystem& _popupScheduler;
  const UIFlowModel& _flow;
  CancellationSource _steps;
  bool _holdsLock = false;
};

}  // namespace tessary::menu
