/*
 * Tests of choosing, uploading and showing profile photos, run in two groups. The first drives the
 * real picker and photo systems on a rig with a local backend: a scripted picker names a file, the
 * picker system turns it into a bitmap, the photo system uploads that, and another player then
 * sees it through the downloader. The second group puts the profile photo service between fakes of
 * those two systems and watches how its model follows them. Time is moved by hand where the age of
 * a cached photo matters.
 */
#include "framework/quenby/photos/photo_picker_system.h"
#include "framework/quenby/photos/profile_photo_service.h"
#include "framework/quenby/photos/profile_photo_system.h"
#include "framework/quenby/players/players_config.h"
#include "framework/quenby/support/social_rig.h"
#include "platform/core/async/waits.h"
#include "platform/core/files/file_io.h"
#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/world_test.h"
#include "platform/services/photos/image_picker.h"

namespace tessary::quenby {
namespace {

// Answers each browse on the next frame with what the test has set.
class ScriptedImagePicker final : public IImagePicker, public Owner {
 public:
  // The answer runs on as a task of its own, so this returns before any event is raised and the
  // caller can finish setting up.
  void BrowseImage() override {
    ++Browsed;
    Answer().Forget();
  }

  // Gets the picker itself so that a script can raise one of its events. While it is empty, a
  // browse stays unanswered.
  std::function<void(ScriptedImagePicker&)> Next;
  int Browsed = 0;

 private:
  // Next is read after the frame has passed, so the script in place at that moment counts, not the
  // one at the time of the browse.
  Task<> Answer() {
    co_await NextFrame();
    if (Next) Next(*this);
  }
};

// Says which term it was asked for.
class KeyLocalisation final : public ILocalisationSystem {
 public:
  const Event<>& OnLanguageChange() const override { return _changed; }
  std::string CurrentLanguage() const override { return "en"; }
  void SetCurrentLanguage(std::string_view) override {}
  std::vector<std::string> Languages() const override { return {"en"}; }
  std::vector<LocalisationKey> Keys() const override { return {}; }
  std::optional<std::string> GetTranslation(const LocalisationKey& key,
                                            const LocalisationParameters&) const override {
    // Puts the key into the text, so a test can see which message was chosen: the key
    // photo_picker_error_generic gives "text of photo_picker_error_generic".
    return "text of " + key.Value();
  }
  std::vector<std::string> GetParameterNames(const LocalisationKey&) const override { return {}; }

 private:
  Event<> _changed;
};

class PhotosTest : public WorldTest {
 protected:
  PhotosTest() {
    ReadJson(ParseJson(R"({"UseProfilePhotos": true, "PhotoCacheValidMinutes": 20,
                           "PlaceholderProfilePhoto": "icon:person"})"),
             config);
    // Set before the first Become below, so that both players' systems are made with these
    // registrations.
    rig.Configure = [this](ContainerBuilder& builder) {
      builder.RegisterInstance(config);
      builder.RegisterInstance<IImagePicker>(picker);
      builder.RegisterInstance<ILocalisationSystem>(texts);
      builder.Register<PhotoPickerSystem>().As<IPhotoPickerSystem>();
      builder.Register<ProfilePhotoSystem>().As<IProfilePhotoSystem>();
    };
    bea = rig.Become("bea");
    // Comes last on purpose: ann is the player on the device when a test body starts.
    ann = rig.Become("ann");
  }

  // Writes a real PNG of one colour, so the picker has something it can decode. The file lives as
  // long as the fixture's temporary directory.
  std::string PictureFile(glm::ivec2 size, std::string_view name = "holiday.png") {
    Bitmap picture(size, Pixel{200, 80, 40, 255});
    const std::filesystem::path file = files / std::string(name);
    WriteFileAtomically(file, picture.EncodePng());
    return file.string();
  }
  // Path and orientation are captured by value because the script runs a frame later, when the
  // caller's arguments may be gone.
  void Choose(std::string path, int orientation = 0) {
    picker.Next = [path, orientation](ScriptedImagePicker& p) {
      p.OnImageChosen.Raise(path, orientation);
    };
  }
  // Asks the rig anew at each call, since a Become in between changes whose system it gives.
  IProfilePhotoSystem& Photos() { return rig.Get<IProfilePhotoSystem>(); }

  TempDirectory files;
  PlayersConfig config;
  ScriptedImagePicker picker;
  KeyLocalisation texts;
  // Declared after the config, the picker and the texts, so it is destroyed before them, while the
  // objects registered with it still exist.
  SocialRig rig;
  std::int64_t ann = 0, bea = 0;
};

TEST_F(PhotosTest, APickedPhotoIsUploadedAndOthersSeeThePlaceholderThenThePhoto) {
  Choose(PictureFile({640, 400}));
  const PhotoPickerResult picked = Await(rig.Get<IPhotoPickerSystem>().OpenPhotoPicker());
  ASSERT_EQ(picked.Status, PhotoPickerStatus::Success);
  // A 640 by 400 file comes back as a 256 by 256 square, so the upload does not depend on the
  // shape of the chosen file.
  EXPECT_EQ(picked.Texture->Size(), glm::ivec2(256, 256));

  int changes = 0;
  // Subscribed before the upload starts, so the change at its start is counted as well as the one
  // at its end, hence at least two.
  Photos().OnStateChanged.Subscribe(owner, [&] { ++changes; });
  // The wait for the response is set up before the upload begins, so the response cannot slip
  // past.
  const auto updated = Photos().OnUpdateUserResponse.Next(owner);
  Photos().BeginUploadingTexture(*picked.Texture);
  EXPECT_TRUE(Photos().UploadState().IsUploading);
  const vantor::CorePlayerData record = Await(updated);
  EXPECT_FALSE(Photos().UploadState().IsUploading);
  EXPECT_EQ(Photos().UploadState().UploadProgress, 1.0f);
  EXPECT_GE(changes, 2);
  EXPECT_EQ(record.AvatarId2, 1);
  const std::string address = record.ApplicationAvatarUrl;
  EXPECT_TRUE(address.ends_with(".jpg")) << address;

  rig.Become("bea");
  Photos();  // as the framework makes it at the start, before any player is asked for
  // Later counts are compared with this one, so requests made up to here do not matter.
  const int gets = rig.backend.Server().RequestCount("photos/");
  // The answer has two halves: what is known now, and a task with the fetched player. The photo is
  // missing from the first and present in the second.
  const CachedResultValue<Player> seen =
      rig.Get<IPlayersSystem>().GetPlayer(ann, {}, FetchPolicy::FetchAlways);
  EXPECT_FALSE(seen.CachedResult->ProfileImage()) << "not known before the backend answers";
  const Player fetched = Await(seen.Result);
  const Sprite photo = fetched.ProfileImage();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo.Size(), glm::vec2(256, 256));
  EXPECT_EQ(photo.Name(), "ProfilePicture_" + fetched.Username);
  EXPECT_EQ(rig.backend.Server().RequestCount("photos/"), gets + 1);

  // The downloader answers from memory for 20 minutes, then fetches again while showing the old.
  auto& downloader = dynamic_cast<ProfilePhotoSystem&>(Photos()).Downloader();
  const Sprite placeholder = config.PlaceholderProfilePhoto();
  // 19 minutes is still within the 20 of PhotoCacheValidMinutes, so the task is done at once and
  // no request is made.
  rig.backend.Time.Jump(19min);
  EXPECT_TRUE(
      downloader.GetImage(address, placeholder, FetchPolicy::FetchOnCacheMiss).Result.IsDone());
  // 19 + 2 = 21 minutes, one past the limit. The cached half still holds the old 256 by 256 photo
  // while the result brings the second request.
  rig.backend.Time.Jump(2min);
  const auto again = downloader.GetImage(address, placeholder, FetchPolicy::FetchOnCacheMiss);
  EXPECT_EQ(again.CachedResult->Size(), glm::vec2(256, 256));
  Await(again.Result);
  EXPECT_EQ(rig.backend.Server().RequestCount("photos/"), gets + 2);
}

TEST_F(PhotosTest, AnotherPlayerSeesThePlaceholderWhileThePhotoIsOnItsWay) {
  rig.Become("bea");
  Photos();
  // The record is made by hand and put straight into the cache, with the address of a photo that
  // the server does not have.
  vantor::CorePlayerData withPhoto;
  withPhoto.UserId = ann;
  withPhoto.Username = "ann";
  withPhoto.AvatarId2 = 1;
  withPhoto.ApplicationAvatarUrl = rig.backend.Server().Address() + "/photos/1/none.jpg";
  dynamic_cast<PlayersSystem&>(rig.Get<IPlayersSystem>()).CacheCorePlayerData({withPhoto});
  const Player cached =
      dynamic_cast<PlayersSystem&>(rig.Get<IPlayersSystem>()).GetCachedPlayer(ann, {});
  // The sprite already bears the photo's name while its picture is still the placeholder's, which
  // is why name and source are checked apart.
  EXPECT_EQ(cached.ProfileImage().Name(), "ProfilePicture_ann");
  EXPECT_EQ(cached.ProfileImage().SourceId(), config.PlaceholderProfilePhoto().SourceId());

  // A photo that is not there leaves the placeholder, and is not asked for again for ten minutes.
  auto& downloader = dynamic_cast<ProfilePhotoSystem&>(Photos()).Downloader();
  const auto url = withPhoto.ApplicationAvatarUrl;
  const Sprite placeholder = config.PlaceholderProfilePhoto();
  EXPECT_EQ(Await(downloader.GetImage(url, placeholder, FetchPolicy::FetchAlways).Result),
            placeholder);
  // Counted from the start of the test: whatever the cached player set off and the call above come
  // to one request together.
  EXPECT_EQ(rig.backend.Server().RequestCount("photos/"), 1);
  // Even FetchAlways does not get past the ten minutes; the task is done without a request.
  EXPECT_TRUE(downloader.GetImage(url, placeholder, FetchPolicy::FetchAlways).Result.IsDone());
  // 11 minutes is past the ten, so the next call makes request number two.
  rig.backend.Time.Jump(11min);
  Await(downloader.GetImage(url, placeholder, FetchPolicy::FetchAlways).Result);
  EXPECT_EQ(rig.backend.Server().RequestCount("photos/"), 2);
}

TEST_F(PhotosTest, ThePickerCancelsRefusesAndHandsTheAnswerToTheLatestOpening) {
  auto& pickers = rig.Get<IPhotoPickerSystem>();
  // Plays one opening to its end and gives the outcome as text: "cancelled", "picked" or the
  // message of the failure, so that each case below is one comparison.
  const auto status = [&](std::function<void(ScriptedImagePicker&)> answer) {
    picker.Next = std::move(answer);
    const Task<PhotoPickerResult> result = pickers.OpenPhotoPicker();
    // Waits for the end without reading the result, so that a failure can be looked at below
    // instead of being thrown here.
    RunUntil([&] { return result.IsDone(); });
    if (result.Failed()) {
      try {
        // Reading the result of a failed task throws its failure, and the catch takes the message
        // from that.
        result.Result();
      } catch (const std::exception& failure) {
        return std::string(failure.what());
      }
    }
    return result.Result().Status == PhotoPickerStatus::Cancelled ? std::string("cancelled")
                                                                  : std::string("picked");
  };
  // The name ends like a picture but the content is plain text, so this case gets as far as
  // decoding, unlike the missing file.
  const std::string notAPicture = (files / "notes.jpg").string();
  WriteFileAtomically(notAPicture, "not a picture at all");

  EXPECT_EQ(status([](auto& p) { p.OnCancelled.Raise(); }), "cancelled");
  // An empty path counts as a cancellation, and so does the error text "No image selected" in the
  // next case. Another error text is replaced by the generic message.
  EXPECT_EQ(status([](auto& p) { p.OnImageChosen.Raise("", 0); }), "cancelled");
  EXPECT_EQ(status([](auto& p) { p.OnError.Raise("No image selected"); }), "cancelled");
  EXPECT_EQ(status([](auto& p) { p.OnError.Raise("The gallery broke"); }),
            "text of photo_picker_error_generic");
  EXPECT_EQ(status([&](auto& p) { p.OnImageChosen.Raise((files / "gone.png").string(), 0); }),
            "text of photo_picker_error_not_found");
  EXPECT_EQ(status([&](auto& p) { p.OnImageChosen.Raise(notAPicture, 0); }),
            "text of photo_picker_error_generic");

  Choose(PictureFile({300, 900}), 3);
  // Both openings are made before a frame passes, so the first is still waiting when the second
  // comes. The first is cancelled and the picture goes to the second.
  const Task<PhotoPickerResult> first = pickers.OpenPhotoPicker();
  const Task<PhotoPickerResult> second = pickers.OpenPhotoPicker();
  EXPECT_EQ(Await(second).Texture->Size(), glm::ivec2(256, 256));
  EXPECT_TRUE(first.IsCanceled());
}

// Notes the size of each upload and leaves it running: nothing here ends what OnUploadStart began,
// and the last check of the service test rests on that.
class FakePhotoSystem final : public IProfilePhotoSystem {
 public:
  const PhotoUploadState& UploadState() const override { return State; }
  void BeginUploadingTexture(Bitmap texture) override {
    Uploaded.push_back(texture.Size());
    // The state changes before the event is raised, so a listener that reads UploadState sees the
    // new one.
    State.OnUploadStart(texture);
    OnStateChanged.Raise();
  }
  PhotoUploadState State;
  std::vector<glm::ivec2> Uploaded;
};

class FakePicker final : public IPhotoPickerSystem {
 public:
  Task<PhotoPickerResult> OpenPhotoPicker() override { return Answer; }
  // Shared by the openings until a test assigns a new one. Without that, the next opening would
  // get the answer already given.
  Promise<PhotoPickerResult> Answer;
};

using PhotoServiceTest = LoopTest;

TEST_F(PhotoServiceTest, TheModelFollowsThePickerAndTheUpload) {
  FakePhotoSystem photos;
  FakePicker picker;
  ContainerBuilder builder;
  builder.RegisterInstance<IProfilePhotoSystem>(photos);
  builder.RegisterInstance<IPhotoPickerSystem>(picker);
  const Owned<Container> scope = builder.Build();
  ProfilePhotoService service;
  // Inject comes first because initialising may need the systems that it hands over.
  service.Inject(*scope);
  service.InitializeService();
  // Taken once and then watched: the service keeps changing this same object.
  const auto model = std::dynamic_pointer_cast<ProfilePhotoModel>(service.GetModel());

  const Task<std::optional<PhotoPickerResult>> cancelled = service.OpenPhotoPicker();
  EXPECT_TRUE(model->IsPickerOpen());
  // Resolving runs what waits on the promise at once, so the model can be checked on the next line
  // without running the loop.
  picker.Answer.Resolve(PhotoPickerResult{std::nullopt, PhotoPickerStatus::Cancelled});
  EXPECT_FALSE(model->IsPickerOpen());
  EXPECT_FALSE(model->HasPickerError());

  picker.Answer = {};
  const Task<std::optional<PhotoPickerResult>> failed = service.OpenPhotoPicker();
  picker.Answer.Reject(PhotoPickerError("That picture is no longer there."));
  // The service does not pass the failure on. Its task ends with an empty value, and the message
  // is found in the model.
  EXPECT_EQ(failed.Result(), std::nullopt);
  EXPECT_TRUE(model->HasPickerError());
  EXPECT_EQ(model->PickerErrorMessage(), "That picture is no longer there.");
  EXPECT_TRUE(photos.Uploaded.empty());

  picker.Answer = {};
  // Resolved before the opening, so the result can be read straight away.
  picker.Answer.Resolve(PhotoPickerResult{Bitmap({256, 256}), PhotoPickerStatus::Success});
  const std::optional<PhotoPickerResult> picked = service.OpenPhotoPicker().Result();
  service.BeginUploadingTexture(*picked->Texture);
  ASSERT_EQ(photos.Uploaded.size(), 1u);
  EXPECT_TRUE(model->IsUploading());
  EXPECT_TRUE(model->SpriteToUpload());
  // The error of the failed opening is gone by now.
  EXPECT_FALSE(model->HasPickerError());

  service.ResetModel();
  EXPECT_FALSE(model->IsUploading());
  EXPECT_FALSE(model->SpriteToUpload());
  // Called for its effect: the reset cleared the model, but the photo system's state still says
  // uploading, and GetModel reads that again.
  service.GetModel();
  EXPECT_TRUE(model->IsUploading()) << "refreshed from the upload that still runs";
}

// Like the device's picker: opening again cancels the earlier opening.
class ReopeningPicker final : public IPhotoPickerSystem, public Owner {
 public:
  Task<PhotoPickerResult> OpenPhotoPicker() override {
    // The earlier task is cancelled before its promise is replaced, so its caller is not left
    // waiting.
    if (Answer) Answer->Cancel();
    Answer.emplace(*this);
    return *Answer;
  }
  std::optional<Promise<PhotoPickerResult>> Answer;
};

TEST_F(PhotoServiceTest, AnOpeningThatTakesTheEarliersPlaceKeepsThePickerShownAsOpen) {
  FakePhotoSystem photos;
  ReopeningPicker picker;
  ContainerBuilder builder;
  builder.RegisterInstance<IProfilePhotoSystem>(photos);
  builder.RegisterInstance<IPhotoPickerSystem>(picker);
  const Owned<Container> scope = builder.Build();
  ProfilePhotoService service;
  service.Inject(*scope);
  service.InitializeService();
  const auto model = std::dynamic_pointer_cast<ProfilePhotoModel>(service.GetModel());

  const Task<std::optional<PhotoPickerResult>> first = service.OpenPhotoPicker();
  const Task<std::optional<PhotoPickerResult>> second = service.OpenPhotoPicker();
  // Lets the service deal with the cancelled opening first, so the checks below see what its end
  // did to the model. It must neither close the picker nor count as an error.
  RunUntil([&] { return first.IsDone(); });
  EXPECT_TRUE(model->IsPickerOpen()) << "the second opening is still waiting for the player";
  EXPECT_FALSE(model->HasPickerError());
  picker.Answer->Resolve(PhotoPickerResult{std::nullopt, PhotoPickerStatus::Cancelled});
  Await(second);
  EXPECT_FALSE(model->IsPickerOpen());
}

}  // namespace
}  // namespace tessary::quenby
