/*
 * Places an add-on on random cells out of the candidates that the derived class names, and turns
 * it into a record for the saved game. Saved fields have to be read before `Init`, because they
 * bring back the flag that stops a second placing.
 */
#include "puzzle/model/addons/board_addon_behaviour.h"

#include "platform/core/data/json.h"
#include "platform/core/random/random.h"
#include "platform/core/random/shuffle.h"

namespace tessary::puzzle {

// The id is read from `_chosen`, which is declared first and so already filled; `chosen` has been
// moved from by then.
BoardAddonBehaviour::BoardAddonBehaviour(ChosenBoardAddon chosen, const BoardModel& board)
    : _board(board), _chosen(std::move(chosen)), _competitionId(_chosen.Config.CompetitionId) {}

void BoardAddonBehaviour::Init(const ExternalBoardPropertiesRequest* request) {
  if (std::exchange(_inited, true)) return;
  const CellList candidates = CandidateCells();
  const int amount = GetAmount(request);
  // A negative amount is the number of candidates to leave free: -3 with 10 candidates takes 7
  // cells.
  _coordinates = ShuffleUtils::Shuffle(candidates, amount < 0 ? Count(candidates) + amount : amount,
                                       ShuffleUtils::kFreshSeed);
}

std::optional<Cell> BoardAddonBehaviour::GetOnboardingCoordinate() const {
  return IsActive() ? std::optional(_coordinates.front()) : std::nullopt;
}

BoardAddonPersistData BoardAddonBehaviour::GetPersistData() const {
  return {Id(), ToJsonText(*this)};
}

void BoardAddonBehaviour::Describe(Fields& f) {
  f("Inited", _inited)("CompetitionId", _competitionId);
}

// A competition's own add-on grows with the player's progress in that competition.
int BoardAddonBehaviour::GetAmount(const ExternalBoardPropertiesRequest* request) const {
  const std::vector<int>& amounts = Config().Amounts;
  if (amounts.empty()) return 0;
  if (request && request->RequesterId == _competitionId && !Config().RandomizeAmounts) {
    // Progress beyond the list keeps its last amount: with amounts 2, 4, 6 a progress of 5 gives
    // 6.
    return amounts[std::clamp<std::int64_t>(request->Progress, 0, Count(amounts) - 1)];
  }
  return Random::Shared().Pick(amounts);
}

}  // namespace tessary::puzzle
