#include "main/game.h"

#include <fmt/format.h>

#include "backend/services/client/vantor_config.h"
#include "main/application_scope.h"
#include "main/game_types.h"
#include "platform/core/async/waits.h"
#include "platform/core/config/app_config.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/files/preferences.h"
#include "platform/core/log/log.h"
#include "platform/core/random/random.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/screen.h"
#include "platform/services/links/app_links.h"
#include "platform/services/notifications/desktop_notification_service.h"

namespace tessary {
namespace {

constexpr std::string_view kVirtualTimeKey = "VirtualTime";

// Applies the flags that the whole process goes by, and gives the data directory.
std::filesystem::path SetUpProcess(const Flags& flags) {
  if (!flags.Server.empty() && !vantor::VantorConfig::IsApiUrlOverrideValid(flags.Server)) {
    throw std::runtime_error("--server: expected an address such as http://127.0.0.1:8750/api/");
  }
  AppConfig::Use(AppConfig::Load(flags.Config));
  if (flags.Seed) Random::Shared().Reseed(*flags.Seed);
  try {
    AppDirectories::Use(flags.DataDir);
    return AppDirectories::Data();
  } catch (const std::filesystem::filesystem_error& failure) {
    throw std::runtime_error(
        fmt::format("Cannot write to {}: {}", failure.path1().string(), failure.code().message()));
  }
}

// Virtual time goes on from run to run of one data directory. It is stored ahead, so that it does
// not run backwards after a kill either.
Task<> KeepVirtualTime(const Owner&, VirtualClock* clock) {
  constexpr Seconds kLead = 30s;
  Preferences& preferences = Preferences::Shared();
  if (preferences.HasKey(kVirtualTimeKey))
    clock->Set(DateTime::FromUnixSeconds(preferences.GetInt64(kVirtualTimeKey)));
  while (true) {
    const DateTime horizon = Clock::UtcNow() + kLead;
    preferences.SetInt(kVirtualTimeKey, horizon.ToUnixSeconds());
    co_await WaitUntil([horizon] { return Clock::UtcNow() >= horizon; });
  }
}

}  // namespace

Game::Game(const Flags& flags, const std::function<void(Game&)>& beforeStart)
    : _lock(SetUpProcess(flags), flags.Link),
      _engine({.Title = "Tessary",
               .Headless = flags.Headless,
               .WindowSize = flags.Window,
               .AgentPort = flags.AgentPort}) {
  // The interface is laid out from a phone up to a tablet held upright; a wider window, such as a
  // maximised desktop window, shows it in a column of the tablet's shape.
  constexpr float kWidestCanvasAspect = 3.0f / 4;
  Screen::SetWidestCanvasAspect(kWidestCanvasAspect);
  if (VirtualClock* clock = _engine.GetVirtualClock())
    KeepVirtualTime(World::Current(), clock).Forget();
  auto& links = World::Current().System<AppLinks>();
  links.SetLaunchLink(flags.Link);
  links.Watch(DataDirectoryLock::LinkInbox(AppDirectories::Data()));
  if (flags.Server.empty()) {
    _server.emplace(
        server::ServerOptions{AppDirectories::Data() / "server", flags.Content, flags.Profile});
  }
  AssetCatalog& assets = AssetCatalog::Current();
  RegisterGameTypes(assets.Types());
  if (flags.TapNotification && !DesktopNotificationService::TapAtNextLaunch())
    Log::Warning("No notification is due, so the game starts as usual.");
  if (beforeStart) beforeStart(*this);

  ApplicationScope::Start(_server ? _server->ApiUrl() : flags.Server,
                          LevelTester::Load(flags.LevelTester));
  assets.LoadScene("Splash");
}

Game::~Game() {
  // Everyone saves, and ends, while the server is still there.
  World::Current().Quit();
  World::Current().Clear();
}

Container& Game::Services() { return LifetimeScope::Root()->GetContainer(); }

}  // namespace tessary
