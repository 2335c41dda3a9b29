// A particle effect, on a canvas or in the world. Particles start anywhere in the object's
// rectangle; lengths are in its units, and a pair of numbers is a range to draw from.
#pragma once

#include <random>
#include <vector>

#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class Particles final : public Graphic {
 public:
  Particles() { SetRaycastTarget(false); }

  // These three reach the effects below this one, too. Stopping lets the living particles finish.
  void Play();
  void Stop();
  void Clear();

  // Pauses or resumes the flow of an effect that is playing.
  void SetEmitting(bool emitting) { _emitting = emitting; }
  void Emit(int count);
  void SetSprite(Sprite sprite) { Change(_sprite, sprite); }

  // Until the last particle is gone.
  bool IsPlaying() const { return _playing || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Describe(Fields& f) override;

 private:
  struct Particle {
    Vec2 Position, Velocity;
    float Age, Lifetime, Size, Angle, Spin;
    Color Tint;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Paint(Painter& painter) override;
  Rect PaintBounds() const override;

  void Begin();
  void CarryAlong();
  void Advance(float seconds);
  void Flow(float seconds, Vec2 travelled);
  void Spawn(Vec2 offset);
  float Draw(Vec2 range);

  Sprite _sprite;  // without one, a dot
  std::vector<Color> _colors;
  bool _playOnEnable = false;
  bool _loop = false;
  float _duration = 1;
  int _burst = 0;
  float _rate = 0;             // a second
  float _ratePerDistance = 0;  // for each unit that the object moves
  Vec2 _lifetime{0.6f, 1};
  Vec2 _speed{200, 400};
  Vec2 _direction{0, 360};  // degrees
  Vec2 _size{16, 28};
  Vec2 _spin{0};  // degrees a second
  float _gravity = 0;
  float _drag = 0;
  float _endScale = 1;
  float _fadeIn = 0;  // parts of the lifetime
  float _fadeOut = 0.4f;
  bool _additive = false;
  bool _worldSpace = false;  // particles stay behind when the object moves

  std::vector<Particle> _particles;
  // Its own, so that sparkles never change what the game's chance brings.
  std::minstd_rand _random;
  Affine _lastPlace;
  float _time = 0;
  float _owed = 0;
  bool _playing = false;
  bool _emitting = true;
};

}  // namespace tessary
