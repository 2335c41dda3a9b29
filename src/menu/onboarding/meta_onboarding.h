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

// The buttons that a hint can cut out of the dark, by the names the overlay knows them by.
enum class MetaOnboardingRectTransformType { None, TaskButton, NewGameButton };
std::string_view NameOf(MetaOnboardingRectTransformType target);

class MetaOnboardingView final : public OnboardingView {
 public:
  UIButton* TaskButton() const { return _taskButton.Get(); }
  UIButton* NewGameButton() const { return _newGameButton.Get(); }
  // Keeps touches from the screen below.
  void SetBlocking(bool blocking) { _inputBlocker->SetActive(blocking); }
  // Null unless that target is under the finger.
  UIButton* TargetUnderPointer(MetaOnboardingRectTransformType target) const;

  void Describe(Fields& f) override;

 private:
  RectTransform* GetRectTransform(std::string_view target) override;
  UIButton* ButtonOf(MetaOnboardingRectTransformType target) const;

  Handle<UIButton> _taskButton;
  Handle<UIButton> _newGameButton;
  Handle<SceneObject> _inputBlocker;
};

// What the two menus' hints have in common: the steps that darken the screen, cut the button out
// and explain it, and the tap on the button that presses it and ends the hint.
class MetaOnboardingFlow : public Owner, public IDisposable {
 public:
  enum class OnboardingType { None, RenovationMeta, Async };

  ~MetaOnboardingFlow() override { Dispose(); }
  bool IsRunning() const { return _holdsLock; }
  void Dispose() override { ReleaseLock(); }

 protected:
  struct Hint {
    MetaOnboardingRectTransformType Target;
    std::string_view TextTerm;
    // From -1 at the bottom of the screen to 1 high up.
    float BubblePosition;
  };

  MetaOnboardingFlow(MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
                     const UIFlowModel& flow);

  Task<> RunFlow(Hint hint, CancellationToken token);
  // Taps are let through only while this holds.
  virtual bool TakesTaps() const { return true; }

  Handle<MetaOnboardingView> _view;
  CancellationSource _steps;
  OnboardingType _onboardingType = OnboardingType::None;

 private:
  void OnAnyClick();
  void OnTaskButtonClick();
  void OnNewGameButtonClick();
  Task<> OnboardingCompleted();
  void ReleaseLock();

  MetaPopupSchedulerSystem& _popupScheduler;
  const UIFlowModel& _flow;
  bool _holdsLock = false;
};

class MetaOnboardingController final : public MetaOnboardingFlow {
 public:
  MetaOnboardingController(MetaOnboardingView& view, MetaPopupSchedulerSystem& popupScheduler,
                           const CoreMetaController& coreMeta, const UIFlowModel& flow,
                           const TasksController& tasks, const TessaryWalletWrapper& wallet,
                           const CoreMetaProgressionUserStateModel& progression);

  static bool CanAffordMetaOnboarding(const TasksController& tasks,
                                      const TessaryWalletWrapper& wallet);

 private:
  Task<> StartOnboardingFlow(CancellationToken token);
  Task<> StartRenovationMetaFlow(CancellationToken token);
  Task<> StartAsyncOnboardingFlow(CancellationToken token);
};

}  // namespace tessary::menu
