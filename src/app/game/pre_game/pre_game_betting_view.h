// The parts of the pre-game popup that show the stakes: the tier picker and the keyring.
#pragma once

#include "app/game/pre_game/pre_game_settings.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/integer_picker.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

// The banner of one tier: its name and multiplier, and what a win pays.
class PreGameRewardView final : public Component {
 public:
  // A tier without a look of its own takes the last.
  void SetTier(const PreGameTierData& tier);
  Color BannerColor() const { return _banner->GetColor(); }
  void Describe(Fields& f) override;

 private:
  struct PreGameRewardData {
    Color Banner;
    Sprite Reward;
    Term Text;

    void Describe(Fields& f) { f("Banner", Banner)("Reward", Reward)("Text", Text); }
  };

  Handle<Image> _reward;
  Handle<Image> _banner;
  Handle<Text> _bannerText;
  Handle<Text> _prizeText;
  std::vector<PreGameRewardData> _looks;
};

class PreGameBettingView final : public Component {
 public:
  // Shows the view.
  void Setup(int tierCount);
  void SetTier(const PreGameTierData& tier, bool animated);
  void Describe(Fields& f) override;

  Event<int> OnTierUpdated;

 private:
  Handle<PreGameRewardView> _rewardView;
  Handle<IntegerPicker> _picker;
  std::vector<Handle<Image>> _bars;
  Handle<RectTransform> _arrow;
};

// Shown while a keyring doubles the rewards.
class PreGameKeyRingView final : public Component {
 public:
  void UpdateView(std::optional<DateTime> endTime);
  void UpdateMultiplier(const PreGameTierData& tier);
  Event<>& OnTimeOut() const { return _timer->OnTimeOut; }
  void Describe(Fields& f) override { f("Timer", _timer)("MultiplierText", _multiplierText); }

 private:
  Handle<LabelTimer> _timer;
  Handle<Text> _multiplierText;
};

// Shows `holder` with a countdown to the end time, or hides it when there is none.
void ShowCountdown(SceneObject& holder, LabelTimer& timer, std::optional<DateTime> endTime,
                   LabelTimer::Format format = LabelTimer::Format::DoubleDigit);

}  // namespace tessary
