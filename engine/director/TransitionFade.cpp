/*
 * Turns progress into the opacity of a black quad drawn over one scene at a time. The base class
 * calls apply() with the progress, and drawScenes() later uses the stored opacity. Both the
 * opacity and the choice of scene turn at 0.5, so the switch happens under full black.
 */
#include "engine/director/TransitionFade.h"

#include "engine/director/Director.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return scene ? createWith<TransitionFade>(duration, scene) : nullptr;
}

bool TransitionFade::init(float duration, Scene* scene)
{
    return initWithDuration(duration, scene);
}

Scene* TransitionFade::getShownScene() const
{
    return getProgress() >= 0.5f ? getInScene() : getOutScene();
}

void TransitionFade::apply(float t)
{
    // Black rises over the first half and clears over the second.
    const float cover = t >= 0.5f ? (1.0f - t) * 2.0f : t * 2.0f;
    // Progress 0.25 and 0.75 both give a cover of 0.5, which rounds to 128; 0.5 gives 255. The
    // clamp keeps the cast within a byte.
    coverOpacity_ = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f));
}

void TransitionFade::drawScenes(Renderer* renderer, const Mat4& parentTransform, bool parentDirty)
{
    // The outgoing scene can be null, in which case the first half draws just the cover.
    if (Scene* shown = getShownScene()) shown->visit(renderer, parentTransform, parentDirty);
    if (coverOpacity_ == 0) return;

    const Director& director = Director::instance();
    const Vec2 origin = director.getVisibleOrigin();
    const Size size = director.getVisibleSize();
    const Color4B black{0, 0, 0, coverOpacity_}; // premultiplied: black stays black
    std::vector<Vertex> quad{
        {origin, {0, 1}, black},
        {{origin.x + size.width, origin.y}, {1, 1}, black},
        {{origin.x, origin.y + size.height}, {0, 0}, black},
        {{origin.x + size.width, origin.y + size.height}, {1, 0}, black},
    };
    // Above everything either scene draws.
    renderer->addCommand(RenderCommand::quads(std::numeric_limits<float>::max(), nullptr,
                                              BlendFunc::kAlphaPremultiplied, parentTransform,
                                              std::move(quad)));
}

} // namespace eng
