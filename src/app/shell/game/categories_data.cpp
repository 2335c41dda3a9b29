/*
 * Looks up board categories by id, singly or by a list, and gives Fields the names of their data.
 * The generic category is held apart from the Categories list, so only GetCategory can return it.
 */
#include "app/shell/game/categories_data.h"

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void ColorTint::Describe(Fields& f) {
  f("Tint1", Tint1)("Tint2", Tint2)("Grey1", Grey1)("Grey2", Grey2);
}

void CategoryData::Describe(Fields& f) {
  f("CategoryId", CategoryId)("CategoryName", CategoryName)("Icon", Icon)("Color", Color);
  f("ColorTint", ColorTint);
}

std::string CategoriesData::RemoveSpecialChars(std::string_view input) {
  std::string kept(input);
  std::erase_if(
      kept, [](char c) { return !IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '.' && c != '_'; });
  return kept;
}

// The generic id must match exactly. For others both sides are stripped and the first match wins:
// "word-play" finds "wordplay", but "WordPlay" does not, as case counts. The pointer leads into
// this object, so changing Categories can invalidate it.
const CategoryData* CategoriesData::GetCategory(std::string_view categoryId) const {
  if (categoryId == kGenericCategoryId) return &GenericCategory;
  const std::string wanted = RemoveSpecialChars(categoryId);
  for (const CategoryData& category : Categories) {
    if (RemoveSpecialChars(category.CategoryId) == wanted) return &category;
  }
  return nullptr;
}

// Compares ids unstripped, unlike GetCategory, and returns copies in catalogue order, whatever the
// order of the tags.
std::vector<CategoryData> CategoriesData::GetAllCategoriesWithTags(
    const std::vector<std::string>& tags) const {
  std::vector<CategoryData> tagged;
  for (const CategoryData& category : Categories) {
    if (std::ranges::find(tags, category.CategoryId) != tags.end()) tagged.push_back(category);
  }
  return tagged;
}

std::vector<std::string> CategoriesData::GetAllCategoryIds() const {
  std::vector<std::string> ids;
  for (const CategoryData& category : Categories) ids.push_back(category.CategoryId);
  return ids;
}

void CategoriesData::Describe(Fields& f) {
  f("GenericCategory", GenericCategory)("Categories", Categories);
}

}  // namespace tessary
