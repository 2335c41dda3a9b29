/*
 * Fills one leaderboard row from its data, and toggles the bubble that lists its prize. New data
 * sets the texts, colours, medal and suitcase again, so a reused row doesn't keep those of its
 * last player. A tap on the suitcase just raises an event, because ShowPrize needs the currencies
 * from its caller.
 */
#include "menu/league/vip_league_cell_view.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "foundation/logging/report_error.h"

namespace tessary::menu {
namespace {

constexpr std::array kPodiumBoxes{GiftboxType::Gold, GiftboxType::Silver, GiftboxType::Bronze};

}  // namespace

void VipLeagueCellView::Awake() {
  _suitCaseImageButton->Clicked.Subscribe(*this, [this] { OnPrizeRequested.Raise(); });
}

void VipLeagueCellView::OnDataSet() {
  _position->SetText(std::to_string(Data.Position));
  _name->SetText(Data.Name);
  _score->SetText(std::to_string(Data.GamesPlayed));
  _avatar->SetSprite(Data.AvatarSprite);

  const Look& look = Data.IsPlayer ? _playerLook : _defaultLook;
  _background->SetColor(look.Background);
  _name->SetColor(look.NameColor);
  _scoreBackground->SetColor(look.ScoreBackground);

  // Positions start at 1. A position of 0 would wrap to a huge index and so fail the podium test
  // below.
  const auto place = static_cast<std::size_t>(Data.Position - 1);
  // Third place gives index 2 and bronze, fourth gives 3 and no medal. A podium place without a
  // game played earns none either.
  const bool hasMedal = place < kPodiumBoxes.size() && Data.GamesPlayed > 0;
  _positionImage->SetSprite(hasMedal ? _medals.at(place) : Sprite());
  // On a medal the number takes the default colour, even in the player's own row.
  _position->SetColor(hasMedal ? _defaultLook.NameColor : look.NameColor);

  _suitCaseImageButton->Object().SetActive(!Data.Rewards.empty());
  if (_customizableSuitcase) {
    _customizableSuitcase->SetType(hasMedal ? kPodiumBoxes[place] : GiftboxType::Common);
  }
  _rewardBubble->Setup({});
}

void VipLeagueCellView::ShowPrize(const ICurrencyModelProvider& currencies) {
  SceneObject& content = *_rewardBubble->Content();
  // The list is rebuilt on each call, so earlier rewards must go or they would pile up.
  content.DestroyChildren();
  for (const KeyAmountPair& reward : Data.Rewards) {
    // An unknown currency is reported and left out, while the other rewards still show.
    if (CurrencyModel* currency = currencies.Get(reward.Key)) {
      Clone(*_rewardTemplate, &content)
          .Setup(CurrencyModelAmountPair{currency, reward.Amount, reward.MetaData});
    } else {
      ReportError("Currency not found: " + reward.Key);
    }
  }
  _rewardBubble->Toggle();
}

void VipLeagueCellView::Look::Describe(Fields& f) {
  f("Background", Background)("NameColor", NameColor)("ScoreBackground", ScoreBackground);
}

void VipLeagueCellView::Describe(Fields& f) {
  f("PositionText", _position)("NameText", _name)("ScoreText", _score)("Avatar", _avatar);
  f("Background", _background)("ScoreBackground", _scoreBackground);
  f("PositionImage", _positionImage)("Medals", _medals);
  f("CustomizableSuitcase", _customizableSuitcase)("SuitCaseImageButton", _suitCaseImageButton);
  f("RewardBubble", _rewardBubble)("RewardTemplate", _rewardTemplate);
  f("DefaultLook", _defaultLook)("PlayerLook", _playerLook);
}

}  // namespace tessary::menu
