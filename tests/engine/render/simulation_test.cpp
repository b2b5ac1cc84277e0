// What the logic reads back from the drawing code, none of which may need a graphics device.
#include "engine/render/camera.h"
#include "engine/render/flat_painter.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using RenderSimulationTest = EngineTest;

// Writes '+' or '-' for each visibility call, so a string compare checks both their number and
// their order. The log is only pointed to and must outlive the node.
class Watcher : public Behaviour {
public:
    explicit Watcher(std::string* log) : log_(log) {}
    void OnBecameVisible() override { *log_ += '+'; }
    void OnBecameInvisible() override { *log_ += '-'; }

private:
    std::string* log_;
};

TEST_F(RenderSimulationTest, VisibilityCallsFollowCamerasLayersAndLifetime) {
    std::string log;
    Camera& camera = GetScene().NewNode("Camera").Add<Camera>();
    Node& thing = GetScene().NewNode("Thing", {0, 0, 5});
    thing.Add<MeshRenderer>();
    // Switched off on purpose: the calls expected below must reach a disabled behaviour too.
    thing.Add<Watcher>(&log).SetEnabled(false);
    // The steps build on one another and cannot be reordered. Yaw 90 turns the camera towards +x,
    // away from the thing at z 5, and the next step moves the thing to x 5, where a far clip of 4
    // hides it and 40 shows it. Switching the node off and on within one step must still report
    // both. A second renderer adds no call, and the node stays visible when the first is switched
    // off.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] {}, "+"},
        {[] {}, ""},
        {[&] { camera.GetNode().SetLocalYaw(90); }, "-"},
        {[&] {
             thing.SetPosition({5, 0, 0});
         },
         "+"},
        {[&] { camera.FarClip = 4; }, "-"},
        {[&] { camera.FarClip = 40; }, "+"},
        {[&] { camera.ShowLayer(0, false); }, "-"},
        {[&] { thing.SetLayer(3); }, "+"},
        {[&] { thing.SetActive(false).SetActive(true); }, "-+"},
        {[&] { camera.SetEnabled(false); }, "-"},
        {[&] { camera.SetEnabled(true); }, "+"},
        {[&] { thing.Add<MeshRenderer>(); }, ""},
        {[&] { thing.Get<MeshRenderer>()->SetEnabled(false); }, ""},
        {[&] { thing.Destroy(); }, "-"},
    };
    for (const auto& change : changes) {
        change.first();
        RunFrames();
        // Taking the log empties it, so each step is compared with its own calls only.
        EXPECT_EQ(std::exchange(log, ""), change.second) << "change " << &change - changes;
    }
}

TEST_F(RenderSimulationTest, PointsConvertBothWays) {
    Camera& camera = GetScene().NewNode("Camera", {1, 2, 3}, {0, 90, 0}).Add<Camera>();
    camera.FieldOfView = 90;
    camera.Viewport = {0.5f, 0, 0.5f, 1};
    // Facing +x from {1, 2, 3}, the point lies 4 ahead, 2 up and 2 to the right, since right is
    // now -z. At 90 degrees the half height at depth 4 is also 4, so 360 pixels cover 4 units, or
    // 90 each, and 2 units make 180. The viewport is the right half of the screen, with its centre
    // at 960, 360.
    EXPECT_LT(Distance(camera.WorldToScreen({5, 4, 1}), {960 + 180, 360 + 180, 4}), 0.01f);
    // The point lies 2 behind the camera, which shows as a negative depth.
    EXPECT_LT(camera.WorldToViewport({-1, 2, 3}).z, 0);

    for (const bool flat : {false, true}) {
        camera.Orthographic = flat;
        const Vec3 point(7, 1, 4), screen = camera.WorldToScreen(point);
        // The z of a screen point is its depth, without which the way back would give only a
        // direction.
        EXPECT_LT(Distance(camera.ScreenToWorld(screen), point), 1e-4f);
        const Ray ray = camera.ScreenRay(screen);
        EXPECT_LT(Distance(ray.At(Distance(ray.Origin, point)), point), 1e-3f);
    }
}

TEST_F(RenderSimulationTest, ParticlesCountInGameTime) {
    auto& stream =
        GetScene().NewNode("Stream").Add<ParticleSystem>(ParticleSettings{.EmissionRate = 100, .Lifetime = 2});
    RunSeconds(3);
    // The stream levels off once particles die as fast as they come: 100 a second living 2 seconds
    // make 200.
    EXPECT_NEAR(stream.ParticleCount(), 200, 3);
    stream.EmissionEnabled = false;
    Time::SetScale(0.5f);
    RunSeconds(2);
    // Two seconds at half speed are one second of game time, in which the older half of the
    // particles dies. The rest keep the system playing although nothing new comes.
    EXPECT_NEAR(stream.ParticleCount(), 100, 3);
    EXPECT_TRUE(stream.IsPlaying());
    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(RenderSimulationTest, AOneShotIsSeenPlayingAndEmptyOnlyWhenSpent) {
    class Sweeper : public Behaviour {
    public:
        void LateUpdate() override {
            const auto particles = GetNode().Get<ParticleSystem>();
            // Playing with no particles is taken to mean spent. If the burst were not yet counted
            // when the first LateUpdate runs, the node would be destroyed at once.
            if (particles->IsPlaying() && particles->ParticleCount() == 0) GetNode().Destroy();
        }
    };
    Node& original = GetScene().NewTemplate("Burst");
    original.Add<ParticleSystem>(ParticleSettings{.Loop = false, .Duration = 0, .Burst = 9});
    original.Add<Sweeper>();
    RunFrames();
    const Ref<Node> burst = Instantiate(original);
    RunSeconds(0.9f);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->Get<ParticleSystem>()->ParticleCount(), 9);
    RunSeconds(0.2f);
    EXPECT_FALSE(burst);
}

/// Keeps how far along the stream each drawn particle is, in the order drawn.
class StreamRecorder : public FlatPainter {
public:
    std::vector<float> Along;
    Vec2 Size() const override { return {1280, 720}; }
    void SetTransform(const Mat4&) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void SetBlend(FlatBlend) override {}
    void SetDepthTest(bool) override {}
    void Triangles(std::span<const FlatVertex> corners, const Texture*) override {
        // A particle arrives as six corners of two triangles, and corners 0, 1, 2 and 5 average to
        // its centre. The stream heads along z, so that z is the distance travelled.
        Along.push_back(
            (corners[0].Position.z + corners[1].Position.z + corners[2].Position.z + corners[5].Position.z) / 4);
    }
};

// Particles of random lifetimes die out of turn, some among the oldest and some among the youngest: those left must
// be drawn oldest first, as they were let go, with none of the dead among them. One a frame, they leave in age order.
TEST_F(RenderSimulationTest, ParticlesThatDieOutOfTurnLeaveTheOthersInOrder) {
    auto& stream = GetScene().NewNode("Stream").Add<ParticleSystem>(
        ParticleSettings{.EmissionRate = 60, .Heading = kForward, .Spread = 0, .Lifetime = {0.05f, 1}, .Size = 0.2f});
    Camera& camera = GetScene().NewNode("Eye", {0, 2, 0.5f}, {90, 0, 0}).Add<Camera>();
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        StreamRecorder drawn;
        stream.Draw(camera.GetView(), Lighting(), drawn);
        ASSERT_EQ(std::ssize(drawn.Along), stream.ParticleCount()) << "in frame " << frame;
        // The particles move at one speed, so the oldest has gone farthest and the distances must
        // fall from first to last.
        EXPECT_TRUE(std::ranges::is_sorted(drawn.Along, std::greater{})) << "in frame " << frame;
        // The longest life is 1 second, or 60 frames, so only after that is the number level: 60 a
        // second with a mean life of 0.525 make about 31.
        if (frame > 60) {
            EXPECT_NEAR(stream.ParticleCount(), 60 * 0.525f, 12) << "in frame " << frame;
        }
    }
}

// Only busy systems are advanced, so each way of starting one must wake it: otherwise its particles never come or
// never die.
TEST_F(RenderSimulationTest, AParticleSystemAtRestWakesWhenStartedAndPlaysOut) {
    const struct {
        const char* Way;
        void (*Start)(ParticleSystem&);
        int Count;
    } ways[] = {{"play", [](ParticleSystem& particles) { particles.Play(); }, 5},
                {"emit", [](ParticleSystem& particles) { particles.Emit(3); }, 3},
                {"play while off, then switch on",
                 [](ParticleSystem& particles) {
                     particles.GetNode().SetActive(false);
                     // Play comes while the node is inactive, so the request must be kept until it
                     // is switched on again.
                     particles.Play();
                     particles.GetNode().SetActive(true);
                 },
                 5}};
    for (const auto& [way, start, count] : ways) {
        auto& particles = GetScene().NewNode(way).Add<ParticleSystem>(ParticleSettings{
            .PlayOnEnable = false, .Loop = false, .Duration = 0.1f, .EmissionRate = 0, .Burst = 5, .Lifetime = 0.5f});
        // Gives the system time to come to rest, without which waking it would prove nothing.
        RunFrames(10);
        start(particles);
        RunSeconds(0.25f);
        EXPECT_EQ(particles.ParticleCount(), count) << way;
        // By now 0.75 seconds have passed against a life of 0.5, so a system that was woken but
        // not advanced to its end would still hold particles.
        RunSeconds(0.5f);
        EXPECT_EQ(particles.ParticleCount(), 0) << way;
        EXPECT_FALSE(particles.IsPlaying()) << way;
    }
}

}  // namespace
}  // namespace zv
