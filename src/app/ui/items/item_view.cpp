/*
 * Fills an item's icon and amount text from a bare icon, a currency or a currency model. Each
 * successful Setup stores the values, updates both parts and raises OnSetupDone last; subclasses
 * read the stored values later.
 */
#include "app/ui/items/item_view.h"

#include <fmt/format.h>

#include <utility>

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/currency_models.h"
#include "foundation/logging/cdebug.h"

namespace tessary {

void ItemView::Setup(Sprite icon, std::int64_t amount) {
  _amount = amount;
  SetupImage(std::move(icon));
  SetupText(amount);
  OnSetupDone.Raise();
}

void ItemView::Setup(const economy::ICurrency* currency, std::int64_t amount,
                     std::string metaData) {
  _currency = currency;
  _amount = amount;
  _metaData = std::move(metaData);
  ShowAmount(AmountText());
  SetupImage(currency);
  OnSetupDone.Raise();
}

void ItemView::Setup(const CurrencyModelAmountPair& pair) {
  const auto* instance = pair.CurrencyModel ? pair.CurrencyModel->CurrencyInstance() : nullptr;
  // A pair without a usable model leaves the item as it was and raises no event.
  if (instance) return Setup(&instance->Currency(), pair.Amount, pair.MetaData);
  CDebug::LogError(
      "CurrencyModelAmountPair invalid. There is not currencyModel corresponding to that "
      "currencyModelAmountPair",
      this);
}

void ItemView::SetupImage(Sprite icon) {
  // Kept even without an image, since subclasses use it.
  _icon = std::move(icon);
  if (!_image) return;
  _image->SetSprite(_icon);
  _image->Object().SetActive(static_cast<bool>(_icon));
}

void ItemView::SetupImage(const economy::ICurrency* currency) {
  // _icon changes only when an icon was set.
  if (_image && ICurrencyExtentions::SetIcon(currency, *_image)) _icon = _image->GetSprite();
}

void ItemView::Dispose() {
  if (!IsDestroyed()) Object().Destroy();
}

std::string ItemView::AmountText() const {
  if (_metaData == kTimedMetaData) return fmt::format("∞{}m", _amount);
  // Gems, coins and amounts without a currency show the bare number; other currencies get the "x".
  const bool isCounted = _currency && _currency->Id() != "Gem" && _currency->Id() != "Coin";
  return fmt::format("{}{}", isCounted ? "x" : "", _amount);
}

void ItemView::ShowAmount(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

}  // namespace tessary
