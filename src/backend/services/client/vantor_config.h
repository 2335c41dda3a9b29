// Which server the backend client talks to, as whom, and with which modules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "backend/connector/http/url_fallback_handler.h"
#include "platform/core/container/container.h"
#include "platform/core/data/enum_names.h"

namespace tessary::vantor {

class VantorMethods;
struct VantorMethodsParams;

enum class Environment { Staging, Beta, Production };
TESSARY_ENUM(Environment, Staging, Beta, Production)

enum class Platform { Android, iOS, Amazon, WebGL, Mac, Linux, Windows };
enum class AndroidStore { GooglePlay, Amazon };
enum class LoginRegistrationType { Auto, Manual };

// Travels as its number.
enum class CurrencyId {
  Coin = 1,
  Star,
  IAP,
  FacebookConnect,
  TournamentPoints,
  Ink,
  Hint,
  Chips,
  Stamp,
  Gem,
  Dust,
  Crystal,
  SuperHint = 20,
  MegaHint,
  CustomCurrency1 = 30,
  CustomCurrency2,
  CustomCurrency3,
  CustomCurrency4,
  CustomCurrency5,
  CustomCurrency6,
};
TESSARY_ENUM(CurrencyId, Coin, Star, IAP, FacebookConnect, TournamentPoints, Ink, Hint, Chips,
             Stamp, Gem, Dust, Crystal, SuperHint, MegaHint, CustomCurrency1, CustomCurrency2,
             CustomCurrency3, CustomCurrency4, CustomCurrency5, CustomCurrency6)

struct AdConfig {
  vantor::Environment Environment = Environment::Staging;
  vantor::Platform Platform = Platform::Android;
  std::string Id;
};

// The types, besides its own class and VantorMethods, by which a scope knows a module: the
// interfaces that it serves and the module classes between it and VantorMethods. A module class
// names them as `using KnownAs = ModuleTypes<IFooMethods>;` (one derived from another module names
// that class too); one that names none is known by its class and as a VantorMethods alone.
template <class... Types>
struct ModuleTypes {};

namespace detail {

// The module of exactly that class in the scope's client.
VantorMethods& ConfiguredModule(Container& container, const std::type_info& type);

template <class Module, class... Types>
void RegisterModule(ContainerBuilder& builder, ModuleTypes<Types...>) {
  builder
      .RegisterLookup<Module>([](Container& container) -> Module& {
        return dynamic_cast<Module&>(ConfiguredModule(container, typeid(Module)));
      })
      .template As<VantorMethods, Types...>();
}

}  // namespace detail

// The client's module of that class, in a scope: as a VantorMethods, as its class and as each of
// the types that it is known by.
template <class Module>
void RegisterMethodsAndInterfaces(ContainerBuilder& builder) {
  if constexpr (requires { typename Module::KnownAs; }) {
    detail::RegisterModule<Module>(builder, typename Module::KnownAs{});
  } else {
    detail::RegisterModule<Module>(builder, ModuleTypes<>{});
  }
}

// One module of the configuration: how the client builds it, and how a scope registers it.
struct ModuleFactory {
  std::function<std::unique_ptr<VantorMethods>(const VantorMethodsParams&)> Make;
  void (*Register)(ContainerBuilder&) = nullptr;

  explicit operator bool() const { return static_cast<bool>(Make); }
};

// Makes a `Module(params, settings...)` when the client is built.
template <class Module, class... Settings>
ModuleFactory ModuleOf(Settings... settings) {
  return {[=](const VantorMethodsParams& params) -> std::unique_ptr<VantorMethods> {
            return std::make_unique<Module>(params, settings...);
          },
          &RegisterMethodsAndInterfaces<Module>};
}

template <class T>
struct PerEnvironment {
  T Staging{}, Beta{}, Production{};

  const T& In(Environment environment) const {
    return environment == Environment::Production ? Production
           : environment == Environment::Beta     ? Beta
                                                  : Staging;
  }
};

struct VantorConfig {
  vantor::Environment Environment = Environment::Staging;
  // When set it is the only override that counts, valid or not.
  std::string ApiUrlOverride;
  PerEnvironment<std::string> ApiUrlOverrides;
  PerEnvironment<std::string> FallbackUrls;
  orbell::UrlFallbackOptions UrlFallback;  // Its address is the one of FallbackUrls.

  std::string ApplicationKey;
  std::string ApplicationName;
  PerEnvironment<int> ApplicationIds;
  vantor::AndroidStore AndroidStore = AndroidStore::GooglePlay;
  std::vector<AdConfig> AdConfigs;
  std::string FacebookGamePageUrl;
  std::string EditorTimeZoneId;
  bool LogHttpBodies = false;

  // In the order in which they are built and called. Only the user module is required.
  ModuleFactory UserMethods, CommonMethods, CommerceMethods, EventMethods;
  std::vector<ModuleFactory> AdditionalMethods;
  ModuleFactory MessagingServiceModuleOverride;

  // A valid override, else the environment's built-in address.
  std::string GetServerUrl() const;
  const std::string& GetServerUrlFallback() const { return FallbackUrls.In(Environment); }
  const std::string& GetApiUrlOverride() const;
  static bool IsApiUrlOverrideValid(std::string_view overrideUrl);

  int GetApplicationId() const { return ApplicationIds.In(Environment); }
  const AdConfig* GetAdConfig() const;
  Platform GetPlatform() const { return Platform::Android; }
  std::string GetEditorTimeZoneId() const {
    return EditorTimeZoneId.empty() ? "UTC" : EditorTimeZoneId;
  }
};

// Environments keep their files apart: "" for Production, else the environment's name.
std::string GetEnvironmentDirectoryName(Environment environment);

}  // namespace tessary::vantor
