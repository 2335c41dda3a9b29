/*
 * Records one thumbs answer and sends it with the language and board, after an optional question.
 */
#include "app/game/game_over/feedback_helper.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/ui/feedback/feedback_popup_controller.h"
#include "app/ui/feedback/report_core_config.h"

namespace tessary {

Task<> FeedbackHelper::GiveFeedback(bool thumbsUp, Sprite sprite, std::string language,
                                    std::string boardId) {
  // Counted before any question, so closing the popup does not lose it.
  _objectives.UpdateObjective(TessaryQuestObjectiveTypes::Type::rate_crossword);
  std::shared_ptr<FeedbackModel> report = std::make_shared<GameOverScreenFeedbackModel>();
  report->Value = thumbsUp ? "up" : "down";

  // One snapshot serves the checks and the question alike.
  const auto config = _config.Snapshot();
  if (!thumbsUp && config->ShowFeedbackPopupForNegativeBoardReview &&
      config->BoardFeedbackNegative) {
    // The popup's answer replaces the report; if it is null, nothing is sent.
    report = co_await _popup.Ask({.Type = ReportType::Board,
                                  .Question = config->BoardFeedbackNegative,
                                  .Model = report,
                                  .HeaderSprite = sprite,
                                  .ShowCloseButton = false});
  }
  if (report) report->Send(language, boardId);
}

}  // namespace tessary
