// A live balance: it follows a currency, counts up or down when that changes, and is the place to
// which the currency's items fly. The template CurrencyCounter is one in the game's look.
#pragma once

#include "app/shell/currencies/currency_models.h"
#include "app/ui/animations/transform_handle.h"
#include "app/ui/resources/resource_view.h"
#include "platform/core/async/cancellation.h"

namespace tessary {

class UIButton;

class DynamicResourceView final : public ResourceView {
 public:
  // Does nothing for the model that it follows already.
  void Setup(CurrencyModel& currencyModel, bool allowInput);
  void SetupInput(bool allowInput);
  void AllowRefresh(bool allow) { _autoRefreshEnabled = allow; }
  // Catches up with the balance, unless this view or the model holds it back.
  void RefreshAmountNow();
  void Dispose() override;

  Seconds UpdateTimer() const { return _updateTimer; }

  Event<> OnViewClick;
  // The amount that was shown, and the new one.
  Event<std::int64_t, std::int64_t> OnCurrencyUpdated;

  void Describe(Fields& f) override;

 private:
  void RegisterFlyTarget();
  Task<> Count(std::int64_t from, std::int64_t to, CancellationToken token);
  void Show(std::int64_t amount);

  Handle<UIButton> _button;
  Handle<SceneObject> _inputIndicator;
  Handle<TransformTarget> _transformTarget;
  Seconds _updateTimer = 0.75s;

  Handle<TransformHandle> _transformHandle;
  CurrencyModel* _currencyModel = nullptr;
  bool _autoRefreshEnabled = true;
  std::int64_t _shown = 0;
  std::int64_t _target = 0;
  CancellationSource _counting;
  Subscription _amountChanges;
  Subscription _modelUpdates;
  Subscription _clicks;
};

// Something that a counter does when it changes.
class DynamicResourceViewAddOn : public Component {
 public:
  void Describe(Fields& f) override { f("DynamicResourceView", _dynamicResourceView); }

 protected:
  virtual void OnCurrencyUpdated() = 0;

  Handle<DynamicResourceView> _dynamicResourceView;  // The one on this object, unless given.

 private:
  void OnEnable() final;
  void OnDisable() final { _updates.Cancel(); }

  Subscription _updates;
};

// Throbs for as long as the counter counts.
class DynamicResourceViewTweenAnim final : public DynamicResourceViewAddOn {
  void OnCurrencyUpdated() override;
};

class DynamicResourceViewHapticFeedback final : public DynamicResourceViewAddOn {
  void OnCurrencyUpdated() override;
};

}  // namespace tessary
