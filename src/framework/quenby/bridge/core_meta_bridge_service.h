// The hand-over between core and meta for screens. Its model outlives both scenes, so the meta can
// read how the last game ended.
#pragma once

#include "framework/quenby/actions/action.h"
#include "framework/quenby/bridge/core_meta_bridge_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

enum class GameEndState { Undefined, Win, Lose, Quit };
TESSARY_ENUM(GameEndState, Undefined, Win, Lose, Quit)

class CoreMetaBridgeModel final : public Model {
 public:
  Observable<int> Level{*this, "Level", 1};
  Observable<const CoreMetaContract*> Contract{*this, "Contract"};
  Observable<quenby::GameEndState> GameEndState{*this, "GameEndState"};
};

class CoreMetaBridgeService final : public SystemService<CoreMetaBridgeSystem, DataService<>> {
 public:
  ModelPtr GetModel() override { return _model; }
  CoreMetaBridgeModel& BridgeModel() const { return *_model; }

  void GoToCore();
  void GoToMeta() { System().GoToMeta(); }
  // Within the contract's levels.
  void IncreaseCoreLevel();
  void DecreaseCoreLevel();

 private:
  void Initialize() override { _model->Contract = &System().GetContract(); }

  std::shared_ptr<CoreMetaBridgeModel> _model = std::make_shared<CoreMetaBridgeModel>();
};

class GoToCoreAction final : public ControllerAction<> {
  Task<> Execute(Context context) override;
};

class GoToMetaAction final : public ControllerAction<> {
  Task<> Execute(Context context) override;
};

// Goes to the meta, and marks the game as quit.
class QuitCoreAction final : public ControllerAction<> {
  Task<> Execute(Context context) override;
};

}  // namespace tessary::quenby
