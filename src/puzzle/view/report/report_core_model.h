// One report from within a game.
#pragma once

#include "app/ui/feedback/feedback_model.h"

namespace tessary::puzzle {

class ReportCoreModel final : public FeedbackModel {
 public:
  ReportCoreModel() { Type = "report_bug"; }

  void SetResponseData(const ResponseData& response) override { Value = response.Data; }
  void OnSkip() override {}
};

}  // namespace tessary::puzzle
