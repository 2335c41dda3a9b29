#include "framework/quenby/user_state/user_state_persistence.h"

#include <stdexcept>

namespace tessary::quenby {

// Looked up at each use, as the module may make its records anew at a login.
PersistedUserStateSystemData& UserStatePersistence::Holder() const {
  auto* record = _userStateMethods.GetPersistedData<PersistedUserStateSystemData>();
  return record ? *record : throw std::logic_error("The framework's user state is not configured");
}

}  // namespace tessary::quenby
