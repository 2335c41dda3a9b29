/*
 * Moves the game between core and meta and updates the shared model around the move. The actions
 * fetch the service, call it and finish without awaiting the scene load.
 */
#include "framework/quenby/bridge/core_meta_bridge_service.h"

namespace tessary::quenby {

void CoreMetaBridgeService::GoToCore() {
  // Cleared before leaving, so the previous game's result is not taken for the new one's.
  _model->GameEndState = GameEndState::Undefined;
  System().GoToCore();
}

void CoreMetaBridgeService::IncreaseCoreLevel() {
  // With a maximum of 100, level 99 becomes 100 and level 100 stays.
  if (_model->Level() < System().GetContract().MaxLevel) _model->Level = _model->Level() + 1;
}

void CoreMetaBridgeService::DecreaseCoreLevel() {
  if (_model->Level() > System().GetContract().MinLevel) _model->Level = _model->Level() - 1;
}

Task<> GoToCoreAction::Execute(Context /*context*/) {
  DefaultService<CoreMetaBridgeService>().GoToCore();
  return {};
}

Task<> GoToMetaAction::Execute(Context /*context*/) {
  DefaultService<CoreMetaBridgeService>().GoToMeta();
  return {};
}

Task<> QuitCoreAction::Execute(Context /*context*/) {
  auto& bridge = DefaultService<CoreMetaBridgeService>();
  bridge.BridgeModel().GameEndState = GameEndState::Quit;
  bridge.GoToMeta();
  return {};
}

}  // namespace tessary::quenby
