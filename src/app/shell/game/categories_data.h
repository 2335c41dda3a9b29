// The catalogue of board categories, and the look that a category gives its boards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/math/color.h"

namespace tessary {

// Recolours a grey picture: Grey1 becomes Tint1 and Grey2 becomes Tint2.
struct ColorTint {
  Color Tint1;
  Color Tint2;
  float Grey1 = 0.5f;
  float Grey2 = 0.5f;

  bool operator==(const ColorTint&) const = default;
  void Describe(Fields& f);
};

struct CategoryData {
  std::string CategoryId;
  std::string CategoryName;
  Sprite Icon;
  tessary::Color Color;
  tessary::ColorTint ColorTint;

  void Describe(Fields& f);
};

struct BoardCustomData {
  // The category's name and the board's theme.
  std::string Text1;
  std::string Text2;
  tessary::Sprite Sprite;
  tessary::Color Color;
  tessary::ColorTint ColorTint;
  bool ShowIntroView = false;
};

class CategoriesData : public Asset {
 public:
  static constexpr std::string_view kGenericCategoryId = "generic";

  // Only ASCII letters, digits, points and underscores count when ids are compared.
  static std::string RemoveSpecialChars(std::string_view input);

  // Null for an unknown id.
  const CategoryData* GetCategory(std::string_view categoryId) const;
  std::vector<CategoryData> GetAllCategoriesWithTags(const std::vector<std::string>& tags) const;
  std::vector<std::string> GetAllCategoryIds() const;
  void Describe(Fields& f) override;

  CategoryData GenericCategory;
  std::vector<CategoryData> Categories;
};

}  // namespace tessary
