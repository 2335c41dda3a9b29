/*
 * Shows an add-on's blockers and their tooltips. The container translates the tooltip once, gives
 * it to every blocker it creates, and passes presses and the add-on's events on.
 */
#include "puzzle/view/addons/board_addon_view.h"

#include "platform/engine/terms/terms.h"

namespace tessary::puzzle {

void BoardAddonView::Init(const BoardAddonViewData& data) {
  if (_speechBubble) _speechBubble->Setup(data.Tooltip, data.Camera.Get());
}

void BoardAddonView::OnTouchDown(bool isTouched) {
  if (_speechBubble) isTouched ? _speechBubble->Toggle() : _speechBubble->Hide();
}

void BoardAddonView::Describe(Fields& f) {
  f("Animator", _animator)("TouchAudioData", _touchAudioData);
  f("AudioCenterConfig", _audioCenterConfig)("SpeechBubble", _speechBubble);
}

void BoardAddonView::PlayAudio(const device::Sound& sound) const {
  if (const auto& audio = _audioCenterConfig->AudioCenterController) audio->PlayAudio(sound);
}

void BoardAddonContainerView::Init(BoardAddonBehaviour& addon, Camera& camera) {
  // Must be filled before InternalInit, because AddBlocker copies nothing later: a blocker
  // receives the tooltip and camera only when it is created.
  _viewData = {Term{addon.Definition().ToolTipText}.Translate(), camera};
  InternalInit(addon);
  addon.OnUpdated.Subscribe(*this, [this] { UpdateView(); });
  addon.OnCouldNotDrop.Subscribe(*this, [this](Cell cell) { CouldNotDrop(cell); });
}

// Null matches no blocker, so a press elsewhere closes every open tooltip.
void BoardAddonContainerView::OnTouchDown(BoardAddonView* touched) {
  for (BoardAddonView* blocker : Object().GetComponentsInChildren<BoardAddonView>()) {
    blocker->OnTouchDown(blocker == touched);
  }
}

BoardAddonView& BoardAddonContainerView::AddBlocker(Cell cell) {
  auto& blocker = _blockerTemplate.Instantiate(&Object()).RequireComponent<BoardAddonView>();
  // The cell serves directly as the local x and y, so the container's scale and position decide
  // where blockers appear.
  blocker.GetTransform().SetLocalPosition(Vec3{cell, _zOffset});
  blocker.Init(_viewData);
  return blocker;
}

}  // namespace tessary::puzzle
