/*
 * Runs a local server and a client over one scratch directory, with a subfolder for each device.
 * Start replaces the client with a new one built from Config, and Settle drives the main loop
 * until the traffic between the two has died down.
 */
#include "backend/services/support/backend_rig.h"

#include "backend/services/client/vantor_registration.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/user_methods.h"
#include "platform/core/files/app_directories.h"
#include "server/support/postgres_instance.h"

namespace tessary {

using namespace vantor;

BackendRig::BackendRig(std::string profile) : _profile(std::move(profile)) {
  UseDevice("device");
  // The server has to run before its address can be read into Config.
  StartServer();
  Config.Environment = Environment::Production;
  Config.ApiUrlOverride = Server().ApiUrl();
  Config.ApplicationKey = AppConfig::Current().ApplicationKey;
  Config.UserMethods = ModuleOf<UserMethods>();
  Config.CommonMethods = ModuleOf<CommonMethods>();
  Config.EventMethods = ModuleOf<EventMethods>();
}

BackendRig::~BackendRig() {
  // The client goes first, while the device's directories are still in place.
  Stop();
  AppDirectories::Use({});
}

Vantor& BackendRig::Start() {
  Stop();
  _client = std::make_unique<Vantor>(Config, Motor);
  auto& user = Module<IUserMethods>();
  // The handler is set before any frame runs, and the flag is read here only, so changing it later
  // affects the next Start.
  if (RegistersItself)
    user.OnRegistrationRequired(*_client, [&user] { user.RequestAutoRegister(true); });
  return *_client;
}

Vantor& BackendRig::StartLoggedIn() {
  Start();
  Settle();
  return _client->IsLoggedIn() ? *_client : throw std::runtime_error("The client did not log in");
}

// Needs a started client. A frame is busy if requests are out or the server's count rose during
// it, and one busy frame sets the quiet count back to 0.
void BackendRig::Settle() {
  constexpr int kMostFrames = 240, kQuietFrames = 4;
  for (int frame = 0, quiet = 0; frame < kMostFrames && quiet < kQuietFrames; ++frame) {
    const int served = _server ? _server->RequestCount("") : 0;
    MainLoop::Current().RunFrame();
    const bool busy = _client->QueueExecutor().GetRequestsOut() > 0 ||
                      (_server && _server->RequestCount("") != served);
    quiet = busy ? 0 : quiet + 1;
  }
}

void BackendRig::Stop() { _client.reset(); }

void BackendRig::UseDevice(const std::string& name) {
  Stop();
  AppDirectories::Use(_files / name);
}

void BackendRig::RegisterIn(ContainerBuilder& builder) {
  RegisterVantor(builder, Config);
  builder.RegisterInstance(Client()).As<IVantor>();
  builder.RegisterInstance(Motor).As<IMotorEventsProvider>();
}

void BackendRig::PatchSetting(const std::string& key, std::string_view patch) {
  Server().With([&](server::Api& api) {
    api.Content().Patch("settings/" + key + ".json", ParseJson(patch));
  });
}

void BackendRig::StartServer() {
  // Chosen once, so a restarted server finds its earlier data.
  if (_database.empty()) _database = server::TestDatabase();
  _server.emplace(server::ServerOptions{
      .DataDirectory = _files / "server", .Profile = _profile, .Database = _database});
}

}  // namespace tessary
