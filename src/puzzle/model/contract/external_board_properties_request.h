// How a meta feature shapes the next game without knowing the puzzle: it posts a request, and the
// request with the highest priority wins when the game is set up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/game/game_result_data.h"
#include "app/shell/game/level_input.h"
#include "platform/core/async/task.h"
#include "puzzle/model/board/board_tile.h"
#include "puzzle/model/settings/board_addons_settings.h"

namespace tessary::puzzle {

struct ExternalBoardPropertiesRequest {
  // A requester has one live request at a time.
  std::string RequesterId;
  // The live event behind the request.
  std::string HappeningsId;
  std::int64_t Priority = 0;
  std::optional<BoardBucketMetaData> BoardSize;
  std::optional<int> LevelIndex;
  std::vector<BoardAddonDefinitionConfig> BoardAddons;
  std::int64_t Progress = 0;
  std::string ProgressionTypeId;
  // The callbacks are all optional.
  std::function<void()> OnRequestDiscarded;
  std::function<void(GameResult, const std::string& requesterId)> OnRequestApproved;
  Sprite GameTypeIcon;
  std::string GameModeTier1;
  std::string GameModeTier2;
  std::function<Task<>()> PreGameTask;
  // Places the board's multipliers in place of the default rule.
  std::function<std::optional<BoardTileAddOns>(const LetterCells&)> BoardTileAddons;

  std::vector<std::string> GetBoardAddonIds() const;
  bool HasBoardAddonWithCompetitionId(std::string_view competitionId) const;
  Task<> RunPreGameTask() const;
  void SetBoardBucket(BoardBucketMetaData bucket);
  std::optional<BoardTileAddOns> TryGetBoardTileAddons(const LetterCells& cells) const;
};

class ExternalBoardPropertiesRequestController {
 public:
  // Replaces the requester's earlier request.
  void AddExternalRequest(std::shared_ptr<ExternalBoardPropertiesRequest> request);
  void RemoveExternalRequest(std::string_view happeningId);
  // The earliest among those of the highest priority; null when there is none.
  std::shared_ptr<ExternalBoardPropertiesRequest> GetPrioritisedRequest() const;
  void SetPrioritisedRequestAndDiscardRest();
  // Tells the requester how its game ended. The request stays.
  void ApproveRequest(GameResult result, const std::string& requesterId);

  Event<> OnRequestsChanged;

 private:
  std::vector<std::shared_ptr<ExternalBoardPropertiesRequest>> _requests;
};

}  // namespace tessary::puzzle
