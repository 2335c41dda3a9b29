// One row of the leaderboard. A tap on its suitcase shows the prize.
#pragma once

#include "app/ui/common/speech_bubble.h"
#include "app/ui/items/item_view.h"
#include "app/ui/navigation/scroll_list_view.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "menu/league/vip_league_ranking.h"

namespace tessary::menu {

class VipLeagueCellView final : public CellView<VipLeagueCellData> {
 public:
  // The suitcase, for the reward popup to take away.
  IRewardBox& RewardBox() const { return *_customizableSuitcase; }
  void ShowPrize(const ICurrencyModelProvider& currencies);

  void Describe(Fields& f) override;

  // The suitcase was tapped.
  Event<> OnPrizeRequested;

 private:
  struct Look {
    Color Background;
    Color NameColor;
    Color ScoreBackground;

    void Describe(Fields& f);
  };

  void Awake() override;
  void OnDataSet() override;

  Handle<Text> _position;
  Handle<Text> _name;
  Handle<Text> _score;
  Handle<Image> _avatar;
  Handle<Image> _background;
  Handle<Image> _scoreBackground;
  Handle<Image> _positionImage;
  Handle<CustomizableSuitcase> _customizableSuitcase;
  Handle<UIButton> _suitCaseImageButton;
  Handle<SpeechBubble> _rewardBubble;
  Handle<ItemView> _rewardTemplate;
  std::vector<Sprite> _medals;  // Gold, silver and bronze.
  Look _defaultLook;
  Look _playerLook;
};

}  // namespace tessary::menu
