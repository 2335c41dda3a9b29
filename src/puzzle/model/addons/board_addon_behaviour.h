// An extra rule that lies on the board of one game. A behaviour keeps the cells it blocks, answers
// the board's questions and follows the game's events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/addons/board_addon_definition.h"
#include "puzzle/model/board/board_model.h"
#include "puzzle/model/contract/external_board_properties_request.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {

// A definition with what this game chose for it.
struct ChosenBoardAddon {
  const BoardAddonDefinition* Definition = nullptr;
  BoardAddonDefinitionConfig Config;
  // The happenings under which the add-on runs.
  std::vector<std::string> ActiveEvents;
};

class BoardAddonBehaviour {
 public:
  BoardAddonBehaviour(ChosenBoardAddon chosen, const BoardModel& board);
  virtual ~BoardAddonBehaviour() = default;

  // Places the add-on, unless it was read from a saved game. `request` may be null.
  virtual void Init(const ExternalBoardPropertiesRequest* request);

  const BoardAddonDefinition& Definition() const { return *_chosen.Definition; }
  const std::string& Id() const { return Definition().Id; }
  std::string FeatureName() const { return EnumName(Definition().Kind); }
  const BoardAddonDefinitionConfig& Config() const { return _chosen.Config; }
  const std::vector<std::string>& ActiveEvents() const { return _chosen.ActiveEvents; }
  // Empty when no competition owns the add-on.
  const std::string& GetCompetitionId() const { return _competitionId; }

  const CellList& Coordinates() const { return _coordinates; }
  int Amount() const { return Count(_coordinates); }
  bool IsActive() const { return !_coordinates.empty(); }
  std::optional<Cell> GetOnboardingCoordinate() const;
  BoardAddonPersistData GetPersistData() const;

  // `triedDrop` is a player's real attempt.
  virtual bool CanDrop(Cell, bool /*triedDrop*/) { return true; }
  // The cells that hold a tile of the running turn have changed.
  virtual void TilesMoved(const CellList& /*placed*/) {}
  virtual void EndTurn() {}
  virtual void CorrectTileConfirmedAndAdded(Cell) {}
  // A swap or a hint.
  virtual void PowerUpUsed() = 0;
  // The saved fields.
  virtual void Describe(Fields& f);

  Event<> OnUpdated;
  Event<Cell> OnCouldNotDrop;

 protected:
  virtual CellList CandidateCells() const = 0;

  const BoardModel& _board;
  CellList _coordinates;

 private:
  int GetAmount(const ExternalBoardPropertiesRequest* request) const;

  ChosenBoardAddon _chosen;
  std::string _competitionId;
  bool _inited = false;
};

}  // namespace tessary::puzzle
