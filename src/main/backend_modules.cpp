// The backend client's configuration: which modules the game has, each of which RegisterVantor
// then puts into the root scope.
#include "app/shell/accounts/extended_user_methods.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "app/shell/shell_configurators.h"
#include "backend/services/chat/chat_methods.h"
#include "backend/services/client/vantor_registration.h"
#include "backend/services/commerce/commerce_methods.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/friends/friend_methods.h"
#include "backend/services/happenings/happenings_methods.h"
#include "backend/services/inventory/inventory_methods.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/statistics/statistic_methods.h"
#include "framework/quenby/user_state/user_state_system_data.h"
#include "main/application_scope.h"
#include "platform/core/config/app_config.h"
#include "tracking/core/tracking_settings_methods.h"

namespace tessary {

using namespace vantor;

// Fills one local VantorConfig and hands it over whole in the last line, so a new module has to be
// set or listed before that call.
void ApplicationScope::ConfigureBackend(ContainerBuilder& builder) const {
  // The environment stays Production whichever server is used. Only the address differs: Game
  // starts the scope with the embedded server's address or, if --server was given, with that one.
  VantorConfig config{.Environment = Environment::Production,
                      .ApiUrlOverride = _apiUrl,
                      .ApplicationKey = AppConfig::Current().ApplicationKey,
                      .ApplicationName = "Tessary"};
  config.UserMethods = ModuleOf<ExtendedUserMethods>();
  config.CommonMethods = ModuleOf<CommonMethods>();
  // The wallet ids are read here, while the scope is being configured, so the currency data has to
  // be available by then.
  config.CommerceMethods = ModuleOf<CommerceMethods>(
      CommerceSettings{.Wallets = TessaryCurrencyData::Current().WalletIds()});
  config.EventMethods = ModuleOf<EventMethods>();

  // A list of its own, copied by auto, so the line below adds to it without changing what
  // Records() hands out.
  auto documents = UserStatesConfigurator::Records();
  // front() needs at least one record and takes just the first.
  documents.push_back(RecordsOf<quenby::PersistedUserStateSystemData>().front());
  // UserStateMethods receives the finished list, so every document has to be in it before this
  // line.
  config.AdditionalMethods = {ServerClockModule(),
                              ModuleOf<tracking::TrackingSettingsMethods>(),
                              ModuleOf<UserStateMethods>(documents),
                              ModuleOf<InventoryMethods>(),
                              ModuleOf<HappeningsMethods>(),
                              ModuleOf<ShareTheLoveMethods>(),
                              ModuleOf<StatisticMethods>(),
                              ModuleOf<FriendMethods>(),
                              ModuleOf<ChatMethods>()};

  RegisterVantor(builder, std::move(config));
}

}  // namespace tessary
