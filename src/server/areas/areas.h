// The areas of the server. Each creates its tables and routes its endpoints. A table of a player's
// data refers to accounts(id) ON DELETE CASCADE, so that removing an account removes it all.
#pragma once

namespace tessary::server {

class Api;

void AddAccounts(Api& api);
void AddAnalytics(Api& api);
void AddChat(Api& api);
void AddCatalogue(Api& api);
void AddFiles(Api& api);
void AddFriends(Api& api);
void AddHappenings(Api& api);
void AddHelpDesk(Api& api);
void AddInventories(Api& api);
void AddInvites(Api& api);
void AddPhotos(Api& api);
void AddPopulation(Api& api);
void AddPrivacy(Api& api);
void AddProfiles(Api& api);
void AddPurchases(Api& api);
void AddRooms(Api& api);
void AddSettings(Api& api);
void AddStatistics(Api& api);
void AddStaffSupport(Api& api);
void AddUserStates(Api& api);
void AddWallets(Api& api);

inline void AddAllAreas(Api& api) {
  AddAccounts(api);
  AddAnalytics(api);
  AddChat(api);
  AddCatalogue(api);
  AddFiles(api);
  AddFriends(api);
  AddHappenings(api);
  AddHelpDesk(api);
  AddInventories(api);
  AddInvites(api);
  AddPhotos(api);
  AddPrivacy(api);
  AddProfiles(api);
  AddPurchases(api);
  AddRooms(api);
  AddSettings(api);
  AddStatistics(api);
  AddStaffSupport(api);
  AddUserStates(api);
  AddWallets(api);
  AddPopulation(api);
}

}  // namespace tessary::server
