// What runs the sections of the pre-game popup. Each binds itself to a view as that opens, for as
// long as the view lives.
#pragma once

#include "app/game/pre_game/pre_game_model.h"

namespace tessary {

namespace puzzle {
class CoreGameApplicationSetting;
}
class ICurrencyPackShop;
class PreGameBettingInfoViewController;
class PreGameBoosterInfoViewController;
class PreGameView;
class TessaryQuestObjectiveTrackerSystem;

class PreGameBettingController {
 public:
  PreGameBettingController(PreGameModel& model, PreGameBettingInfoViewController& info)
      : _model(model), _info(info) {}

  // Until betting is unlocked, the picker stays hidden.
  void Bind(PreGameView& view);

 private:
  PreGameModel& _model;
  PreGameBettingInfoViewController& _info;
};

class PreGameBoosterController final : public Owner {
 public:
  PreGameBoosterController(PreGameModel& model, PreGameBoosterInfoViewController& info,
                           puzzle::CoreGameApplicationSetting& coreGameSetting,
                           TessaryQuestObjectiveTrackerSystem& objectives,
                           ICurrencyPackShop* packShop)
      : _model(model),
        _info(info),
        _coreGameSetting(coreGameSetting),
        _objectives(objectives),
        _packShop(packShop) {}

  void Bind(PreGameView& view);

 private:
  Task<> OnBoosterClicked(const puzzle::BoosterDefinition* booster, Handle<PreGameView> view);
  Task<> ShowMiniShop(const puzzle::BoosterDefinition& booster) const;

  PreGameModel& _model;
  PreGameBoosterInfoViewController& _info;
  puzzle::CoreGameApplicationSetting& _coreGameSetting;
  TessaryQuestObjectiveTrackerSystem& _objectives;
  ICurrencyPackShop* _packShop;
};

class PreGameKeyringController {
 public:
  explicit PreGameKeyringController(PreGameModel& model) : _model(model) {}

  void Bind(PreGameView& view);

 private:
  PreGameModel& _model;
};

}  // namespace tessary
