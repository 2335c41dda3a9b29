/*
 * Draws the stakes of the pre-game popup. The picker reports a tier through OnTierUpdated and
 * changes nothing else here; whoever listens answers with SetTier, which redraws banner, bars and
 * arrow together. ShowCountdown is shared by the keyring and the booster items.
 */
#include "app/game/pre_game/pre_game_betting_view.h"

#include "app/game/flow/game_rewards.h"
#include "platform/engine/animation/tween.h"

namespace tessary {
namespace {

constexpr Seconds kArrowTime = 0.7s;

std::int64_t AmountOf(const std::vector<KeyAmountPair>& pairs, std::string_view key) {
  const auto found = std::ranges::find(pairs, key, &KeyAmountPair::Key);
  return found != pairs.end() ? found->Amount : 0;
}

}  // namespace

void ShowCountdown(SceneObject& holder, LabelTimer& timer, std::optional<DateTime> endTime,
                   LabelTimer::Format format) {
  holder.SetActive(endTime.has_value());
  if (!endTime) return timer.StopTimer();
  timer.Initialize(*endTime, format);
  timer.StartTimer();
}

void PreGameRewardView::Describe(Fields& f) {
  f("Reward", _reward)("Banner", _banner)("BannerText", _bannerText)("PrizeText", _prizeText);
  f("Looks", _looks);
}

void PreGameRewardView::SetTier(const PreGameTierData& tier) {
  // With five looks, tier 7 takes index 4. At least one look must be set up, as at() throws on an
  // empty list.
  const auto& look = _looks.at(std::min<std::size_t>(tier.Tier, _looks.size() - 1));
  const int multiplier = tier.Reward.Multiplier;
  _reward->SetSprite(look.Reward);
  _banner->SetColor(look.Banner);
  // The multiplier is shown only above 1: a tier with 3 gets " x3" after its name, a tier with 1
  // the name alone.
  _bannerText->SetText(look.Text.Translate() +
                       (multiplier > 1 ? fmt::format(" x{0}", multiplier) : ""));

  const auto perPoint = GameRewards::CalculateRewards(tier.Reward, 1, false);
  _prizeText->SetTerm("pre_game_tier_prize",
                      {std::to_string(AmountOf(tier.Reward.StaticRewards, "Gem")),
                       std::to_string(GameRewards::CoinsIn(perPoint))});
  // A punch still running is finished first, so the new one starts from the banner's resting size.
  Tween::CompleteAll(_banner);
  Tween::PunchScale(_banner, Vec2{0.015f}, 0.5s, {.Vibrato = 6});
}

void PreGameBettingView::Describe(Fields& f) {
  f("RewardView", _rewardView)("Picker", _picker)("Bars", _bars)("Arrow", _arrow);
}

void PreGameBettingView::Setup(int tierCount) {
  Object().SetActive(true);
  // Tiers count from zero: four tiers give the range 0 to 3.
  _picker->SetRange(0, tierCount - 1);
  _picker->OnUpdated.Subscribe(*this, [this](int tier) { OnTierUpdated.Raise(tier); });
}

void PreGameBettingView::SetTier(const PreGameTierData& tier, bool animated) {
  // Must come before the bars, which take their colour from the banner that this call sets.
  _rewardView->SetTier(tier);
  _picker->UpdateTier(tier.Tier, !animated);
  // Bars up to and including this one are lit: tier 2 shows three. A tier beyond the last bar
  // lights them all.
  const std::size_t top = std::min<std::size_t>(tier.Tier, _bars.size() - 1);
  for (std::size_t i = 0; i < _bars.size(); ++i) {
    _bars[i]->Object().SetActive(i <= top);
    _bars[i]->SetColor(_rewardView->BannerColor());
  }
  const float x = _bars[top]->Object().Parent()->GetTransform().AnchoredPosition().x;
  // Stopped where it is, not completed, so the arrow turns towards the new bar without a jump.
  Tween::KillAll(_arrow);
  Tween::AnchoredMove(_arrow, Axis::X, x, animated ? kArrowTime : 0s).With(Ease::OutQuint);
}

void PreGameKeyRingView::UpdateView(std::optional<DateTime> endTime) {
  ShowCountdown(Object(), *_timer, endTime);
}

void PreGameKeyRingView::UpdateMultiplier(const PreGameTierData& tier) {
  _multiplierText->SetText(fmt::format(" x{0}", GameRewards::GetMultiplier(tier.Reward, true)));
}

}  // namespace tessary
