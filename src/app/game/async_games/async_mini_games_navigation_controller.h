// The short list of the player's other games, which the puzzle slides up while the bot thinks. A
// character greets the player over it now and then: only while the player has few games and few
// won levels, and only every so many openings, as the remote settings say.
#pragma once

#include "app/game/async_games/async_games_navigation_layer_controller.h"
#include "platform/engine/animation/animator.h"

namespace tessary {

class AsyncGamesConfig;
class CoreMetaProgressionUserStateModel;
struct CharacterAnimationData;
namespace puzzle {
class CoreInput;
}

class AsyncGamesMiniView final : public AsyncGamesViewBase {
 public:
  // Above the footer's banner, which says whose turn it is.
  static constexpr float kShownY = 340;
  static constexpr Seconds kSlideDuration = 0.4s;

  void AnimateCharacterEntry(const std::string& message);
  void EnableCharacterAnimator(bool enabled);
  void AnimateCharacterExit();
  void HideCharacter() { EnableCharacterAnimator(false); }

  void Describe(Fields& f) override;

  Event<> OnShow;
  Event<> OnHide;

 private:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  Task<> ShowAnimation() override;
  Task<> HideAnimation() override;
  // Below the screen.
  float HiddenY() const { return -1.5f * _sheet->GetTransform().Size().y; }

  // What slides; the zone around it stays where it is.
  Handle<SceneObject> _sheet;
  Handle<UIButton> _outsideClickZone;
  Handle<Animator> _messageAnimator;
  Handle<Text> _messageText;
  bool _animating = false;
};

class AsyncMiniGamesNavigationController final : public AsyncGamesNavigationLayerControllerBase {
 public:
  static constexpr std::string_view MessagingAttemptsKey = "MessagingAttempts";

  AsyncMiniGamesNavigationController(UIFlowController& flow, device::AudioCenterController& audio,
                                     AsyncGamesModel& model, AsyncGamesConfig& config,
                                     CoreMetaProgressionUserStateModel& userstateModel,
                                     TopBarModel& topBarModel,
                                     RemoveGameConfirmationViewController& removeConfirmation,
                                     AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
                                     TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                                     IMotorEventsProvider& motorEvents,
                                     const puzzle::CoreInput& coreInput);

  NavigationLayerController& Setup() {
    return AsyncGamesNavigationLayerControllerBase::Setup(AsyncGameMiniScrollListData{});
  }
  AsyncGamesMiniView* GetAsyncGamesMiniView();
  // Counts the opening, and says whether the character greets the player on it.
  bool ShouldShowCharacterAnimation(bool offline);
  std::string GetCharacterAnimationMessage(bool offline) const;
  int GetCurrencyFrequencyValue(const CharacterAnimationData& data) const;

 private:
  const char* GetStartPointNew() const override;
  const char* GetStartPointRematch() const override;
  const char* GetStartPointChallengedRandom() const override;
  const char* GetStartPointChallengedRematch() const override;
  void ViewWillShow() override;
  void HandleCharacterAnimationEntry();
  // The character comes in with one of its messages.
  void ShowCharacterEntry(AsyncGamesMiniView& view, bool offline) const;
  void HandleCharacterAnimationExit();
  const CharacterAnimationData& Data(bool offline) const;

  AsyncGamesModel& _model;
  AsyncGamesConfig& _config;
  CoreMetaProgressionUserStateModel& _userstateModel;
  bool _isAnimatingCharacter = false;
};

}  // namespace tessary
