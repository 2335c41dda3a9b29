/*
 * Gives each new play a silent source from a list and adds a source when none is free. PlayAudio
 * checks the sound, applies its rule for repeated plays, then configures and starts the source.
 * Because sources are reused, the coroutines that wait or fade remember the play count and let go
 * of a source once it changes. A second list holds the sources being faded, which prevents a
 * second fade on the same source and lets a sound that is fading out be played again.
 */
#include "device/audio/audio_source_pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/engine/scene/world.h"

namespace tessary::device {
namespace {

// One play of a source: it is over once the source falls silent or is taken for another sound.
struct Playing {
  // Create this only after the play has begun: the count identifies that play, and the volume is
  // where a fade starts from.
  explicit Playing(AudioSourceComponent& source)
      : Source(source), Count(source.PlayCount()), StartVolume(source.Source().Volume()) {}

  bool HoldsSource() const { return Source && Source->PlayCount() == Count; }
  // The handle is tested first, so an empty one counts as over and is not dereferenced.
  bool IsOver() const { return !HoldsSource() || !Source->IsPlaying(); }

  Handle<AudioSourceComponent> Source;
  int Count;
  float StartVolume;
};

}  // namespace

AudioSourcePool::AudioSourcePool(std::string objectName)
    : _audioSourcesParent(SceneObject::Create(std::move(objectName))) {
  _audioSourcesParent->KeepAcrossScenes();
  // The sources start inactive; PlayAudio activates the one it picks.
  for (int i = 0; i < kDefaultAudioSourcesAmount; ++i)
    AddAudioSourceToPool().Object().SetActive(false);
}

AudioMixer& AudioSourcePool::Mixer() { return World::Current().System<AudioMixer>(); }

void AudioSourcePool::DestroySources() {
  if (_audioSourcesParent) _audioSourcesParent->Destroy();
}

AudioSourceComponent* AudioSourcePool::PlayAudio(const Sound& audioData, int specificIndex) {
  // While the program ends, views may still ask for a sound after the sources have gone.
  if (!audioData || !_audioSourcesParent) return nullptr;
  if (audioData->Variables.AudioClips.empty()) {
    CDebug::LogError(fmt::format("No audio clip available in {0}. Pretending to play audio clip "
                                 "instead: *crash *bang *ka-ching",
                                 audioData->AssetName()),
                     this);
    return nullptr;
  }
  // This comes before a source is picked, because a restart first stops the sound's current
  // sources, which frees them for the new play.
  if (!MakeWayFor(audioData)) return nullptr;

  AudioSourceComponent& source = GetAvailableAudioSourceComponent();
  // A source that fell silent during a fade may still be listed. Left there, its new play would
  // count as fading and later fades would skip it.
  std::erase(_fadingAudioSourceComponents, &source);
  source.Object().SetActive(true);
  audioData->Variables.ConfigureAudioSource(source.Source(), specificIndex);
  source.Play(audioData);
  return &source;
}

bool AudioSourcePool::MakeWayFor(const Sound& audioData) {
  const AudioDataVariables& settings = audioData->Variables;
  if (!settings.CustomSettings || GetAudioSourceComponentsPlaying(audioData).empty()) return true;
  if (settings.ClipAlreadyPlaying == ClipIsAlreadyPlaying::Restart) StopAudio(audioData);
  // DoNotPlay still lets the sound through while one of its playing sources is fading out. The
  // other two choices pass in any case.
  return settings.ClipAlreadyPlaying != ClipIsAlreadyPlaying::DoNotPlay ||
         AudioDataFadeInProgress(audioData);
}

Task<> AudioSourcePool::PlayAudioAsync(Sound audioData, int specificIndex,
                                       CancellationToken token) {
  AudioSourceComponent* source = PlayAudio(audioData, specificIndex);
  if (!source) co_return;
  const Playing play(*source);
  co_await WaitUntil([&] { return play.IsOver() || token.IsCancellationRequested(); });
  // After a natural end or a cancellation the source still belongs to this play and is stopped. If
  // another play has taken it, it must be left alone.
  if (play.HoldsSource()) StopAudio(play.Source);
}

void AudioSourcePool::StopAudio() {
  // Stopping a source erases only from the fading list, so this loop over the pool stays valid.
  for (const auto& source : _pooledAudioSourceComponents) {
    StopAudio(source);
    if (source) source->Object().SetActive(false);
  }
}

void AudioSourcePool::StopAudio(const Sound& audioData) {
  for (const auto& source : GetAudioSourceComponentsPlaying(audioData)) StopAudio(source);
}

void AudioSourcePool::StopAudio(Handle<AudioSourceComponent> source) {
  if (source) source->Source().Stop();
  std::erase(_fadingAudioSourceComponents, source);
}

Task<> AudioSourcePool::FadeOutAudioAsync(Seconds fadeTime, CancellationToken token) {
  return FadeOutAudioSources(GetAudioSourceComponentsPlaying(), fadeTime, std::move(token));
}

Task<> AudioSourcePool::FadeOutAudioAsync(Sound audioData, Seconds fadeTime,
                                          CancellationToken token) {
  return FadeOutAudioSources(GetAudioSourceComponentsPlaying(audioData), fadeTime,
                             std::move(token));
}

Task<> AudioSourcePool::FadeOutAudioAsync(Handle<AudioSourceComponent> source, Seconds fadeTime,
                                          CancellationToken token) {
  return FadeOutAudioSources({source}, fadeTime, std::move(token));
}

Task<> AudioSourcePool::FadeOutAudioSources(Sources sources, Seconds totalFadeTime,
                                            CancellationToken token) {
  std::vector<Playing> plays;
  for (const auto& source : sources) {
    // A source already in a fade keeps that fade's pace. Two fades on one source would overwrite
    // each other's volume, so the new one neither changes it nor waits for it.
    if (!source || std::ranges::count(_fadingAudioSourceComponents, source) > 0) continue;
    plays.emplace_back(*source);
    _fadingAudioSourceComponents.push_back(source);
  }

  Seconds elapsed{};
  // A fade time of zero skips the loop, and with it the division below, and the sources stop at
  // once. With no plays, all_of is true and the loop ends too.
  while (elapsed < totalFadeTime && !token.IsCancellationRequested() &&
         !std::ranges::all_of(plays, &Playing::IsOver)) {
    elapsed += MainLoop::Current().DeltaTime();
    // The volume falls in a straight line from where it stood: 0.5 s into a fade of 2 s the share
    // is 0.75, so a start of 0.8 gives 0.6.
    const auto share = static_cast<float>(1 - elapsed / totalFadeTime);
    for (const Playing& play : plays) {
      if (!play.IsOver()) play.Source->Source().SetVolume(play.StartVolume * share);
    }
    co_await NextFrame();
  }
  for (const Playing& play : plays) {
    // Asks HoldsSource rather than IsOver, so that a source that fell silent by itself also leaves
    // the fading list.
    if (play.HoldsSource()) StopAudio(play.Source);
  }
}

AudioSourcePool::Sources AudioSourcePool::GetAudioSourceComponentsPlaying() const {
  Sources playing = _pooledAudioSourceComponents;
  // Empty handles are dropped here, which lets the overload for one sound dereference the rest
  // unchecked.
  std::erase_if(playing, [](const auto& source) { return !source || !source->IsPlaying(); });
  return playing;
}

AudioSourcePool::Sources AudioSourcePool::GetAudioSourceComponentsPlaying(
    const Sound& audioData) const {
  Sources playing = GetAudioSourceComponentsPlaying();
  std::erase_if(playing, [&](const auto& source) { return source->GetAudioData() != audioData; });
  return playing;
}

bool AudioSourcePool::AudioDataFadeInProgress(const Sound& audioData) const {
  return std::ranges::any_of(_fadingAudioSourceComponents, [&](const auto& source) {
    return source && source->IsPlaying() && source->GetAudioData() == audioData;
  });
}

AudioSourceComponent& AudioSourcePool::GetAvailableAudioSourceComponent() {
  for (const auto& source : _pooledAudioSourceComponents) {
    if (source && !source->IsPlaying()) return *source;
  }
  return AddAudioSourceToPool();
}

AudioSourceComponent& AudioSourcePool::AddAudioSourceToPool() {
  SceneObject& object = SceneObject::Create("PooledAudioSource", _audioSourcesParent.Get());
  // The result refers to the component and not to the list's entry, so it outlasts a reallocation
  // of the list.
  return *_pooledAudioSourceComponents.emplace_back(object.AddComponent<AudioSourceComponent>());
}

}  // namespace tessary::device
