/*
 * Carries out the quest screen's taps. Claiming and tab switching pass a model's data on to the
 * shared TessaryQuestService, while the gift box action works directly on the scene objects it was
 * given.
 */
#include "features/quests/quest_screen_actions.h"

#include "app/meta/quests/quest_group_config.h"
#include "app/ui/rewards/reward_bubbles.h"
#include "features/quests/scheduled_quest_models.h"
#include "features/quests/tessary_quest_service.h"
#include "foundation/logging/cdebug.h"
#include "platform/engine/animation/tween.h"

namespace tessary::quests {
namespace {

TessaryQuestService& Service() { return quenby::DefaultService<TessaryQuestService>(); }

}  // namespace

void ClaimQuestRewardAction::SetupPorts(quenby::ActionPortBuilder& ports) {
  _questModel = ports.CreateInput<std::shared_ptr<QuestModel>>(std::string(QuestModelPort));
}

// A tap with no quest on the port does nothing.
Task<> ClaimQuestRewardAction::Execute(quenby::Context) {
  if (const auto& model = _questModel.Value()) Service().ClaimQuest(*model);
  return {};
}

void TessarySwitchQuestTabAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("Tab", _tab);
}

Task<> TessarySwitchQuestTabAction::Execute(quenby::Context) {
  if (const auto tab = _tab->GetValueAs<std::shared_ptr<TessaryQuestTabModel>>())
    Service().SetCurrentModel(tab->TabIndex());
  return {};
}

void ToggleGiftboxSpeechBubbleAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("Rewards", _rewards)("Selector", _selector)("Flag", _flag)("GiftBox", _giftBox);
  f("AnimationDuration", _animationDuration)("AnimationScale", _animationScale);
}

Task<> ToggleGiftboxSpeechBubbleAction::Execute(quenby::Context) {
  // Tested first, so a tap held back by the flag logs no error even if the other parameters are
  // invalid.
  if (_flag && _flag->GetValueAs<bool>()) co_return;
  const auto rewards =
      _rewards ? _rewards->GetValueAs<std::vector<Reward>>() : std::vector<Reward>();
  if (!_rewards || rewards.empty() || !_selector) {
    CDebug::LogError("Invalid parameters passed to ToggleGiftboxSpeechBubbleAction.");
    co_return;
  }
  if (_giftBox) AnimateGiftbox(*_giftBox, _animationScale, _animationDuration);
  // The bubble gets its rewards before it is toggled, so it does not open with old ones.
  _selector->Setup(rewards);
  _selector->ToggleSpeechBubble();
}

void ToggleGiftboxSpeechBubbleAction::AnimateGiftbox(Image& giftBoxToAnimate, float animateScale,
                                                     Seconds animateDuration) {
  SceneObject& box = giftBoxToAnimate.Object();
  // Stops a running bounce and restores the normal size first. Otherwise a quick second tap would
  // start from a half-grown box, with two tweens writing the same scale.
  Tween::KillAll(box);
  box.GetTransform().SetLocalScale(1.0f);
  Tween::Scale(box, animateScale, animateDuration).With(Ease::OutElastic);
}

}  // namespace tessary::quests
