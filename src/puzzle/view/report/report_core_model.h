// One report from within a game.
#pragma once

#include "app/ui/feedback/feedback_model.h"

namespace tessary::puzzle {

class ReportCoreModel final : public FeedbackModel {
 public:
  explicit ReportCoreModel(std::string boardId) : BoardId(std::move(boardId)) {
    Type = "report_bug";
  }

  void SetResponseData(const ResponseData& response) override { Value = response.Data; }
  void OnSkip() override {}

  // The board the report is about, taken when the report is begun.
  const std::string BoardId;
};

}  // namespace tessary::puzzle
