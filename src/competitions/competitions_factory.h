// The one place where the competitions engine is put together from the backend client and the
// game's ports.
#pragma once

#include <memory>

#include "backend/services/client/i_vantor.h"
#include "competitions/bots/bots_system.h"
#include "competitions/competitions_api.h"
#include "competitions/server/competition_configuration.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary::competitions {

namespace CompetitionsFactory {
// Sends nothing itself: the first update comes with the first frame. Throws when the
// application's version is no dotted numeric version, or a backend module is missing.
std::unique_ptr<ICompetitionsApi> Create(
    vantor::IVantor& vantor, IClanMethods& clanMethods,
    ICompetitionExtensionFactory& competitionExtensionFactory, IGameLocalePort& gameLocalePort,
    IGameRewardCollectingPort& gameRewardCollectingPort, IServerTimeProvider& serverTimeProvider,
    IMotorEventsProvider& motorEventsProvider, const IBotsDatabase& botsDatabase,
    CompetitionRewardSerializationInfo rewardSerializationInfo, TimeSpan automaticUpdatingPeriod,
    bool enableOperationLogs, std::string_view applicationVersion);
}  // namespace CompetitionsFactory

}  // namespace tessary::competitions
