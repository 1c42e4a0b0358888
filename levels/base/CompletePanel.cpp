/*
 * Builds the level-complete board once, on top of a running level, and tells which of its three
 * buttons a point hits. open() stores the level and the design factors first, because the add
 * helpers read both, and then adds the pieces from back to front. A helper answers null when its
 * sprite or effect cannot be made, and that null stays in the field, so the accessors can hand it
 * out and callers have to test it. The buttons are plain sprites without callbacks: the level asks
 * hits() and reacts itself.
 */
#include "levels/base/CompletePanel.h"

#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/core/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/base/LevelPlacement.h"
#include "levels/base/LevelTexts.h"

void CompletePanel::open(eng::Node* level, const DesignSpace& design, const Look& look, int stars)
{
    // A second call changes nothing, so the pieces are not added twice. A null level leaves the
    // panel closed, and a later call can still open it.
    if (open_ || !level) return;
    open_ = true;
    level_ = level;
    design_ = design;
    const int z = LevelLayout::kHudZ;
    if (look.dim) dim_Sprite = addSprite(LevelTexts::kDimImage, LevelLayout::kPanelCentre, 1.0f, z);
    complete_Panel = addSprite(LevelTexts::kCompletePanelImage, LevelLayout::kPanelCentre, 1.0f, z);
    for (int i = 0; i < 3; ++i)
        star_Slots[i] = addSprite(LevelTexts::kStarSlotImage, LevelLayout::kStarSlotsAt[i], 1.0f, z);
    // Bounded by the three slots as well as by `stars`, since the arrays hold three entries. With
    // 2 stars, slots 0 and 1 get one and slot 2 stays empty; with 0 no star is added.
    for (int i = 0; i < stars && i < 3; ++i)
        addStar(i);
    // A pass of its own, so that each effect joins the level after the last star, at the same z as
    // the stars.
    for (int i = 0; i < stars && i < 3; ++i) {
        star_Effects[i] = addEffect(LevelTexts::kStarEffect, LevelLayout::kStarSlotsAt[i], z);
    }
    level_Badge = addSprite(LevelTexts::kLevelBadgeImage, LevelLayout::kBadgeAt, 1.0f, z);
    level_Label =
        eng::Label::createWithTTF(look.labelText, LevelTexts::kLabelFont, LevelLayout::kLabelFontSize);
    // The font size stays 45; the design factors act through the node's scale, as they do for the
    // sprites around it.
    if (level_Label) {
        level_Label->setScale(design_.scaleX(), design_.scaleY());
        level_Label->setPosition(design_.point(LevelLayout::kLabelAt));
        level_Label->setTextColor(eng::Color4B{255, 255, 0, 255});
        level_->addChild(level_Label, z);
    }
    // The resting scale comes from the same ButtonLook that the press bounce returns to. A
    // different value here would make a button change size for good at its first press.
    const float buttonScale = LevelLayout::kCompleteButton.scale;
    home_Sprite = addSprite(LevelTexts::kHomeButtonImage, LevelLayout::kCompleteHomeAt, buttonScale, z);
    retry_Sprite = addSprite(LevelTexts::kRetryButtonImage, LevelLayout::kCompleteRetryAt, buttonScale, z);
    next_Sprite = addSprite(LevelTexts::kNextButtonImage, LevelLayout::kCompleteNextAt, buttonScale, z);
    if (look.celebration) {
        celebration_Effects[0] =
            addEffect(LevelTexts::kCelebrationEffect1, LevelLayout::kCelebrationAt, LevelLayout::kEffectZ);
        celebration_Effects[1] =
            addEffect(LevelTexts::kCelebrationEffect2, LevelLayout::kCelebrationAt, LevelLayout::kEffectZ);
    }
}

eng::Sprite* CompletePanel::button(Button which) const
{
    switch (which) {
    case Button::Home:
        return home_Sprite;
    case Button::Retry:
        return retry_Sprite;
    case Button::Next:
        return next_Sprite;
    }
    return nullptr;
}

bool CompletePanel::hits(Button which, eng::Vec2 point) const
{
    // A button without a sprite is never hit, which covers both a closed panel and a missing
    // image.
    const eng::Sprite* sprite = button(which);
    return sprite && sprite->getBoundingBox().containsPoint(point);
}

eng::Sprite* CompletePanel::addSprite(const char* image, eng::Vec2 at, float scale, int z)
{
    return addDesignSprite(level_, image, at, scale, design_, z);
}

eng::ParticleSystem* CompletePanel::addEffect(const char* file, eng::Vec2 at, int z)
{
    eng::ParticleSystem* effect = eng::ParticleSystem::create(file);
    if (!effect) return nullptr;
    // Unlike the play effects, the panel's effects take the design factors like its sprites.
    effect->setScale(design_.scaleX(), design_.scaleY());
    effect->setPosition(design_.point(at));
    // Needs `level_` set, so effects can be added only from open() onwards.
    level_->addChild(effect, z);
    return effect;
}

void CompletePanel::addStar(int index)
{
    eng::Sprite* star =
        addSprite(LevelTexts::kStarImage, LevelLayout::kStarSlotsAt[index], 1.0f, LevelLayout::kHudZ);
    star_Sprites[index] = star;
    if (!star) return;
    star->setVisible(false);
    // Two actions side by side: the hidden star doubles at once, then shows after its delay and
    // shrinks back to its slot over the same time.
    const float delay = LevelLayout::kStarDelays[index];
    // With a design factor of 0.5 the star is set to 2.0 * 0.5 = 1.0 and shrinks to 0.5. Star 1
    // has a delay of 0.4 s, so it shows at 0.4 s and is at rest at 0.8 s.
    const float pop = LevelLayout::kStarPopScale;
    star->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.0f),
                              eng::ScaleTo::create(0.0f, pop * design_.scaleX(), pop * design_.scaleY())));
    // The shortest delay is 0.3 s, so the enlarging action is over before this one starts to
    // shrink the star. Without that head start the two would compete for the same scale.
    star->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                          eng::ScaleTo::create(delay, design_.scaleX(), design_.scaleY())));
}
