// Profile photos. A player asks for an upload, posts the picture as a form to the address that
// came back, and reports it finished; from then on anyone may GET it there. The address holds an
// id that nobody can guess, and only the upload that it names accepts a picture, once.
#include "server/areas/photos.h"

#include <fmt/format.h>

#include "backend/connector/errors.h"
#include "backend/connector/records/user_records.h"
#include "platform/core/text/bytes.h"
#include "platform/core/text/numbers.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

using namespace orbell;

// A row moves one way through state: Begin inserts it as 'open', Post stores the picture and makes
// it 'posted', Complete makes it 'complete'. Serve and RequireOwnPhoto accept the last state
// alone. The picture column stays NULL until Post fills it.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS photo_uploads(
    upload_id TEXT PRIMARY KEY, user_id BIGINT REFERENCES accounts(id) ON DELETE CASCADE,
    address TEXT, state TEXT, created_at BIGINT, picture TEXT);
)";

constexpr std::string_view kPrefix = "/photos/";
// 1,048,576 bytes, measured on the raw picture; the base64 text that is stored is about a third
// longer.
constexpr std::size_t kLargestPhoto = 1 << 20;
// Finished photos kept for each player: the one shown, and the one before while records change.
constexpr int kPhotosKept = 2;

// Begin and Post both build the key here, so the two must agree: player 42 with upload "abc" gives
// "photos/42/abc.jpg". The ending is .jpg for a PNG too, since the name is fixed before the
// picture arrives.
std::string KeyOf(std::int64_t userId, std::string_view uploadId) {
  return fmt::format("photos/{}/{}.jpg", userId, uploadId);
}

// Looks at the leading signature bytes alone, JPEG's three or PNG's eight; the rest of the picture
// is not decoded.
bool IsPicture(std::string_view bytes) {
  return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

// Drops the player's unfinished uploads first, so that at most one row is 'open' or 'posted'.
// Complete relies on this, because its request names no upload. Finished photos are left alone and
// can still be fetched while a new one is on its way.
UserImageUpload Begin(Call& call, const RequestUserImageUpload&) {
  call.Db.Execute("DELETE FROM photo_uploads WHERE user_id = ? AND state <> 'complete'",
                  {call.UserId});
  const std::string uploadId = NewSecret();
  const std::string key = KeyOf(call.UserId, uploadId);
  const std::string address = call.Content.Address() + "/" + key;
  call.Db.Execute(
      "INSERT INTO photo_uploads(upload_id, user_id, address, state, created_at) VALUES(?, ?, ?, "
      "'open', ?)",
      {uploadId, call.UserId, address, call.Now.ToUnixMilliseconds()});
  return {.UploadId = uploadId, .Url = address, .PostParameters = {{"key", key}}};
}

// "USER/UPLOAD.jpg" of the address.
std::optional<std::pair<std::int64_t, std::string>> ParsePath(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos || !path.ends_with(".jpg")) return std::nullopt;
  const auto userId = TryParseNumber<std::int64_t>(path.substr(0, slash));
  // The 4 is the length of ".jpg". For "42/abc.jpg" the slash is at 2 and the size is 10, so 10 -
  // 2 - 1 - 4 = 3 characters remain, "abc". The subtraction cannot wrap: the ending holds no
  // slash, so it lies wholly behind the one found.
  const std::string_view uploadId = path.substr(slash + 1, path.size() - slash - 1 - 4);
  if (!userId || uploadId.empty()) return std::nullopt;
  return std::pair(*userId, std::string(uploadId));
}

// There is no logged-in caller here; the player and the upload come from the path. The checks on
// the form run before the database is asked.
Answer Post(Database& db, const FormRequest& form) {
  const auto upload = ParsePath(form.Path);
  // A missing field reads as empty text, which fails both the key comparison and IsPicture.
  const auto field = [&](const std::string& name) {
    const auto found = form.Fields.find(name);
    return found != form.Fields.end() ? found->second : std::string();
  };
  if (!upload || field("key") != KeyOf(upload->first, upload->second))
    return {404, "No such upload", "text/plain"};
  const std::string picture = field("file");
  if (picture.size() > kLargestPhoto || !IsPicture(picture))
    return {400, "The file is not a JPEG or PNG picture of at most 1 MB", "text/plain"};
  // Requiring 'open' is what makes an upload accept one picture: after the update below, a second
  // post to the same address gets 404.
  const bool open = db.Exists(
      "SELECT 1 FROM photo_uploads WHERE upload_id = ? AND user_id = ? AND state = 'open'",
      {upload->second, upload->first});
  if (!open) return {404, "No such upload", "text/plain"};
  db.Execute("UPDATE photo_uploads SET state = 'posted', picture = ? WHERE upload_id = ?",
             {ToBase64(AsBytes(picture)), upload->second});
  return {201, "", "text/plain"};
}

// An upload that is posted but not yet reported finished answers 404, just like one that does not
// exist.
Answer Serve(Database& db, const PageRequest& page) {
  const auto upload = ParsePath(page.Path);
  if (!upload) return {.Status = 404};
  const auto picture = db.QueryValue(
      "SELECT picture FROM photo_uploads WHERE upload_id = ? AND user_id = ? AND state = "
      "'complete'",
      {upload->second, upload->first});
  if (!picture) return {.Status = 404};
  const std::string bytes = BytesToText(FromBase64(picture->Text()));
  // The type comes from the bytes, because the address ends in .jpg either way. Post lets in two
  // formats, so what is not PNG is JPEG.
  return {200, bytes, bytes.starts_with("\x89PNG") ? "image/png" : "image/jpeg"};
}

Response Complete(Call& call, const RequestUserImageUploadComplete&) {
  const auto posted = call.Db.QueryValue(
      "SELECT upload_id FROM photo_uploads WHERE user_id = ? AND state = 'posted'", {call.UserId});
  if (!posted) throw Refusal(ServerError::kEntityNotFound, "No photo has been posted");
  call.Db.Execute("UPDATE photo_uploads SET state = 'complete' WHERE upload_id = ?",
                  {posted->Text()});
  // Runs after the update above, so the new photo counts among those kept. With a third finished
  // photo the one begun earliest goes, and its address then answers 404.
  call.Db.Execute(
      "DELETE FROM photo_uploads WHERE user_id = ? AND state = 'complete' AND upload_id NOT IN "
      "(SELECT upload_id FROM photo_uploads WHERE user_id = ? AND state = 'complete' ORDER BY "
      "created_at DESC LIMIT ?)",
      {call.UserId, call.UserId, kPhotosKept});
  return {};
}

}  // namespace

// Compares the whole address with the text that Begin stored, so a photo must have been completed
// before a profile can name it.
void RequireOwnPhoto(Call& call, std::string_view address) {
  if (!call.Db.Exists(
          "SELECT 1 FROM photo_uploads WHERE user_id = ? AND address = ? AND state = 'complete'",
          {call.UserId, address})) {
    throw Refusal("bad request", "A photo's address is one of the player's own finished uploads");
  }
}

void AddPhotos(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestUserImageUpload>(Begin);
  api.Route<RequestUserImageUploadComplete>(Complete);
  // Outside the game protocol, each on a connection of its own.
  api.Form(std::string(kPrefix),
           [&api](const FormRequest& form) { return Post(*api.Databases().Take(), form); });
  // The leased connection is a temporary that lives until the return expression is done, which
  // covers the whole of Serve; Post above borrows its own in the same way.
  api.Page(std::string(kPrefix),
           [&api](const PageRequest& page) { return Serve(*api.Databases().Take(), page); });
}

}  // namespace tessary::server
