/*
 * Decides whether an add-on's introduction may be shown and records that it was. Both methods load
 * the stored record by the same key; only `SaveProgress` writes it back.
 */
#include "puzzle/model/addons/board_addons_onboarding_persistence.h"

namespace tessary::puzzle {
namespace {

constexpr std::string_view kKey = "BoardAddonsOnboardingPersistence";

}  // namespace

void BoardAddonsOnboardingEventData::Describe(Fields& f) {
  f("EventType", EventType)("CompletedHappeningEventIds", CompletedHappeningEventIds);
}

void BoardAddonsOnboardingPersistence::Describe(Fields& f) {
  f("OnboardingProgress", OnboardingProgress);
}

bool BoardAddonsOnboardingPersistenceManager::CanStartOnboarding(const BoardAddonBehaviour& addon) {
  auto record = _store.Get<BoardAddonsOnboardingPersistence>(kKey);
  // The brackets add an empty entry for an unknown id, but only to the local record, which is not
  // stored here.
  const auto& completed = record.OnboardingProgress[addon.Id()].CompletedHappeningEventIds;
  // With OnboardingTimes 2 and "a" completed, "a" is refused and "b" allowed. Ids are counted, not
  // showings: an introduction under two events at once uses up two.
  return Count(completed) < addon.Config().OnboardingTimes &&
         std::ranges::none_of(
             addon.ActiveEvents(), [&](const std::string& id) { return Contains(completed, id); });
}

void BoardAddonsOnboardingPersistenceManager::SaveProgress(const BoardAddonBehaviour& addon) {
  auto record = _store.Get<BoardAddonsOnboardingPersistence>(kKey);
  BoardAddonsOnboardingEventData& progress = record.OnboardingProgress[addon.Id()];
  progress.EventType = addon.Id();
  auto& completed = progress.CompletedHappeningEventIds;
  std::ranges::copy(addon.ActiveEvents(), std::back_inserter(completed));
  // An introduction outside any event has to count, too.
  if (addon.ActiveEvents().empty()) completed.emplace_back();
  _store.Put(kKey, std::move(record));
}

}  // namespace tessary::puzzle
