// The round buttons of live features at the edges of the home screen. The templates HomeBadge,
// TimerBadge and TimerProgressBadge are these in the game's look.
#pragma once

#include "app/ui/badges/interactive_badge_provider.h"
#include "app/ui/common/ui_button.h"
#include "backend/services/happenings/happening_data.h"

namespace tessary {

class LabelTimer;
class ProgressBar;

class HomeScreenBadge : public Component {
 public:
  using ImageAssets = std::map<std::string, Sprite>;
  using TextAssets = std::map<std::string, std::string>;

  void Setup(std::string id, IInteractiveBadgeProvider& provider);
  const std::string& Id() const { return _id; }
  IInteractiveBadgeProvider* InteractiveBadgeProvider() const { return _provider.Get(); }
  // Where the feature's items fly to.
  SceneObject& AnimationTarget() const { return _animationTarget ? *_animationTarget : Object(); }

  // Slots without a picture are hidden.
  virtual void SetImages(const std::vector<Sprite>& sprites);
  // What the feature has downloaded, for subclasses.
  void SetAssets(ImageAssets imageAssets, TextAssets textAssets);
  virtual void Init() {}
  virtual void SetEventData(const vantor::HappeningData& /*eventData*/) {}

  void Describe(Fields& f) override;

  Event<HomeScreenBadge&> OnBadgeClicked;

 protected:
  virtual void ButtonClick() { OnBadgeClicked.Raise(*this); }
  void OnEnable() override;
  void OnDisable() override { _clicks.Cancel(); }

  ImageAssets _imageAssets;
  TextAssets _textAssets;

 private:
  Handle<UIButton> _button;
  Handle<SceneObject> _animationTarget;
  std::vector<Handle<Image>> _images;
  std::string _id;
  Handle<IInteractiveBadgeProvider> _provider;
  Subscription _clicks;
};

// Counts down to the end of its happening.
class HappeningTimerBadge : public HomeScreenBadge {
 public:
  void SetEventData(const vantor::HappeningData& eventData) override;
  void SetEndTime(DateTime endTime);

  void Describe(Fields& f) override;

 protected:
  vantor::HappeningData _eventData;

 private:
  Handle<LabelTimer> _timer;
};

class ProgressBadge final : public HappeningTimerBadge {
 public:
  using HomeScreenBadge::Setup;
  void Setup(int currentScore, int maxScore);
  // Only ever forwards.
  Task<> UpdateProgress(int currentScore);

  void Describe(Fields& f) override;

 private:
  float Fraction() const;
  std::string ProgressText() const;

  Handle<ProgressBar> _progressBar;
  int _currentProgress = 0;
  int _maxProgress = 0;
};

}  // namespace tessary
