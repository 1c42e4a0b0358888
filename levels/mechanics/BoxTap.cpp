#include "levels/mechanics/BoxTap.h"

#include "engine/action/FadeOut.h"
#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

void BoxTap::build(LevelScene& level)
{
    box_Nodes.clear();
    for (const BoxSpec& box : spec_.boxes)
        box_Nodes.push_back(level.lookUpSprite(box.node));
    box_Tapped.assign(box_Nodes.size(), Untouched);
}

void BoxTap::resetFlags()
{
    for (int& flag : box_Tapped) {
        // A box that already left its parent must never be touched again.
        if (flag != Gone) flag = Untouched;
    }
}

void BoxTap::tap(LevelScene& level, eng::Vec2 point)
{
    for (std::size_t i = 0; i < box_Nodes.size(); ++i) {
        LHSprite* box = box_Nodes[i];
        if (!box || box_Tapped[i] != Untouched || !box->getBoundingBox().containsPoint(point)) continue;
        if (spec_.numberedLog) {
            eng::log(LevelTexts::NumberedBoxTouch, static_cast<int>(i + 1));
        } else {
            eng::log("%s", LevelTexts::BoxTouch);
        }
        box_Tapped[i] = Tapped;
        if (spec_.leave == BoxLeave::FadeAndPark) box->runAction(eng::FadeOut::create(LevelLayout::BoxFade));
        if (spec_.boxes[i].playsSound) level.playSound(LevelTexts::TapSound);
        level.showEffect(spec_.boxes[i].effect, box->getPosition(), spec_.effectZ);
        if (spec_.leave == BoxLeave::AtOnce) {
            box_Tapped[i] = Gone;
            box->removeFromParent();
        } else {
            level.requestMoveNode(spec_.moveNodeDelay);
        }
    }
}

void BoxTap::moveNodes(LevelScene& level)
{
    for (std::size_t i = 0; i < box_Nodes.size(); ++i) {
        if (box_Tapped[i] != Tapped) continue;
        box_Tapped[i] = Gone;
        if (spec_.leave == BoxLeave::FadeAndPark) {
            box_Nodes[i]->setPosition(level.designPoint(LevelLayout::ParkAt));
        } else {
            box_Nodes[i]->removeFromParent();
        }
    }
}
