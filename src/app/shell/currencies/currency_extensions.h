// The icons, badges and names of currencies and products. A failure is logged, never thrown.
#pragma once

#include <string>

#include "economy/products/product.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class Image;

class IBadgeProvider {
 public:
  virtual ~IBadgeProvider() = default;
  virtual Sprite BadgeIcon() const = 0;
  virtual std::string BadgeText() const = 0;
};

class IIconProvider {
 public:
  virtual ~IIconProvider() = default;
  virtual Sprite Icon() const = 0;
};

class IProductViewProvider {
 public:
  virtual ~IProductViewProvider() = default;
  // A template's key.
  virtual std::string ProductView() const = 0;
};

namespace ICurrencyExtentions {

// No picture on failure.
Sprite GetIcon(const economy::ICurrency* currency);
// False, with the image as it was, on failure.
bool SetIcon(const economy::ICurrency* currency, Image& image);
bool SetIcon(const economy::IProduct& product, Image& image);
// Shows the image's object if the product has a badge, and hides it if not.
bool SetBadge(const economy::IProduct& product, Image& image);

// In the player's language.
std::string GetName(const economy::ICurrency& currency);
std::string GetNamePlural(const economy::ICurrency& currency);

}  // namespace ICurrencyExtentions
}  // namespace tessary
