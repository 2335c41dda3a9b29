/*
 * Reads categories, sections, articles and search results from the help desk as JSON. The four
 * reads build a key and an address and hand both to Read, which answers from _memoryPersistence or
 * goes on to ProcessRequest. That fetches, parses and converts, and stores the answer only once
 * all of this has succeeded, so a failed read goes out again when next asked for.
 */
#include "playercentre/help/request_manager.h"

#include "platform/core/data/json.h"
#include "platform/core/net/http_client.h"
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"
#include "platform/engine/scene/world.h"
#include "playercentre/settings/kol_center_settings.h"
#include "playercentre/text/localisation.h"
#include "playercentre/text/string_extension.h"

namespace tessary::playercentre {

namespace {

std::string LanguageName() {
  return std::string(EnumName(Localisation::Current().GetCurrentLanguage()));
}

std::string BaseAddress() { return KolCenterSettings::Instance().GetZendeskApiUrl(); }

// Articles reach the screens as rich text.
template <class T>
void Convert(T& /*response*/) {}

void ConvertBodies(std::vector<ArticleModel>& articles) {
  for (ArticleModel& article : articles)
    article.body = StringExtension::ConvertHtmlTags(article.body);
}

// These specialisations must stand before ProcessRequest uses Convert. A new response that carries
// articles needs its own, or its bodies stay HTML.
template <>
void Convert(GetArticlesResponse& response) {
  ConvertBodies(response.articles);
}

template <>
void Convert(SearchArticlesResponse& response) {
  ConvertBodies(response.results);
}

}  // namespace

RequestManager& RequestManager::Instance() { return World::Current().System<RequestManager>(); }

template <class T>
Task<T> RequestManager::Read(std::string key, std::string address) {
  // The prefix of the key settles the type stored under it; one key used for two response types
  // would make any_cast throw.
  if (const auto cached = _memoryPersistence.find(key); cached != _memoryPersistence.end())
    return Task<T>::Resolved(std::any_cast<const T&>(cached->second));
  return ProcessRequest<T>(std::move(key), std::move(address));
}

// The strings are taken by value because the coroutine still needs the key after the wait.
template <class T>
Task<T> RequestManager::ProcessRequest(std::string key, std::string address) {
  const HttpResponse response = co_await IHttpClient::Shared().Get(address);
  if (!response.IsSuccess()) throw HelpCenterError("Error requesting data - " + response.Error);
  T answer;
  try {
    answer = FromJsonText<T>(response.Text());
  } catch (const std::exception& error) {
    // Not the answer that was asked for: the screens hear of it as of any failed read.
    throw HelpCenterError(std::string("Error requesting data - ") + error.what());
  }
  Convert(answer);
  _memoryPersistence[key] = answer;
  co_return answer;
}

Task<GetCategoriesResponse> RequestManager::GetCategories() {
  return Read<GetCategoriesResponse>(Format("Categories{0}", LanguageName()),
                                     BaseAddress() + "categories.json");
}

// Category 12 in EN_US has the key Sections12EN_US. With the language in the key, a change of
// language cannot bring back texts in the old one.
Task<GetSectionsResponse> RequestManager::GetSections(std::int64_t categoryId) {
  return Read<GetSectionsResponse>(
      Format("Sections{0}{1}", categoryId, LanguageName()),
      Format("{0}categories/{1}/sections.json", BaseAddress(), categoryId));
}

Task<GetArticlesResponse> RequestManager::GetArticles(std::int64_t sectionId) {
  return Read<GetArticlesResponse>(
      Format("Articles{0}{1}", sectionId, LanguageName()),
      Format("{0}sections/{1}/articles.json", BaseAddress(), sectionId));
}

Task<SearchArticlesResponse> RequestManager::SearchArticles(std::string query) {
  return Read<SearchArticlesResponse>(Format("SearchArticles{0}{1}", query, LanguageName()),
                                      SearchAddress(query));
}

std::string RequestManager::SearchAddress(std::string_view query) {
  const std::string culture(Localisation::Current().GetCurrentCultureName());
  // A search names its locale in the query, so the path segment goes: a base ending in
  // /help/en-us/ becomes /help/, with the slash that "articles" needs.
  const std::string base = ReplaceAll(BaseAddress(), "/" + culture, "");
  return Format("{0}articles/search.json?query={1}&locale={2}", base,
                StringExtension::Escape(query), culture);
}

}  // namespace tessary::playercentre
