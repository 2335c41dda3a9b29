// The panels of the game-over screen.
#pragma once

#include "app/game/game_over/game_over_records.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/navigation/navigation_layer_view.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class GameOverPlayer final : public Component {
 public:
  void Setup(Sprite avatar, std::string userName, std::int64_t score, bool won);
  void Describe(Fields& f) override;

 private:
  Handle<Image> _avatar;
  Handle<Text> _userName;
  Handle<Text> _score;
  std::vector<Handle<SceneObject>> _winnerMarks;
};

class GameOverStatsContainer final : public Component {
 public:
  void Setup(const GameOverStats& stats);
  void Describe(Fields& f) override;

 private:
  // The headers share the size that the longest of them fits, in whatever language.
  void OnEnable() override;

  std::vector<Handle<Text>> _headers;
  Handle<Text> _highestRoundScore;
  Handle<Text> _tilesPlayed;
  Handle<Text> _multipliersUsed;
  Handle<Text> _wordsCompleted;
};

// The banner that opens the screen. Its clips bring it in; it fades itself out.
class GameOverScreenWinLoseSubView final : public Component {
 public:
  // Sounds go through the speaker, which outlives the banner.
  void Setup(const NavigationLayerView& speaker, bool victory);
  // Ends when the banner has faded.
  Task<> PlayAnimation();
  Task<> HideAnimation();
  void Describe(Fields& f) override;

 private:
  struct Outcome {
    Handle<SceneObject> Animation;
    std::shared_ptr<AnimationClip> Clip;
    device::Sound Music;
    device::Sound Effect;

    void Describe(Fields& f) {
      f("Animation", Animation)("Clip", Clip)("Music", Music)("Effect", Effect);
    }
  };

  void Awake() override;
  void OnDestroy() override;

  Handle<Image> _background;
  Handle<CanvasGroup> _content;
  Handle<ClipPlayer> _animator;
  Outcome _victory;
  Outcome _defeat;
  Handle<const NavigationLayerView> _speaker;
  bool _isVictory = false;
};

// The bar that counts the wins until the menu opens.
class UnlockMetaProgress final : public Component {
 public:
  // After a loss it only shows where it stands.
  Task<> AnimateProgressBar(UnlockMetaData data, bool won, const NavigationLayerView* speaker);
  void Describe(Fields& f) override;

 private:
  Handle<ProgressBar> _progressBar;
  Handle<ClipPlayer> _animation;
  // What the goal is called, and its prize, when the simple meta is what opens.
  Handle<Text> _goal;
  Handle<Text> _reached;
  Handle<Image> _prize;
  std::shared_ptr<AnimationClip> _showBarClip;
  std::shared_ptr<AnimationClip> _featureUnlockClip;
  device::Sound _barProgressSound;
  device::Sound _featureUnlockSound;
};

}  // namespace tessary
