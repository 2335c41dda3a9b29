/*
 * Plays a one-time text change as a chain of coroutines, each awaiting the next: AnimateText sends
 * the name and fades it out, FadeInNewText swaps in the reward line, and
 * RaiseAnimationDoneAfterDelay reports the end. With the default delays it takes 1 + 0.2 + 0.2 + 1
 * = 2.4 seconds.
 */
#include "features/social/arcade/animate_friend_reward_increase.h"

#include <fmt/format.h>

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/terms/terms.h"

namespace tessary::social {

void AnimateFriendRewardIncrease::Describe(Fields& f) {
  Widget::Describe(f);
  f("TextMeshComponent", _textMeshComponent)("DelayBeforeTextAnimation", _delayBeforeTextAnimation);
  f("DelayAfterTextAnimation", _delayAfterTextAnimation)("AnimationDone", _animationDone);
}

void AnimateFriendRewardIncrease::SetupPorts(widgets::PortBuilder& ports) {
  _friendName = ports.CreateInput<std::string>("Friend's Username");
  _rewardIncrease = ports.CreateInput<int>("Reward increment");
  _textField = ports.CreateOutput<std::string>("Text that should be animated");
}

void AnimateFriendRewardIncrease::OnInputsChanged(bool) {
  // The exchange returns the old flag, so only the first change of inputs starts the chain.
  if (!std::exchange(_started, true)) AnimateText().Forget();
}

Task<> AnimateFriendRewardIncrease::AnimateText() {
  _textField.Send(_friendName.Value());
  co_await Delay(_delayBeforeTextAnimation);
  // Without a text component the fades are skipped, but both texts and the done event still go
  // out.
  if (_textMeshComponent) co_await Tween::Fade(*_textMeshComponent, 0, kFadeTime);
  co_await FadeInNewText();
}

Task<> AnimateFriendRewardIncrease::FadeInNewText() {
  // Sent while the text is faded out, so the swap isn't seen. The increment is read only now, so a
  // value that arrived during the first delay is used.
  _textField.Send(fmt::format(fmt::runtime(Terms::Current().Translate("arcade_rewards_increase")),
                              _rewardIncrease.Value()));
  if (_textMeshComponent) co_await Tween::Fade(*_textMeshComponent, 1, kFadeTime);
  co_await RaiseAnimationDoneAfterDelay();
}

Task<> AnimateFriendRewardIncrease::RaiseAnimationDoneAfterDelay() {
  co_await Delay(_delayAfterTextAnimation);
  if (_animationDone) _animationDone->Raise();
}

}  // namespace tessary::social
