/*
 * Covers small utilities that have little in common: logging, result values, locale and game ids,
 * text helpers, references in JSON, file listing and device facts. Most tests call a function and
 * compare its text or value. Where a failure is reported through the log, the test captures the
 * log and checks the message too. The device tests put a fake phone in place of the real facts, so
 * that the SDK level and display modes can be chosen.
 */
#include "foundation/identity/game_id.h"
#include "foundation/identity/locale.h"
#include "foundation/logging/cdebug.h"
#include "foundation/logging/core_logger.h"
#include "foundation/results/expect.h"
#include "foundation/support/mocks.h"
#include "foundation/system/android_utils.h"
#include "foundation/text/serializable_reference.h"
#include "foundation/text/string_extensions.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/services/device/desktop_device_facts.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class ItemError { Missing, Expired };
TESSARY_ENUM(ItemError, Missing, Expired)

struct ShopView {};

// CoreLogger puts a mark for the level before the tag, CDebug does not. Without a tag the class's
// own name is used, or the type of the object passed along.
TEST(LoggingTest, LinesCarryTheirMarkAndTag) {
  const LogCapture log;
  const ShopView view;
  CoreLogger::Log("x");
  CDebug::Log("x");
  CDebug::Log(1.5f, &view);
  // The tag in LogSource wins over the type of the view, so the line says Net and not ShopView.
  CDebug::LogFormat(LogSource{&view, "Net"}, "{0:F2} {1}", 1.5, true);
  // The message may also be a function that returns the text.
  CoreLogger::LogWarning([] { return "slow"; }, "Ads");
  CoreLogger::LogException(std::runtime_error("broken"), "Ads");
  CDebug::LogErrorFormat("{0}!", std::make_exception_ptr(std::runtime_error("broken")));

  EXPECT_THAT(log.Lines(LogLevel::Info),
              ElementsAre("💬 [CoreLogger] x", "[Debug] x", "[ShopView] 1.5", "[Net] 1.5 True"));
  EXPECT_THAT(log.Warnings(), ElementsAre("⚠️ [Ads] slow"));
  EXPECT_THAT(log.Errors(), ElementsAre("❌ [Ads] broken", "[Debug] broken!"));
}

// Then runs its function on a success and OrElse on a failure, and both hand the result on
// unchanged, so the calls can be chained. The three results add "7", "Expired" and "Missing" in
// turn.
TEST(ExpectTest, OnlyTheSideThatAppliesCanBeReadOrRun) {
  using Result = Expect<int, ItemError>;
  std::string ran;
  for (const Result& result :
       {Result::AsSuccess(7), Result::AsFailure(ItemError::Expired), Result()}) {
    const Result after =
        result.Then([&](int value) { ran += ToText(value); }).OrElse([&](ItemError error) {
          ran += ToText(error);
        });
    EXPECT_EQ(after, result);
  }
  EXPECT_EQ(ran, "7ExpiredMissing");
  EXPECT_THROW(Result().Value(), std::logic_error);
  EXPECT_THROW(Result::AsSuccess(1).Error(), std::logic_error);

  EXPECT_EQ(ExpectSuccess<>::AsSuccess().ToString(), "Success");
  EXPECT_EQ(ExpectSuccess<>::AsFailure().ToString(), "Failure");
  EXPECT_EQ(Expect<int>::AsFailure().ToString(), "Failure");
  EXPECT_EQ(ExpectSuccess<ItemError>::AsFailure(ItemError::Expired).ToString(),
            "Failure with Expired");
  // An empty optional has no text of its own, so the line ends after the space.
  EXPECT_EQ(Expect<std::optional<int>>::AsSuccess(std::nullopt).ToString(), "Success with ");
}

TEST(ExpectTest, TheConstructorKeepsWhatItIsGiven) {
  // A failure that carries a value still hides it, and differs from one that does not.
  const Expect<int, ItemError> failed(7, ItemError::Expired, false);
  EXPECT_TRUE(failed.HasFailed());
  EXPECT_EQ(failed.Error(), ItemError::Expired);
  EXPECT_THROW(failed.Value(), std::logic_error);
  EXPECT_NE(failed, (Expect<int, ItemError>::AsFailure(ItemError::Expired)));
  EXPECT_EQ(failed.ToString(), "Failure with Expired");

  // The other way round, a success that carries an error shows its value alone.
  EXPECT_EQ((Expect<int, ItemError>(7, ItemError::Expired, true)).ToString(), "Success with 7");
  EXPECT_EQ(Expect<int>(7, true), Expect<int>::AsSuccess(7));
  EXPECT_EQ(ExpectSuccess<ItemError>(ItemError::Missing, false).ToString(), "Failure with Missing");
  EXPECT_TRUE(ExpectSuccess<>(true).HasSucceeded());
  EXPECT_EQ(ExpectSuccess<>(false), ExpectSuccess<>());
}

// The language is what stands before the first - or _, in either case of letters. Thus nb-NO gives
// nb, which maps to no, while an unknown language such as zh, or no text, gives en.
TEST(IdentityTest, PlatformTextsFindTheirLocaleAndGame) {
  for (const auto& [text, code] : {std::pair{"EN-us", "en"},
                                   {"pt_BR", "pt"},
                                   {"nb-NO", "no"},
                                   {"sv_SE-x", "sv"},
                                   {"default", "default"},
                                   {"zh-Hans", "en"},
                                   {"", "en"}}) {
    EXPECT_EQ(Locale::Parse(text).ToString(), code) << text;
  }
  const GameId game = GameId::GetGameIdFromName("Inkmoth");
  EXPECT_NE(game, GameId::Unknown());
  // Spaces and letter case do not count in a game's name; in the application id below, case does
  // not count.
  EXPECT_EQ(GameId::ParseGameIdString("  ink moth "), game);
  EXPECT_EQ(GameId::ParseApplicationId(ToUpper(game.GetAndroidAppId())), game);
  // The iOS id is not accepted as an application id.
  EXPECT_EQ(GameId::ParseApplicationId(game.GetIOSAppId()), GameId::Unknown());
}

TEST(StringExtensionsTest, ChecksAndConverts) {
  using namespace StringExtensions;
  // Works on UTF-8 bytes and writes lower-case hex: Ä is two bytes and becomes %c3%84, and a space
  // becomes %20, not a plus.
  EXPECT_EQ(Escape("a b+cÄ"), "a%20b%2bc%c3%84");
  // Placeholders are numbered from left to right. The percent sign after 5 is followed by a space,
  // so it is kept as text.
  EXPECT_EQ(ConvertToIndexedFormat("%s%s 5% %d"), "{0}{1} 5% {2}");
  EXPECT_TRUE(IsValidEmail("o'neil+x@mail.example.museum"));
  for (const char* text :
       {"a@example", "a@example.c", "@example.test", "a b@example.test", "a@b..test"}) {
    EXPECT_FALSE(IsValidEmail(text)) << text;
  }
  EXPECT_TRUE(IsValidUri("https://example.test/a"));
  EXPECT_FALSE(IsValidUri("ftp://example.test/a"));
}

TEST(SerializableReferenceTest, ReadingFindsKnownObjectsAndWarnsOfOthers) {
  const LogCapture log;
  ReferenceContext<int> known;
  known.Instances["one"] = std::make_shared<int>(1);
  const std::string text = R"([{"Id":"one"},{"Id":"two"}])";
  const auto references = FromJsonText<std::vector<SerializableReference<int>>>(text, &known);

  EXPECT_EQ(references[0].Instance, known.Instances["one"]);
  // An unknown id leaves the instance null, yet the reference remembers the id, so writing the
  // list gives the text that was read.
  EXPECT_EQ(references[1].Instance, nullptr);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("'two'")));
  EXPECT_EQ(ToJsonText(references), text);
}

TEST(FileSystemTest, ListsByPatternAndDepth) {
  const TempDirectory root;
  FileSystem files;
  files.CreateDirectory(root / "deep");
  for (const char* name : {"[a].png", "b.txt", "deep/c.png"})
    files.WriteAllBytesToFile(root / name, {});

  // The short form stays in the top directory and lists neither the folder deep nor the file in
  // it.
  EXPECT_THAT(files.GetFiles(root.Path()), ElementsAre(root / "[a].png", root / "b.txt"));
  // A question mark stands for exactly one character: c.png fits, while [a].png has three before
  // the dot.
  EXPECT_THAT(files.GetFiles(root.Path(), "?.png", SearchOption::AllDirectories),
              ElementsAre(root / "deep/c.png"));
  // Brackets are ordinary characters here. Read as a set, the pattern would ask for names that
  // begin with a and miss this file.
  EXPECT_THAT(files.GetFiles(root.Path(), "[a]*", SearchOption::AllDirectories),
              ElementsAre(root / "[a].png"));
}

class DeviceTest : public LoopTest {
 protected:
  struct Phone : DesktopDeviceFacts {
    // Throws when Level is empty, which is how a test makes the SDK level unreadable.
    int SdkLevel() const override { return Level.value(); }
    std::vector<DisplayMode> DisplayModes() const override { return {{1, 60}, {2, 90.00001f}}; }
    std::optional<int> Level = 33;
  };

  Phone phone;
  // Declared after phone because it is built from it; it is also destroyed first, so the override
  // ends while phone still exists.
  DeviceFactsOverride current{phone};
};

TEST_F(DeviceTest, EachDataDirectoryIsOneDevice) {
  std::string first;
  {
    const TempAppDirectory directory;
    first = phone.DeviceId();
    // The id depends on the data directory, not on the facts object: another object agrees in the
    // same directory, and the same phone differs in a new one.
    EXPECT_EQ(DesktopDeviceFacts().DeviceId(), first);
  }
  const TempAppDirectory another;
  EXPECT_NE(phone.DeviceId(), first);
}

TEST_F(DeviceTest, ARefreshRateIsAModeOrElseAFrameRate) {
  AndroidUtils::SetRefreshRate(90);
  loop.Advance(0.1s);
  // The request for 90 found the mode at 90.00001, and that mode's own rate is what is passed on.
  EXPECT_EQ(phone.RequestedRate(), 90.00001f);

  AndroidUtils::SetRefreshRate(120);
  // No mode is near 120, so the number itself is passed on, together with an error in the log.
  EXPECT_EQ(phone.RequestedRate(), 120);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Compatible display mode not found!")));

  phone.Level = 29;
  AndroidUtils::SetRefreshRate(144);
  // Level 29 is below the 30 that is needed: the call warns and leaves the earlier 120 alone.
  EXPECT_EQ(phone.RequestedRate(), 120);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("lower than 30 (29)")));
}

TEST_F(DeviceTest, AnUnreadableSdkLevelCountsAsTheOldest) {
  phone.Level.reset();
  EXPECT_EQ(AndroidUtils::GetSdkLevel(), 22);
  EXPECT_THAT(AndroidUtils::GetSupportedRefreshRates(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
