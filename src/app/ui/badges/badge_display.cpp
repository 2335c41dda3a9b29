/*
 * Reconciles the badges on screen with the lists of several providers. A provider's change event
 * makes the model raise its stored provider list, and the view then compares ids, clones what is
 * new and destroys what is no longer wanted. Clicks go the other way, from badge through view and
 * controller to the provider that the badge was set up with. The view must follow the model before
 * the first list is set, or it would miss it.
 */
#include "app/ui/badges/badge_display.h"

#include "platform/core/lifetime/scope_exit.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void BadgeDisplayConfig::Describe(Fields& f) { f("BadgeConfigs", BadgeConfigs); }

void BadgeDisplayModel::UpdateInteractiveBadgesProviders(BadgeProviders providers) {
  _interactiveBadgeProviders = std::move(providers);
  UpdateBadges();
}

void BadgeDisplayView::Describe(Fields& f) {
  f("TopParent", _topParent)("LeftParent", _leftParent)("RightParent", _rightParent);
}

void BadgeDisplayView::Setup(const IReadOnlyBadgeDisplayModel& model) {
  _updates = model.OnBadgeListUpdated.Subscribe(*this, [this](const BadgeProviders& providers) {
    // A provider may change its list while it is told of a new badge; that waits for this update.
    _isStale = true;
    // A nested raise only leaves the mark; the loop in the outer call then makes another pass, so
    // the badges are not changed while they are being walked.
    if (std::exchange(_isUpdating, true)) return;
    // Clears the flag even if a pass throws; otherwise later updates would keep returning early.
    const ScopeExit done([this] { _isUpdating = false; });
    while (std::exchange(_isStale, false)) BadgeListUpdated(providers);
  });
}

SceneObject& BadgeDisplayView::GetParentTransform(BadgePosition badgePosition) const {
  switch (badgePosition) {
    case BadgePosition::Top:
      return *_topParent;
    case BadgePosition::Left:
      return *_leftParent;
    case BadgePosition::Right:
      return *_rightParent;
  }
  throw std::out_of_range("badgePosition");
}

void BadgeDisplayView::Dispose() {
  // Cancelled first, so that no update can bring badges back.
  _updates.Cancel();
  KeepOnly({});
}

void BadgeDisplayView::BadgeListUpdated(const BadgeProviders& providers) {
  std::set<std::string> shown;
  for (const auto& badge : _badges) {
    if (badge) shown.insert(badge->Id());
  }
  std::set<std::string> wanted;
  for (const auto& provider : providers) {
    for (const InteractiveBadgeData& data : provider->InteractiveBadgesData()) {
      wanted.insert(data.Id);
      // Matching is by id alone: a badge already shown stays as it is, even if its data now names
      // another template or position.
      if (!shown.contains(data.Id)) AddBadge(data, *provider);
    }
  }
  KeepOnly(wanted);
}

void BadgeDisplayView::AddBadge(const InteractiveBadgeData& data,
                                IInteractiveBadgeProvider& provider) {
  HomeScreenBadge& badge = Clone(*data.BadgeTemplate, &GetParentTransform(data.BadgePosition));
  badge.Setup(data.Id, provider);
  _badges.emplace_back(badge);
  provider.AddedBadge(badge, data.Id);
  badge.OnBadgeClicked.Subscribe(*this, [this, &badge] { OnBadgeClicked.Raise(badge); });
}

void BadgeDisplayView::KeepOnly(const std::set<std::string>& ids) {
  for (const auto& badge : _badges) {
    if (badge && !ids.contains(badge->Id())) badge->Object().Destroy();
  }
  // Relies on a handle testing false once its object is destroyed; this also drops badges
  // destroyed elsewhere.
  std::erase_if(_badges, [](const auto& badge) { return !badge; });
}

BadgeDisplayController::BadgeDisplayController(const BadgeDisplayConfig& config,
                                               BadgeDisplayModel& model, BadgeDisplayView& view)
    : _view(view) {
  view.OnBadgeClicked.Subscribe(*this, [](HomeScreenBadge& badge) {
    if (auto* provider = badge.InteractiveBadgeProvider()) provider->BadgeClicked(badge);
  });
  view.Setup(model);

  BadgeProviders providers;
  for (const auto& asset : config.BadgeConfigs) {
    auto* provider = dynamic_cast<IInteractiveBadgeProvider*>(asset.get());
    if (!provider) continue;
    providers.emplace_back(provider);
    provider->OnBadgeListUpdated.Subscribe(*this, [&model] { model.UpdateBadges(); });
  }
  model.UpdateInteractiveBadgesProviders(std::move(providers));
}

void BadgeDisplayController::Dispose() {
  if (_view) _view->Dispose();
}

}  // namespace tessary
