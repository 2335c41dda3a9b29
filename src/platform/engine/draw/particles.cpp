/*
 * Simulates particles in the object's own space and paints them. Playing resets the clock; each
 * update then carries living particles along if the object moved, ages and moves them, spawns new
 * ones and asks for a repaint, so new particles show unaged. The clock, the fraction of a particle
 * still owed and the object's last place persist between updates, which go on until the last
 * particle dies.
 */
#include "platform/engine/draw/particles.h"

#include <cmath>

#include "platform/core/async/main_loop.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/painter.h"

namespace tessary {
namespace {

constexpr int kMostParticles = 1000;

const Sprite& Dot() {
  static const Sprite dot = Sprite::Decode(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><circle cx="16" cy="16" r="15" fill="#fff"/></svg>)");
  return dot;
}

}  // namespace

void Particles::Play() {
  for (Particles* effect : Object().GetComponentsInChildren<Particles>()) effect->Begin();
}

void Particles::Stop() {
  for (Particles* effect : Object().GetComponentsInChildren<Particles>()) effect->_playing = false;
}

void Particles::Clear() {
  for (Particles* effect : Object().GetComponentsInChildren<Particles>())
    effect->_particles.clear();
  Repaint();
}

void Particles::Emit(int count) {
  // Refreshes _lastPlace before anything spawns; otherwise the next update would shift the new
  // particles by a move made before they existed.
  CarryAlong();
  for (int i = 0; i < std::min(count, kMostParticles); ++i) Spawn(Vec2{0});
}

void Particles::Describe(Fields& f) {
  Graphic::Describe(f);
  f("Sprite", _sprite)("Colors", _colors)("PlayOnEnable", _playOnEnable)("Loop", _loop)("Duration",
                                                                                        _duration);
  f("Burst", _burst)("Rate", _rate)("RatePerDistance", _ratePerDistance)("Emitting", _emitting);
  f("Lifetime", _lifetime)("Speed", _speed)("Direction", _direction)("StartSize", _size)("Spin",
                                                                                         _spin);
  f("Gravity", _gravity)("Drag", _drag)("EndScale", _endScale)("FadeIn", _fadeIn)("FadeOut",
                                                                                  _fadeOut);
  f("Additive", _additive)("WorldSpace", _worldSpace);
}

void Particles::OnEnable() {
  _random.seed(static_cast<unsigned>(Object().Id()) * 7919U);
  if (_playOnEnable) Begin();
}

void Particles::OnDisable() {
  _playing = false;
  _particles.clear();
}

// The burst waits for the first update: an effect is often put in its place after it is made.
void Particles::Begin() {
  _playing = true;
  _time = _owed = 0;
}

void Particles::Update() {
  if (!IsPlaying()) return;
  const auto seconds = static_cast<float>(Seconds(MainLoop::Current().DeltaTime()).count());
  // Must precede CarryAlong, which overwrites _lastPlace. This is the former origin seen from the
  // present place, so its negative is the way travelled; at time zero the old place may be stale
  // and is ignored.
  const Vec2 cameFrom = GetTransform().InverseTransformPoint(_lastPlace.Origin);
  CarryAlong();
  Advance(seconds);
  if (_playing && seconds > 0) Flow(seconds, _time > 0 ? -cameFrom : Vec2{0});
  Repaint();
}

void Particles::CarryAlong() {
  const Affine before = std::exchange(_lastPlace, GetTransform().LocalToWorld());
  if (!_worldSpace || before == _lastPlace) return;
  // From old local through world to new local: after a plain move of 10 to the right, a particle
  // at x 3 goes to x -7 and so stays put in the world.
  const Affine change = _lastPlace.Inverse() * before;
  for (Particle& particle : _particles) particle.Position = change.Point(particle.Position);
}

void Particles::Advance(float seconds) {
  const float kept = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = particle.Velocity * kept - Vec2{0, _gravity * seconds};
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void Particles::Flow(float seconds, Vec2 travelled) {
  // A looping effect that reaches its duration begins again at zero with a new burst; without the
  // loop, _playing is false by then and Flow is not called.
  const bool startsRound = _time == 0 || _time >= _duration;
  if (_time > 0 && startsRound) _time = 0;
  if (_emitting) {
    if (startsRound) Emit(_burst);
    // At 30 a second and 60 frames a second each frame owes 0.5, so a particle spawns every second
    // frame. The cap bounds the loop below after a long frame.
    _owed = std::min<float>(_owed + _rate * seconds + _ratePerDistance * glm::length(travelled),
                            kMostParticles);
    // Spread along the way, so that a fast trail has no gaps.
    for (; _owed >= 1; --_owed) Spawn(_worldSpace ? -travelled * Draw({0, 1}) : Vec2{0});
  }
  _time += seconds;
  _playing = _loop || _time < _duration;
}

void Particles::Spawn(Vec2 offset) {
  if (Count() >= kMostParticles) return;
  const float direction = glm::radians(Draw(_direction));
  // The floor on the lifetime keeps Paint from dividing by zero. Without spin no angle is drawn,
  // so the sprite stays upright.
  _particles.push_back(
      {.Position = offset + GetTransform().LocalRect().PointAt({Draw({0, 1}), Draw({0, 1})}),
       .Velocity = Vec2{std::cos(direction), std::sin(direction)} * Draw(_speed),
       .Age = 0,
       .Lifetime = std::max(Draw(_lifetime), 0.001f),
       .Size = Draw(_size),
       .Angle = _spin == Vec2{0} ? 0 : Draw({0, 360}),
       .Spin = Draw(_spin),
       .Tint = _colors.empty() ? Color::White() : _colors[_random() % _colors.size()]});
  Repaint();
}

float Particles::Draw(Vec2 range) {
  return Lerp(range.x, range.y,
              static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Rect Particles::PaintBounds() const {
  Rect bounds;
  for (const Particle& particle : _particles)
    bounds = bounds.Union({particle.Position, particle.Position});
  // Half the diagonal of a unit square is about 0.71, so a margin of one full size holds a
  // particle at any angle.
  return bounds.Expanded(std::max(_size.x, _size.y) * std::max(_endScale, 1.0f));
}

void Particles::Paint(Painter& painter) {
  if (_particles.empty()) return;
  const Sprite& sprite = _sprite ? _sprite : Dot();
  const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
  const AtlasRegion& region = painter.RegionOf(sprite, shape * std::max(_size.x, _size.y));
  // Centres the region and turns its downward side to y up: for a square sprite (0, 0) goes to
  // (-0.5, 0.5) and (1, 1) to (0.5, -0.5).
  const Affine centred{{shape.x, 0}, {0, -shape.y}, Vec2{-shape.x, shape.y} / 2.0f};
  for (const Particle& particle : _particles) {
    const float life = particle.Age / particle.Lifetime;
    Color color = GetColor() * particle.Tint;
    if (life < _fadeIn) color.A *= life / _fadeIn;
    // With _fadeOut at 0.4, a particle at 0.8 of its life has half its opacity. A fade of zero
    // fails the test, so it never divides.
    if (1 - life < _fadeOut) color.A *= (1 - life) / _fadeOut;
    Pixel ink = painter.Ink(color);
    // Ink is premultiplied, so zero alpha keeps all that lies beneath and adds the colour to it.
    if (_additive) ink.A = 0;
    const Vec2 size{particle.Size * Lerp(1.0f, _endScale, life)};
    painter.Blit(
        region,
        painter.ToPixels() * Affine::From(particle.Position, particle.Angle, size) * centred, ink);
  }
}

}  // namespace tessary
