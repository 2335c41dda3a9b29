// The player's level in the main menu: the number, the experience bar with a preview of what the
// next level pays and, at the top level, a banner in place of the bar. It shows what the player has
// seen, and animates it up to what is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/meta/player_level/player_level_progression_model.h"
#include "app/ui/common/speech_bubble.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/resources/resource_view.h"
#include "economy/currencies/currency.h"
#include "platform/core/container/container.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"

namespace tessary {
class CollectionMessagesModel;
class ScreenInputBlockerController;
}  // namespace tessary

namespace tessary::menu {

// A number that rolls up to its next value: the old one slides away as the new one takes its place.
class AnimateNumberUp final : public Component {
 public:
  void SetNumber(std::int64_t number);
  Task<> AnimateNewNumber(std::int64_t number, Seconds duration);
  std::string Shown() const { return _realText ? _realText->GetText() : std::string(); }

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  Handle<Text> _realText;
  Handle<Text> _animationText;
  float _animationMove = 120;
};

struct SuitcaseIconData {
  GiftboxType SuitcaseType = GiftboxType::Common;
  Sprite Icon;

  void Describe(Fields& f) { f("SuitcaseType", SuitcaseType)("Icon", Icon); }
};

// What the next level pays: one reward as it is, several as a box whose bubble lists them.
class MultipleRewardsView final : public Component {
 public:
  void Setup(const std::vector<economy::CurrencyAmount>& rewards, GiftboxType type,
             bool includeValuePrefix);
  void Setup(const economy::ICurrency* currency, std::int64_t amount, GiftboxType type,
             bool includeValuePrefix);
  bool IsSingle() const { return _single; }

  void Describe(Fields& f) override;

 private:
  void SetRewardMode(bool single, GiftboxType type);
  void SetupSpeechbubbleRewards(const std::vector<economy::CurrencyAmount>& rewards,
                                bool includeValuePrefix);
  void OnButtonClick();

  Handle<ResourceView> _singleReward;
  Handle<SceneObject> _singleRewardIcon;
  Handle<SceneObject> _banner;
  Handle<SceneObject> _bannerAmount;
  Handle<SpeechBubble> _speechBubble;
  Handle<ResourceView> _speechBubbleReward;
  Handle<UIButton> _container;
  Handle<Image> _suitcaseIcon;
  std::vector<SuitcaseIconData> _suitcaseIconData;
  std::vector<Handle<Component>> _bubbleLines;
  bool _single = true;
};

class LevelBarView final : public Component, public IInjectable {
 public:
  void Inject(Container& container) override;

  void SetPlayerProgress(std::int64_t level, std::int64_t experience, std::int64_t requirement,
                         std::optional<std::vector<economy::CurrencyAmount>> rewards,
                         GiftboxType type);
  Task<> AnimateProgress(AnimateProgressData data, std::int64_t maxLevel);
  Task<> AnimateLevel(RangeMessage range, std::vector<economy::CurrencyAmount> rewards,
                      GiftboxType type);
  Task<> AnimateExperience(std::int64_t experience, std::int64_t requirement);
  Task<> SetAsLastLevel(std::int64_t maxLevel, bool animate, std::optional<RangeMessage> range);

  bool IsSleepingUpdateInProgress() const { return _sleepingUpdateInProgress; }
  Event<> OnButtonClicked;
  // Whether a level was gained.
  Event<bool> SleepingLevelUpFlowComplete;

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> DrawProgress(std::int64_t level, std::int64_t experience, std::int64_t requirement,
                      std::optional<std::vector<economy::CurrencyAmount>> rewards,
                      GiftboxType type);
  Task<> TryRunSleepingLevelUpFlow();
  Task<> RunSleepingLevelUpFlow();

  Handle<ProgressBar> _progressBar;
  Handle<AnimateNumberUp> _levelText;
  Handle<UIButton> _button;
  Handle<MultipleRewardsView> _reward;
  Handle<CanvasGroup> _maxBanner;
  PlayerLevelProgressionModel* _playerLevelProgressionModel = nullptr;
  ScreenInputBlockerController* _screenInputBlockerController = nullptr;
  CollectionMessagesModel* _collectionMessagesModel = nullptr;
  bool _sleepingUpdateInProgress = false;
  bool _hasSeenLevelUpFlow = false;
  CancellationSource _enabled;
};

std::vector<economy::CurrencyAmount> ToCurrencyAmounts(const AnimateProgressData::Rewards& rewards);

}  // namespace tessary::menu
