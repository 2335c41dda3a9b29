// The counter of won crosswords and the bar to the next milestone, each of which has its own
// picture. After a win it counts up before the player's eyes.
#pragma once

#include "app/ui/components/progress_bar.h"
#include "menu/simple_meta/simple_meta_components.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

struct ProgressVisual {
  tessary::Sprite Sprite;
  tessary::Color Color;

  void Describe(Fields& f) { f("Sprite", Sprite)("Color", Color); }
};

class SimpleMetaLevelIndicator final : public SimpleMetaComponent {
 public:
  void Describe(Fields& f) override;

 private:
  using Progress = SimpleMetaProgressConfig;

  void OnEnable() override;
  void OnDisable() override;
  void Setup(const SimpleMetaSetupConfig& config) override;
  void CoreLevelUpdated() override;

  void Show(const Progress& state);
  Task<> AnimateToNewValue(Progress previous, Progress updated);
  Task<> AnimateToNewStep(Progress updated);
  // Null without any.
  const ProgressVisual* VisualOf(const Progress& state) const;

  Handle<Text> _infoText;
  Handle<Text> _progressText;
  std::vector<FontName> _fontAssets;
  std::shared_ptr<AnimationClip> _updateTextAnim;
  Handle<ProgressBar> _progressBar;
  Handle<Image> _background;
  Handle<Image> _oldBackground;
  Handle<SceneObject> _overlay;
  std::vector<ProgressVisual> _progressVisuals;
  Handle<SceneObject> _inputBlocker;
  std::optional<int> _shownProgress;
};

}  // namespace tessary::menu
