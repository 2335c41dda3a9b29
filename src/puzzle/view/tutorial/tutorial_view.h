// The slides that teach the game.
#pragma once

#include <string>
#include <vector>

#include "app/ui/common/ui_popup_view.h"

namespace tessary::puzzle {

class TutorialView final : public UIPopupView {
 public:
  void Close() { Leave(OnClose); }
  void Skip() { Leave(OnSkip); }
  void LastTutorialSlideReached() { OnTutorialCompleted.Raise(); }
  // The slide on winning shows the opponent of the game under way.
  void ShowRival(const Sprite& picture) {
    if (_rivalPicture && picture) _rivalPicture->SetSprite(picture);
  }

  // Why it was opened.
  std::string OpenSource;
  Event<> OnClose;
  Event<> OnSkip;
  Event<> OnTutorialCompleted;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void ClosePressed() override { Close(); }
  void Leave(Event<>& how);

  Handle<UIButton> _skipButton;
  std::vector<Handle<Component>> _disableOnClose;
  Handle<Image> _rivalPicture;
};

}  // namespace tessary::puzzle
