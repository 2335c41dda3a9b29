// One reward, price or prize: an icon and an amount, as "30", "x3" or, for minutes of unlimited
// supply, "∞30m". Either part may be missing. The template RewardItem is one in the game's look.
#pragma once

#include <cstdint>
#include <string>

#include "app/shell/currencies/amount_pairs.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class ItemView : public Component {
 public:
  // Each has finished, icon and all, when it returns.
  void Setup(Sprite icon, std::int64_t amount);
  void Setup(const economy::ICurrency* currency, std::int64_t amount, std::string metaData = {});
  void Setup(const ResourceAmountPair& pair) { Setup(pair.Currency, pair.Amount, pair.MetaData); }
  void Setup(const CurrencyModelAmountPair& pair);

  // No picture hides the image.
  void SetupImage(Sprite icon);
  void SetupImage(const economy::ICurrency* currency);
  void SetupText(std::int64_t amount) { ShowAmount(std::to_string(amount)); }

  Image* GetImage() const { return _image.Get(); }
  Text* GetText() const { return _text.Get(); }

  void Dispose();

  Event<> OnSetupDone;

  void Describe(Fields& f) override { f("ItemImage", _image)("AmountText", _text); }

 protected:
  Sprite _icon;
  std::int64_t _amount = 0;
  std::string _metaData;
  const economy::ICurrency* _currency = nullptr;

 private:
  std::string AmountText() const;
  void ShowAmount(std::string text);

  Handle<Image> _image;
  Handle<Text> _text;
};

}  // namespace tessary
