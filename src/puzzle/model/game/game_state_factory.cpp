/*
 * Produces the state a game starts from, either by restoring the saved one or by building a new
 * one. A new state takes its board from a test level, a script or the input, in that order, then
 * its turn order and allowances, and last its starter letters and multipliers. The starters come
 * before the multipliers because the default multipliers avoid their cells. An unusable saved game
 * falls back to a new one, while an unusable level for a new game is logged and thrown to the
 * caller.
 */
#include "puzzle/model/game/game_state_factory.h"

#include "foundation/logging/report_error.h"
#include "platform/core/math/rounding.h"
#include "platform/core/random/random.h"
#include "platform/core/random/shuffle.h"
#include "puzzle/model/level/starter_letters.h"

namespace tessary::puzzle {
namespace {

constexpr int kLowestMultiplier = 2;
constexpr int kHighestMultiplier = 6;

// Starter cells never carry a multiplier.
void ApplyStarterLetters(GameState& state, CellList starters) {
  // Needed even though the default multipliers avoid the starters: add-ons from a request or a
  // script arrive here unfiltered. Null entries are kept.
  std::erase_if(state.LevelData.TileAddOns().TileAddOns,
                [&](const auto& addOn) { return addOn && Contains(starters, addOn->Coordinate); });
  state.RevealedTiles = std::move(starters);
}

}  // namespace

GameStateFactory::GameStateFactory(const CoreInput& input, CoreOutput& output,
                                   const CoreGameConfig& config, ICoreProgression& progression,
                                   GameStatePersistenceController& store)
    : _input(input), _output(output), _config(config), _progression(progression), _store(store) {}

std::unique_ptr<GameState> GameStateFactory::Create(const CoreOnboardingLevelData* script) {
  _config.LogMissingSections();
  // A script that always restarts its level never looks for a saved game.
  if (!script || !script->AlwaysRestartLevel) {
    if (auto resumed = TryResume()) return resumed;
  }

  auto state = std::make_unique<GameState>();
  if (script) state->OnboardingLevel = *script;
  try {
    // The script is already in the state at this point; Init reads it from there.
    Init(*state);
  } catch (const InvalidLevel& error) {
    CrashReporter::LogException(error.what());
    // Rethrown after logging, so no half-built state is returned and the start is not reported
    // below.
    throw;
  }
  // Reached for a new game only. A resumed one has returned above, so it is not counted as started
  // again.
  _output.CoreGameStarted();
  // InitLevel fills the bucket just for a level from the input's LevelData, so test levels and
  // scripted boards do not advance the track.
  if (!state->BoardBucket.empty()) _progression.IncreaseProgressionTrack(state->BoardBucket);
  return state;
}

std::unique_ptr<GameState> GameStateFactory::TryResume() {
  const auto& game = _input.AsyncGame;
  // A game the player has just started must begin afresh, even if something is stored under its
  // id.
  if (game && game->CurrentState == AsyncGameModel::State::NewPlayerInitiated) return nullptr;
  std::unique_ptr<GameState> state = _store.Get(_input.GetGameId());
  if (!state) return nullptr;
  try {
    // The stored state has to be completed before use. If its level turns out invalid, the null
    // below makes Create build a new game, so a bad save costs the progress but does not block
    // play.
    state->InitAsDeserialized(_input.CategoriesData.get());
    return state;
  } catch (const InvalidLevel& error) {
    CDebug::LogWarning(fmt::format("The saved game is dropped. {}", error.what()));
    return nullptr;
  }
}

void GameStateFactory::Init(GameState& state) {
  const auto& script = state.OnboardingLevel;
  state.BoostersAtStartOfLevel = _input.BoostersAtStartOfLevel;
  if (const auto request = _input.GetExternalBoardPropertiesRequest()) {
    state.ExternalRequesterId = request->RequesterId;
  }
  // The board must be loaded before the steps below that read its letters.
  InitLevel(state);
  // A game outside the menu of asynchronous games has none, and then plays in the app's language.
  state.Language = _input.AsyncGame ? _input.AsyncGame->Language : _progression.Locale();
  if (_input.OpponentData) state.OpponentId = _input.OpponentData->Id;

  // Without a script the opponent opens the game. OpenAsyncGame in the controller may still give
  // the first move to the player.
  state.CurrentPlayerTurn = script ? script->FirstPlayer : PlayerType::Opponent;
  state.CurrentRound = 1;
  state.PerfectGame = true;
  // The script adds to the configured allowance and does not replace it: 1 per match and 2 from
  // the script give 3.
  state.NumberOfSwapsLeft =
      _config.GetSwapSettings().FreePerMatch + (script ? script->FreeSwaps : 0);
  state.NumberOfFreeHintsLeft =
      _config.GetHintSettings().FreePerMatch + (script ? script->FreeHints : 0);
  state.IsHardBot = _input.DifficultySettings->IsHardBot(_input.GameIndex, _input.Streak);
  state.CreateCustomBoardData(_input.CategoriesData.get(), true);

  // The cells below only borrow these letters, so this owner has to stay in scope as long as they
  // are used.
  const OwnedLetterCells owned = state.LevelData.GetLetters();
  const LetterCells cells = Borrow(owned);
  // The starter letters are chosen first, so that the least number of multipliers is counted
  // among the cells that are still hidden when the first turn begins.
  CellList starters = ChooseStarterLetters(state.LevelData, CoordinatesOf(cells));
  state.LevelData.SetBoardTileAddOns(GetTileAddOns(state, cells, starters));
  // Moves the starters away, so it must be the last use of the list. The line below counts them in
  // the state instead: 40 letters with 5 starters leave 35 to reveal.
  ApplyStarterLetters(state, std::move(starters));
  state.UnrevealedTilesLeft = Count(cells) - Count(state.RevealedTiles);
}

void GameStateFactory::InitLevel(GameState& state) const {
  const auto& script = state.OnboardingLevel;
  // A view into text owned by the input or by the state's script; neither may change before
  // InitBoard has read it.
  std::string_view text;
  const bool isTest = !_input.LevelToTest.empty();
  if (isTest) {
    text = _input.LevelToTest;
    state.LevelName = state.LevelFileName = "Test level";
  } else if (script && !script->LevelData.empty()) {
    text = script->LevelData;
    // The name counts from one below the number of started levels: 3 started levels give
    // tutorial_2.
    state.LevelName = state.LevelFileName = fmt::format("tutorial_{0}", _input.StartedLevels - 1);
  } else if (_input.LevelData) {
    text = _input.LevelData->BoardJSON;
    state.LevelName = _input.LevelData->Name;
    state.LevelFileName = _input.LevelData->GetShortPath();
    state.BoardBucket = _input.LevelInput.BoardBucket;
  } else {
    throw InvalidLevel("Level data is null in GameState Init.");
  }
  state.LevelData.InitBoard(text, _config.RemoveOneLetterWordsAll,
                            _config.RemoveOneLetterWordsNonEdge);
  state.LevelData.Validate();

  const bool hasLanguage = _input.AsyncGame && !_input.AsyncGame->Language.empty();
  const std::string id = isTest ? "Test_level" : state.LevelName;
  // The language prefix keeps boards of the same name apart in tracking. A test level in a game
  // with language "en" becomes "en_Test_level"; without a language the id stands alone.
  state.TrackingLevelId = hasLanguage ? _input.AsyncGame->Language + "_" + id : id;
}

BoardTileAddOns GameStateFactory::GetTileAddOns(const GameState& state, const LetterCells& cells,
                                                const CellList& starters) const {
  if (const auto request = _input.GetExternalBoardPropertiesRequest()) {
    // An external request may decline by returning nothing, and the default multipliers are then
    // used.
    if (auto requested = request->TryGetBoardTileAddons(cells)) return std::move(*requested);
  }
  return CreateDefaultTileAddOns(state, cells, starters);
}

BoardTileAddOns GameStateFactory::CreateDefaultTileAddOns(const GameState& state,
                                                          const LetterCells& cells,
                                                          const CellList& starters) const {
  const auto& script = state.OnboardingLevel;
  // Hiding the multipliers beats everything below, including the configured minimum and a script's
  // own add-ons.
  if (_input.LevelOverride && _input.LevelOverride->HideMultipliers) return {};
  if (script && script->HideMultipliers) return {};

  BoardTileAddOns addOns;
  const auto add = [&addOns](const BoardTileAddOn& addOn) {
    addOns.TileAddOns.push_back(std::make_shared<BoardTileAddOn>(addOn));
  };
  // A script's add-ons are taken as they are, with no chance and no minimum applied.
  if (script && !script->CustomAddOns.empty()) {
    std::ranges::for_each(script->CustomAddOns, add);
    return addOns;
  }
  Random& random = Random::Shared();
  // The order is shuffled because the minimum is met from the front of the list; in board order
  // the guaranteed multipliers would gather in the first cells.
  for (const auto* cell : ShuffleUtils::Shuffle(cells, ShuffleUtils::kAll, _input.StartedLevels)) {
    if (Contains(starters, cell->Coordinate)) continue;
    // Until the minimum is reached, a cell gets a multiplier whatever the draw says. With a
    // minimum of 3, the first three cells that are not starters get one, and from the fourth on
    // the chance alone decides. A board with fewer free cells than the minimum ends up below it.
    if (random.Chance(_config.MultiplierChancePerLetter) ||
        Count(addOns.TileAddOns) < _config.MinNumMultipliersPerLevel) {
      add({.Coordinate = cell->Coordinate,
           .ScoreMultiply = random.Range(kLowestMultiplier, kHighestMultiplier + 1)});
    }
  }
  return addOns;
}

CellList GameStateFactory::ChooseStarterLetters(const LevelData& level,
                                                const CellList& cells) const {
  if (!_input.LevelOverride) {
    if (!_config.StarterLetters) return {};
    return GetDefaultStarterLetters(cells, _progression.StartedLevels(), *_config.StarterLetters);
  }
  // An override replaces the configured starters completely: one that names none gives no
  // starters, not the default ones.
  const auto& starters = _input.LevelOverride->StarterLetters;
  if (!starters) return {};
  const int total =
      SaturatingCast<int>(starters->StarterLetterPercentage * static_cast<float>(cells.size()));
  // A share of the total and not an addition to it. On 40 cells, a percentage of 0.25 gives 10
  // starters, and a chance of 0.5 makes 5 of those go towards almost completed words.
  const int almostCompleted = SaturatingCast<int>(
      starters->StarterLettersChanceCreateAlmostCompletedWords * static_cast<float>(total));
  return GetStarterLetters(total, almostCompleted, level.GetBoardWords(), cells,
                           _input.StartedLevels);
}

}  // namespace tessary::puzzle
