// What the quest screen does on a tap: claim a quest, switch the day tab, and open the speech
// bubble of a reward box on the bar with a little bounce of the box.
#pragma once

#include <memory>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/ports/value_component.h"
#include "platform/engine/draw/image.h"

namespace tessary {
class SpeechBubbleRewardSelector;
}

namespace tessary::quests {

class QuestModel;

class ClaimQuestRewardAction final : public quenby::ControllerAction<> {
 public:
  static constexpr std::string_view QuestModelPort = "QuestModel";

  void SetupPorts(quenby::ActionPortBuilder& ports) override;

 private:
  Task<> Execute(quenby::Context context) override;

  quenby::Input<std::shared_ptr<QuestModel>> _questModel;
};

class TessarySwitchQuestTabAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  // Holds the tab's TessaryQuestTabModel.
  Handle<quenby::ValueComponent> _tab;
};

class ToggleGiftboxSpeechBubbleAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;
  static void AnimateGiftbox(Image& giftBoxToAnimate, float animateScale, Seconds animateDuration);

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _rewards;
  Handle<SpeechBubbleRewardSelector> _selector;
  // While it holds true, a tap does nothing.
  Handle<quenby::ValueComponent> _flag;
  Handle<Image> _giftBox;
  Seconds _animationDuration{0.4};
  float _animationScale = 1.15f;
};

}  // namespace tessary::quests
