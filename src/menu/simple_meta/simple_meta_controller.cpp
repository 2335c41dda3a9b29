/*
 * Feeds the simple meta's model with its settings and the number of won levels, at construction
 * and on later changes. After a win, with the simple meta on, it also holds the collection
 * messages back so that the counter can rise first.
 */
#include "menu/simple_meta/simple_meta_controller.h"

#include "app/game/collection/collection_messages.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary::menu {
namespace {

// Adding and removing the delay must use the same key.
constexpr const char* kDelayKey = "SimpleMeta";
// The counter goes up before the game's rewards are handed out.
constexpr Seconds kCounterTime = 1s;

}  // namespace

SimpleMetaController::SimpleMetaController(
    SimpleMetaModel& model, const puzzle::CoreOutput& coreOutput,
    ICollectionMessagesController& collectionMessages,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    const MetaApplicationSetting& setting)
    : _model(model), _collectionMessages(collectionMessages) {
  model.SetupModel(setting.Settings());
  const bool justWon = coreOutput.DidWin();
  if (SimpleMetaEnabled() && justWon) {
    collectionMessages.AddStartDelayInSeconds(kCounterTime, kDelayKey);
  }
  // WonLevels already includes the win just made. If it says 12, the model goes from 11 to 12
  // after a win, and from 12 to 12 otherwise.
  model.UpdateModel(progression.WonLevels() - (justWon ? 1 : 0), progression.WonLevels());

  progression.OnWonLevelsChanged.Subscribe(*this,
                                           [&model](int wins) { model.UpdateModel(wins, wins); });
  setting.OnSettingsUpdated.Next(*this).Then(
      *this, [&model, &progression](const MetaSettingData& settings) {
        model.SetupModel(settings);
        model.UpdateModel(progression.WonLevels(), progression.WonLevels());
      });
}

void SimpleMetaController::Dispose() {
  // Also runs when no delay was added, so removing an absent key has to be harmless.
  _collectionMessages.RemoveStartDelay(kDelayKey);
  _model.ResetModel();
}

}  // namespace tessary::menu
