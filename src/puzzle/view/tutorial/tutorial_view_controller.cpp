/*
 * Puts the slides into the flow, hides the top bar while they show and brings it back as they
 * hide. Closing and skipping both close the view, whereas completion is only reported and leaves
 * the slides open.
 */
#include "puzzle/view/tutorial/tutorial_view_controller.h"

#include <utility>

#include "app/shell/game/opponent_data.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/view/tutorial/tutorial_view.h"

namespace tessary::puzzle {

Task<> TutorialViewController::Show(std::string openSource) {
  // Kept until ViewWillShow, where the view is at hand to receive it.
  _openSource = std::move(openSource);
  return AddToFlow();
}

void TutorialViewController::ViewWillShow() {
  auto& view = View<TutorialView>();
  view.OpenSource = _openSource;
  // A game without opponent data leaves the slide's picture as it is.
  if (_input.OpponentData) view.ShowRival(_input.OpponentData->AvatarSprite);
  view.OnClose.Subscribe(*this, [this] { CloseView(); });
  view.OnSkip.Subscribe(*this, [this] { CloseView(); });
  view.OnTutorialCompleted.Subscribe(*this, [this] {
    if (_attribution) _attribution->TutorialCompleted();
  });
  OnTutorialViewState.Raise(true);
  _topBar.SetVisible(false);
}

void TutorialViewController::ViewWillHide() {
  OnTutorialViewState.Raise(false);
  _topBar.SetVisible(true);
}

}  // namespace tessary::puzzle
