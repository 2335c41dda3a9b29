// One share of the invite link, from asking for the reference to the share sheet's answer. No
// timed popup opens meanwhile.
#pragma once

#include <memory>
#include <string>

#include "framework/quenby/actions/action.h"
#include "platform/services/share/share_sheet.h"

namespace tessary {
class MetaPopupSchedulerService;
class TessaryQuestObjectiveTrackerService;
}  // namespace tessary

namespace tessary::social {

class ShareGameService;
class ShareTheGameLinkBuilder;

class ShareInviteLinkAction final : public quenby::ControllerAction<> {
 public:
  // 22 characters of a random identifier in the web's form of Base64.
  static std::string ShortGuid();
  void ShareCallback(const ShareResult& result, const std::string& sharetarget);

  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  Task<> Share();

  std::shared_ptr<TessaryQuestObjectiveTrackerService> _objectiveTrackerService;
  std::shared_ptr<ShareGameService> _shareGameService;
  std::shared_ptr<ShareTheGameLinkBuilder> _linkBuilder;
  std::shared_ptr<MetaPopupSchedulerService> _metaPopupSchedulerService;
  std::string _fallbackText = "Hey, check out this cool game! {shareLink}";
  std::string _shareId;
};

}  // namespace tessary::social
