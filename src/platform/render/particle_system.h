#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/range_value.h"
#include "platform/render/renderer.h"

namespace Engine {

struct Particle {
    Vector3 position;  ///< In the world, or for a `local` system in its object's space; the velocity too.
    Vector3 velocity;
    float size = 1;
    float angle = 0;  ///< Degrees.
    float spin = 0;
    float age = 0;
    float lifetime = 1;
    Color color;
};

/// Particles that appear all at once, `time` seconds into each run. In files: `[time, count]`.
struct Burst {
    float time = 0;
    int count = 0;

    static void Describe(Core::TypeBuilder<Burst>& type);
};

/// Emits, moves and draws small cards that face the camera, on scaled time. They show the material's texture; without
/// one they are soft discs, or plain rectangles when `confetti` is set. The object's scale scales the whole effect.
/// Deactivating it removes its particles.
class ParticleSystem : public Renderer {
public:
    /// Starts a run from the beginning, for the active systems below it too. Live particles stay.
    void Play();

    /// Ends the run, likewise. Live particles finish their lives.
    void Stop();

    /// Whether a run is under way or particles are alive.
    bool IsPlaying() const { return running_ || !particles_.empty(); }

    /// Moves it and the active systems below it on by that long, on top of what the loop does.
    void Simulate(float seconds);

    /// The live particles, which may be changed in place.
    std::span<Particle> Particles() { return particles_; }

    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    void OnActivate() override;
    void OnDeactivate() override;
    static void Describe(Core::TypeBuilder<ParticleSystem>& type);

    bool playOnActivate = true;
    bool loop = false;
    float duration = 1;  ///< Of one run, in seconds.
    RangeValue startDelay;
    bool local = false;  ///< Particles move along with the object.

    bool emitting = true;  ///< While false a run goes on, but no particles appear.
    RangeValue rate;       ///< Particles per second.
    std::vector<Burst> bursts;
    int particleLimit = 500;

    /// Particles leave along the object's y axis, give or take `spread` degrees (180 is any direction), from `radius`
    /// out along their way, plus a random place in a box of size `area`.
    float spread = 180;
    float radius = 0;
    Vector3 area;

    /// Drawn for each new particle. Curves run over the system's `duration`.
    RangeValue lifetime = 1;
    RangeValue speed = 1;
    RangeValue size = 0.2F;
    RangeValue spin;            ///< Degrees per second.
    std::vector<Color> colors;  ///< One is picked; white when there are none.

    Vector3 gravity;
    float drag = 0;  ///< The share of its speed that a particle loses per second, as a rate.

    /// Factors over each particle's life, from 0 to 1. A curve without keys counts as 1.
    Curve sizeOverLife;
    Curve alphaOverLife;

    bool confetti = false;  ///< The cards are oblong, and flip over as they spin.

private:
    template <class T>
    friend class LiveList;

    bool Advance();
    void Start();
    void Step(float seconds);
    void MoveParticles(float seconds);
    void Run(float seconds);
    void Emit(int count);
    float Pick(const RangeValue& value);
    Vector3 RandomDirection();
    float Scale() const;

    /// Calls `action` on this system and the active ones below it.
    template <class F>
    void ForFamily(F action);

    std::vector<Particle> particles_;
    std::optional<Core::Random> random_;  ///< Seeded when it first plays.
    bool running_ = false;
    float time_ = 0;  ///< Into the run; negative during the start delay.
    float owed_ = 0;  ///< The fraction of a particle that `rate` has built up.
};

}  // namespace Engine
