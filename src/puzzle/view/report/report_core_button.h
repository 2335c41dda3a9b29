// The button that begins a report about the board.
#pragma once

#include "platform/engine/ui/controls/button.h"

namespace tessary::puzzle {

class ReportCoreButton final : public Component {
 public:
  Event<> OnReportCoreButtonClicked;

 private:
  void Awake() override {
    RequireComponent<Button>().Clicked.Subscribe(*this,
                                                 [this] { OnReportCoreButtonClicked.Raise(); });
  }
};

}  // namespace tessary::puzzle
