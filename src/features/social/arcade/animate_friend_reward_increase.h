// Shows the friend who raised the reward: the name first, then it fades into "Rewards +N", and
// after a pause the done event is raised once.
#pragma once

#include <memory>
#include <string>

#include "app/ui/widgets/widget.h"
#include "framework/quenby/events/ui_event.h"
#include "platform/core/time/seconds.h"

namespace tessary {
class Graphic;
}  // namespace tessary

namespace tessary::social {

class AnimateFriendRewardIncrease final : public widgets::Widget {
 public:
  static constexpr Seconds kFadeTime = 0.2s;

  void Describe(Fields& f) override;

 private:
  void SetupPorts(widgets::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void Validate() override {}
  Task<> AnimateText();
  Task<> FadeInNewText();
  Task<> RaiseAnimationDoneAfterDelay();

  Handle<Graphic> _textMeshComponent;
  Seconds _delayBeforeTextAnimation{1};
  Seconds _delayAfterTextAnimation{1};
  std::shared_ptr<quenby::UIEvent> _animationDone;
  widgets::Input<std::string> _friendName;
  widgets::Input<int> _rewardIncrease;
  widgets::Output<std::string> _textField;
  bool _started = false;
};

}  // namespace tessary::social
