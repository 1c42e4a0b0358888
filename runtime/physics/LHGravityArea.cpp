/*
 * Pushes the bodies of the scene's physics world that lie inside an area, either along a fixed
 * direction or towards and away from its centre. Loading fixes the size, direction, force and
 * kind; afterwards each visit made while the director is not paused applies one impulse per body
 * inside. The push therefore follows the rate of visits, not the physics sub-steps, and is not
 * scaled by elapsed time. Sizes are in points and bodies in metres, so pushBodies converts between
 * them.
 */
#include "runtime/physics/LHGravityArea.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/director/Director.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHVisualMessages.h"
#include "runtime/nodes/LHVisualRecordKeys.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"

#include <box2d/box2d.h>
#include <cmath>

namespace {

constexpr int kRadialType = 1;

} // namespace

LHGravityArea* LHGravityArea::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHGravityArea>(
        [&](LHGravityArea* area) { return area->initWithDictionary(record, parent); });
}

bool LHGravityArea::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    // Joined to the parent before the scene is looked up below, as that lookup starts from this
    // node.
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    // The record's scale is folded into the size; the node itself stays unscaled.
    setScaleX(1.0f);
    setScaleY(1.0f);
    const eng::Size size = record.sizeForKey(LHKey::kSize);
    const eng::Vec2 scale =
        record.hasKey(LHKey::kScale) ? record.pointForKey(LHKey::kScale) : eng::Vec2(1.0f, 1.0f);
    // A 100 by 50 record with scale (2, 3) becomes a 200 by 150 area.
    setContentSize(eng::Size(size.width * scale.x, size.height * scale.y));
    const eng::Vec2 direction =
        record.hasKey(LHVisualKey::kDirection) ? record.pointForKey(LHVisualKey::kDirection) : eng::Vec2();
    // Held at load so that no impulse of a frame can make a body's speed infinite.
    LHScene* scene = LHScene::sceneOf(this);
    b2World* world = scene ? scene->getBox2dWorld() : nullptr;
    const b2Vec2 heldDirection =
        LHBox2dBounds::held(world, getName(), LHLimits::kAreaDirection, b2Vec2(direction.x, direction.y));
    direction_ = eng::Vec2(heldDirection.x, heldDirection.y);
    force_ =
        LHBox2dBounds::held(world, getName(), LHLimits::kAreaForce, record.floatForKey(LHVisualKey::kForce));
    // Every other type value gives a directional area.
    radial_ = record.intForKey(LHVisualKey::kType) == kRadialType;
    return true;
}

eng::Rect LHGravityArea::globalRect() const
{
    return rectAround(convertToWorldSpaceAR(eng::Vec2()));
}

// Centres the rectangle on a: a = (10, 20) with size 8 by 4 gives the origin (6, 18). Doubles
// leave the rounding to the final conversion to float.
eng::Rect LHGravityArea::rectAround(const eng::Vec2& a) const
{
    const eng::Size& size = getContentSize();
    const double x = static_cast<double>(a.x) - static_cast<double>(size.width) / 2.0;
    const double y = static_cast<double>(a.y) - static_cast<double>(size.height) / 2.0;
    return eng::Rect(static_cast<float>(x), static_cast<float>(y), size.width, size.height);
}

void LHGravityArea::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    // Pushes under a pause would pile up in the velocities and all land on resume.
    if (!eng::Director::instance().isPaused()) pushBodies();
    // A visit without a renderer draws nothing but has already pushed the bodies.
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
}

void LHGravityArea::pushBodies()
{
    LHScene* scene = LHScene::sceneOf(this);
    LHGameWorldNode* gameWorld = scene ? scene->getGameWorldNode() : nullptr;
    if (!gameWorld) {
        // The flag is never cleared here, so the message is logged once per area and not at every
        // visit.
        if (!toldNoGameWorld_) eng::log(LHVisualMessages::kGravityAreaWithoutGameWorld, getName().c_str());
        toldNoGameWorld_ = true;
        return;
    }
    b2World* world = gameWorld->getBox2dWorld();
    if (!world) return;
    const float ptm = LHScene::getPtm();
    const eng::Size& size = getContentSize();
    const eng::Vec2 anchor = convertToWorldSpaceAR(eng::Vec2());
    const b2Vec2 centre = LHScene::metersFromPoint(anchor);
    // The width alone sets the circle; the height plays no part in a radial area.
    const float radius = (size.width / 2.0f) / ptm;
    const eng::Rect rect = radial_ ? eng::Rect() : rectAround(anchor);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 p = body->GetPosition();
        if (radial_) {
            const float d = b2Distance(p, centre);
            // Also skips all bodies when the radius is 0, which keeps the division below from
            // dividing by zero; the negated form skips a NaN distance too.
            if (!(d < radius)) continue;
            // Fades linearly from full strength at the centre to none at the rim. The angle points
            // outwards, so the minus sign makes a positive force pull inwards: radius 4, d 1,
            // force 64 and 32 points per metre give 0.75 * -2 = -1.5.
            const float magnitude = ((radius - d) / radius) * (-force_ / ptm);
            const float angle = std::atan2(p.y - centre.y, p.x - centre.x);
            body->ApplyLinearImpulse(b2Vec2(magnitude * std::cos(angle), magnitude * std::sin(angle)), p,
                                     true);
        } else if (rect.containsPoint(eng::Vec2(p.x * ptm, p.y * ptm))) {
            const float k = force_ / ptm;
            // An impulse changes velocity by its size over the mass, so heavier bodies gain less
            // speed; true wakes a sleeping body.
            body->ApplyLinearImpulse(b2Vec2(direction_.x * k, direction_.y * k), p, true);
        }
    }
}
