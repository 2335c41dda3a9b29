// A currency's icon beside an amount. Either part may be missing. See the template ResourceLine.
#pragma once

#include <cstdint>

#include "economy/currencies/currency.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class ResourceView : public Component {
 public:
  // The prefix is the sign: "+25".
  void Setup(const economy::ICurrency* currency, std::int64_t amount, bool includeValuePrefix);
  // Forgets what it shows; the object stays.
  virtual void Dispose() { Currency = nullptr; }

  Text* AmountText() const { return _amountText.Get(); }
  Image* IconImage() const { return _iconImage.Get(); }

  const economy::ICurrency* Currency = nullptr;

  void Describe(Fields& f) override { f("IconImage", _iconImage)("AmountText", _amountText); }

 private:
  Handle<Image> _iconImage;
  Handle<Text> _amountText;
};

}  // namespace tessary
