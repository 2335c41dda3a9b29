// The root scope, alive for the whole run. Its registrations are in application_scope.cpp, the
// backend's modules in backend_modules.cpp and its start-up queue in startup_queue.cpp.
#pragma once

#include <string>

#include "app/game/levels/level_tester.h"
#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary {

// The game runs at the display's own rate where that is above the usual 60 frames a second.
int TargetFrameRateFor(float displayRefreshRate);

class ApplicationScope final : public InitializableLifetimeScope {
 public:
  // Builds the scope against the server at `apiUrl`, which starts its queue.
  static void Start(std::string apiUrl, LevelTester levelTester);

  ApplicationScope() : InitializableLifetimeScope(Role::Root) {}

 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  void ConfigureBackend(ContainerBuilder& builder) const;
  std::vector<InitType> InitializationQueue() const override;
  Task<> AfterInitialization(Container* resolver) override;

  std::string _apiUrl;
  LevelTester _levelTester;
};

}  // namespace tessary
