// Keeps the home screen's badges in line with what the providers want, and brings each click back
// to the badge's provider. A menu's scope registers all four and resolves the controller; the
// template BadgeDisplay holds the view.
#pragma once

#include "app/ui/badges/home_screen_badge.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {

using BadgeProviders = std::vector<Handle<IInteractiveBadgeProvider>>;

class BadgeDisplayConfig final : public Asset {
 public:
  void Describe(Fields& f) override;

  // Those that are no providers are ignored.
  std::vector<std::shared_ptr<Asset>> BadgeConfigs;
};

class IReadOnlyBadgeDisplayModel {
 public:
  virtual ~IReadOnlyBadgeDisplayModel() = default;

  Event<BadgeProviders> OnBadgeListUpdated;
};

class BadgeDisplayModel final : public IReadOnlyBadgeDisplayModel {
 public:
  const BadgeProviders& InteractiveBadgeProviders() const { return _interactiveBadgeProviders; }
  void UpdateInteractiveBadgesProviders(BadgeProviders providers);
  void UpdateBadges() { OnBadgeListUpdated.Raise(_interactiveBadgeProviders); }

 private:
  BadgeProviders _interactiveBadgeProviders;
};

class BadgeDisplayView final : public Component {
 public:
  void Setup(const IReadOnlyBadgeDisplayModel& model);
  SceneObject& GetParentTransform(BadgePosition badgePosition) const;
  // Stops following the model, and destroys the badges.
  void Dispose();

  void Describe(Fields& f) override;

  Event<HomeScreenBadge&> OnBadgeClicked;

 private:
  void BadgeListUpdated(const BadgeProviders& providers);
  void AddBadge(const InteractiveBadgeData& data, IInteractiveBadgeProvider& provider);
  void KeepOnly(const std::set<std::string>& ids);

  Handle<SceneObject> _topParent;
  Handle<SceneObject> _leftParent;
  Handle<SceneObject> _rightParent;
  std::vector<Handle<HomeScreenBadge>> _badges;
  Subscription _updates;
  bool _isUpdating = false;
  bool _isStale = false;
};

class BadgeDisplayController final : public Owner, public IDisposable {
 public:
  BadgeDisplayController(const BadgeDisplayConfig& config, BadgeDisplayModel& model,
                         BadgeDisplayView& view);
  void Dispose() override;

 private:
  Handle<BadgeDisplayView> _view;
};

}  // namespace tessary
