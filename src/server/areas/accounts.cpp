// An account is reached with its typed password or with a login key. A key is a random text that
// the server hands to a device in the place of a password; only digests of either are stored.
// Passwords are hashed slowly, outside the request's transaction, and wrong ones make whoever
// sent them wait longer and longer before the next try. A device that has got into the account
// before waits only for its own failures there, so that guesses from elsewhere never shut the
// owner out of their own devices. Any other device waits for its own, for those it made on any
// account, and, after many, for those of every device that the account has not seen: guessing from
// many new devices is as slow as from one. A login key is never made to wait, and only the right
// password forgives a device's failures.
#include "server/areas/accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/connector/errors.h"
#include "backend/connector/records/user_records.h"
#include "foundation/encryption/encryption.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/random/secure_random.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "server/areas/areas.h"
#include "server/areas/user_states.h"
#include "server/areas/wallets.h"

namespace tessary::server {
namespace {

using namespace orbell;

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT COLLATE NOCASE UNIQUE,
    email TEXT COLLATE NOCASE UNIQUE, password_salt TEXT, password_hash TEXT,
    tag_name TEXT, tag_digits TEXT, avatar INTEGER, avatar2 INTEGER, avatar_url TEXT, locale TEXT,
    device_token TEXT, messaging_token TEXT, accepted_terms INTEGER, created_at INTEGER);
  CREATE TABLE IF NOT EXISTS devices(
    device_id TEXT, user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
    PRIMARY KEY(device_id, user_id));
  CREATE TABLE IF NOT EXISTS secrets(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, kind TEXT, digest TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS blocks(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE,
    blocked_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, PRIMARY KEY(user_id, blocked_id));
  CREATE TABLE IF NOT EXISTS login_failures(
    subject TEXT PRIMARY KEY, failures INTEGER NOT NULL, wait_until INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS login_failures_by_wait ON login_failures(wait_until);
)";

constexpr std::string_view kSession = "session", kLoginKey = "key";
constexpr int kSecretsKept = 16;
constexpr int kHashRounds = 200'000;
constexpr std::size_t kLongestName = 40, kLongestEmail = 254;
// Passwords longer than this are refused before they are hashed.
constexpr std::size_t kLongestPassword = 256;
// Failed logins that cost no wait; each one after them doubles the wait, up to the longest. The
// devices that an account has not seen share many more, which one device alone is slowed from
// making.
constexpr int kFreeFailures = 3;
constexpr int kFreeFailuresOfNewDevices = 20;
constexpr std::int64_t kLongestWaitSeconds = 15 * 60;
// Failures are forgotten a day after their wait.
constexpr std::int64_t kFailuresKeptMilliseconds = 24 * 3600 * 1000;
// The newest accounts of a device that it is offered.
constexpr int kAccountsShown = 16;

std::string IssueSecret(Database& db, std::int64_t userId, std::string_view kind) {
  std::string secret = NewSecret();
  db.Execute("INSERT INTO secrets VALUES(?, ?, ?)", {userId, kind, ToHex(Sha256(secret))});
  db.Execute(
      "DELETE FROM secrets WHERE user_id = ?1 AND kind = ?2 AND rowid NOT IN (SELECT rowid FROM"
      " secrets WHERE user_id = ?1 AND kind = ?2 ORDER BY rowid DESC LIMIT ?3)",
      {userId, kind, kSecretsKept});
  return secret;
}

bool HoldsSecret(Database& db, std::int64_t userId, std::string_view kind,
                 std::string_view secret) {
  return db.Exists("SELECT 1 FROM secrets WHERE user_id = ? AND kind = ? AND digest = ?",
                   {userId, kind, ToHex(Sha256(secret))});
}

// Some of the game's flows send a password as typed and others its digest. Both come to the same.
std::string SlowHash(std::string_view password, std::string_view salt) {
  const bool isDigest =
      password.size() == 40 && password.find_first_not_of("0123456789abcdef") == password.npos;
  const std::string digest = isDigest ? std::string(password) : Encryption::Encode(password);
  return ToHex(Pbkdf2HmacSha1(digest, AsBytes(salt), kHashRounds, 20));
}

bool HasPassword(Call& call, std::int64_t userId, const std::string& password) {
  const Row row =
      call.Db.Query("SELECT password_salt, password_hash FROM accounts WHERE id = ?", {userId})
          .at(0);
  if (row[1].IsNull() || password.size() > kLongestPassword) return false;
  const std::string salt = row[0].Text();
  const std::string hash =
      call.OutsideTransaction(fmt::format("hash {} {}", salt, password),
                              [salt, password] { return SlowHash(password, salt); });
  return ConstantTimeEquals(hash, row[1].Text());
}

// What a failed login counts against, and how many failures it lets pass without a wait.
struct Subject {
  std::string Name;
  int FreeFailures;
  bool OfThisDevice;  // Not counted for others too: forgotten when its password is right.
};

// The device that sent it, for the account. A device that the account has not seen counts on its
// own too, and with the others that it has not seen. Which devices it has seen is the account's
// own record, written only when one gets in; one that claims a seen device's id waits with that
// device alone.
std::vector<Subject> SubjectsOf(const Call& call, std::optional<std::int64_t> userId) {
  const std::string device = call.Member("deviceId").substr(0, 100);
  std::vector<Subject> subjects;
  if (userId) {
    subjects.push_back({fmt::format("account {} device {}", *userId, device), kFreeFailures, true});
    if (!device.empty() &&
        call.Db.Exists("SELECT 1 FROM devices WHERE device_id = ? AND user_id = ?",
                       {call.Member("deviceId"), *userId}))
      return subjects;
    subjects.push_back({fmt::format("account {}", *userId), kFreeFailuresOfNewDevices, false});
  }
  if (!device.empty()) subjects.push_back({"device " + device, kFreeFailures, true});
  return subjects;
}

void RequireNoWait(const Call& call, const std::vector<Subject>& subjects) {
  for (const Subject& subject : subjects) {
    const auto until = call.Db.QueryValue("SELECT wait_until FROM login_failures WHERE subject = ?",
                                          {subject.Name});
    const std::int64_t now = call.Now.ToUnixMilliseconds();
    if (until && until->Int() > now) {
      throw Refusal("too many attempts",
                    fmt::format("Try again in {} seconds", (until->Int() - now + 999) / 1000));
    }
  }
}

// Counts the failure, which stands though the login is refused.
[[noreturn]] void Fail(Call& call, const std::vector<Subject>& subjects, std::string_view message,
                       std::string description) {
  call.Db.Execute("DELETE FROM login_failures WHERE wait_until < ?",
                  {call.Now.ToUnixMilliseconds() - kFailuresKeptMilliseconds});
  for (const Subject& subject : subjects) {
    const int failures = static_cast<int>(
        call.Db.QueryValue("SELECT failures FROM login_failures WHERE subject = ?", {subject.Name})
            .value_or(0)
            .Int() +
        1);
    const int beyond = failures - subject.FreeFailures;
    const std::int64_t wait =
        beyond <= 0
            ? 0
            : std::min<std::int64_t>(std::int64_t(1) << std::min(beyond, 20), kLongestWaitSeconds);
    call.Db.Execute(
        "INSERT INTO login_failures VALUES(?, ?, ?) ON CONFLICT(subject) DO UPDATE SET failures ="
        " excluded.failures, wait_until = excluded.wait_until",
        {subject.Name, failures, call.Now.ToUnixMilliseconds() + 1000 * wait});
  }
  throw StandingRefusal(message, std::move(description));
}

void LinkDevice(Database& db, std::int64_t userId, std::string_view deviceId) {
  if (!deviceId.empty())
    db.Execute("INSERT INTO devices VALUES(?, ?) ON CONFLICT DO NOTHING", {deviceId, userId});
}

std::int64_t CreateAccount(Call& call, std::string_view deviceId, bool acceptedTerms) {
  const std::int64_t userId =
      call.Db
          .QueryValue(
              "INSERT INTO accounts(locale, accepted_terms, created_at) VALUES(?, ?, ?) RETURNING "
              "id",
              {call.Member("locale"), acceptedTerms, call.Now.ToUnixMilliseconds()})
          ->Int();
  LinkDevice(call.Db, userId, deviceId);
  for (const auto& fill : call.Server.OnAccountCreated) fill(call, userId);
  return userId;
}

// The account as a device needs it to log in.
SessionUser WithLoginKey(Call& call, std::int64_t userId) {
  SessionUser user = SessionUserOf(call, userId);
  user.Session.clear();
  user.Password = IssueSecret(call.Db, userId, kLoginKey);
  return user;
}

SessionUser AutoRegister(Call& call, const RequestAutoRegister& request) {
  const std::string& deviceId = request.User.DeviceId;
  if (deviceId.empty()) throw Refusal("bad request", "A device id is needed");

  // A retry after a lost answer gets the account that its first try made.
  const auto unused = call.Db.QueryValue(
      "SELECT user_id FROM devices WHERE device_id = ? AND user_id NOT IN"
      " (SELECT user_id FROM secrets WHERE kind = ?)",
      {deviceId, kSession});
  if (unused) return WithLoginKey(call, unused->Int());

  const std::int64_t userId = CreateAccount(call, deviceId, request.AcceptedTerms);
  SetUsername(call.Db, userId, "auto" + NewSecret().substr(0, 16));
  return WithLoginKey(call, userId);
}

SessionUser Register(Call& call, const RequestRegister& request) {
  const std::int64_t userId = CreateAccount(call, call.Member("deviceId"), request.AcceptedTerms);
  SetUsername(call.Db, userId, request.User.Username);
  SetEmail(call.Db, userId, request.User.Email);
  SetPassword(call, userId, request.User.Password);
  SessionUser user = WithLoginKey(call, userId);
  user.Session = IssueSecret(call.Db, userId, kSession);
  return user;
}

SessionUser Login(Call& call, const RequestLogin& request) {
  const auto found =
      call.Db.QueryValue("SELECT id FROM accounts WHERE username = ?", {request.User.Username});
  const auto subjects = SubjectsOf(call, found ? std::optional(found->Int()) : std::nullopt);
  // A key cannot be guessed, so it is let in whatever others have tried.
  const bool hasKey = found && HoldsSecret(call.Db, found->Int(), kLoginKey, request.User.Password);
  if (!hasKey) RequireNoWait(call, subjects);
  if (!found) Fail(call, subjects, ServerError::kUnknownUsername, "No account has that name");
  const std::int64_t userId = found->Int();

  if (!hasKey && !HasPassword(call, userId, request.User.Password)) {
    Fail(call, subjects, ServerError::kWrongPassword, "That is not the account's password");
  }
  // What this device got wrong is forgiven by its password; the count of new devices is others'
  // too, and fades. A key forgives nothing: its holder has the device, but whoever sends the
  // device's id shares its count, and would have it emptied each time the game logs in.
  for (const Subject& subject : subjects) {
    if (subject.OfThisDevice && !hasKey)
      call.Db.Execute("DELETE FROM login_failures WHERE subject = ?", {subject.Name});
  }
  LinkDevice(call.Db, userId, call.Member("deviceId"));
  SessionUser user = hasKey ? SessionUserOf(call, userId) : WithLoginKey(call, userId);
  user.Session = IssueSecret(call.Db, userId, kSession);
  return user;
}

std::vector<Row> AccountsOf(Database& db, std::string_view deviceId) {
  return db.Query(
      "SELECT user_id FROM (SELECT user_id FROM devices WHERE device_id = ? ORDER BY user_id DESC"
      " LIMIT ?) AS newest ORDER BY user_id",
      {deviceId, kAccountsShown});
}

// Each account of the device, with the wallets that were asked for, so that a player who picks one
// can see what it holds.
IdentifyResponse Identify(Call& call, const RequestIdentify& request) {
  IdentifyResponse response;
  for (const Row& row : AccountsOf(call.Db, request.DeviceId)) {
    const std::int64_t userId = row[0].Int();
    SessionUserAndWallet& account = response.Users.emplace_back();
    account.User = WithLoginKey(call, userId);
    for (const int currency : request.WalletCurrencies) {
      account.Wallets.push_back(
          {.UserId = userId, .Currency = currency, .Amount = BalanceOf(call.Db, userId, currency)});
    }
  }
  return response;
}

SessionUser DeviceLogin(Call& call, const RequestDeviceLogin& request) {
  const auto accounts = AccountsOf(call.Db, request.User.DeviceId);
  if (accounts.empty()) throw Refusal(ServerError::kUserNotFound, "This device has no account");
  return WithLoginKey(call, accounts.back()[0].Int());
}

}  // namespace

std::int64_t Authenticate(const Call& call) {
  const auto userId = TryGetMember<std::int64_t>(call.Envelope, "userId").value_or(0);
  if (!HoldsSecret(call.Db, userId, kSession, call.Member("session"))) {
    throw Refusal(ServerError::kWrongUser, "The session is not this user's");
  }
  return userId;
}

std::optional<User> FindUser(Database& db, std::int64_t userId) {
  const auto rows = db.Query(
      "SELECT username, tag_name, tag_digits, avatar, avatar2, avatar_url FROM accounts WHERE id = "
      "?",
      {userId});
  if (rows.empty()) return std::nullopt;
  const Row& row = rows.front();

  User user;
  user.UserId = userId;
  user.Username = row[0].Text();
  user.UserNameForTag = row[1].Text();
  if (!row[2].IsNull()) user.UserNameDigitTag = row[2].Text();
  user.AvatarId = static_cast<int>(row[3].Int());
  user.AvatarId2 = static_cast<int>(row[4].Int());
  user.ApplicationAvatarUrl = row[5].Text();
  user.PublicClientReadState = ReadUserState(db, userId, kPublicRead);
  user.PublicClientReadWriteState = ReadUserState(db, userId, kPublicReadWrite);
  return user;
}

bool HasBlocked(Database& db, std::int64_t userId, std::int64_t other) {
  return db.Exists("SELECT 1 FROM blocks WHERE user_id = ? AND blocked_id = ?", {userId, other});
}

User RequireReachable(Call& call, std::int64_t userId) {
  const auto user = FindUser(call.Db, userId);
  const bool blocked = HasBlocked(call.Db, userId, call.UserId);
  if (!user || blocked || userId == call.UserId)
    throw Refusal(ServerError::kUserNotFound, "There is no such player");
  return *user;
}

SessionUser SessionUserOf(Call& call, std::int64_t userId) {
  SessionUser user;
  static_cast<User&>(user) = FindUser(call.Db, userId).value();
  const Row row =
      call.Db
          .Query("SELECT email, locale, device_token, messaging_token FROM accounts WHERE id = ?",
                 {userId})
          .at(0);
  user.Email = row[0].Text();
  user.Locale = row[1].Text();
  user.DeviceToken = row[2].Text();
  user.MessagingToken = row[3].Text();
  user.Session = call.Member("session");
  user.DeviceId = call.Member("deviceId");
  for (const Row& block :
       call.Db.Query("SELECT blocked_id FROM blocks WHERE user_id = ?", {userId})) {
    user.BlockedUsers.push_back(block[0].Int());
  }
  for (const auto& complete : call.Server.OnSessionUser) complete(call, user);
  return user;
}

void SetUsername(Database& db, std::int64_t userId, std::string_view username) {
  CheckName(username);
  if (db.Exists("SELECT 1 FROM accounts WHERE username = ? AND id <> ?", {username, userId})) {
    throw Refusal(ServerError::kUserAlreadyExists, "That name is taken");
  }
  db.Execute("UPDATE accounts SET username = ? WHERE id = ?", {username, userId});
}

void SetEmail(Database& db, std::int64_t userId, std::string_view email) {
  if (!email.empty() && (email.size() > kLongestEmail || !Contains(email, "@"))) {
    throw Refusal(ServerError::kInvalidEmailFormat, "That is not an e-mail address");
  }
  if (db.Exists("SELECT 1 FROM accounts WHERE email = ? AND id <> ?", {email, userId})) {
    throw Refusal(ServerError::kEmailAlreadyRegistered, "Another account has that address");
  }
  db.Execute("UPDATE accounts SET email = NULLIF(?, '') WHERE id = ?", {email, userId});
}

void SetPassword(Call& call, std::int64_t userId, std::string_view password) {
  if (password.empty()) throw Refusal("bad request", "A password cannot be empty");
  if (password.size() > kLongestPassword) {
    throw Refusal("bad request",
                  fmt::format("A password has {} characters at most", kLongestPassword));
  }
  // The salt is drawn with the hash, so that a second try of the request keeps both.
  const std::string saltAndHash = call.OutsideTransaction(
      fmt::format("new hash {}", password), [password = std::string(password)] {
        const std::string salt = NewSecret();
        return salt + " " + SlowHash(password, salt);
      });
  const auto space = saltAndHash.find(' ');
  call.Db.Execute("UPDATE accounts SET password_salt = ?, password_hash = ? WHERE id = ?",
                  {saltAndHash.substr(0, space), saltAndHash.substr(space + 1), userId});
}

void CheckName(std::string_view name) {
  const std::u32string letters = DecodeUtf8(name);
  if (IsBlank(name) || letters.size() > kLongestName || std::ranges::any_of(letters, IsControl)) {
    throw Refusal("invalid username",
                  fmt::format("A name has 1 to {} printable characters", kLongestName));
  }
}

std::string NewSecret() { return ToHex(SecureRandomBytes(24)); }

void AddAccounts(Api& api) {
  api.Db().RunScript(kSchema);
  api.Route<RequestAutoRegister>(AutoRegister);
  api.Route<RequestRegister>(Register);
  api.Route<RequestLogin>(Login);
  api.Route<RequestIdentify>(Identify);
  api.Route<RequestDeviceLogin>(DeviceLogin);
}

std::string IssueLoginKey(Database& db, std::int64_t userId) {
  return IssueSecret(db, userId, kLoginKey);
}

}  // namespace tessary::server
