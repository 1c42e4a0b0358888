/*
 * Decides a win from the names of the two touching nodes, so here the contact's own pair matters
 * and no boxes are compared.
 */
#include "levels/mechanics/GoalNet.h"

#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/physics/LHContactInfo.h"

namespace {

// A null node matches no name.
bool isNamed(const eng::Node* node, const std::string& name)
{
    return node && node->getName() == name;
}

} // namespace

void GoalNet::beginContact(LevelScene& level, const LHContactInfo& contact)
{
    // The net can be either side of the contact, so both orders are tested.
    const bool netA = isNamed(contact.nodeA, spec_.net);
    const bool netB = isNamed(contact.nodeB, spec_.net);
    const bool wins = spec_.anyPartner ? netA || netB
                                       : (netA && isNamed(contact.nodeB, LevelTexts::kBallNode)) ||
                                             (netB && isNamed(contact.nodeA, LevelTexts::kBallNode));
    if (wins) level.winLevel(spec_.effectAt, spec_.effectZ, spec_.scaleEffect);
}
