// The buoyancy a water gives each frame: the submerged area of one circle, box and octagon
// half in the fluid, and a whole pass of ApplyToFixture over 300 half-wet boxes. Goal: a pass
// over 300 fixtures stays under 1% of a 60 Hz frame (167 us).
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LH_b2BuoyancyController.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kBodies = 300;
const b2Vec2 kNormal(0.0f, -1.0f);

std::unique_ptr<b2Shape> shapeOfKind(int kind)
{
    if (kind == 0) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = 1.0f;
        return circle;
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    if (kind == 1) {
        polygon->SetAsBox(1.0f, 1.0f);
    } else {
        b2Vec2 points[8];
        for (int i = 0; i < 8; ++i)
            points[i].Set(std::cos(i * b2_pi / 4.0f), std::sin(i * b2_pi / 4.0f));
        polygon->Set(points, 8);
    }
    return polygon;
}

void BM_SubmergedArea(benchmark::State& state)
{
    LH_b2BuoyancyController controller(nullptr);
    const std::unique_ptr<b2Shape> shape = shapeOfKind(static_cast<int>(state.range(0)));
    const b2Transform xf(b2Vec2(0.0f, 0.1f), b2Rot(0.3f));
    b2Vec2 centroid;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            controller.ComputeSubmergedArea(shape.get(), kNormal, 0.0f, xf, &centroid, 1.0f));
        benchmark::DoNotOptimize(centroid);
    }
}
BENCHMARK(BM_SubmergedArea)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"circle0_box1_octagon2"});

void BM_ApplyToFixturesOfAFrame(benchmark::State& state)
{
    LHBox2dWorld world(b2Vec2(0.0f, 0.0f), nullptr);
    std::vector<b2Fixture*> fixtures;
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i) * 1.5f, 0.2f);
        b2Body* body = world.CreateBody(&def);
        fixtures.push_back(body->CreateFixture(&box, 1.0f));
    }
    LH_b2BuoyancyController controller(&world);
    controller.density = -1.0f;
    for (auto _ : state) {
        for (b2Fixture* fixture : fixtures)
            benchmark::DoNotOptimize(controller.ApplyToFixture(fixture));
        // Box2D would clear these in the step that follows.
        world.ClearForces();
    }
}
BENCHMARK(BM_ApplyToFixturesOfAFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
