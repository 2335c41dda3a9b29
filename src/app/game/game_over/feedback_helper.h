// The thumbs after a game: one answer about the board, with a question after a thumbs-down.
#pragma once

#include "app/ui/feedback/feedback_model.h"
#include "platform/core/async/task.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class FeedbackPopupController;
class ReportCoreConfig;
class TessaryQuestObjectiveTrackerSystem;

class GameOverScreenFeedbackModel final : public FeedbackModel {
 public:
  GameOverScreenFeedbackModel() {
    Type = "answer_survey";
    Element = "thumbs_report";
  }

  void SetResponseData(const ResponseData& response) override { Detail = response.Data; }
  void OnSkip() override { Detail = "skip"; }
};

class FeedbackHelper final : public Owner {
 public:
  FeedbackHelper(const ReportCoreConfig& config, FeedbackPopupController& popup,
                 TessaryQuestObjectiveTrackerSystem& objectives)
      : _config(config), _popup(popup), _objectives(objectives) {}

  // The language is that of the asynchronous game, and empty for any other.
  Task<> GiveFeedback(bool thumbsUp, Sprite sprite, std::string language, std::string boardId);

 private:
  const ReportCoreConfig& _config;
  FeedbackPopupController& _popup;
  TessaryQuestObjectiveTrackerSystem& _objectives;
};

}  // namespace tessary
