/*
 * Keeps the themed games model up to date and runs the choice of a category. Initialize gives the
 * system a callback, which the system awaits before a themed game. That callback builds the reels,
 * opens the screen and waits until CategoryChosen clears _awaitingChoice. Rerolls pick new resting
 * places on the same reels and are accepted only while that flag is set. Progress has its own
 * update, so that the bar can follow the meta event with a delay.
 */
#include "app/game/themed/themed_games_service.h"

#include "app/game/flow/game_ads.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/common/report_failure.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "platform/core/async/waits.h"

namespace tessary {
namespace {

constexpr int kRowCount = 3;
// With few categories there may be no draw that moves every reel.
constexpr int kMaxDraws = 64;
constexpr Seconds kProgressDelay = 250ms;

std::shared_ptr<ThemedGamesCategoryModel> ModelOf(const CategoryData& category, std::string id) {
  auto model = std::make_shared<ThemedGamesCategoryModel>();
  model->Id = std::move(id);
  model->Name = quenby::LocalisationKey{category.CategoryName};
  model->Icon = category.Icon;
  model->Color = category.Color;
  model->ColorTint = category.ColorTint;
  return model;
}

// Pairs row i with the i-th drawn category. One row that lacks its category, or already rests on
// it, fails the whole draw: a reel at index 3 whose category is again at 3 is enough.
bool AllRowsWillMove(const std::vector<CategoryData>& order, const ThemedGamesModel::Rows& rows) {
  return std::ranges::equal(rows, order, [](const auto& row, const CategoryData& category) {
    const int index = row->IndexOf(category.CategoryId);
    return index >= 0 && index != row->Index();
  });
}

}  // namespace

int ThemedGamesCategoriesRowModel::IndexOf(std::string_view id) const {
  for (int i = 0; i < std::ssize(Categories()); ++i) {
    if (Categories()[i]->Id() == id) return i;
  }
  return -1;
}

// Categories must be filled in first, as the count is taken from them. Only the entry at the index
// stays selectable, so the rest of the reel cannot be picked.
void ThemedGamesCategoriesRowModel::Select(int index) {
  NumCategories = static_cast<int>(Categories().size());
  Index = index;
  for (int i = 0; i < NumCategories(); ++i) Categories()[i]->Selectable = i == index;
}

void ThemedGamesService::Describe(Fields& f) {
  f("ChooseCategoryViewShowDelay", _chooseCategoryViewShowDelay)("LoadCoreDelay", _loadCoreDelay);
  f("ChooseCategoryView", _chooseCategoryView)("Screen", _screen)("OnMetaShown", _onMetaShown);
}

void ThemedGamesService::Inject(Container& container) {
  SystemService::Inject(container);
  container.Fill(_navigation);
  container.Fill(_transactions);
  // Ads are optional: without them the pointer stays null and the video reroll returns at once.
  _ads = container.TryResolve<IGameAds>();
}

void ThemedGamesService::Initialize() {
  System().OnUpdated.Subscribe(*this, &ThemedGamesService::UpdateModel);
  System().OnShouldShowChooseCategoryView = [self = Handle(*this)] {
    return self->ShowChooseCategoryView();
  };
  _onMetaShown->RegisterListener(*this);
  UpdateModel();
  UpdateProgressionModel();
}

// The player sees the bar move.
Task<> ThemedGamesService::MetaStarted() {
  co_await Delay(kProgressDelay);
  UpdateProgressionModel();
}

// Leaves progress out, so a change of settings does not move the bar.
void ThemedGamesService::UpdateModel() {
  _model->Enabled = System().IsEnabled();
  _model->RerollPrice = System().GetRerollPrice();
}

void ThemedGamesService::UpdateProgressionModel() {
  _model->ThemedGameInterval = System().GetInterval();
  _model->ThemedGameProgress = System().GetProgress();
  _model->ThemedGameNormalized = System().GetNormalizedProgress();
}

Task<> ThemedGamesService::ShowChooseCategoryView() {
  co_await Delay(_chooseCategoryViewShowDelay);
  _model->CategoryRows = CreateRows();
  // With no category to offer, no screen opens and the caller goes straight on.
  if (_model->CategoryRows().empty()) co_return;

  // Set before the layer is added, because CategoryChosen ignores a press while this is false.
  _awaitingChoice = true;
  try {
    auto& layer = AssetCatalog::Current()
                      .LoadTemplate(_chooseCategoryView.Key)
                      .RequireComponent<quenby::ScreenLayer>();
    const auto screen = co_await _navigation->AddScreenLayer(layer, _screen.get(), nullptr);
    // Also stops when the screen is gone, so that a closed layer cannot hold up the game's start.
    co_await WaitWhile([&] { return _awaitingChoice && screen; });
    if (screen) _navigation->RemoveScreenLayer(_screen.get()).Forget();
    co_await Delay(_loadCoreDelay);
  } catch (...) {
    // Reported and not rethrown, so the waiting caller still goes on.
    ReportFailure(std::current_exception(), this);
  }
  // Covers the ways out without a choice: a late press then finds the choice closed.
  _awaitingChoice = false;
}

// The exchange lets the first press win; a second one finds the flag already false.
void ThemedGamesService::CategoryChosen(const std::string& categoryId) {
  if (std::exchange(_awaitingChoice, false)) System().SetChosenCategoryToPlay(categoryId);
}

void ThemedGamesService::RerollCategoriesWithCurrency() {
  const auto price = TransactionResourceKeys::Spend(
      {"ThemedGameReroll"}, {{System().GetRerollCurrency(), System().GetRerollPrice()}});
  // Predicted before the reels are touched, so a player who cannot pay sees no spin.
  if (!_awaitingChoice || !_transactions->PredictTransaction(price).Success) return;
  // With too few themes a spin may have nothing new to show, and is then not charged.
  if (SetChooseableCategories(_model->CategoryRows())) _transactions->HandleTransaction(price);
}

Task<> ThemedGamesService::RerollCategoriesWithRV() {
  if (!_awaitingChoice || !_ads) co_return;
  if (co_await _ads->WaitForRewardedVideo(System().GetRerollRVSettings()))
    SetChooseableCategories(_model->CategoryRows());
}

// No more rows than there are categories to rest on.
ThemedGamesModel::Rows ThemedGamesService::CreateRows() const {
  ThemedGamesModel::Rows rows(System().GetRandomCategories(kRowCount).size());
  for (auto& row : rows) {
    // Runs only if the draw above found a category, so front and back exist. With a single
    // category both fillers show the same one.
    const auto fillers = System().GetRandomCategories(2);
    std::vector entries{ModelOf(fillers.front(), "")};
    // Each reel shuffles all categories anew. Five categories make seven entries, with the real
    // ones at indices 1 to 5.
    for (const CategoryData& category : System().GetRandomCategories(ThemedGamesSystem::kAll))
      entries.push_back(ModelOf(category, category.CategoryId));
    entries.push_back(ModelOf(fillers.back(), ""));
    row = std::make_shared<ThemedGamesCategoriesRowModel>();
    row->Categories = std::move(entries);
  }
  SetChooseableCategories(rows);
  return rows;
}

// Draws until one order suits all rows and only then selects, so a failed call leaves every reel
// as it was. If the only category is already selected on the only reel, all 64 draws fail and the
// answer is false.
bool ThemedGamesService::SetChooseableCategories(const ThemedGamesModel::Rows& rows) const {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const std::vector<CategoryData> order =
        System().GetRandomCategories(static_cast<int>(rows.size()));
    if (order.size() < rows.size() || !AllRowsWillMove(order, rows)) continue;
    for (std::size_t i = 0; i < order.size(); ++i)
      rows[i]->Select(rows[i]->IndexOf(order[i].CategoryId));
    return true;
  }
  return false;
}

}  // namespace tessary
