// How add-ons are shown: a container for each add-on, and in it a view for each cell that it
// blocks.
#pragma once

#include <string>

#include "app/ui/common/speech_bubble.h"
#include "device/audio/audio_center_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/draw/camera.h"
#include "puzzle/model/addons/board_addon_behaviour.h"

namespace tessary::puzzle {

struct BoardAddonViewData {
  std::string Tooltip;
  Handle<tessary::Camera> Camera;
};

// One blocker.
class BoardAddonView : public Component {
 public:
  void Init(const BoardAddonViewData& data);
  // Every blocker hears of every press. The touched one toggles its tooltip; the others hide
  // theirs.
  virtual void OnTouchDown(bool isTouched);
  virtual void OnCouldNotDrop() {}
  void Describe(Fields& f) override;

 protected:
  void PlayAudio(const device::Sound& sound) const;

  Handle<Animator> _animator;
  device::Sound _touchAudioData;

 private:
  std::shared_ptr<device::AudioCenterConfig> _audioCenterConfig;
  Handle<DynamicSpeechBubble> _speechBubble;
};

// One unit of its space is one cell.
class BoardAddonContainerView : public Component {
 public:
  void Init(BoardAddonBehaviour& addon, Camera& camera);
  // Null when the press was on no blocker.
  void OnTouchDown(BoardAddonView* touched);
  void Describe(Fields& f) override { f("BlockerTemplate", _blockerTemplate)("ZOffset", _zOffset); }

 protected:
  virtual void InternalInit(BoardAddonBehaviour& addon) = 0;
  virtual void UpdateView() = 0;
  virtual void CouldNotDrop(Cell) {}

  BoardAddonView& AddBlocker(Cell cell);

 private:
  TemplateRef _blockerTemplate;
  float _zOffset = 0;
  BoardAddonViewData _viewData;
};

// The parent of the containers.
class BoardAddonsView final : public Component {
 public:
  Camera& GetCamera() const { return *_camera; }
  void Describe(Fields& f) override { f("Camera", _camera); }

 private:
  Handle<Camera> _camera;
};

}  // namespace tessary::puzzle
