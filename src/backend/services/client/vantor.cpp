#include "backend/services/client/vantor.h"

#include <fmt/format.h>

#include "backend/services/client/messaging_module.h"
#include "backend/services/client/persisted_data.h"
#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/core_logger.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/async/waits.h"

namespace tessary::vantor {
namespace {

constexpr std::string_view kTag = "Vantor";

// Two would share their files.
LifeSign instance;

const VantorConfig& RefuseSecondInstance(const VantorConfig& config) {
  return instance ? throw std::logic_error("Vantor instance already exists!") : config;
}

orbell::ExecutorOptions ExecutorOptionsOf(const VantorConfig& config) {
  orbell::UrlFallbackOptions fallback = config.UrlFallback;
  fallback.Url = config.GetServerUrlFallback();
  return {.ApiUrl = config.GetServerUrl(),
          .Fallback = fallback,
          .ApplicationKey = config.ApplicationKey,
          .SharedKey = AppConfig::Current().PayloadKey,
          .SigningMixIn = AppConfig::Current().SigningMixIn};
}

}  // namespace

void IVantor::LogNotFound(std::string_view kind, std::string_view name) {
  CoreLogger::LogError(fmt::format("{} {} not found!", kind, name.substr(name.rfind(':') + 1)),
                       kTag);
}

Vantor::Vantor(const VantorConfig& config, IMotorEventsProvider& motorEventsProvider)
    : _config(RefuseSecondInstance(config)),
      _cachePersistence(GetCachePath(config.Environment)),
      _cache(_cachePersistence),
      _persistence(GetPersistencePath(config.Environment)),
      _utils(_config),
      _queueExecutor(ExecutorOptionsOf(config), &_persistence,
                     orbell::HttpExecutorFactory::Create()),
      _multiplayer(_queueExecutor, _cache),
      _params{_queueExecutor, _persistence,        _utils, _cache,
              _pushHandler,   motorEventsProvider, *this} {
  instance = Life();
  motorEventsProvider.OnUpdate.Subscribe(*this, &Vantor::Update);
  motorEventsProvider.OnApplicationFocusChanged.Subscribe(*this, [this](bool hasFocus) {
    ForEachModule([hasFocus](VantorMethods& module) { module.OnApplicationFocus(hasFocus); });
  });

  IdentifyDevice();
  BuildModules();

  // With the id but no session, requests are kept for this player and wait for the login.
  IUserMethods& user = *_params.UserMethods;
  _queueExecutor.UserId = user.GetUserId();
  user.OnLoginSuccess.Subscribe(*this, &Vantor::OnLogin);
  for (const auto& module : _modules) module->Start();
  user.LoginOrRegister();
}

Vantor::~Vantor() {
  Dispose();
  while (!_modules.empty()) _modules.pop_back();
}

void Vantor::Dispose() {
  if (!IsAlive()) return;
  EndLifetime();
  ForEachModule(&VantorMethods::Dispose);
  for (const auto& module : _modules) module->EndLifetime();
}

Task<> Vantor::Logout(LogoutOptions options) {
  std::vector<Task<>> farewells;
  ForEachModule([&](VantorMethods& module) { farewells.push_back(module.OnWillLogout()); });
  try {
    co_await WhenAll(std::move(farewells));
  } catch (const std::exception& failure) {
    CoreLogger::LogWarning(failure.what(), kTag);
  }

  if (options.ClearPersistence) {
    for (IPersistence* store : {&_persistence, &_cachePersistence}) {
      for (const std::string& key : store->Keys()) store->Remove(key);
    }
  }
  if (options.ClearCache) _cache.Clear();
  _queueExecutor.Logout(options.ClearQueueExecutorJobs, options.ClearQueueExecutorListeners);
  ForEachModule([&](VantorMethods& module) { module.OnLogout(options.ClearPersistence); });
  _multiplayer.OnLogout();
}

void Vantor::IdentifyDevice() {
  _queueExecutor.LogHTTPBodies = _config.LogHttpBodies;
  _queueExecutor.Locale = _utils.GetLocale();
  _queueExecutor.TimeZoneId = _utils.GetTimeZoneId();
  _queueExecutor.Version = _utils.GetVersion();
  _queueExecutor.DeviceModel = _utils.GetDeviceModel();
  _queueExecutor.OSVersion = _utils.GetOperatingSystem();
  _queueExecutor.Platform = _utils.GetPlatform();
  _queueExecutor.UserAgent = _utils.GetUserAgent();
  _queueExecutor.DeviceId = _utils.GetDeviceId();
  if (const std::string id = _utils.GetClientGeneratedId().Value; !id.empty())
    _queueExecutor.ClientGeneratedId = id;

  _utils.GetAdvertisingId()
      .Then(*this, [this](const std::string& id) { _queueExecutor.AdvertisingId = id; })
      .Catch(*this, [](std::exception_ptr failure) { CoreLogger::LogException(failure, kTag); });
}

void Vantor::BuildModules() {
  if (!_config.UserMethods) throw std::logic_error("The backend client needs a user module");
  Register(_config.UserMethods);
  _params.UserMethods = &dynamic_cast<IUserMethods&>(*_modules.front());

  Register(_config.CommonMethods);
  Register(_config.CommerceMethods);
  Register(_config.EventMethods);
  for (const ModuleFactory& factory : _config.AdditionalMethods) Register(factory);
  const ModuleFactory& messaging = _config.MessagingServiceModuleOverride;
  Register(messaging ? messaging : ModuleOf<MessagingServiceModule>());
}

void Vantor::Register(const ModuleFactory& factory) {
  if (!factory) return;
  auto added = factory.Make(_params);
  const auto typeOf = [](const VantorMethods& module) -> const std::type_info& {
    return typeid(module);
  };
  for (const auto& module : _modules) {
    if (typeOf(*module) == typeOf(*added))
      throw std::logic_error("A backend module is configured twice");
  }
  _modules.push_back(std::move(added));
}

// One module's failure must not keep a login or a logout from the others.
void Vantor::ForEachModule(const std::function<void(VantorMethods&)>& action) {
  for (const auto& module : _modules) {
    try {
      action(*module);
    } catch (...) {
      CoreLogger::LogException(std::current_exception(), kTag);
    }
  }
}

void Vantor::Update() {
  _queueExecutor.Update();
  ForEachModule(&VantorMethods::Update);
}

void Vantor::OnLogin(const LoginResult& result) {
  _queueExecutor.UserId = result.UserId;
  _queueExecutor.Session = result.Session;
  _queueExecutor.QueuePersistedRequests();
  _queueExecutor.QueueWaitingForLogin();
  ForEachModule([&](VantorMethods& module) { module.OnLogin(result); });
}

}  // namespace tessary::vantor
