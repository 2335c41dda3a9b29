/*
 * Connects the competitions engine to the game. Configure registers a set of plain ports and a
 * factory for ICompetitionsApi. When the factory runs, PortOf looks in the container for each
 * replaceable port and turns to the plain class if there is none. The factory also subscribes
 * LogCompetitions to the new facade's updates, and StageName and StatusName give that log line its
 * words.
 */
#include "main/competitions_configurator.h"

#include <fmt/format.h>

#include "app/shell/time/time_utility.h"
#include "backend/services/client/i_vantor.h"
#include "competitions/competitions_factory.h"
#include "competitions/utilities/competitions_logger.h"
#include "foundation/resources/key_amount_pair.h"
#include "foundation/scopes/register_asset.h"
#include "platform/services/device/device_facts.h"

namespace tessary {
namespace {

using namespace competitions;

constexpr auto kAutomaticUpdatingPeriod = std::chrono::minutes(5);

// The locale is fixed: the system's language is not consulted.
class GameLocalePort final : public IGameLocalePort {
 public:
  std::string GetCurrentLocale() override { return "en_US"; }
};

// Passes on the shell's own reading of server time, so that the engine and the callers of
// TimeUtility go by one clock.
class GameServerTime final : public IServerTimeProvider {
 public:
  DateTime CurrentServerTimeUtc() const override { return TimeUtility::GetCurrentServerTime(); }
};

// The game has no clans.
class NoClanMethods final : public IClanMethods {
 public:
  std::optional<PlayerClanData> GetPlayerClanData() const override { return std::nullopt; }
};

// Ignores both arguments, so a competition without a live event still gets an extension object
// rather than null.
class InertExtension final : public ICompetitionExtension {
 public:
  void Init(std::shared_ptr<Competition>, ICompetitionsApi&) override {}
};

// For the game types that no live event takes on.
class InertExtensionFactory final : public ICompetitionExtensionFactory {
 public:
  CompetitionExtensionPtr Create(const CompetitionDefinition&) override {
    return std::make_shared<InertExtension>();
  }
};

// Nothing is paid without the live events' port, and the engine is told so.
class NoRewardCollecting final : public IGameRewardCollectingPort {
 public:
  // The task is already resolved and carries the failure in its result, so a caller has to look at
  // the result: nothing is thrown and there is nothing to wait for.
  Task<CompetitionsResult> CollectRewards(CompetitionRewards, Metadata) override {
    return Task<CompetitionsResult>::Resolved(
        Failed(MakeError<InvalidStateError>("The game collects no competition rewards.")));
  }
};

// The lookup happens when the facade is built, not when ports are registered, so it does not
// matter whether a live event registers its port before or after Configure. Fallback has to be
// registered under its own class and derive from Port.
template <class Port, class Fallback>
Port& PortOf(Container& container) {
  if (Port* port = container.TryResolve<Port>()) return *port;
  return container.Resolve<Fallback>();
}

// There is no default case, so a compiler that checks switches over enums can point out a stage
// that is missing here. A value outside the enum gives an empty text.
std::string_view StageName(CompetitionStage stage) {
  switch (stage) {
    case CompetitionStage::Scheduled:
      return "scheduled";
    case CompetitionStage::Running:
      return "running";
    case CompetitionStage::Finished:
      return "finished";
  }
  return "";
}

std::string_view StatusName(RegistrationStatus status) {
  switch (status) {
    case RegistrationStatus::Registered:
      return "registered";
    case RegistrationStatus::NotStarted:
      return "registration not started";
    case RegistrationStatus::Open:
      return "open to register";
    case RegistrationStatus::Ended:
      return "registration ended";
  }
  return "";
}

// One line per update, so that a run shows which competitions the game holds.
void LogCompetitions(const CompetitionsContainer& container) {
  std::string text;
  for (const auto& [id, competition] : container) {
    // The text is empty only before the first entry, so the separator falls between entries, as
    // in: 1 "A" (x, running, registered); 2 "B" (x, finished, registration ended).
    text +=
        fmt::format("{}{} \"{}\" ({}, {}, {})", text.empty() ? "" : "; ", id,
                    competition->Definition().Name, competition->Definition().GameType,
                    StageName(competition->Stage()), StatusName(competition->RegistrationStatus()));
  }
  CompetitionsLogger::Log(fmt::format("Competitions held: {}", text.empty() ? "none" : text));
}

}  // namespace

void CompetitionsConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<ScriptableBotsDatabase>(builder);
  // PortOf asks for these five classes by name below, so each needs its registration here even
  // when a live event brings its own port.
  builder.Register<GameLocalePort>();
  builder.Register<GameServerTime>();
  builder.Register<NoClanMethods>();
  builder.Register<InertExtensionFactory>();
  builder.Register<NoRewardCollecting>();
  builder.RegisterFactory<ICompetitionsApi>([](Container& container) {
    std::unique_ptr<ICompetitionsApi> api = CompetitionsFactory::Create(
        container.Resolve<vantor::IVantor>(), PortOf<IClanMethods, NoClanMethods>(container),
        PortOf<ICompetitionExtensionFactory, InertExtensionFactory>(container),
        PortOf<IGameLocalePort, GameLocalePort>(container),
        PortOf<IGameRewardCollectingPort, NoRewardCollecting>(container),
        PortOf<IServerTimeProvider, GameServerTime>(container),
        container.Resolve<IMotorEventsProvider>(), container.Resolve<ScriptableBotsDatabase>(),
        CompetitionRewardSerializationInfo::Create<KeyAmountPair>(), kAutomaticUpdatingPeriod,
        false, kAppVersion);
    // The subscription belongs to the facade itself. If its concrete class is not an Owner, the
    // cast gives null and the facade works without the log lines.
    if (auto* owner = dynamic_cast<Owner*>(api.get()))
      api->OnCompetitionsUpdated().Subscribe(*owner, &LogCompetitions);
    // The factory returns a plain pointer, so ownership is given up as the last step; until then
    // an exception while subscribing still frees the facade.
    return api.release();
  });
}

void RegisterCompetitionsTypes(TypeRegistry& types) { types.Add<ScriptableBotsDatabase>(); }

}  // namespace tessary
