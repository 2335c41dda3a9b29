// The one client of the help desk. Each answer is kept for the rest of the run, by its language,
// so that going back and forth in the help reads nothing twice.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include "platform/core/async/task.h"
#include "playercentre/help/help_center_models.h"

namespace tessary::playercentre {

// A read that failed: no answer, an error status, or an answer that is not what was asked for.
class HelpCenterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RequestManager final : public Owner {
 public:
  static RequestManager& Instance();

  // Each fails with a HelpCenterError.
  Task<GetCategoriesResponse> GetCategories();
  Task<GetSectionsResponse> GetSections(std::int64_t categoryId);
  Task<GetArticlesResponse> GetArticles(std::int64_t sectionId);
  Task<SearchArticlesResponse> SearchArticles(std::string query);

  // The address of a search in the current language.
  static std::string SearchAddress(std::string_view query);

 private:
  template <class T>
  Task<T> Read(std::string key, std::string address);
  template <class T>
  Task<T> ProcessRequest(std::string key, std::string address);

  std::map<std::string, std::any, std::less<>> _memoryPersistence;
};

}  // namespace tessary::playercentre
