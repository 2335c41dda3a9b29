// Ready-made steps of an initialization queue. None of the waits has a time limit.
#pragma once

#include <string>
#include <vector>

#include "app/shell/accounts/login_controller.h"
#include "app/shell/accounts/user_management_config.h"
#include "backend/services/settings/common_methods.h"
#include "foundation/motor/motor_services.h"
#include "foundation/scopes/initialization_adapter.h"
#include "foundation/screens/loading_screen.h"

namespace tessary {

class ICrashReporter;

class ShowLoadingScreenInitializationAdapter final : public InitializationAdapter {
 public:
  explicit ShowLoadingScreenInitializationAdapter(ILoadingScreenController& screen)
      : _screen(screen) {}
  Task<> Initialize() override;

 private:
  ILoadingScreenController& _screen;
};

class HideLoadingScreenInitializationAdapter final : public InitializationAdapter {
 public:
  explicit HideLoadingScreenInitializationAdapter(ILoadingScreenController& screen)
      : _screen(screen) {}
  Task<> Initialize() override;

 private:
  ILoadingScreenController& _screen;
};

// The assets to have ready before they are first used.
struct IAssetsConfig {
  enum class Merge { Union, Intersection };
  TESSARY_NESTED_ENUM(Merge, Union, Intersection)

  std::vector<std::string> AssetLabelReferences;
  Merge MergeMode = Merge::Union;
};

class AssetsConfig final : public Asset, public IAssetsConfig {
 public:
  void Describe(Fields& f) override {
    f("AssetLabelReferences", AssetLabelReferences)("MergeMode", MergeMode);
  }
};

// Reads those assets' files, one a frame, from before the queue's first step.
class AssetsInitializationAdapter final : public InitializationAdapter {
 public:
  explicit AssetsInitializationAdapter(const IAssetsConfig& config) : _config(config) {}
  void BeforeInitialize() override { _preloadAssetsTask = Preload(); }
  Task<> Initialize() override { return _preloadAssetsTask; }

 private:
  Task<> Preload();

  const IAssetsConfig& _config;
  Task<> _preloadAssetsTask;
};

// Starts the engine's online services, and tries again with growing waits until they are up.
class MotorServicesInitializationAdapter final : public InitializationAdapter {
 public:
  MotorServicesInitializationAdapter(const IMotorServicesConfig& config, IMotorServices& services)
      : _config(config), _services(services) {}
  void BeforeInitialize() override { _initializationTask = InitializeServices(); }
  Task<> Initialize() override {
    return _config.WaitForInitialization ? _initializationTask : Task<>();
  }

 private:
  Task<> InitializeServices();

  const IMotorServicesConfig& _config;
  IMotorServices& _services;
  Task<> _initializationTask;
};

// Until there are client settings, of this run or an earlier one.
class WaitForClientSettingsInitializationAdapter final : public InitializationAdapter {
 public:
  explicit WaitForClientSettingsInitializationAdapter(vantor::ICommonMethods& common)
      : _common(common) {}
  Task<> Initialize() override;

 private:
  vantor::ICommonMethods& _common;
};

// Until the login has worked, unless the game may start offline.
class LoginInitializationAdapter final : public InitializationAdapter {
 public:
  LoginInitializationAdapter(const LoginConfig& config, LoginController& login)
      : _config(config), _login(login) {}
  Task<> Initialize() override;

 private:
  const LoginConfig& _config;
  LoginController& _login;
};

class ReloginInitializationAdapter final : public InitializationAdapter {
 public:
  explicit ReloginInitializationAdapter(LoginController& login) : _login(login) {}
  Task<> Initialize() override;

 private:
  LoginController& _login;
};

class CrashReporterInitializationAdapter final : public InitializationAdapter {
 public:
  explicit CrashReporterInitializationAdapter(ICrashReporter& reporter) : _reporter(reporter) {}
  void BeforeInitialize() override;
  Task<> Initialize() override;

 private:
  ICrashReporter& _reporter;
};

}  // namespace tessary
