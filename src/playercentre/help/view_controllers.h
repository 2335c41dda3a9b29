// The help centre's screens: the categories, the sections of one, the articles of a section, and
// the results of a search. Each reads its content once for its model, and shows it again as it was
// when the player comes back to it.
#pragma once

#include <cstdint>
#include "playercentre/elements/help_elements.h"
#include "playercentre/help/request_manager.h"

namespace tessary::playercentre {

class NavigationController;

// What a screen shows: an id, a name and a description; a search's results also have the query.
struct HelpCenterViewModel {
  std::int64_t Id = 0;
  std::string Name, Description;
  std::string Query;

  static HelpCenterViewModel Of(const CategoryModel& model) {
    return {model.id, model.name, model.description};
  }
};

// The id of the results of a search: a 32-bit hash of the title and the query, with its sign.
std::int64_t SearchResultId(std::string_view title, std::string_view query);

class ViewController : public Component {
 public:
  virtual void Show();
  virtual void Hide();

  // Closes every article that the screen has open.
  void FoldArticles();
  void SetNavigation(NavigationController& navigation) { _navigation = navigation; }
  ElementCollection& Collection() { return _collection; }
  const ElementFactory& Factory();

  HelpCenterViewModel Model;
  // How far the help's scroll stood when the player left this screen for another.
  float ScrollOffset = 0;
  Event<> OnWillShow, OnShown, OnWillHide, OnHidden;

 protected:
  NavigationController& Navigation() const { return *_navigation; }
  // An element of the screen, last in it; null, and a warning, when the help has no template for
  // it, so that the screen shows what it can.
  template <class T>
  T* Add() {
    T* element = Factory().AddElement<T>(Object());
    if (!element) WarnOfMissingTemplate(ShortTypeName(typeid(T)));
    return element;
  }
  static void WarnOfMissingTemplate(std::string_view element);
  // A title, kept in the collection.
  void AddTitle(std::string text);
  void AddArticleRow(const ArticleModel& article);

 private:
  void OnEnable() override { OnShown.Raise(); }
  void OnDisable() override { OnHidden.Raise(); }
  void OnDestroy() override;

  Handle<NavigationController> _navigation;
  ElementCollection _collection;
  std::optional<ElementFactory> _factory;
};

// A screen whose content comes from the help desk. It reads again only for another model.
template <class T>
class ApiViewController : public ViewController {
 public:
  std::int64_t CacheId = 0;

  void Show() override {
    if (!IsContentCached()) RequestContent();
    ViewController::Show();
  }
  bool IsContentCached() const { return CacheId == Model.Id; }
  void RequestContent();

 protected:
  virtual void PerformRequest() = 0;
  virtual void ReceivedContent(const T& content) = 0;
  virtual void ReceivedError(const std::exception& error) = 0;
  void Listen(Task<T> read);

 private:
  void OnContentReceived(const T& content);
  void OnContentError(const std::exception& error);
};

class HelpCenterMainViewController final : public ApiViewController<GetCategoriesResponse> {
 private:
  void PerformRequest() override;
  void ReceivedContent(const GetCategoriesResponse& content) override;
  void ReceivedError(const std::exception&) override {}
  void ShowSections(HelpCenterViewModel model, bool setAsRootView);
};

class HelpCenterSectionsViewController final : public ApiViewController<GetSectionsResponse> {
 private:
  void PerformRequest() override;
  void ReceivedContent(const GetSectionsResponse& content) override;
  void ReceivedError(const std::exception&) override;
};

class HelpCenterArticlesViewController final : public ApiViewController<GetArticlesResponse> {
 private:
  void PerformRequest() override;
  void ReceivedContent(const GetArticlesResponse& content) override;
  void ReceivedError(const std::exception&) override;
};

class HelpCenterSearchArticlesViewController final
    : public ApiViewController<SearchArticlesResponse> {
 public:
  void Hide() override;

 private:
  void PerformRequest() override;
  void ReceivedContent(const SearchArticlesResponse& content) override;
  void ReceivedError(const std::exception&) override;
};

}  // namespace tessary::playercentre
