/*
 * Connects events and conditions of the game flow to the popups and the settings, all in the
 * constructor.
 */
#include "app/game/flow/menu_links.h"
#include "puzzle/model/contract/core_output.h"

#include "app/game/collection/collection_messages_model.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/settings/settings_system.h"

namespace tessary {

MenuLinks::MenuLinks(CoreMetaController& coreMeta, MetaLayer& metaLayer,
                     CollectionMessagesModel& messages, MetaPopupSchedulerSystem& popups,
                     SettingsSystem& settings, AsyncGamesModel& asyncGames,
                     puzzle::CoreOutput& coreOutput) {
  // This subscription is tied to the popups, the others to this object.
  coreOutput.OnCoreGameStarted.Subscribe(popups, &MetaPopupSchedulerSystem::ResetPopupFlow);
  coreMeta.OnPreparePlayCore.Subscribe(*this, [&popups] { popups.OnPreparePlayCore(); });
  // Either reason is enough to hold the popups: an onboarding to show or deliveries still waiting.
  popups.HoldWhile(*this,
                   [&] { return metaLayer.ShowMetaOnboarding() || messages.HasDeliveries(); });
  // With asynchronous games disabled, the click does nothing here.
  settings.OnHomeButtonClicked.Subscribe(*this, [&] {
    if (asyncGames.IsEnabled()) coreMeta.BackToMeta().Forget();
  });
}

}  // namespace tessary
