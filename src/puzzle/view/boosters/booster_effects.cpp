/*
 * Carries out the boosters' effects on the board, the rack and the streak. ApplyBooster is the
 * entry: it waits for the deal, runs the effect that matches the id, reports it as applied and,
 * for the streak, then shows the result. Each effect first sends a trail from the screen centre
 * through DoTrail and changes the game only when that arrives. CanApply, TakesEffect and PreApply
 * are separate questions and preparations for the caller, and ApplyBooster does not repeat them.
 */
#include "puzzle/view/boosters/booster_effects.h"

#include "foundation/logging/report_error.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/screen.h"
#include "puzzle/view/boosters/booster_definition.h"
#include "puzzle/view/boosters/booster_trail.h"

namespace tessary::puzzle {

BoosterEffects::BoosterEffects(const CoreGameConfig& config, BoardModel& board,
                               GameStateController& game, BoardController& boardController,
                               StreakController& streak, DropTargets& dropTargets,
                               DeckController& deck, FooterView& footer, BotOpponent& bot,
                               Cameras& cameras)
    : _settings(config.GetBoosterSettings()),
      _board(board),
      _game(game),
      _boardController(boardController),
      _streak(streak),
      _dropTargets(dropTargets),
      _deck(deck),
      _footer(footer),
      _bot(bot),
      _cameras(cameras) {}

bool BoosterEffects::CanApply(std::string_view id) const {
  return (id == BoosterIds::kMultiplyMultipliers && _settings.MultiplyMultipliers) ||
         (id == BoosterIds::kBoostStreak && _settings.BoostStreak) ||
         (id == BoosterIds::kWildTile && _settings.WildTile);
}

bool BoosterEffects::TakesEffect(std::string_view id) const {
  // Only the multiplier booster depends on the board here; other ids pass without a check.
  return id != BoosterIds::kMultiplyMultipliers ||
         std::ranges::any_of(_board.UnRevealedTiles(), &BoardTileLetter::HasMultiplier);
}

void BoosterEffects::PreApply(std::string_view id) {
  if (id == BoosterIds::kMultiplyMultipliers) _bot.SetMultiplyMultipliersActive();
}

// The id is taken by value, so the coroutine still owns it after its first suspension.
Task<> BoosterEffects::ApplyBooster(std::string id, std::function<void()> applied) {
  // The wild tile is picked from the rack's views, so the deal has to be over first.
  co_await _deck.WaitForDeal();
  if (id == BoosterIds::kMultiplyMultipliers) co_await MultiplyMultipliers();
  if (id == BoosterIds::kWildTile) co_await MakeWildTile();
  if (id == BoosterIds::kBoostStreak) co_await BoostStreak();
  // Called between the change and its display: the streak is already set in the game, and the
  // caller need not wait for the show to drop the activation.
  applied();
  if (id == BoosterIds::kBoostStreak) co_await ShowBoostedStreak();
}

Task<> BoosterEffects::MultiplyMultipliers() {
  std::vector<Task<>> arrivals;
  for (BoardTileLetter* cell : _board.UnRevealedTiles()) {
    if (!cell->HasMultiplier()) continue;
    arrivals.push_back(MultiplyCell(cell, _settings.MultiplyMultipliers->MultiplierValue));
    // Staggers the flights. With three cells they start at 0, 0.1 and 0.2 s, and at a flight time
    // of 0.6 s the last lands at 0.8 s.
    co_await Delay(0.1s);
  }
  // Cells change as their trails land, so the save waits for the last one to include them all.
  co_await WhenAll(arrivals);
  _game.Save();
}

Task<> BoosterEffects::MultiplyCell(BoardTileLetter* cell, int factor) {
  // One cell is one unit of the container, so cell (3, 2) is simply the target position (3, 2, 0).
  co_await DoTrail(_boardController.TilesContainer(), Vec3{cell->Coordinate, 0});
  // A configured factor of 0 or less is passed on as 1.
  cell->MultiplyMultiplier(std::max(factor, 1));
}

Task<> BoosterEffects::MakeWildTile() {
  DeckTileViews views = _dropTargets.GetRackViews();
  std::erase_if(views, [](const auto& view) { return view->IsWildTile(); });
  if (views.empty()) {
    ReportError("Failed creating Wild Tile: All tiles are already wild tiles");
    co_return;
  }
  const Handle<DeckTileView> view = Random::Shared().Pick(views);
  // Marked before the flight and made wild on arrival; the chosen view is held by a handle across
  // the wait.
  view->SetPendingWildTile();
  co_await DoTrail(view->Object());
  view->MakeWildTile();
  _game.AddWildTileLetter(view->GetData()->GetPersistedLetter());
}

Task<> BoosterEffects::BoostStreak() {
  co_await DoTrail(_footer->GetStreakBoosterTarget());
  // Without its rewards the boosted streak brings none this round, not even to a resumed turn.
  if (!_settings.BoostStreak->GiveRewards) _game.SetDidReceiveStreakRewardsForCurrentRound();
  _game.SetStreak(_settings.BoostStreak->StreakIndex);
}

Task<> BoosterEffects::ShowBoostedStreak() {
  const Seconds lighting = _streak.RestoreStreak(_settings.BoostStreak->StreakIndex);
  // Either way the caller waits for what the player sees: the rewards arriving, or the time that
  // RestoreStreak gives for the lighting.
  return _settings.BoostStreak->GiveRewards ? _deck.TrySpawnStreakRewards(0s, true)
                                            : Delay(lighting);
}

Task<> BoosterEffects::DoTrail(SceneObject& target, Vec3 position) {
  auto& trail = AssetCatalog::Current().Instantiate<BoosterTrail>("BoosterTrail", &target);
  Transform& place = trail.GetTransform();
  place.SetPosition(_cameras->Camera3D->ScreenToWorldPoint(Screen::Size() / 2.0f));
  // The flight runs in the target's plane, whatever depth the screen centre maps to.
  place.SetLocalPosition(Vec3{Vec2{place.LocalPosition()}, 0});
  // The lambda keeps a copy of this promise, so the trail's arrival completes the task returned
  // below.
  const Promise<> arrived(*this);
  trail.Init({.TargetTransform = target, .TargetPosition = position, .OnComplete = [arrived] {
                arrived.Resolve();
              }});
  return arrived;
}

}  // namespace tessary::puzzle
