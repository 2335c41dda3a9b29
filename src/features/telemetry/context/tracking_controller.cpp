/*
 * Answers the getters from which tracking events take their context, reading the models at the
 * moment of the call. The constructor registers the object as the source of parameters, sends the
 * launch event and waits for the first settings update to start the ping. Of the game's state it
 * holds just the current asynchronous game and its start code, which callers set and
 * ResetAsyncTrackingValues clears together. The game and round ids come from that game while
 * asynchronous games are enabled, and from the core progression model otherwise.
 */
#include "features/telemetry/context/tracking_controller.h"

#include <fmt/ranges.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/core/demangle.hpp>

#include "app/meta/async_games/async_game_start_point.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/world.h"
#include "puzzle/view/boosters/booster_definition.h"
#include "tracking/events/tracking_api.h"

namespace tessary::telemetry {
namespace {

using Text = TrackingController::Text;
using Number = TrackingController::Number;

// The values 3, 0 and 5 give "3,0,5"; no values give an empty text.
Text CommaSeparated(const auto& values) { return fmt::to_string(fmt::join(values, ",")); }

// Such as "tessary.shop.ShopPopupController".
Text DottedClassName(const NavigationLayerController& layer) {
  return boost::replace_all_copy(boost::core::demangle(typeid(layer).name()), "::", ".");
}

// Both booster getters go through this list, which keeps their ids and amounts in the same order.
std::vector<std::string> BoosterIds() {
  using Source = puzzle::BoosterDefinitionSource;
  const auto source = AssetCatalog::Current().Load<Source>(Source::kKey);
  std::vector<std::string> ids;
  for (const auto& booster : source->BoosterDefinitions) ids.push_back(booster.Id);
  return ids;
}

}  // namespace

TrackingController::TrackingController(
    TessaryWalletWrapper& wallet, vantor::ICommonMethods& commonMethods,
    vantor::IUserMethods& userMethods, CoreMetaProgressionUserStateModel& core,
    MetaProgressionUserStateModel& meta, UIFlowModel& flow, BotTrackingController& bot,
    GameTrackingController& game, IAsyncGames& asyncGames,
    AsyncGameModelPersistenceController& storedGames, device::ILocalNotificationsApi& notifications,
    puzzle::CoreInput& coreInput)
    : _wallet(wallet),
      _commonMethods(commonMethods),
      _userMethods(userMethods),
      _core(core),
      _meta(meta),
      _flow(flow),
      _bot(bot),
      _game(game),
      _asyncGames(asyncGames),
      _storedGames(storedGames),
      _notifications(notifications),
      _coreInput(coreInput) {
  // Must come before the launch event, which takes its context from the parameters set here.
  tracking::TrackingApi::SetTrackingParameters(*this);
  tracking::TrackingApi::Trackapp_launch();
  commonMethods.OnSettingsUpdated.Subscribe(*this, &TrackingController::SetupPing);
}

TrackingController::~TrackingController() {
  // The handle is empty if no settings update ever came. Otherwise the object has to be destroyed
  // here, since it is kept across scenes and no scene change would remove it.
  if (_trackingPing) _trackingPing->Object().Destroy();
}

void TrackingController::SetupPing() {
  // Later settings updates must not get here again, or each would create another ping object and
  // the pings would multiply.
  _commonMethods.OnSettingsUpdated.Unsubscribe(*this);
  SceneObject& pingObject = SceneObject::Create("TrackingPing");
  pingObject.KeepAcrossScenes();
  _trackingPing = pingObject.AddComponent<TrackingPing>();
  _trackingPing->Setup(kPingInterval);
}

void TrackingController::SetGameStartCodeTrackingValue(std::optional<std::string> value) {
  // A missing value is stored as NotDefined, which stays distinct from the empty text left by a
  // reset.
  _asyncGameStartCodeTracking = value.value_or(AsyncGameStartPoint::NotDefined);
}

void TrackingController::ResetAsyncTrackingValues() {
  _asyncGameStartCodeTracking.clear();
  _currentAsyncGame.reset();
}

Number TrackingController::GetActive_games() const {
  // No value while asynchronous games are off, as opposed to 0 for a player who has them but no
  // active one.
  if (!_asyncGames.IsEnabled()) return {};
  return static_cast<int>(std::ranges::count_if(_storedGames.LoadAll(), &AsyncGameModel::IsActive));
}

Number TrackingController::GetHappening_leaderboard_position() const {
  const auto league = _meta.VipLeagueData();
  return league ? Number(league->CurrentPosition) : std::nullopt;
}

// No value when the wallet has no instance of the currency, which differs from a balance of 0.
// Callers that need a plain number substitute 0 themselves.
Number TrackingController::Balance(std::string_view currency) const {
  const auto* instance = _wallet.GetCurrencyInstance(currency);
  return instance ? Number(static_cast<int>(instance->Amount())) : std::nullopt;
}

Text TrackingController::GetLocation() const {
  const std::string& scene = World::Current().ActiveScene().Name();
  // The emptiness test has to come first, since back() must not be called on an empty stack; the
  // top entry itself may also be null. A scene "Menu" under the shop popup gives
  // "Menu_tessary.shop.ShopPopupController", and without a layer just "Menu".
  const bool hasTop = !_flow.StackIsEmpty() && _flow.Stack().back();
  return hasTop ? scene + "_" + DottedClassName(*_flow.Stack().back()) : scene;
}

Text TrackingController::GetGame_id() const {
  // Empty outside a game, even if a current game is still set in one of the models.
  if (!_game.InCore) return {};
  if (!_asyncGames.IsEnabled()) return _core.CurrentGameId();
  return _currentAsyncGame ? _currentAsyncGame->TrackingGameId : "";
}

Text TrackingController::GetRoom_id() const {
  // Unlike the game id, this depends neither on being in a game nor on asynchronous games: a
  // current core game "g7" gives "g7_solo".
  const std::string gameId = _core.CurrentGameId();
  return gameId.empty() ? "" : gameId + "_solo";
}

Text TrackingController::GetRound_id() const {
  // With asynchronous games off, rounds count from 1 and anything lower gives an empty text. With
  // them on, a missing game gives "-1".
  if (!_asyncGames.IsEnabled())
    return _core.CurrentRound() < 1 ? "" : FormatRoundTracking(_core.CurrentRound());
  return _currentAsyncGame ? FormatRoundTracking(_currentAsyncGame->TrackingRound) : "-1";
}

// The space is part of the id.
Text TrackingController::FormatRoundTracking(int round) const {
  // The prefix follows the rules of GetGame_id, so game "g7" in round 3 gives "g7_ 3".
  return fmt::format("{}_ {}", GetGame_id(), round);
}

Text TrackingController::GetGame_start_code() const {
  // While asynchronous games are off, a stored start code is ignored.
  return _asyncGames.IsEnabled() ? _asyncGameStartCodeTracking : "Regular";
}

Text TrackingController::GetGame_boosters_available() const { return CommaSeparated(BoosterIds()); }

Text TrackingController::GetGame_boosters_available_amounts() const {
  std::vector<int> amounts;
  // A booster missing from the wallet counts as 0 instead of being skipped, so that the amounts
  // stay aligned with the ids of GetGame_boosters_available.
  for (const std::string& id : BoosterIds()) amounts.push_back(Balance(id).value_or(0));
  return CommaSeparated(amounts);
}

Text TrackingController::GetGame_difficulty_components() const {
  return CommaSeparated(_bot.GetDifficultyComponents(_coreInput.GameIndex));
}

Text TrackingController::GetGame_difficulty_components_amounts() const {
  return CommaSeparated(_bot.GetDifficultyComponentsAmounts(_coreInput.GameIndex));
}

Text TrackingController::GetGames_boosters_available() const {
  Text held;
  // FreeTicket has to stay last, being the one id written without a comma after it: two WildTile
  // and one FreeTicket give "WildTile_2,FreeTicket_1".
  for (const std::string_view id :
       {"WildTile", "BoostStreak", "MultiplyMultipliers", "FreeTicket"}) {
    if (const int amount = Balance(id).value_or(0); amount > 0)
      held += fmt::format("{}_{}{}", id, amount, id == "FreeTicket" ? "" : ",");
  }
  return held;
}

Text TrackingController::GetGame_boosters_active() const {
  return CommaSeparated(_core.ActivatedBoosters());
}

Text TrackingController::GetApp_launch_source_id() const {
  const auto notification = OpeningNotification();
  return notification ? notification->Key : "";
}

Text TrackingController::GetApp_launch_source_type() const {
  return OpeningNotification() ? "scheduled_notification" : "";
}

std::optional<device::NotificationData> TrackingController::OpeningNotification() const {
  const auto last = _notifications.GetLastRespondedNotification();
  // An expired notification counts as none, so the launch source id and type are then both empty.
  return last && !last->Expired ? std::optional(last->Notification) : std::nullopt;
}

}  // namespace tessary::telemetry
