/*
 * Clones one blocker view and shows it while blocks are counted and no override is set. Changes to
 * the count or the override go through Set, which stores both and then works out the view's state
 * afresh.
 */
#include "app/ui/common/screen_input_blocker.h"

#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void ScreenInputBlockerView::Describe(Fields& f) { f("BlockerLayer", _blockerLayer); }

void ScreenInputBlockerConfig::Describe(Fields& f) { f("ViewTemplate", ViewTemplate); }

ScreenInputBlockerController::ScreenInputBlockerController(
    const ScreenInputBlockerConfig& blockerConfig)
    : _view(Clone(*blockerConfig.ViewTemplate)) {
  // A block taken in one scene can thus still cover the next.
  _view->Object().KeepAcrossScenes();
  _view->Hide();
}

void ScreenInputBlockerController::Set(int blockCount, bool forceAllowInput) {
  _blockCount = blockCount;
  _forceAllowInput = forceAllowInput;
  // Flows that end with the program give their blocks back after the view has gone.
  if (!_view) return;
  // IsInputBlocked looks at the count alone, so it stays true while the override lets touches
  // through.
  if (IsInputBlocked() && !_forceAllowInput) {
    _view->Show();
  } else {
    _view->Hide();
  }
}

void ScreenInputBlockerConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<ScreenInputBlockerConfig>(builder);
  builder.Register<ScreenInputBlockerController>();
}

}  // namespace tessary
