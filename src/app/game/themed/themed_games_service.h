// The screen on which a themed game's category is chosen: three reels of all categories, each
// resting on one that can be picked. The menu reads the way to the next themed game here too.
#pragma once

#include "app/game/themed/themed_games_system.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

namespace quenby {
class INavigationSystem;
class ScreenIdentity;
}  // namespace quenby
class IGameAds;
class ITransactionController;

class ThemedGamesCategoryModel final : public quenby::Model {
 public:
  // Empty for the fillers at the ends of a reel.
  quenby::Observable<std::string> Id{*this, "Id"};
  quenby::Observable<quenby::LocalisationKey> Name{*this, "Name"};
  quenby::Observable<Sprite> Icon{*this, "Icon"};
  quenby::Observable<tessary::Color> Color{*this, "Color"};
  quenby::Observable<tessary::ColorTint> ColorTint{*this, "ColorTint"};
  quenby::Observable<bool> Selectable{*this, "Selectable"};
};

class ThemedGamesCategoriesRowModel final : public quenby::Model {
 public:
  // Where the category stands, or -1.
  int IndexOf(std::string_view id) const;
  void Select(int index);

  quenby::Observable<int> Index{*this, "Index"};
  quenby::Observable<std::vector<std::shared_ptr<ThemedGamesCategoryModel>>> Categories{
      *this, "Categories"};
  quenby::Observable<int> NumCategories{*this, "NumCategories"};
};

class ThemedGamesModel final : public quenby::Model {
 public:
  using Rows = std::vector<std::shared_ptr<ThemedGamesCategoriesRowModel>>;

  quenby::Observable<bool> Enabled{*this, "Enabled"};
  quenby::Observable<int> ThemedGameInterval{*this, "ThemedGameInterval"};
  quenby::Observable<int> ThemedGameProgress{*this, "ThemedGameProgress"};
  quenby::Observable<float> ThemedGameNormalized{*this, "ThemedGameNormalized"};
  quenby::Observable<Rows> CategoryRows{*this, "CategoryRows"};
  quenby::Observable<int> RerollPrice{*this, "RerollPrice"};
};

class ThemedGamesService final
    : public quenby::SystemService<ThemedGamesSystem, quenby::DataService<>>,
      public quenby::IEventListener {
 public:
  quenby::ModelPtr GetModel() override { return _model; }
  const ThemedGamesModel& ThemedModel() const { return *_model; }

  // Ends when a category has been chosen, or when none can be.
  Task<> ShowChooseCategoryView();
  void CategoryChosen(const std::string& categoryId);
  void RerollCategoriesWithCurrency();
  Task<> RerollCategoriesWithRV();

  void Inject(Container& container) override;
  void Describe(Fields& f) override;

 private:
  void Initialize() override;
  void OnEventRaised() override { MetaStarted().Forget(); }
  Task<> MetaStarted();
  void UpdateModel();
  void UpdateProgressionModel();

  ThemedGamesModel::Rows CreateRows() const;
  // False, and nothing changes, when no draw moves every reel.
  bool SetChooseableCategories(const ThemedGamesModel::Rows& rows) const;

  Seconds _chooseCategoryViewShowDelay = 250ms;
  Seconds _loadCoreDelay = 150ms;
  TemplateRef _chooseCategoryView;
  std::shared_ptr<quenby::ScreenIdentity> _screen;
  std::shared_ptr<quenby::UIEvent> _onMetaShown;

  quenby::INavigationSystem* _navigation = nullptr;
  ITransactionController* _transactions = nullptr;
  IGameAds* _ads = nullptr;
  std::shared_ptr<ThemedGamesModel> _model = std::make_shared<ThemedGamesModel>();
  bool _awaitingChoice = false;
};

}  // namespace tessary
