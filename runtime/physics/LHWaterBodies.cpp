/*
 * Couples a water to the physics bodies in it. Each pass of apply picks the dynamic bodies that
 * have a node and fixtures, tests their boxes against the water's rectangle, and lets one shared
 * controller push their solid fixtures. The controller's fields are rewritten during the pass, so
 * they carry no setting from one fixture to the next. The set of splashed bodies holds bare
 * pointers, which the body watcher callbacks keep from going stale.
 */
#include "runtime/physics/LHWaterBodies.h"

#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LH_b2BuoyancyController.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHUtils.h"
#include "runtime/water/LHWater.h"
#include "runtime/water/LHWave.h"

#include <cfloat>

namespace {

// Starting value for the last splash position, far out so that the first real wave x differs from
// it.
constexpr float kNoSplashYet = -1000000.0f;

} // namespace

LHWaterBodies::LHWaterBodies(LHWater& water) : water_(water) {}

LHWaterBodies::~LHWaterBodies()
{
    forgetWorld();
}

void LHWaterBodies::forgetWorld()
{
    // The world is reached through the controller, so the watcher has to be removed before the
    // controller is reset.
    if (controller_) LHBox2dWorld::removeBodyWatcher(controller_->getWorld(), this);
    controller_.reset();
    splashed_.clear();
}

void LHWaterBodies::bodyDestroyed(b2Body* body)
{
    // Box2D may reuse the address for a new body, which would then be taken for one that has
    // already splashed.
    splashed_.erase(body);
}

void LHWaterBodies::worldDestroyed()
{
    // Already unregistered by the world.
    controller_.reset();
    splashed_.clear();
}

eng::Rect LHWaterBodies::boundingRectForBody(b2Body* body)
{
    if (!body || !body->GetFixtureList()) return {};
    b2AABB box;
    // An inverted box: the first Combine replaces both corners with those of the first part.
    box.lowerBound.Set(FLT_MAX, FLT_MAX);
    box.upperBound.Set(-FLT_MAX, -FLT_MAX);
    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape* shape = fixture->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB part;
            shape->ComputeAABB(&part, identity, child);
            // ComputeAABB widens a shape by its radius, and this takes it off again. A circle of
            // radius 0.5 at (2, 3) shrinks from 1.5..2.5 by 2.5..3.5 to the point (2, 3).
            const float r = shape->m_radius;
            part.lowerBound += b2Vec2(r, r);
            part.upperBound -= b2Vec2(r, r);
            box.Combine(part);
        }
    }
    const float w = box.upperBound.x - box.lowerBound.x;
    const float h = box.upperBound.y - box.lowerBound.y;
    const b2Vec2 p = body->GetPosition();
    const float ptm = LHScene::getPtm();
    // Upper corner minus size is the lower corner. With x from -1 to 1, a body at x = 5 and 32
    // points per metre, the left side is (1 + 5 - 2) * 32 = 128 and the width 64.
    return eng::Rect((box.upperBound.x + p.x - w) * ptm, (box.upperBound.y + p.y - h) * ptm, w * ptm,
                     h * ptm);
}

void LHWaterBodies::apply(b2World* world)
{
    if (!world) return;
    // A controller serves one world only, and the remembered bodies belong to that world too.
    if (controller_ && controller_->getWorld() != world) forgetWorld();
    if (!controller_) {
        controller_ = std::make_unique<LH_b2BuoyancyController>(world);
        LHBox2dWorld::addBodyWatcher(world, this);
    }
    // Negated because the controller negates it again: the force becomes water density x area x
    // gravity.
    controller_->density = -water_.getWaterDensity();
    const eng::Rect waterRect = water_.getGameWorldWaveRect();
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // A body without fixtures has no extent to test.
        if (body->GetType() != b2_dynamicBody || !LHBox2dUserData::node(body) || !body->GetFixtureList())
            continue;
        applyToBody(body, waterRect);
    }
}

void LHWaterBodies::applyToBody(b2Body* body, const eng::Rect& waterRect)
{
    const eng::Rect bodyRect = boundingRectForBody(body);
    if (!LHUtils::LHRectOverlapsRect(waterRect, bodyRect)) {
        // Forgetting the body here lets it splash again when it next enters.
        splashed_.erase(body);
        return;
    }
    eng::Node* node = LHBox2dUserData::node(body);
    const eng::Vec2 bodyPoint = LHScene::pointFromMeters(body->GetPosition());
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    const float waveX = water_.globalXToWaveX(bodyPoint.x);
    const float surfaceY = water_.waveYToGlobalY(water_.valueAt(waveX));
    const float surfaceMeters = surfaceY / LHScene::getPtm();
    bool splashedNow = false;
    float lastSplashX = kNoSplashYet;
    const double secondPushBelow = static_cast<double>(water_.getPositionY()) + water_.getHeight() * 0.5 -
                                   surfaceY + bodyRect.size.height;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        // With the controller's default normal (0, -1) the surface line is -y = offset, so a
        // surface at 64 points, 2 m, needs an offset of -2.
        controller_->offset = -surfaceMeters;
        controller_->useDensity = false;
        controller_->velocity.SetZero();
        if (water_.hasTurbulence()) {
            // A positive turbulence V turns the flow towards negative x: a turbulence velocity of
            // 3 becomes -3.
            const float s = water_.getTurbulenceV() > 0.0f ? -1.0f : 1.0f;
            controller_->velocity.Set(water_.getTurbulenceVelocity() * s, 0.0f);
        }
        // Read anew for each fixture, so a splash from one fixture keeps the body's other fixtures
        // from splashing.
        const bool known = hasSplashed(body);
        const bool wet = controller_->ApplyToFixture(fixture);
        if (wet && !known && water_.hasSplash() && lastSplashX != waveX && !splashedNow) {
            for (LHWave* wave : water_.createSplash(waveX, water_.getSplashH() * sy, water_.getSplashW() * sx,
                                                    water_.getSplashT()))
                wave->step();
            lastSplashX = waveX;
            splashedNow = true;
            splashed_.insert(body);
        }
        // Forces add up until the next physics step, so this second call doubles the fixture's
        // buoyancy and drag.
        if (secondPushBelow > bodyPoint.y) controller_->ApplyToFixture(fixture);
    }
}
