#include "features/social/invites/rewarded_invites_service.h"

#include <algorithm>
#include <map>

#include "app/shell/settings/meta_settings.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "app/ui/common/ordinal_formatter.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "backend/services/settings/common_methods.h"
#include "features/social/arcade/scheduled_popup_references.h"
#include "features/social/invites/rewarded_invites_system.h"
#include "platform/core/async/waits.h"

namespace tessary::social {
namespace {

// The reward goes the way of every reward that a reward screen grants.
constexpr const char* kGrantReason = "friends_reward";

// Tiers of one friend count are told apart by their order in the settings: a tier's rank, from 1,
// among those of its count, and how many of them there are.
struct TierPlace {
  int Rank = 1;
  int OfItsCount = 1;
};

template <class Tiers, class Threshold>
std::vector<TierPlace> PlacesOf(const Tiers& tiers, Threshold threshold) {
  std::map<int, int> total, seen;
  for (const auto& tier : tiers) ++total[threshold(tier)];
  std::vector<TierPlace> places;
  for (const auto& tier : tiers) {
    const int count = threshold(tier);
    places.push_back({++seen[count], total[count]});
  }
  return places;
}

// The count of rewarded invites is the highest threshold of a paid tier; of the tiers at that
// threshold, the last ones in the settings' order may still be due.
bool IsPaid(int threshold, TierPlace place, int consumed, int dueAtConsumed) {
  return threshold < consumed ||
         (threshold == consumed && place.Rank <= place.OfItsCount - dueAtConsumed);
}

}  // namespace

RewardedInvitesService::RewardedInvitesService() = default;
RewardedInvitesService::~RewardedInvitesService() = default;

void RewardedInvitesService::Describe(Fields& f) {
  f("GiveInvitesRewardAction", _giveInvitesRewardAction)("ReverseTiers", _reverseTiers);
  f("MetaPopupSchedulerService", _metaPopupSchedulerService)("PopupReferences", _popupReferences);
}

void RewardedInvitesService::Inject(Container& container) {
  container.Fill(_rewardedInvitesSystem, _transactionController, _shareTheGameUserStateModel,
                 _popupSchedulerUserStateModel, _popupSchedulerApplicationSetting,
                 _applicationSetting, _coreMetaProgressionUserStateModel, _commonMethods);
}

void RewardedInvitesService::Initialize() { RegisterPopupScheduler(); }

std::shared_ptr<RewardedInvitesModel> RewardedInvitesService::GetInvitesModel() {
  if (!_model) {
    _rewardGiven = false;
    _model = std::make_shared<RewardedInvitesModel>();
  }
  UpdateModel();
  return _model;
}

std::shared_ptr<widgets::GiveRewardsModel> RewardedInvitesService::RewardOf(
    const RewardedInvitesTierModel& tier) const {
  auto reward = std::make_shared<widgets::GiveRewardsModel>();
  reward->RewardType = tier.RewardType();
  reward->RewardAmount = tier.RewardAmount();
  // Paid by the sequence itself, in the frame in which it is counted; the screen only shows it.
  reward->TransactionController = nullptr;
  return reward;
}

void RewardedInvitesService::UpdateModel() {
  if (!_model) return;
  const RewardedInvitesData data = _rewardedInvitesSystem->GetRewardedInvitesData();
  const int consumed = GetNumConsumedInvites();
  const int due = _shareTheGameUserStateModel->SeenReferralRewardsDue();
  const auto places = PlacesOf(
      data.Tiers, [](const RewardedInvitesTierData& tier) { return tier.NumFriendsThreshold; });
  RewardedInvitesModel::Tiers tiers;
  int highest = 0;
  for (std::size_t i = 0; i < data.Tiers.size(); ++i) {
    const RewardedInvitesTierData& tier = data.Tiers[i];
    auto model = std::make_shared<RewardedInvitesTierModel>();
    model->FriendsThreshold = tier.NumFriendsThreshold;
    model->FriendOrdinal = OrdinalFormatter::Format(tier.NumFriendsThreshold, "ordinal");
    model->RewardType = tier.Reward.Key;
    model->RewardAmount = static_cast<int>(tier.Reward.Amount);
    model->IsSecretReward = tier.IsSecretReward;
    model->IsReached = data.NumFriendsInvited >= tier.NumFriendsThreshold &&
                       IsPaid(tier.NumFriendsThreshold, places[i], consumed, due);
    highest = std::max(highest, tier.NumFriendsThreshold);
    tiers.push_back(std::move(model));
  }
  if (_reverseTiers) std::ranges::reverse(tiers);
  _model->TierList = tiers;
  _model->NumFriends = data.NumFriendsInvited;
  _model->MaxFriends = highest;
  const auto next = std::ranges::find_if(tiers, [&](const auto& tier) {
    return !tier->IsReached() && tier->FriendsThreshold() <= data.NumFriendsInvited;
  });
  if (!_giving) _model->NextReward = next == tiers.end() ? nullptr : RewardOf(**next);
  _model->HasUnclaimedRewards = next != tiers.end();
  _model->HasClaimedAllRewards =
      std::ranges::all_of(tiers, [](const auto& tier) { return tier->IsReached(); });
  _model->BadgeEnabled =
      _rewardedInvitesSystem->IsEnabled() && !tiers.empty() && !_model->HasClaimedAllRewards();
}

// Every tier that is due when it starts is paid, one reward screen after the other. Each is paid
// and counted as consumed in one frame, so that no kill between the two pays it again. A screen
// that never answers ends the run: the tiers after it stay due. The consumed count is the highest
// threshold paid, so the tiers are paid from the lowest threshold up, whatever order the settings
// list them in; otherwise a higher tier paid first would count the lower ones as paid. Tiers of
// one threshold are paid in the settings' order, and the count keeps how many of them are due.
Task<> RewardedInvitesService::TryGiveReward() {
  if (std::exchange(_giving, true)) co_return;
  co_await Delay(kBeforeRewards);
  const int consumed = GetNumConsumedInvites();
  const int due = _shareTheGameUserStateModel->SeenReferralRewardsDue();
  auto tiers = GetInvitesModel()->TierList();
  if (_reverseTiers) std::ranges::reverse(tiers);
  std::ranges::stable_sort(tiers, {}, [](const auto& tier) { return tier->FriendsThreshold(); });
  const auto places = PlacesOf(tiers, [](const auto& tier) { return tier->FriendsThreshold(); });
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const auto& tier = tiers[i];
    const int threshold = tier->FriendsThreshold();
    if (_model->NumFriends() < threshold || IsPaid(threshold, places[i], consumed, due)) continue;
    if (IsPaid(threshold, places[i], GetNumConsumedInvites(),
               _shareTheGameUserStateModel->SeenReferralRewardsDue()))
      continue;
    _transactionController->HandleTransaction(TransactionResourceKeys::Receive(
        {kGrantReason}, {{.Key = tier->RewardType(), .Amount = tier->RewardAmount()}}));
    _shareTheGameUserStateModel->SetSeenReferrals(threshold, places[i].OfItsCount - places[i].Rank);
    _model->NextReward = RewardOf(*tier);
    UpdateModel();
    _rewardGiven = false;
    GiveReward();
    for (Seconds waited{0}; !_rewardGiven && waited < kRewardScreenAnswerLimit; waited += kPoll)
      co_await Delay(kPoll);
    if (!_rewardGiven) break;
    co_await Delay(kBeforeRewards);
    _rewardGiven = false;
  }
  _giving = false;
  UpdateModel();
}

void RewardedInvitesService::GiveReward() {
  quenby::FunctorUtils::ExecuteActions(_giveInvitesRewardAction,
                                       {SceneObject::Create("GiveInvitesReward")})
      .Forget();
}

int RewardedInvitesService::GetNumConsumedInvites() const {
  return _shareTheGameUserStateModel->SeenReferralCount();
}

void RewardedInvitesService::SetNumConsumedInvites(int n) {
  _shareTheGameUserStateModel->SetSeenReferralCount(n);
}

void RewardedInvitesService::RegisterPopupScheduler() {
  const ScheduledPopup& popup = _applicationSetting->Settings().ScheduledPopupData;
  _commonMethods->OnSettingsUpdated.Unsubscribe(*this);
  if (popup.Id.empty()) {
    _commonMethods->OnSettingsUpdated.Subscribe(*this,
                                                [this](const auto&) { OnSettingsReceived(); });
    return;
  }
  if (_popupScheduler || !_metaPopupSchedulerService || !_popupReferences) return;
  _popupScheduler = std::make_unique<RewardedInvitesPopupScheduler>(
      quenby::ScheduledPopupData{{}, _popupReferences->ScreenIdentity()}, popup,
      *_popupSchedulerUserStateModel, GetInvitesModel(), *_coreMetaProgressionUserStateModel,
      *_popupSchedulerApplicationSetting, _popupReferences);
  _metaPopupSchedulerService->RegisterPopupScheduler(*_popupScheduler);
}

RewardedInvitesPopupScheduler::RewardedInvitesPopupScheduler(
    quenby::ScheduledPopupData popupData, ScheduledPopup data,
    PopupSchedulerUserStateModel& userState,
    std::shared_ptr<RewardedInvitesModel> rewardedInvitesModel,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    const PopupSchedulerApplicationSetting& applicationSetting,
    std::shared_ptr<const ScheduledPopupReferences> references)
    : TessaryPopupScheduler(std::move(popupData), std::move(data), userState, progression,
                            applicationSetting),
      _rewardedInvitesModel(std::move(rewardedInvitesModel)),
      _references(std::move(references)) {}

std::optional<quenby::ScheduledPopupData> RewardedInvitesPopupScheduler::GetPopupData(
    bool firstScreen) {
  if (!_popupData.Layer && _references) _popupData.Layer = _references->ScreenLayer();
  return TessaryPopupScheduler::GetPopupData(firstScreen);
}

void RewardedInvitesPopupScheduler::OnCTA() { _userState.SetShouldDisplay(GetPopupId(), false); }

Task<> RewardedInvitesPopupScheduler::OnDismissal() {
  BackOff();
  return {};
}

void TryGiveInvitesRewardsAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Service", _service);
}

Task<> TryGiveInvitesRewardsAction::Execute(quenby::Context) {
  auto& service = _service ? *_service : quenby::DefaultService<RewardedInvitesService>();
  service.TryGiveReward().Forget();
  return {};
}

void InvitesRewardGivenAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Service", _service);
}

Task<> InvitesRewardGivenAction::Execute(quenby::Context) {
  (_service ? *_service : quenby::DefaultService<RewardedInvitesService>()).RewardGiven();
  return {};
}

void GiveInvitesRewardAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Actions", _actions);
}

Task<> GiveInvitesRewardAction::Execute(quenby::Context context) {
  for (const auto& action : _actions)
    co_await quenby::FunctorUtils::ExecuteActions({action}, context);
}

}  // namespace tessary::social
