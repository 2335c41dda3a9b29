/*
 * Chooses the add-ons of a game, creates or restores their behaviours and passes the game's events
 * on to them. ChooseBoardAddons filters the configurations into a list that `Init` either turns
 * into new behaviours or uses to configure saved ones. `Init` then hands this object to the game
 * state and the board. From there on, drops, turns and power-ups run through the list in order,
 * and an update of one add-on is raised again as an update of the whole.
 */
#include "puzzle/model/addons/board_addons.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/data/json.h"
#include "puzzle/model/addons/clue_block.h"
#include "puzzle/model/addons/letter_block.h"

namespace tessary::puzzle {
namespace {

// A configuration that names no activating events is on, and its deactivating ones are not asked
// for. One that names some is off when there are no happenings to ask.
bool IsSwitchedOn(const BoardAddonDefinitionConfig& config, const IActiveHappenings* happenings) {
  if (config.ActivatedByEvents.empty()) return true;
  return happenings && happenings->HasActiveEvents(config.ActivatedByEvents) &&
         !happenings->HasActiveEvents(config.DeactivatedByEvents);
}

}  // namespace

std::vector<ChosenBoardAddon> ChooseBoardAddons(std::vector<BoardAddonDefinitionConfig> forLevel,
                                                const BoardAddonsDefinitionSource& source,
                                                const ExternalBoardPropertiesRequest* request,
                                                const IActiveHappenings* happenings) {
  if (request) std::ranges::copy(request->BoardAddons, std::back_inserter(forLevel));
  std::vector<ChosenBoardAddon> chosen;
  for (BoardAddonDefinitionConfig& config : forLevel) {
    const BoardAddonDefinition* definition = source.GetBoardAddonDefinition(config.Id);
    if (!definition || !IsSwitchedOn(config, happenings)) continue;
    std::vector<std::string> events;
    // The events are collected before `config` is moved into the result below.
    if (happenings) events = happenings->GetActiveEvents(config.ActivatedByEvents);
    if (request) events.push_back(request->HappeningsId);
    chosen.push_back({definition, std::move(config), std::move(events)});
  }
  return chosen;
}

BoardAddons::BoardAddons(GameState& state, BoardModel& board, const ITileTable& table,
                         const BoardAddonsDefinitionSource& source)
    : _state(state), _board(board), _table(table), _source(source) {}

void BoardAddons::Init(const std::vector<ChosenBoardAddon>& chosen,
                       const ExternalBoardPropertiesRequest* request) {
  // A saved list that is empty still counts: the resumed game then gets no new add-ons.
  if (_state.PersistedBoardAddons) {
    for (const auto& record : *_state.PersistedBoardAddons) Restore(record, chosen, request);
  } else {
    for (const ChosenBoardAddon& addon : chosen) _boardAddons.push_back(CreateBehaviour(addon));
  }
  for (const auto& addon : _boardAddons) {
    // The subscription follows `Init`, so updates raised while an add-on is being placed are not
    // passed on. Listeners hear once, at the end, when the state and the board know the add-ons.
    addon->Init(request);
    addon->OnUpdated.Subscribe(*this, [this] { OnUpdated.Raise(); });
  }
  _state.SetBoardAddons(*this);
  _board.SetBoardAddons(*this);
  OnUpdated.Raise();
}

std::vector<BoardAddonPersistData> BoardAddons::GetPersistedBoardAddons() const {
  std::vector<BoardAddonPersistData> records;
  for (const auto& addon : _boardAddons) records.push_back(addon->GetPersistData());
  return records;
}

Sprite BoardAddons::GetAddonSpriteForPowerUp(PowerUpButtonType button) const {
  for (const auto& addon : _boardAddons) {
    const BoardAddonDefinition& definition = addon->Definition();
    // An add-on without cells left no longer lends its icon. Among several that fit, the first
    // created wins.
    if (addon->IsActive() && Contains(definition.ShowOnPowerUpButtons, button)) {
      return definition.Icon;
    }
  }
  return {};
}

bool BoardAddons::IsClueBlocked(Cell clue) const {
  return std::ranges::any_of(_boardAddons, [clue](const auto& addon) {
    // Letter blocks have coordinates too, but they do not hide clues, hence the check of the kind.
    return addon->Definition().Kind == BoardAddonKind::ClueBlock &&
           Contains(addon->Coordinates(), clue);
  });
}

const BoardAddonBehaviour* BoardAddons::GetAddonWithOnboarding() const {
  // The definitions form the outer loop because their order in the asset decides, not the order in
  // which the add-ons were created.
  for (const BoardAddonDefinition& definition : _source.BoardAddonDefinitions) {
    if (definition.OnboardingSteps.empty()) continue;
    for (const auto& addon : _boardAddons) {
      if (addon->IsActive() && addon->Id() == definition.Id) return addon.get();
    }
  }
  return nullptr;
}

bool BoardAddons::CanDrop(Cell cell, bool triedDrop) {
  return std::ranges::all_of(_boardAddons,
                             [&](const auto& addon) { return addon->CanDrop(cell, triedDrop); });
}

void BoardAddons::DidDrop(Cell, const CellList& placed) {
  for (const auto& addon : _boardAddons) addon->TilesMoved(placed);
}

// `placed` is taken by value so that the cell can be struck out. The add-ons then see the tiles as
// they will lie after the removal.
void BoardAddons::WillRemove(Cell cell, CellList placed) {
  RemoveFirst(placed, cell);
  for (const auto& addon : _boardAddons) addon->TilesMoved(placed);
}

void BoardAddons::EndTurn() {
  for (const auto& addon : _boardAddons) addon->EndTurn();
}

void BoardAddons::CorrectTileConfirmedAndAdded(Cell cell) {
  for (const auto& addon : _boardAddons) addon->CorrectTileConfirmedAndAdded(cell);
}

void BoardAddons::PowerUpUsed() {
  for (const auto& addon : _boardAddons) addon->PowerUpUsed();
}

// `chosen.Definition` must not be null. Every kind but the letter block becomes a clue block, so a
// new kind needs its own branch here.
std::unique_ptr<BoardAddonBehaviour> BoardAddons::CreateBehaviour(ChosenBoardAddon chosen) const {
  if (chosen.Definition->Kind == BoardAddonKind::LetterBlock) {
    return std::make_unique<BoardAddonBehaviourLetterBlock>(std::move(chosen), _board, _table);
  }
  return std::make_unique<BoardAddonBehaviourClueBlock>(std::move(chosen), _board);
}

void BoardAddons::Restore(const BoardAddonPersistData& record,
                          const std::vector<ChosenBoardAddon>& chosen,
                          const ExternalBoardPropertiesRequest* request) {
  const BoardAddonDefinition* definition = _source.GetBoardAddonDefinition(record.Id);
  if (!definition) return;
  // Compares addresses, so it finds a match only if `chosen` was made from this same source.
  // Without one, the add-on gets a default configuration and no active events.
  const auto configured = std::ranges::find(chosen, definition, &ChosenBoardAddon::Definition);
  auto addon =
      CreateBehaviour(configured != chosen.end() ? *configured : ChosenBoardAddon{definition});
  try {
    ReadJson(ParseJson(record.JSON), *addon);
  } catch (const DataError& error) {
    CDebug::LogWarning(fmt::format("The saved add-on {} is dropped. {}", record.Id, error.what()));
    // Only this add-on is lost; `Init` goes on with the next record.
    return;
  }
  // Asked after the reading, because the saved fields include the competition's id and replace the
  // one from the configuration.
  const std::string& competition = addon->GetCompetitionId();
  if (competition.empty() || (request && request->HasBoardAddonWithCompetitionId(competition))) {
    _boardAddons.push_back(std::move(addon));
  }
}

}  // namespace tessary::puzzle
