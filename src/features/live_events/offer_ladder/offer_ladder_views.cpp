/*
 * Shows three neighbouring steps of the ladder in three containers that are reused in turn; only
 * the front one is unlocked and passes its clicks on. SetViewData has to come before SetupOffers,
 * because the claimed step picks the offers shown. After a purchase the controller first advances
 * the claimed step, then ClaimOffer flies the front rewards, and RefreshOffers slides that
 * container out, refills it as the new third offer and unlocks the next. Clones, subscriptions and
 * tweens are kept across these rounds, so each round clears what the last one left.
 */
#include "features/live_events/offer_ladder/offer_ladder_views.h"

#include "app/shell/transactions/transaction_product.h"
#include "app/shell/widgets/label_timer.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/items/animatable_item_view.h"
#include "app/ui/resources/product_views.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

constexpr Seconds kFade = 0.5s;
constexpr Seconds kSlideOut = 0.6s;
constexpr Seconds kMoveUp = 0.3s;
constexpr float kSlideOutX = 2000;

// An empty text is blank too, as the search then finds nothing.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void OfferLadderContainer::Describe(Fields& f) {
  f("ContentParents", _contentParents)("Button", _button)("PriceView", _priceView);
  f("LockAnimation", _lockAnimation)("LockedForeground", _lockedForeground);
  f("ActiveObjects", _activeObjects)("ActiveCanvasGroups", _activeCanvasGroups);
}

void OfferLadderContainer::ClearItemViews() {
  for (const auto& view : _itemViews) {
    if (view) view->Object().Destroy();
  }
  _itemViews.clear();
}

void OfferLadderContainer::SetupContainer(const AnimatableItemView& itemTemplate,
                                          TransactionPtr productTransaction, bool unlocked) {
  ClearItemViews();
  _productTransaction = std::move(productTransaction);
  const CurrencyModelAmounts& granted = _productTransaction->CurrenciesToReceive();
  // A shortage is reported but does not stop the setup: with 2 slots and 3 granted currencies, the
  // first 2 are shown and the third has no view.
  if (_contentParents.size() < granted.size()) {
    const std::string message = "Content parent amount " + std::to_string(_contentParents.size()) +
                                " is less than transaction " + std::to_string(granted.size());
    CDebug::LogError(message);
    CrashReporter::LogException(message);
  }
  for (std::size_t i = 0; i < _contentParents.size(); ++i) {
    SceneObject& slot = *_contentParents[i];
    // Slots beyond the granted amounts are switched off, so a reused container shows no empty
    // places from a larger offer.
    slot.SetActive(i < granted.size());
    if (i >= granted.size()) continue;
    AnimatableItemView* view = nullptr;
    itemTemplate.Object().Clone(
        &slot, [&view](SceneObject& clone) { view = clone.GetComponent<AnimatableItemView>(); });
    view->Object().SetActive(true);
    view->GetTransform().SetLocalPosition(Vec3{0, 0, 0});
    view->GetTransform().SetLocalScale(1);
    view->Setup(granted[i]);
    _itemViews.emplace_back(*view);
  }
  if (_lockAnimation) {
    // Back to its first pose: a container that comes round again may have played it open.
    _lockAnimation->Play().Forget();
    _lockAnimation->Stop();
    _lockAnimation->Object().SetActive(!unlocked);
  }
  if (_lockedForeground) {
    _lockedForeground->Object().SetActive(!unlocked);
    // PlayUnlockSequence fades this to 0, so a container that comes round again needs its full
    // alpha back.
    _lockedForeground->SetAlpha(1);
  }
  for (const auto& object : _activeObjects) object->SetActive(unlocked);
  for (const auto& group : _activeCanvasGroups) {
    group->Object().SetActive(unlocked);
    if (unlocked) group->SetAlpha(1);
  }
  SetupPrice();
  // A container is set up many times; without dropping the earlier subscription, one press could
  // be handled more than once.
  _clicks.Cancel();
  if (_button) _clicks = _button->Clicked.Subscribe(*this, &OfferLadderContainer::ButtonClicked);
}

void OfferLadderContainer::SetupPrice() {
  if (!_priceView) return;
  // Another kind of transaction has no product to show, and the price view is then left as it was.
  if (const auto* product = dynamic_cast<const TransactionProduct*>(_productTransaction.get()))
    _priceView->Setup(product->SharedProduct());
}

// Changes only the lock state and keeps the offer and its item views, unlike SetupContainer. Newly
// unlocked groups start at alpha 0 and fade in over half a second.
void OfferLadderContainer::UpdateContainer(bool unlocked) {
  for (const auto& object : _activeObjects) object->SetActive(unlocked);
  for (const auto& group : _activeCanvasGroups) {
    group->Object().SetActive(unlocked);
    if (unlocked) {
      group->SetAlpha(0);
      _fades.push_back(Tween::Fade(*group, 1, kFade).With(Ease::InSine));
    }
  }
}

void OfferLadderContainer::PlayUnlockSequence() {
  if (_lockedForeground) {
    _fades.push_back(Tween::Fade(*_lockedForeground, 0, kFade));
    // Waits exactly as long as the fade, so the foreground is switched off when it has become
    // invisible and not before.
    Tween::DelayedCall(*this, kFade, [this] {
      if (_lockedForeground) _lockedForeground->Object().SetActive(false);
    });
  }
  if (_lockAnimation) _lockAnimation->Play().Forget();
  if (_lockedForeground) _lockedForeground->SetInteractable(true);
}

Task<> OfferLadderContainer::AnimateRewards() {
  std::vector<Task<>> landings;
  // The list is emptied before the flights start, so a later ClearItemViews cannot destroy views
  // that are still flying.
  for (const auto& view : std::exchange(_itemViews, {})) {
    if (view) landings.push_back(view->AnimateToPosition(true));
  }
  co_await WhenAll(std::move(landings));
}

void OfferLadderContainer::Dispose() {
  _clicks.Cancel();
  for (const Tween& fade : _fades) fade.Kill();
  _fades.clear();
}

// Past the end, the last three steps repeat. With 10 steps, 9 stays 9, while 10, 11, 12 and 13
// give 7, 8, 9 and 7. It needs at least three steps: with 2, step 2 would give -1, which is why
// SetupOffers returns early below three.
int OfferLadderPopupView::GetLoopedRewardLadderStep(int step, int steps) {
  if (step < steps) return step;
  return steps - 3 + (step - steps) % 3;
}

void OfferLadderPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Title", _title)("Description", _description)("Timer", _timer);
  f("RewardItemView", _rewardItemView)("OfferBase", _offerBase)("OfferPositions", _offerPositions);
}

int OfferLadderPopupView::ClaimedStep() const {
  return _viewData && _viewData->PlayerState ? _viewData->PlayerState->ClaimedStep : 0;
}

void OfferLadderPopupView::SetViewData(GameEventPopupDataPtr viewData) {
  _viewData = std::move(viewData);
  if (!_viewData) return;
  if (_timer) {
    _timer->Initialize(_viewData->HappeningData.EndTimeUtc, LabelTimer::Format::Hsm);
    _timer->StartTimer();
  }
  if (const auto& settings = _viewData->ApplicationSettings) {
    if (_title) {
      _title->SetText(IsBlank(settings->NameKey) ? settings->Name
                                                 : Terms::Current().Translate(settings->NameKey));
    }
    if (_description) {
      _description->SetText(IsBlank(settings->DescriptionKey)
                                ? settings->Description
                                : Terms::Current().Translate(settings->DescriptionKey));
    }
  }
}

void OfferLadderPopupView::PurchaseButtonClicked(const TransactionPtr& transaction) {
  OnPurchaseButtonClicked.Raise(transaction);
}

// Undone with Unsubscribe(*this), not through a stored subscription, so the same container can be
// attached again after each rotation.
void OfferLadderPopupView::Forward(OfferLadderContainer& container) {
  container.OnButtonClick.Subscribe(*this, &OfferLadderPopupView::PurchaseButtonClicked);
}

void OfferLadderPopupView::SetupOffers(std::vector<TransactionPtr> transactions) {
  _transactions = std::move(transactions);
  // The base serves only as a template and stays hidden; its clones are switched on one by one
  // below.
  if (_offerBase) _offerBase->Object().SetActive(false);
  const int steps = static_cast<int>(_transactions.size());
  if (steps < 3 || _offerPositions.size() < 3 || !_rewardItemView) return;
  const int claimed = ClaimedStep();
  for (int index = 0; index < 3; ++index) {
    const int step = GetLoopedRewardLadderStep(claimed + index, steps);
    // Containers are cloned on the first call only; later calls, such as the one after a refused
    // payment, refill those already there.
    if (static_cast<int>(_offerContainers.size()) <= index) {
      OfferLadderContainer* made = nullptr;
      _offerBase->Object().Clone(
          &*_offerPositions[static_cast<std::size_t>(index)],
          [&made](SceneObject& clone) { made = clone.GetComponent<OfferLadderContainer>(); });
      _offerContainers.emplace_back(*made);
    }
    OfferLadderContainer& container = *_offerContainers[static_cast<std::size_t>(index)];
    container.GetTransform().SetLocalPosition(Vec3{0, 0, 0});
    container.Object().SetActive(true);
    container.SetupContainer(*_rewardItemView, _transactions[static_cast<std::size_t>(step)],
                             index == 0);
    // Removed from all three before the front one is attached again, so locked offers cannot be
    // bought and repeated setups do not raise a purchase twice.
    container.OnButtonClick.Unsubscribe(*this);
  }
  Forward(*_offerContainers.front());
}

Task<> OfferLadderPopupView::ClaimOffer() {
  if (_offerContainers.empty()) co_return;
  co_await _offerContainers.front()->AnimateRewards();
}

Task<> OfferLadderPopupView::RefreshOffers() {
  if (_offerContainers.size() < 3 || _offerPositions.size() < 3) co_return;
  // A move left over from an earlier round would pull against the new ones.
  for (const auto& container : _offerContainers) Tween::KillAll(container->GetTransform());
  OfferLadderContainer& leaving = *_offerContainers.front();
  Tween::LocalMove(leaving, Axis::X, kSlideOutX, kSlideOut).With(Ease::InSine);
  co_await Delay(kSlideOut);
  // The popup may have been destroyed during the wait, and its containers must not be touched
  // then.
  if (Object().IsDestroyed()) co_return;

  const Vec3 first = _offerPositions[0]->GetTransform().Position();
  const Vec3 second = _offerPositions[1]->GetTransform().Position();
  const Vec3 last = _offerPositions.back()->GetTransform().Position();
  // Places the leaving container one gap below the last position, ready to move up. With positions
  // at y 0, -200 and -400 the gap is 200, and it starts at -600.
  const float spacing = std::abs(first.y - second.y);
  const Vec3 own = leaving.GetTransform().Position();
  leaving.GetTransform().SetPosition(Vec3{last.x, last.y - spacing, own.z});
  // Containers A, B, C become B, C, A, so list order matches screen order again.
  std::rotate(_offerContainers.begin(), _offerContainers.begin() + 1, _offerContainers.end());

  const int steps = static_cast<int>(_transactions.size());
  // Already advanced by the controller. If it went from 4 to 5, the containers held steps 4, 5 and
  // 6; the first two now show 5 and 6, and only the third needs new content, step 7.
  const int claimed = ClaimedStep();
  for (int index = 0; index < 3; ++index) {
    OfferLadderContainer& container = *_offerContainers[static_cast<std::size_t>(index)];
    container.OnButtonClick.Unsubscribe(*this);
    // Keeping the world position stops the container from jumping when its parent changes; the
    // move to local zero then slides it into place.
    container.Object().SetParent(&*_offerPositions[static_cast<std::size_t>(index)], Keep::World);
    Tween::LocalMove(container, Vec3{0, 0, 0}, kMoveUp).With(Ease::InOutSine);
    if (index == 2) {
      container.SetupContainer(*_rewardItemView,
                               _transactions[static_cast<std::size_t>(
                                   GetLoopedRewardLadderStep(claimed + index, steps))],
                               false);
    } else {
      container.UpdateContainer(index == 0);
    }
  }
  if (steps >= 1) {
    _offerContainers.front()->PlayUnlockSequence();
    Forward(*_offerContainers.front());
  }
}

void OfferLadderPopupView::ClosePressed() {
  // While locked, as during a purchase, a press is dropped and not remembered for later.
  if (!_closeButtonLocked) UIPopupView::ClosePressed();
}

void OfferLadderPopupView::OnDestroy() {
  // Subscriptions and running tweens point at these objects, so they are ended before the base
  // class finishes the teardown. A container may already be gone, hence the test.
  for (const auto& container : _offerContainers) {
    if (!container) continue;
    container->OnButtonClick.Unsubscribe(*this);
    container->Dispose();
    Tween::KillAll(container->GetTransform());
  }
  UIPopupView::OnDestroy();
}

}  // namespace tessary
