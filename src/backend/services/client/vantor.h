// The backend client: builds the connector, the stores and the configured modules, starts the
// login, and drives them all from the frame and focus events. One at a time.
#pragma once

#include <memory>
#include <vector>

#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/push/client_push_handler.h"
#include "backend/connector/queue/queue_executor.h"
#include "backend/multiplayer/multiplayer_methods.h"
#include "backend/services/client/i_vantor.h"
#include "foundation/storage/file_persistence.h"

namespace tessary::vantor {

class Vantor final : public IVantor, public Owner, public IDisposable {
 public:
  Vantor(const VantorConfig& config, IMotorEventsProvider& motorEventsProvider);
  ~Vantor() override;

  orbell::IQueueExecutor& QueueExecutor() override { return _queueExecutor; }
  IPersistence& Persistence() override { return _persistence; }
  IPersistence& CachePersistence() override { return _cachePersistence; }
  orbell::OrbellCache& OrbellCache() override { return _cache; }
  orbell::ClientPushHandler& ClientPushHandler() override { return _pushHandler; }
  IUtilsWrapper& Utils() override { return _utils; }
  multiplayer::IMultiplayerMethods& Multiplayer() override { return _multiplayer; }

  bool IsLoggedIn() const override { return _queueExecutor.IsLoggedIn(); }
  void SetAttributionProviderId(std::string id) override {
    _queueExecutor.AttributionProviderId = std::move(id);
  }
  Task<> Logout(LogoutOptions options) override;

  void Dispose() override;

 private:
  std::span<const std::unique_ptr<VantorMethods>> Modules() const override { return _modules; }

  void IdentifyDevice();
  void BuildModules();
  void Register(const ModuleFactory& factory);
  void ForEachModule(const std::function<void(VantorMethods&)>& action);

  void Update();
  void OnLogin(const LoginResult& result);

  const VantorConfig _config;
  FilePersistence _cachePersistence;
  orbell::OrbellCache _cache;
  FilePersistence _persistence;
  vantor::Utils _utils;
  orbell::QueueExecutor _queueExecutor;
  multiplayer::MultiplayerMethods _multiplayer;
  orbell::ClientPushHandler _pushHandler;
  VantorMethodsParams _params;
  std::vector<std::unique_ptr<VantorMethods>> _modules;
};

}  // namespace tessary::vantor
