// The home screen's way into the league, with the player's rank and the time that is left.
#pragma once

#include <functional>

#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/ui_button.h"

namespace tessary::menu {

class VipLeagueModel;

class VipLeagueButton final : public Component {
 public:
  // For each new league.
  void Setup(VipLeagueModel& model, std::function<void()> onClick);
  void SetRank(int index);

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Clicked();

  Handle<Text> _rankText;
  Handle<LabelTimer> _labelTimer;
  Handle<UIButton> _uiButton;
  VipLeagueModel* _model = nullptr;
  std::function<void()> OnClick;
};

}  // namespace tessary::menu
