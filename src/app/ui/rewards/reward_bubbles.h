// Speech bubbles that list what a box holds.
#pragma once

#include <span>
#include <vector>

#include "app/meta/quests/quest_group_config.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/items/item_view.h"
#include "app/ui/resources/resource_view.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "app/ui/widgets/widget.h"

namespace tessary {

// See the template SuitcaseWithBubble. A single reward gets no line.
class CustomizableSuitcaseWithSpeechBubble final : public CustomizableSuitcase {
 public:
  using CustomizableSuitcase::Setup;
  void Setup(device::AudioCenterController& audio, GiftboxType type,
             std::span<const economy::CurrencyAmount> rewards, bool includeValuePrefix,
             float speechBubbleFullScaleValue);
  // The same without sound, for a box that only shows what it holds until a popup takes it.
  void SetupRewards(GiftboxType type, std::span<const economy::CurrencyAmount> rewards,
                    bool includeValuePrefix, float speechBubbleFullScaleValue);
  void ToggleSpeechBubble() { _speechBubble->Toggle(); }

  void Describe(Fields& f) override;

 private:
  Handle<SpeechBubble> _speechBubble;
  Handle<ResourceView> _speechBubbleReward;
  std::vector<Handle<Component>> _instantiatedResourceViews;
};

// Its input is only checked: an action calls Setup.
class SpeechBubbleRewardSelector final : public widgets::Widget {
 public:
  void Setup(std::span<const Reward> rewards);
  void ToggleSpeechBubble() { _speechBubble->Toggle(); }

  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override { _rewards = ports.CreateInput("Rewards"); }
  void OnInputsChanged(bool isInitialChange) override;

  Handle<SpeechBubble> _speechBubble;
  Handle<ItemView> _speechBubbleReward;
  quenby::Input<> _rewards;
  std::vector<Handle<Component>> _instantiatedResourceViews;
};

}  // namespace tessary
