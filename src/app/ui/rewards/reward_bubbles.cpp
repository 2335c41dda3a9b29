/*
 * Lists rewards in a speech bubble, one cloned line for each. Both classes remember their clones
 * and destroy them before building new ones, so a repeated set-up replaces the list. The suitcase
 * also takes its type here, while the selector looks up each reward's currency in the wallet.
 */
#include "app/ui/rewards/reward_bubbles.h"

#include <utility>

#include "app/shell/currencies/tessary_wallet_service.h"
#include "foundation/logging/cdebug.h"

namespace tessary {
namespace {

// The list is emptied before anything is destroyed, and lines that are already gone are skipped.
// It holds plain components, so it serves both kinds of line.
void CleanSpeechBubbleItems(std::vector<Handle<Component>>& lines) {
  for (const auto& line : std::exchange(lines, {})) {
    if (line) line->Object().Destroy();
  }
}

}  // namespace

void CustomizableSuitcaseWithSpeechBubble::Setup(device::AudioCenterController& audio,
                                                 GiftboxType type,
                                                 std::span<const economy::CurrencyAmount> rewards,
                                                 bool includeValuePrefix,
                                                 float speechBubbleFullScaleValue) {
  SetupRewards(type, rewards, includeValuePrefix, speechBubbleFullScaleValue);
  // The type is already set by now, so the suitcase keeps its pictures and this call adds the
  // sound and the button's state.
  Setup(audio, type);
}

void CustomizableSuitcaseWithSpeechBubble::SetupRewards(
    GiftboxType type, std::span<const economy::CurrencyAmount> rewards, bool includeValuePrefix,
    float speechBubbleFullScaleValue) {
  // Old lines go even if no new ones follow, as when two rewards give way to one.
  CleanSpeechBubbleItems(_instantiatedResourceViews);
  // Two rewards make two lines, since the template itself is never filled in.
  if (_speechBubble && rewards.size() > 1) {
    for (const auto& reward : rewards) {
      ResourceView& line = Clone(*_speechBubbleReward, _speechBubble->Content());
      line.Setup(reward.Currency, reward.Amount, includeValuePrefix);
      _instantiatedResourceViews.emplace_back(line);
    }
  }
  if (_speechBubble) _speechBubble->SetFullScaleValue(speechBubbleFullScaleValue);
  SetType(type);
}

void CustomizableSuitcaseWithSpeechBubble::Describe(Fields& f) {
  CustomizableSuitcase::Describe(f);
  f("SpeechBubble", _speechBubble)("SpeechBubbleReward", _speechBubbleReward);
}

void SpeechBubbleRewardSelector::Setup(std::span<const Reward> rewards) {
  // Unlike the suitcase, this gives a line to a single reward as well.
  CleanSpeechBubbleItems(_instantiatedResourceViews);
  if (!_speechBubble) return;
  const auto& wallet = quenby::DefaultService<TessaryWalletService>();
  for (const Reward& reward : rewards) {
    ItemView& item = Clone(*_speechBubbleReward, _speechBubble->Content());
    item.Setup(wallet.GetCurrency(reward.Id), reward.Amount, reward.MetaData);
    _instantiatedResourceViews.emplace_back(item);
  }
  _speechBubble->SetFullScaleValue(1);
}

void SpeechBubbleRewardSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("SpeechBubble", _speechBubble)("SpeechBubbleReward", _speechBubbleReward);
}

void SpeechBubbleRewardSelector::OnInputsChanged(bool) {
  // The input, the bubble and the line template must all be there; otherwise this logs an error
  // and changes nothing.
  if (_rewards.Value().HasValue() && _speechBubble && _speechBubbleReward) return;
  CDebug::LogError("SpeechBubbleRewardSelector: Input rewards or speech bubble is null.", this);
}

}  // namespace tessary
