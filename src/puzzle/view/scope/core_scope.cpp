/*
 * Wires up one game: it registers the rules, the board, the turns and the HUD, sets the order in
 * which the controllers start, and sets the game going. ConfigureLifetimeScope describes how the
 * services are made; among them, the GameState factory also corrects the opponent held in
 * CoreInput. InitializationQueue names the controllers in starting order. AfterInitialization then
 * injects the scene, starts the HUD and launches the game without waiting for it.
 */
#include "puzzle/view/scope/core_scope.h"

#include "app/shell/opponents/opponent_data_setting.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/tuning.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/game/game_state_factory.h"
#include "puzzle/model/game/game_tracking.h"
#include "puzzle/model/game/turn_objective_reporter.h"
#include "puzzle/model/settings/application_settings.h"
#include "puzzle/view/addons/board_addons_controller.h"
#include "puzzle/view/addons/board_addons_onboarding_controller.h"
#include "puzzle/view/boosters/booster_controller.h"
#include "puzzle/view/bot/bot_tracking.h"
#include "puzzle/view/clues/clue_clicked_controller.h"
#include "puzzle/view/common/frame_pace.h"
#include "puzzle/view/debug/core_debugger_initialization_adapter.h"
#include "puzzle/view/power_ups/hint_power_up_button_controller.h"
#include "puzzle/view/power_ups/swap_power_up_button_controller.h"
#include "puzzle/view/scope/core_progression.h"
#include "puzzle/view/scope/core_scope_steps.h"
#include "puzzle/view/scope/game_stage.h"
#include "puzzle/view/scope/hud_configurator.h"
#include "puzzle/view/scope/register_views.h"
#include "puzzle/view/streak/restore_streak_controller.h"
#include "puzzle/view/turn/end_turn_animation_controller.h"
#include "puzzle/view/turn/end_turn_view_controller.h"

namespace tessary::puzzle {
namespace {

// A game keeps the settings that it began with.
template <class Setting>
void RegisterSnapshot(ContainerBuilder& builder) {
  using Record = typename Setting::Data;
  // Builds a Record that belongs to this scope, so settings that are replaced during a game do not
  // reach the services already using it.
  builder.RegisterFactory<Record>([](Container& scope) {
    return std::make_unique<Record>(scope.Resolve<Setting>().Settings());
  });
}

// The opponent that a new game would meet depends on the language and the games played; a resumed
// game goes on against the one it began with.
void KeepSavedOpponent(const GameState& state, Container& scope) {
  // A new game keeps the opponent it was given, and so does a resumed one whose state names no
  // opponent.
  if (!state.IsResumed || state.OpponentId.empty()) return;
  auto& input = scope.Resolve<CoreInput>();
  // The lookup is skipped when CoreInput already holds the saved opponent. If it holds "b" while
  // the state says "a", or holds none, the result of looking up "a" takes its place.
  if (input.OpponentData && input.OpponentData->Id == state.OpponentId) return;
  input.OpponentData =
      scope.Resolve<OpponentDataApplicationSetting>().GetOpponentById(state.OpponentId);
}

void ConfigureRules(ContainerBuilder& builder) {
  RegisterSnapshot<CoreGameApplicationSetting>(builder);
  RegisterSnapshot<BoardAddonsConfig>(builder);
  RegisterAsset<BoardAddonsDefinitionSource>(builder);
  builder.Register<CoreProgression>().As<ICoreProgression>();
  builder.Register<GameStatePersistenceController>();
  // Correcting the opponent is a side effect of making the state: code that reads CoreInput before
  // GameState has been resolved may still see the opponent picked for a new game.
  builder.RegisterFactory<GameState>([](Container& scope) {
    auto state = scope.Create<GameStateFactory>()->Create();
    KeepSavedOpponent(*state, scope);
    return state;
  });
  builder.Register<BoardModel>();
  builder.Register<BoardAddons>();
  builder.Register<GameStateController>();
  builder.Register<DeckModel>();
  builder.Register<BotOpponent>();
  builder.Register<GameTracking>();
  builder.Register<TurnObjectiveReporter>();
}

void ConfigureBoard(ContainerBuilder& builder, const SceneObject& scene) {
  // RegisterViews searches below the scene object, inactive children included, and throws
  // ResolveError for a view it cannot find, so an incomplete scene fails here and not in the
  // middle of a game.
  RegisterViews<Cameras, BoardView, DeckView, BoardAddonsView>(builder, scene);
  RegisterAsset<SubViewsSource>(builder);
  RegisterAsset<AudioConfig>(builder, "puzzle/AudioConfig");
  RegisterAsset<BoardAnimationsSettings>(builder);
  RegisterAsset<CoreMetaConfig>(builder);
  builder.Register<SubViewFactory>();
  builder.Register<PuzzleFeedback>();
  builder.Register<DropTargets>().As<ITileTable>();
  builder.Register<DragController>();
  builder.Register<BoardController>();
  builder.Register<ClueClickedController>();
  builder.Register<BoardAddonsController>();
  builder.Register<BoardAddonsOnboardingController>();
}

void ConfigureTurns(ContainerBuilder& builder, const SceneObject& scene) {
  RegisterViews<StreakViewLocal, RestoreStreakView, BoosterView>(builder, scene);
  RegisterAsset<BoosterDefinitionSource>(builder);
  builder.Register<GameStage>().As<IGameStage>();
  builder.Register<DeckController>();
  builder.Register<BotOpponentController>();
  builder.Register<EndTurnAnimationController>();
  builder.Register<EndTurnViewController>();
  builder.Register<GemPayments>();
  builder.Register<StreakController>();
  builder.Register<RestoreStreakController>();
  builder.Register<BoosterEffects>();
  builder.Register<BoosterController>();
}

void ReportBotMoves(Container& scope) {
  auto& bot = scope.Resolve<BotOpponentController>();
  // The bot owns the subscription, which therefore ends with it. State and input are resolved at
  // each chosen move, so tracking gets the modifier as it stands then, not as it was when the game
  // began.
  bot.OnMoveChosen.Subscribe(bot, [&scope] {
    scope.Resolve<IBotTracking>().SetRoundScoreModifiers(
        scope.Resolve<GameState>().BotScoreRandomModifier, scope.Resolve<CoreInput>().GameIndex);
  });
}

}  // namespace

// All four parts fill one builder, so a service may depend on another part's: GameStage,
// registered with the turns, needs the HUD's TutorialViewController.
void CoreScope::ConfigureLifetimeScope(ContainerBuilder& builder) {
  ConfigureRules(builder);
  ConfigureBoard(builder, Object());
  ConfigureTurns(builder, Object());
  RegisterHud(builder, Object());
}

// The controllers hear of a turn in this order.
std::vector<InitType> CoreScope::InitializationQueue() const {
  std::vector<InitType> queue = {
      InitType::Resolve<GameStateController>(),
      InitType::Resolve<GameTracking>(),
      InitType::Resolve<TurnObjectiveReporter>(),
      InitType::Resolve<PlayersController>(),
      InitType::Resolve<DeckController>(),
      InitType::Resolve<StreakController>(),
      InitType::Resolve<EndTurnAnimationController>(),
      InitType::Resolve<BoardAddonsController>(),
      InitType::Resolve<BoardAddonsOnboardingController>(),
  };
  // Added steps come after the controllers above and before ClueClickedController. With no record
  // registered, the loop adds nothing.
  for (const CoreScopeSteps* added : GetContainer().ResolveAll<CoreScopeSteps>())
    queue.insert(queue.end(), added->Steps.begin(), added->Steps.end());
  queue.push_back(InitType::Resolve<ClueClickedController>());
  queue.push_back(InitType::Init<CoreDebuggerInitializationAdapter>());
  return queue;
}

// The HUD's controllers and the bot's listener must be in place before GameInitialized runs, or
// they could miss its first events. `resolver` must not be null.
Task<> CoreScope::AfterInitialization(Container* resolver) {
  EngineTuning::Current().TargetFrameRate = kTargetFrameRate;
  // Gives the scene's components their services; AspectRatioCalculator, for one, learns the
  // banner's height here and fits its canvas again.
  InjectInto(Object(), *resolver);
  StartHud(*resolver);
  ReportBotMoves(*resolver);
  // Neither this task nor the next is awaited, so the method can return while both are still
  // running.
  resolver->Resolve<GameStateController>().GameInitialized().Forget();
  resolver->Resolve<GameTracking>().TrackGameOpened().Forget();
  return {};
}

}  // namespace tessary::puzzle
