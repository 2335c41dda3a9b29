/*
 * Draws one row of the games list and reports what the player presses on it. OnDataSet ties the
 * view to its row and SetState draws the text, colours and buttons that fit the row's state. When
 * the row asks for a refresh, the view redraws itself and raises CellUpdated so that the list can
 * follow. A press is written onto the row first and then passed on through OnClicked, so the
 * receiver learns from the row which button it was.
 */
#include "app/game/async_games/async_games_cell_view.h"

#include <fmt/format.h>

#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using State = AsyncGameCellData::State;

std::string Say(std::string_view key) { return Terms::Current().Translate(key); }

}  // namespace

void AsyncGamesCellView::Describe(Fields& f) {
  f("AvatarImage", _avatarImage)("NameText", _nameText)("InfoBubbleBackground",
                                                        _infoBubbleBackground);
  f("InfoBubbleText", _infoBubbleText)("ActionButton", _actionButton);
  f("ActionButtonText", _actionButtonText)("ActionButtonBackground", _actionButtonBackground);
  f("DeclineButton", _declineButton)("RemoveGameButton", _removeGameButton);
  f("BubbleOrange", _bubbleOrange)("BubbleGreen", _bubbleGreen)("BubbleRed", _bubbleRed);
  f("ButtonGreen", _buttonGreen)("ButtonGrey", _buttonGrey)("ButtonBlue", _buttonBlue);
  f("ColorInfoText", _colorInfoText)("CoreStartGameSprite", _coreStartGameSprite);
  f("DividerText", _dividerText)("OnlineIndicator", _onlineIndicator);
}

void AsyncGamesCellView::OnDataSet() {
  if (!Data) return;
  if (Data->IsHeader) {
    // A header returns here, before the avatar, bubble and buttons are touched, so its layout can
    // do without them.
    if (_dividerText) _dividerText->SetText(Data->HeaderStr);
    return;
  }
  // OnDataSet can run again with another row; subscribing each time would raise OnClicked several
  // times for one press.
  if (!_isSetup) {
    _actionButton->Clicked.Subscribe(*this, &AsyncGamesCellView::ActionButtonClicked);
    _declineButton->Clicked.Subscribe(*this, &AsyncGamesCellView::DeclineButtonClicked);
    _removeGameButton->Clicked.Subscribe(*this, &AsyncGamesCellView::RemoveButtonClicked);
    _isSetup = true;
  }
  // Lets go of the row shown before, whose watches would otherwise go on redrawing this view.
  _refresh.Cancel();
  _refresh = Data->RequestCellRefresh.Subscribe(*this, &AsyncGamesCellView::CellShouldUpdate);
  // Has to come before SetState, which replaces the picture and name for the row that starts a new
  // game.
  SetAvatar(Data->OpponentSprite, Data->OpponentName);
  SetState();
}

void AsyncGamesCellView::OnDestroy() { _refresh.Cancel(); }

void AsyncGamesCellView::CellShouldUpdate() {
  if (IsDestroyed() || !Object().IsActiveInHierarchy()) return;
  SetState();
  // Comes last, since the list may answer by rebuilding and giving this view another row.
  CellUpdated.Raise();
}

void AsyncGamesCellView::SetState() {
  if (!Data || !Data->AsyncGame || IsDestroyed() || !Object().IsActiveInHierarchy()) return;
  const AsyncGameModel& game = *Data->AsyncGame;
  // Undoes what the last row left behind. A finished game without a rematch hides the action
  // button, for example, and the next row needs it back. The remove button and the online dot
  // start hidden, and the cases below turn them on where they apply.
  _actionButton->Object().SetActive(true);
  _removeGameButton->Object().SetActive(false);
  Data->ClickedState = State::None;
  _onlineIndicator->SetActive(false);

  const bool removable = !Data->CurrentlyPlaying && Data->ResignButtonAllowed;
  switch (Data->GetState()) {
    case State::Challenged:
      _declineButton->Object().SetActive(true);
      SetInfoBubble(Say(game.IsRematch ? "async_game_cell_rematch" : "async_game_challenged_you"),
                    _bubbleOrange);
      SetActionButton(Say("async_games_cell_action_button_accept"), _buttonGreen);
      UpdateOnlineIndicator();
      break;
    case State::TheirTurn:
      _declineButton->Object().SetActive(false);
      _removeGameButton->Object().SetActive(removable);
      SetInfoText(Scores(GetGameLeadText(), game.PlayerScore, game.OpponentScore));
      SetActionButton(Say("async_games_cell_action_button_waiting"), _buttonGrey);
      UpdateOnlineIndicator();
      break;
    case State::YourTurn:
      _declineButton->Object().SetActive(false);
      // This row has a template game and no opponent, so it shows no score or online dot, and its
      // remove button stays hidden from the reset above.
      if (Data->IsCoreStartGameCell) {
        SetInfoText(Say("async_game_against_worthy_opponent"));
        SetActionButton(Say("async_games_cell_action_button_new_game"), _buttonBlue);
        SetAvatar(_coreStartGameSprite, Say("async_game_random_match"));
      } else {
        _removeGameButton->Object().SetActive(removable);
        SetInfoText(Scores(GetGameLeadText(), game.PlayerScore, game.OpponentScore));
        SetActionButton(Say("async_games_cell_action_button_play"), _buttonGreen);
        UpdateOnlineIndicator();
      }
      break;
    case State::GameOverWon:
    case State::GameOverLost: {
      const bool won = Data->GetState() == State::GameOverWon;
      _declineButton->Object().SetActive(false);
      // The winner's score goes first: a player with 180 against 240 reads "240-180" after the
      // text for a loss. A draw takes the winning text and the green bubble.
      SetInfoBubble(
          won ? Scores(Say("async_games_cell_you_won"), game.PlayerScore, game.OpponentScore)
              : Scores(Say("async_games_cell_they_won"), game.OpponentScore, game.PlayerScore),
          won ? _bubbleGreen : _bubbleRed);
      SetActionButton(Say("async_games_cell_action_button_rematch"), _buttonBlue);
      SetRematchAvailable(Data->RematchAvailable);
      UpdateOnlineIndicator();
      break;
    }
    case State::None:
      break;
  }
}

void AsyncGamesCellView::SetAvatar(const Sprite& sprite, const std::string& name) {
  _avatarImage->SetSprite(sprite);
  _nameText->SetText(name);
}

void AsyncGamesCellView::SetActionButton(const std::string& text, Color color) {
  _actionButtonText->SetText(text);
  _actionButtonBackground->SetColor(color);
}

void AsyncGamesCellView::SetInfoBubble(const std::string& text, Color color) {
  _infoBubbleBackground->Object().SetActive(true);
  _infoBubbleBackground->SetEnabled(true);
  _infoBubbleBackground->SetColor(color);
  _infoBubbleText->SetText(text);
  _infoBubbleText->SetColor(Color::White());
}

void AsyncGamesCellView::SetInfoText(const std::string& text) {
  _infoBubbleBackground->Object().SetActive(true);
  // Only the image is switched off; its object stays active. SetInfoBubble and SetInfoText each
  // set both the image and the text colour, so switching between them leaves nothing over.
  _infoBubbleBackground->SetEnabled(false);
  _infoBubbleText->SetText(text);
  _infoBubbleText->SetColor(_colorInfoText);
}

void AsyncGamesCellView::UpdateOnlineIndicator() {
  // Returning leaves the dot hidden, as SetState has set it. SetState has also checked Data and
  // its game, which are read here unchecked.
  if (!Data->OpponentData) return;
  _onlineIndicator->SetActive(Data->AsyncGame->IsOnline());
}

std::string AsyncGamesCellView::GetGameLeadText() const {
  const AsyncGameModel& game = *Data->AsyncGame;
  if (game.PlayerScore > game.OpponentScore) return Say("async_game_youre_in_the_lead");
  if (game.PlayerScore < game.OpponentScore) return Say("async_game_theyre_in_the_lead");
  return Say("async_game_youre_tied");
}

void AsyncGamesCellView::SetRematchAvailable(bool available) {
  _actionButton->Object().SetActive(available);
}

std::string AsyncGamesCellView::Scores(const std::string& text, int first, int second) const {
  return fmt::format("{0} {1}-{2}", text, first, second);
}

void AsyncGamesCellView::ActionButtonClicked() {
  // Keeps the state as it was at the press, because GetState may answer differently once the bot's
  // time comes.
  Data->ClickedState = Data->GetState();
  // A remove that was not confirmed leaves this flag set, and the controller tests it before the
  // state, so without the reset a press on play would ask about removal again.
  Data->DidClickRemoveButton = false;
  OnClicked.Raise(Data);
}

void AsyncGamesCellView::DeclineButtonClicked() {
  if (!Object().IsActiveInHierarchy()) return;
  Data->DidClickDeclineButton = true;
  OnClicked.Raise(Data);
}

void AsyncGamesCellView::RemoveButtonClicked() {
  if (!Object().IsActiveInHierarchy()) return;
  Data->DidClickRemoveButton = true;
  OnClicked.Raise(Data);
}

}  // namespace tessary
