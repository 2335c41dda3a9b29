// The records of the help desk's answers: categories, their sections and the sections' articles.
// A key that is not listed is ignored; a listed one that is missing leaves its field empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "platform/core/data/fields.h"

namespace tessary::playercentre {

struct CategoryModel {
  std::int64_t id = 0;
  std::string name, description;
  void Describe(Fields& f) { f("id", id)("name", name)("description", description); }
};

struct SectionModel : CategoryModel {
  std::int64_t category_id = 0;
  void Describe(Fields& f) {
    CategoryModel::Describe(f);
    f("category_id", category_id);
  }
};

struct ArticleModel : CategoryModel {
  std::int64_t section_id = 0;
  std::string title;
  std::string body;  // HTML as it came; the engine's rich text once the client has converted it
  void Describe(Fields& f) {
    CategoryModel::Describe(f);
    f("section_id", section_id)("title", title)("body", body);
  }
};

// Each list is walked by its length; `count` is read but not trusted.
struct GetCategoriesResponse {
  std::vector<CategoryModel> categories;
  int count = 0;
  void Describe(Fields& f) { f("categories", categories)("count", count); }
};

struct GetSectionsResponse {
  std::vector<SectionModel> sections;
  int count = 0;
  void Describe(Fields& f) { f("sections", sections)("count", count); }
};

struct GetArticlesResponse {
  std::vector<ArticleModel> articles;
  int count = 0;
  void Describe(Fields& f) { f("articles", articles)("count", count); }
};

struct SearchArticlesResponse {
  std::vector<ArticleModel> results;
  int count = 0;
  void Describe(Fields& f) { f("results", results)("count", count); }
};

}  // namespace tessary::playercentre
