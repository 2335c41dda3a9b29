/*
 * Builds the competitions engine from the bottom up: adapters over the backend client feed the
 * server, and the server and the bots feed the system, which is what the caller gets. The parts
 * are passed to one another as plain references, so the system is also handed shared ownership of
 * them. With operation logs on, a decorator is wrapped around the system.
 */
#include "competitions/competitions_factory.h"

#include "backend/services/settings/common_methods.h"
#include "competitions/server/competitions_server_port.h"
#include "competitions/system/competitions_operation_logging_decorator.h"
#include "competitions/system/competitions_system.h"

namespace tessary::competitions {
namespace {

template <class T>
T& Required(T* module, std::string_view name) {
  // The name goes into the message, so the error tells which module was absent, as in "The backend
  // client has no user module".
  if (!module) throw std::logic_error("The backend client has no " + std::string(name));
  return *module;
}

}  // namespace

std::unique_ptr<ICompetitionsApi> CompetitionsFactory::Create(
    vantor::IVantor& vantor, IClanMethods& clanMethods,
    ICompetitionExtensionFactory& competitionExtensionFactory, IGameLocalePort& gameLocalePort,
    IGameRewardCollectingPort& gameRewardCollectingPort, IServerTimeProvider& serverTimeProvider,
    IMotorEventsProvider& motorEventsProvider, const IBotsDatabase& botsDatabase,
    CompetitionRewardSerializationInfo rewardSerializationInfo, TimeSpan automaticUpdatingPeriod,
    bool enableOperationLogs, std::string_view applicationVersion) {
  // Parsed before anything is built, so a malformed version throws before any backend module is
  // looked up.
  const AppVersion version = AppVersion::Parse(applicationVersion);
  auto happenings = std::make_shared<HappeningMethodsAdapter>(
      Required(vantor.Get<vantor::HappeningsMethods>(), "happenings module"));
  auto user = std::make_shared<UserMethodsAdapter>(
      Required(vantor.GetInterface<vantor::IUserMethods>(), "user module"));
  auto eventBackend = std::make_shared<CompetitionEventBackend>(
      vantor.Multiplayer(), vantor.ClientPushHandler(), gameLocalePort);
  ClientSettingsTextProcessor processor(
      Required(vantor.GetInterface<vantor::ICommonMethods>(), "settings module").SettingsData());
  auto server = std::make_shared<VantorServer>(*happenings, *user, clanMethods, *eventBackend,
                                               std::move(rewardSerializationInfo), processor);
  auto bots = std::make_shared<BotsSystem>(botsDatabase, serverTimeProvider);
  auto system = std::make_unique<CompetitionsSystem>(
      *server, competitionExtensionFactory, gameRewardCollectingPort, *bots, serverTimeProvider,
      motorEventsProvider, automaticUpdatingPeriod, version, &vantor.Persistence());
  // The shared pointers above are locals, and the server and the system were built from the
  // objects behind them. Without these calls nothing here would keep those objects alive after the
  // return.
  system->Keep(happenings);
  system->Keep(user);
  system->Keep(eventBackend);
  system->Keep(server);
  system->Keep(bots);
  if (!enableOperationLogs) return system;
  // The decorator takes over the system, so the caller owns a single object either way.
  return std::make_unique<CompetitionsOperationLoggingDecorator>(std::move(system));
}

}  // namespace tessary::competitions
