// The help desk's articles, read with plain GETs in the shape of a hosted help centre:
// /helpdesk/ACCOUNT/api/v2/help_center/CULTURE/categories.json, .../categories/ID/sections.json,
// .../sections/ID/articles.json and .../help_center/articles/search.json?query=TEXT&locale=CULTURE.
// The articles of a culture are content/helpdesk/CULTURE.json; a culture without one has none.
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

// Answers help centre GETs with JSON built from one culture's content document. Serve cuts the
// path at kApi, checks the account before it, and splits the rest into parts that choose a list or
// the search. Read turns the culture's document into the tree of categories, sections and
// articles, and Categories, Sections, Articles or Search picks from that tree what goes into the
// list. An answer left unset on the way, by an unknown path or id, ends as a 404.
constexpr std::string_view kAccount = "tessary";
constexpr std::string_view kApi = "/api/v2/help_center/";

struct Article {
  std::int64_t Id = 0;
  std::string Title, Body;
  void Describe(Fields& f) { f("id", Id)("title", Title)("body", Body); }
};

struct Section {
  std::int64_t Id = 0;
  std::string Name, Description;
  std::vector<Article> Articles;
  void Describe(Fields& f) {
    f("id", Id)("name", Name)("description", Description)("articles", Articles);
  }
};

struct Category {
  std::int64_t Id = 0;
  std::string Name, Description;
  std::vector<Section> Sections;
  void Describe(Fields& f) {
    f("id", Id)("name", Name)("description", Description)("sections", Sections);
  }
};

// The root of a culture's document. The names given in each Describe are the keys that the JSON in
// the content must use.
struct HelpDesk {
  std::vector<Category> Categories;
  void Describe(Fields& f) { f("categories", Categories); }
};

// Letters and digits and the few marks that a culture's name has: nothing that leads elsewhere.
bool IsCulture(std::string_view culture) {
  // The name becomes part of a file name in Read, so a dot, a slash or an empty name must fail
  // here. Ten characters leave room for a form such as zh-Hant-TW.
  return !culture.empty() && culture.size() <= 10 &&
         std::ranges::all_of(culture, [](char c) { return IsAsciiLetter(c) || c == '-'; });
}

// A culture without a document gives an empty desk, not a failure: its categories.json is a list
// with count 0, while any section or article list under it is a 404.
HelpDesk Read(Content& content, std::string_view culture) {
  const Json& document = content.Document(fmt::format("helpdesk/{}.json", culture));
  return document.is_null() ? HelpDesk{} : FromJson<HelpDesk>(document);
}

JsonObject Listed(std::string_view name, JsonArray items) {
  // Taken before the move below, which may leave items empty.
  const auto count = static_cast<std::int64_t>(items.size());
  return {{name, std::move(items)}, {"count", count}};
}

// The title goes out under both "title" and "name". The section's id comes from the caller, as an
// Article does not know where it lies.
Json ArticleOf(const Article& article, std::int64_t sectionId) {
  return JsonObject{{"id", article.Id},
                    {"section_id", sectionId},
                    {"title", article.Title},
                    {"name", article.Title},
                    {"body", article.Body}};
}

std::optional<JsonObject> Categories(const HelpDesk& desk) {
  JsonArray items;
  for (const Category& category : desk.Categories)
    items.push_back(JsonObject{
        {"id", category.Id}, {"name", category.Name}, {"description", category.Description}});
  return Listed("categories", std::move(items));
}

// A category that has no sections gives an empty list, but an unknown id gives nullopt, which
// Serve turns into a 404.
std::optional<JsonObject> Sections(const HelpDesk& desk, std::int64_t categoryId) {
  for (const Category& category : desk.Categories) {
    if (category.Id != categoryId) continue;
    JsonArray items;
    for (const Section& section : category.Sections)
      items.push_back(JsonObject{{"id", section.Id},
                                 {"category_id", category.Id},
                                 {"name", section.Name},
                                 {"description", section.Description}});
    return Listed("sections", std::move(items));
  }
  return std::nullopt;
}

// The path names no category, so all of them are searched and the first section with the id wins.
// Section ids must therefore be unique in the whole document, not just within a category.
std::optional<JsonObject> Articles(const HelpDesk& desk, std::int64_t sectionId) {
  for (const Category& category : desk.Categories) {
    for (const Section& section : category.Sections) {
      if (section.Id != sectionId) continue;
      JsonArray items;
      for (const Article& article : section.Articles)
        items.push_back(ArticleOf(article, section.Id));
      return Listed("articles", std::move(items));
    }
  }
  return std::nullopt;
}

// Every word of the query, in any case, in the title or the body.
JsonObject Search(const HelpDesk& desk, std::string_view query) {
  const std::vector<std::string> words = SplitAtAny(ToLower(query), " \t", EmptyPieces::Drop);
  JsonArray items;
  for (const Category& category : desk.Categories) {
    for (const Section& section : category.Sections) {
      for (const Article& article : section.Articles) {
        // The space keeps a word from matching across the join: with title "Sign in" and body
        // "Game", the query "ingame" finds nothing. Words match as parts of others, so "pass"
        // finds "password".
        const std::string text = ToLower(article.Title + " " + article.Body);
        // all_of is true for no words, so without the first test a blank query would list every
        // article.
        if (!words.empty() && std::ranges::all_of(words, [&](const std::string& word) {
              return Contains(text, word);
            }))
          items.push_back(ArticleOf(article, section.Id));
      }
    }
  }
  return Listed("results", std::move(items));
}

// The whole text must be the number: "12" gives 12, while "12a", an empty text and a number too
// large for 64 bits give nullopt.
std::optional<std::int64_t> IdOf(std::string_view text) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

Answer Serve(Content& content, const PageRequest& request) {
  const std::string_view path = request.Path;
  const std::size_t api = path.find(kApi);
  if (api == path.npos || path.substr(0, api) != kAccount) return {.Status = 404};
  // For example, tessary/api/v2/help_center/en-us/categories/7/sections.json leaves the four parts
  // en-us, categories, 7 and sections.json.
  const std::vector<std::string> parts = Split(path.substr(api + kApi.size()), "/");

  std::optional<JsonObject> answer;
  // This must come before the culture branch: "articles" also passes IsCulture, and the search
  // would then end as a 404.
  if (parts.size() == 2 && parts[0] == "articles" && parts[1] == "search.json") {
    const auto query = request.Query.find("query");
    const auto locale = request.Query.find("locale");
    // The search needs both parameters, and its culture comes from the query, not the path. A bad
    // one is a 400 here, but a 404 when it stands in the path.
    if (query == request.Query.end() || locale == request.Query.end() || !IsCulture(locale->second))
      return {.Status = 400};
    answer = Search(Read(content, locale->second), query->second);
  } else if (!parts.empty() && IsCulture(parts[0])) {
    const HelpDesk desk = Read(content, parts[0]);
    if (parts.size() == 2 && parts[1] == "categories.json") {
      answer = Categories(desk);
    } else if (parts.size() == 4 && parts[1] == "categories" && parts[3] == "sections.json") {
      if (const auto id = IdOf(parts[2])) answer = Sections(desk, *id);
    } else if (parts.size() == 4 && parts[1] == "sections" && parts[3] == "articles.json") {
      if (const auto id = IdOf(parts[2])) answer = Articles(desk, *id);
    }
  }
  if (!answer) return {.Status = 404};
  return {.Body = WriteJson(*answer)};
}

}  // namespace

void AddHelpDesk(Api& api) {
  // The handler keeps a reference to api, which must outlive it, and asks for the content at each
  // request.
  api.Page("/helpdesk/",
           [&api](const PageRequest& request) { return Serve(api.Content(), request); });
}

}  // namespace tessary::server
