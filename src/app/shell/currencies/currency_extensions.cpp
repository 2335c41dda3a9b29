/*
 * Finds the icon and names of a currency in the currency table, and the picture and badge of a
 * product on the product itself. Both icon functions for currencies go through IconFor, which
 * reports a failure under the name of its caller. For a product, the picture comes from its JSON
 * config and the badge from an interface that it may implement.
 */
#include "app/shell/currencies/currency_extensions.h"

#include "app/shell/currencies/product_config.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "foundation/logging/cdebug.h"
#include "foundation/logging/report_error.h"
#include "platform/core/data/json.h"
#include "platform/engine/draw/image.h"

namespace tessary::ICurrencyExtentions {
namespace {

const TessaryCurrencyData::CurrencyData* DataOf(const economy::ICurrency& currency) {
  return TessaryCurrencyData::Current().GetCurrencyData(currency.Id());
}

Sprite IconFor(std::string_view operation, const economy::ICurrency* currency) {
  if (!currency) {
    ReportError(fmt::format("currency in ICurrencyExtentions.{} is null", operation));
    return {};
  }
  if (const auto* data = DataOf(*currency)) return data->Icon;
  ReportError(fmt::format("CurrencyData is not available for resource {} in ICurrencyExtentions.{}",
                          currency->Id(), operation));
  return {};
}

}  // namespace

Sprite GetIcon(const economy::ICurrency* currency) { return IconFor("GetIcon", currency); }

bool SetIcon(const economy::ICurrency* currency, Image& image) {
  const Sprite icon = IconFor("SetIcon", currency);
  // An entry whose icon is empty ends like a missing one: the image is left alone and the result
  // is false.
  if (icon) image.SetSprite(icon);
  return static_cast<bool>(icon);
}

bool SetIcon(const economy::IProduct& product, Image& image) {
  try {
    // A config that names no picture has none to give: the image keeps what it shows.
    if (product.HasConfig()) {
      if (const Sprite picture =
              Sprite::Parse(FromJsonText<ProductConfig>(product.Config()).ImageKey)) {
        image.SetSprite(picture);
        return true;
      }
    }
  } catch (const std::exception& failure) {
    // Falls through to the log line below, so a config that throws leaves two entries and gives
    // the same false as no config.
    ReportError(failure.what());
  }
  CDebug::LogError("ProductConfig is not available for product " + product.Id());
  return false;
}

bool SetBadge(const economy::IProduct& product, Image& image) {
  // A product without the interface and one whose badge is empty are treated alike.
  const auto* provider = dynamic_cast<const IBadgeProvider*>(&product);
  const Sprite badge = provider ? provider->BadgeIcon() : Sprite();
  if (badge) {
    image.SetSprite(badge);
  } else {
    CDebug::LogWarning("IBadgeProvider is not available for product " + product.Id());
  }
  // Needed in both cases: an image used again for another product may be hidden, or may still show
  // the former badge.
  image.Object().SetActive(static_cast<bool>(badge));
  return static_cast<bool>(badge);
}

std::string GetName(const economy::ICurrency& currency) {
  if (const auto* data = DataOf(currency)) return data->Name.Translate();
  CDebug::LogError("Name for currency " + currency.Id() + " not available.");
  // A fixed English word, not a translated term, so that a sentence built around the name still
  // has a noun.
  return "Item";
}

std::string GetNamePlural(const economy::ICurrency& currency) {
  if (const auto* data = DataOf(currency)) return data->NamePlural.Translate();
  CDebug::LogError("Plural name for currency " + currency.Id() + " not available.");
  return "Items";
}

}  // namespace tessary::ICurrencyExtentions
