// The add-ons of the running game: chosen for a new game or restored for a resumed one, then asked
// about every drop and told of every turn and power-up, in the order of their creation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/lifetime/owner.h"
#include "puzzle/model/addons/board_addon_behaviour.h"

namespace tessary::puzzle {

// The live events that can switch an add-on on or off.
class IActiveHappenings {
 public:
  virtual ~IActiveHappenings() = default;
  virtual bool HasActiveEvents(const std::vector<std::string>& eventTypes) const = 0;
  // The ids of the active happenings of these types.
  virtual std::vector<std::string> GetActiveEvents(
      const std::vector<std::string>& eventTypes) const = 0;
};

// The level's add-ons, then the request's. `request` and `happenings` may be null.
std::vector<ChosenBoardAddon> ChooseBoardAddons(std::vector<BoardAddonDefinitionConfig> forLevel,
                                                const BoardAddonsDefinitionSource& source,
                                                const ExternalBoardPropertiesRequest* request,
                                                const IActiveHappenings* happenings);

class BoardAddons : public Owner {
 public:
  BoardAddons(GameState& state, BoardModel& board, const ITileTable& table,
              const BoardAddonsDefinitionSource& source);

  // A resumed game keeps the add-ons it was saved with, less those of competitions that no longer
  // ask for them. `request` may be null.
  void Init(const std::vector<ChosenBoardAddon>& chosen,
            const ExternalBoardPropertiesRequest* request);

  const std::vector<std::unique_ptr<BoardAddonBehaviour>>& Addons() const { return _boardAddons; }
  std::vector<BoardAddonPersistData> GetPersistedBoardAddons() const;
  Sprite GetAddonSpriteForPowerUp(PowerUpButtonType button) const;
  bool IsClueBlocked(Cell clue) const;
  // The active add-on whose definition comes first among those with an introduction, or null.
  const BoardAddonBehaviour* GetAddonWithOnboarding() const;

  // Only the first add-on that refuses gets to react.
  bool CanDrop(Cell cell, bool triedDrop);
  // `placed` holds the cell in both cases.
  void DidDrop(Cell cell, const CellList& placed);
  void WillRemove(Cell cell, CellList placed);
  void EndTurn();
  void CorrectTileConfirmedAndAdded(Cell cell);
  // A swap or a hint.
  void PowerUpUsed();

  // After Init, and whenever an add-on has changed.
  Event<> OnUpdated;

 private:
  std::unique_ptr<BoardAddonBehaviour> CreateBehaviour(ChosenBoardAddon chosen) const;
  void Restore(const BoardAddonPersistData& record, const std::vector<ChosenBoardAddon>& chosen,
               const ExternalBoardPropertiesRequest* request);

  GameState& _state;
  BoardModel& _board;
  const ITileTable& _table;
  const BoardAddonsDefinitionSource& _source;
  std::vector<std::unique_ptr<BoardAddonBehaviour>> _boardAddons;
};

}  // namespace tessary::puzzle
