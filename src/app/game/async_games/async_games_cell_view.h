// A row of the list of asynchronous games: the opponent, where the game stands, and the one button
// that fits (accept, play, waiting, rematch or new game), with a decline button for a challenge and
// a remove button for a running game where the settings allow it. A header row shows its text.
#pragma once

#include "app/game/async_games/async_game_cell_data.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/navigation/scroll_list_view.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class AsyncGamesCellView final : public CellView<AsyncGameCellPtr> {
 public:
  // The names of the two row layouts.
  static constexpr std::string_view TypeCell = "Cell";
  static constexpr std::string_view TypeHeader = "Header";

  void Describe(Fields& f) override;

  // A row asked to be redrawn; the list then rebuilds.
  Event<> CellUpdated;

 private:
  void OnDataSet() override;
  void OnDestroy() override;
  void CellShouldUpdate();
  void SetState();
  void SetAvatar(const Sprite& sprite, const std::string& name);
  void SetActionButton(const std::string& text, Color color);
  void SetInfoBubble(const std::string& text, Color color);
  void SetInfoText(const std::string& text);
  // The rematch button shows only while no game with this opponent runs.
  void SetRematchAvailable(bool available);
  void UpdateOnlineIndicator();
  std::string GetGameLeadText() const;
  std::string Scores(const std::string& text, int first, int second) const;
  void ActionButtonClicked();
  void DeclineButtonClicked();
  void RemoveButtonClicked();

  Handle<Image> _avatarImage;
  Handle<Text> _nameText;
  Handle<Image> _infoBubbleBackground;
  Handle<Text> _infoBubbleText;
  Handle<UIButton> _actionButton;
  Handle<Text> _actionButtonText;
  Handle<Image> _actionButtonBackground;
  Handle<UIButton> _declineButton;
  Handle<UIButton> _removeGameButton;
  Color _bubbleOrange, _bubbleGreen, _bubbleRed;
  Color _buttonGreen, _buttonGrey, _buttonBlue;
  Color _colorInfoText;
  Sprite _coreStartGameSprite;
  Handle<Text> _dividerText;
  Handle<SceneObject> _onlineIndicator;
  bool _isSetup = false;
  Subscription _refresh;
};

}  // namespace tessary
