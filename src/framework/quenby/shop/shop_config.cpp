/*
 * Ties the members of an offer group to their names in the remote setting, which must match these
 * strings.
 */
#include "framework/quenby/shop/shop_config.h"

namespace tessary::quenby {

void OfferGroup::Describe(Fields& f) {
  f("OfferGroupId", OfferGroupId)("Schedule", Schedule);
  f("ScheduledDurationInMinutes", ScheduledDurationInMinutes)("Selection", Selection);
  f("Selector", Selector)("OfferType", OfferType)("Cooldown", Cooldown);
  f("SelectionFilter", SelectionFilter);
}

}  // namespace tessary::quenby
