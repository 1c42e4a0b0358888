// One frame (two physics sub-steps) of a scene with 300 dynamic bodies, half resting on the
// ground and half falling, beside the same two b2World::Step calls on an identical world made
// directly with Box2D. Goal: the runtime's frame costs at most 1.1 times the bare steps.
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/physics/LHPhysicsSettings.h"
#include "runtime/scene/LHScene.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <filesystem>
#include <string>

namespace {

constexpr int kResting = 150;
constexpr int kFalling = 150;
constexpr float kBox = 16.0f;           // points
// Leaves 8 points between neighbouring 16-point boxes, so they start without touching each other.
constexpr float kSpacing = 24.0f;       // points between box centres
constexpr float kGroundTop = 20.0f;     // points
constexpr float kFallingFrom = 4000.0f; // x of the first falling box, past the ground's end
constexpr float kPointsPerMetre = 32.0f;
constexpr int kSettleFrames = 30;
const char* const SceneName = "LH2-Published/physics-bench.lhplist";

float restingX(int i)
{
    return 20.0f + kSpacing * static_cast<float>(i);
}
float fallingX(int i)
{
    return kFallingFrom + kSpacing * static_cast<float>(i);
}
// Gives 40 + 24 * 150 = 3640 points. The last resting box, centred at 20 + 24 * 149 = 3596, ends
// at 3604 and is still on the ground, while the falling boxes start at 4000 and have nothing below
// them.
constexpr float groundWidth()
{
    return 40.0f + kSpacing * kResting;
}
// At 20 + 8 = 28 points the lower edge of a box lies exactly on the ground's top, so the resting
// half begins in place instead of dropping.
constexpr float restingY()
{
    return kGroundTop + kBox / 2.0f;
}
constexpr float fallingY()
{
    return 3000.0f;
}

// Density, friction and restitution repeat the numbers in BareWorld::add; change both together, or
// the two benchmarks no longer measure the same world.
sw::FixtureRecord fixture()
{
    sw::FixtureRecord f;
    f.name = "box";
    f.density = 1.0;
    f.friction = 0.5;
    f.restitution = 0.1;
    return f;
}

// The centred anchor makes x and y the middle of the box, which is also what a body position means
// for SetAsBox, so both worlds can share the coordinate helpers above.
sw::NodeRecord box(const std::string& name, float x, float y, sw::Size size, const sw::BodyRecord& body)
{
    return sw::NodeRecord::node(name).size(size).anchor(0.5, 0.5).at({x, y}).physics(body);
}

sw::SceneFile sceneFile()
{
    using sw::BodyRecord;
    sw::NodeRecord world = sw::NodeRecord::gameWorld();
    world.child(box("ground", groundWidth() / 2.0f, kGroundTop / 2.0f, {groundWidth(), kGroundTop},
                    BodyRecord::fixed(BodyRecord::Shape::Rectangle).fixture(fixture())));
    for (int i = 0; i < kResting; ++i) {
        world.child(box("rest" + std::to_string(i), restingX(i), restingY(), {kBox, kBox},
                        BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(fixture())));
    }
    for (int i = 0; i < kFalling; ++i) {
        world.child(box("fall" + std::to_string(i), fallingX(i), fallingY(), {kBox, kBox},
                        BodyRecord::dynamic(BodyRecord::Shape::Rectangle).fixture(fixture())));
    }
    sw::SceneFile file;
    // Direction (0, -1) with strength 10 corresponds to the (0, -10) that BareWorld gives its
    // b2World.
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, ""}).gravity({0.0, -1.0}, 10.0);
    return file.child(world);
}

// The same world made with Box2D alone: same shapes, settings and iteration counts.
class BareWorld {
public:
    // Adds the bodies in the order sceneFile lists them: ground, resting boxes, falling boxes.
    BareWorld() : world_(b2Vec2(0.0f, -10.0f))
    {
        world_.SetAllowSleeping(true);
        world_.SetContinuousPhysics(true);
        add(b2_staticBody, groundWidth() / 2.0f, kGroundTop / 2.0f, groundWidth(), kGroundTop);
        for (int i = 0; i < kResting; ++i)
            add(b2_dynamicBody, restingX(i), restingY(), kBox, kBox);
        for (int i = 0; i < kFalling; ++i)
            add(b2_dynamicBody, fallingX(i), fallingY(), kBox, kBox);
    }

    void frame()
    {
        // Runs the full kMaxSteps steps on each call. Step length and iteration counts come from
        // LHPhysicsSettings, so a changed setting reaches this baseline as well.
        for (int i = 0; i < LHPhysicsSettings::kMaxSteps; ++i) {
            world_.Step(LHPhysicsSettings::kFixedTimeStep, LHPhysicsSettings::kVelocityIterations,
                        LHPhysicsSettings::kPositionIterations);
        }
        world_.ClearForces();
    }

private:
    void add(b2BodyType type, float x, float y, float w, float h)
    {
        b2BodyDef definition;
        definition.type = type;
        // Box2D works in metres: a resting box at y = 28 points lands at 28 / 32 = 0.875.
        definition.position.Set(x / kPointsPerMetre, y / kPointsPerMetre);
        b2Body* body = world_.CreateBody(&definition);
        body->SetGravityScale(type == b2_dynamicBody ? 1.0f : 0.0f);
        // Dynamic bodies may not sleep even though the world allows it. Otherwise the resting half
        // could drop out of the solver after a while and the later frames would cost less.
        body->SetSleepingAllowed(type != b2_dynamicBody);
        b2PolygonShape shape;
        // SetAsBox takes half extents, hence the division by 2 before the scale: 16 points become
        // 0.25 metres to each side of the centre.
        shape.SetAsBox(w / 2.0f / kPointsPerMetre, h / 2.0f / kPointsPerMetre);
        b2FixtureDef f;
        f.shape = &shape;
        f.density = 1.0f;
        f.friction = 0.5f;
        f.restitution = 0.1f;
        f.filter.maskBits = 0xFFFF;
        f.filter.categoryBits = 0x0001;
        body->CreateFixture(&f);
    }

    b2World world_;
};

// The scene file in a folder of its own, loaded and running as the director's scene.
class RunningScene {
public:
    RunningScene() : root_(std::filesystem::temp_directory_path() / "ballnet-physics-frame-bench")
    {
        std::filesystem::create_directories(root_ / "LH2-Published");
        sceneFile().write((root_ / SceneName).string());
        eng::Director::instance().reset();
        // SceneName is a relative path, so the asset root must point at this folder before the
        // scene is loaded by that name.
        eng::FileUtils::instance().setAssetRoot(root_.string());
        eng::LogCapture quiet;
        LHScene* scene = LHScene::createWithContentOfFile(SceneName);
        // Comes to 1 + 150 + 150 = 301. A scene with fewer bodies or fixtures would look cheaper
        // than it is, so any other count leaves loaded_ false.
        constexpr int kBodies = 1 + kResting + kFalling;
        b2World* world = scene ? scene->getBox2dWorld() : nullptr;
        // Every body of the file, each made with its one fixture.
        loaded_ =
            world && world->GetBodyCount() == kBodies && LHBox2dGeometry::fixtureCount(world) == kBodies;
        if (scene) eng::Director::instance().runWithScene(scene);
    }
    ~RunningScene()
    {
        // The director is reset before the pool is drained, so that objects the reset leaves to
        // the pool are released as well; the folder is removed last.
        eng::Director::instance().reset();
        eng::AutoreleasePool::current().drain();
        std::filesystem::remove_all(root_);
    }
    bool loaded() const { return loaded_; }

private:
    std::filesystem::path root_;
    bool loaded_ = false;
};

void RuntimeFrame(benchmark::State& state)
{
    RunningScene scene;
    if (!scene.loaded()) {
        state.SkipWithError("the bench scene did not load with all its bodies and fixtures");
        return;
    }
    // These 30 untimed frames, half a second of scene time, keep the first contacts out of the
    // measurement. BareSteps must settle for equally long, so that both start timing at the same
    // point of the fall.
    for (int i = 0; i < kSettleFrames; ++i)
        eng::Director::instance().tick(1.0f / 60.0f);
    for (auto _ : state)
        eng::Director::instance().tick(1.0f / 60.0f);
}

void BareSteps(benchmark::State& state)
{
    BareWorld world;
    for (int i = 0; i < kSettleFrames; ++i)
        world.frame();
    for (auto _ : state)
        world.frame();
}

} // namespace

// The same frames for both: the falling bodies cost more the faster they fall.
constexpr int kMeasuredFrames = 600;
// A fixed count replaces the library's own choice, which could differ between the two benchmarks.
// With settling, each world advances 630 frames per run.
BENCHMARK(BareSteps)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
BENCHMARK(RuntimeFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);
