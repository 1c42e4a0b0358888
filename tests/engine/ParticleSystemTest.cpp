/*
 * Drives a particle emitter from its property-list file through emission, motion, drawing and
 * removal. The helper emitter() builds the file's text from a set of defaults, and make() writes
 * it next to the texture and creates a system from it. Most tests then step the system by hand
 * with update() and read its particles or the recorded draws. The last two put the system in a
 * running scene, so the director's frames advance it instead. Expected numbers follow from the
 * defaults: ten particles at most, a one-second life and half a second of emission.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/director/Director.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "tests/engine/SceneFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using eng::ParticleSystem;

// Property-list text of an emitter; `overrides` replace or add keys (an empty value drops the key).
std::string emitter(const std::map<std::string, std::string>& overrides = {})
{
    // These values keep the arithmetic simple: 10 particles over a 1-second life is 10 per second,
    // so a 0.5-second duration yields 5 in total. Tests that rely on those counts break if a
    // default changes.
    std::map<std::string, std::string> keys = {
        {"maxParticles", "<integer>10</integer>"},
        {"duration", "<real>0.5</real>"},
        {"particleLifespan", "<real>1</real>"},
        {"angle", "<real>90</real>"},
        {"speed", "<real>10</real>"},
        {"startParticleSize", "<real>4</real>"},
        {"finishParticleSize", "<real>2</real>"},
        {"startColorAlpha", "<real>1</real>"},
        {"startColorRed", "<real>1</real>"},
        {"finishColorAlpha", "<real>0</real>"},
        {"gravityy", "<real>-10</real>"},
        {"textureFileName", "<string>spark.png</string>"},
    };
    for (const auto& [key, value] : overrides)
        keys[key] = value;
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    // Dropping a key here, rather than writing an empty element, lets a test see how the loader
    // treats an absent setting.
    for (const auto& [key, value] : keys)
        if (!value.empty()) text += "<key>" + key + "</key>" + value;
    return text + "</dict></plist>";
}

class ParticleSystemTest : public SceneFixture {
protected:
    // The image sits in the same folder as the burst.plist that make() writes, because the emitter
    // text names the texture without a folder.
    ParticleSystemTest() { image("fx/spark.png", 8, 8); }

    ParticleSystem* make(const std::map<std::string, std::string>& overrides = {})
    {
        // Every call overwrites the same path, so two calls with equal overrides load identical
        // text.
        assets.write("fx/burst.plist", emitter(overrides));
        return ParticleSystem::create("fx/burst.plist");
    }
};

TEST_F(ParticleSystemTest, ReadsItsSettingsAndTheTextureBesideTheFile)
{
    ParticleSystem* system = make();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    ASSERT_NE(system->getTexture(), nullptr);
    // The file says just spark.png, so this path shows that the name was resolved against the
    // folder of the property list.
    EXPECT_EQ(system->getTexture()->getPath(), assets / "fx/spark.png");
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(logs.entries().empty());
}

// One broken input. The name becomes the suffix of the generated test's name, so it has to be
// unique and made of letters, digits or underscores.
struct BadFileCase {
    const char* name;
    const char* text; // null: no file
};

class BadParticleFileTest : public ParticleSystemTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadParticleFileTest, GivesNullAndOneLogLine)
{
    if (GetParam().text) assets.write("bad.plist", GetParam().text);
    EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
    // An exact count catches both a silent failure and one that is reported twice, for example by
    // the file reader and again by the emitter.
    EXPECT_EQ(logs.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadParticleFileTest,
    ::testing::Values(BadFileCase{"Missing", nullptr},
                      BadFileCase{"Truncated", "<plist><dict><key>maxParticles"},
                      BadFileCase{"NotADictionary", "<plist><array/></plist>"},
                      BadFileCase{"NoMaxParticles",
                                  "<plist><dict><key>duration</key><real>1</real></dict></plist>"},
                      BadFileCase{"ZeroMaxParticles",
                                  "<plist><dict><key>maxParticles</key><integer>0</integer></dict></plist>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, MissingTextureLogsAndDrawsUntexturedQuads)
{
    ParticleSystem* system = make({{"textureFileName", "<string>nowhere.png</string>"}});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    EXPECT_EQ(logs.count("nowhere.png"), 1);
    // A quarter second at 10 per second emits two particles; without this step there would be
    // nothing to draw.
    system->update(0.25f);
    eng::RecordingRenderer renderer;
    system->visit(&renderer, eng::Mat4(), true);
    renderer.render();
    // A missing texture must not suppress drawing: the quads still arrive, as one draw with an
    // empty texture path.
    ASSERT_EQ(renderer.draws().size(), 1u);
    EXPECT_EQ(renderer.draws()[0].texturePath, "");
}

TEST_F(ParticleSystemTest, EmitsAtMaxOverLifespanPerSecondThenStopsAfterItsDuration)
{
    ParticleSystem* system = make();
    system->update(0.25f);
    // 0.25 s at 10 per second is 2.5 particles. Two are emitted and the half left over has to be
    // carried, since the next step brings the total to exactly 5; dropping it would give 4.
    EXPECT_EQ(system->getParticleCount(), 2u);
    system->update(0.25f);
    EXPECT_EQ(system->getParticleCount(), 5u);
    EXPECT_FALSE(system->isActive());
    system->update(0.25f);
    // At 0.75 s emission has ended, yet the oldest particle has not reached its one-second life,
    // so the count neither grows nor shrinks.
    EXPECT_EQ(system->getParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndFade)
{
    // One particle over a one-second life means one emission per second, and the negative duration
    // keeps the system emitting past the first second.
    ParticleSystem* system =
        make({{"maxParticles", "<integer>1</integer>"}, {"duration", "<real>-1</real>"}});
    system->update(1.0f); // emits the one particle and moves it by a full second
    ASSERT_EQ(system->getParticleCount(), 0u) << "a particle of a one-second life is gone after one second";
    system->resetSystem();
    // The reset must also clear the emission carry: 0.999 of a particle is still none, and the
    // following 0.002 takes the sum to 1.001, which releases one that is almost brand new.
    system->update(0.999f);
    ASSERT_EQ(system->getParticleCount(), 0u) << "no whole particle due yet";
    system->update(0.002f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // Taken by value, because the next update changes the particle and a reference could then show
    // the new state on both sides of the comparisons.
    const auto before = system->particles()[0];
    system->update(0.5f);
    const auto& after = system->particles()[0];
    // Angle 90 at speed 10 points straight up. Half a second of gravity at -10 cuts the vertical
    // speed from about 10 to about 5, so the particle is slower but still rising.
    EXPECT_GT(after.position.y, before.position.y);
    EXPECT_LT(after.velocity.y, before.velocity.y);
    // Half of the one-second life has passed: alpha covers half the way from 1 to 0, and size half
    // the way from 4 to 2, hence losses of 0.5 and 1.0.
    EXPECT_NEAR(after.color.a, before.color.a - 0.5f, 1e-3);
    EXPECT_NEAR(after.size, before.size - 1.0f, 1e-3);
}

TEST_F(ParticleSystemTest, DrawsOneTexturedQuadPerParticle)
{
    ParticleSystem* system = make();
    system->setPosition(100, 100);
    system->update(0.25f);
    eng::RecordingRenderer renderer;
    system->visit(&renderer, eng::Mat4(), true);
    renderer.render();
    ASSERT_EQ(renderer.draws().size(), 1u);
    const auto& quads = renderer.draws()[0];
    EXPECT_EQ(quads.kind, eng::RenderCommand::Kind::Quads);
    EXPECT_EQ(quads.texturePath, assets / "fx/spark.png");
    // Four vertices per particle, so the two particles alive after 0.25 s share one draw of eight
    // vertices.
    EXPECT_EQ(quads.vertices.size(), 4u * system->getParticleCount());
    // Vertices 0 and 3 lie on opposite vertical sides of the first quad. Subtracting them cancels
    // the node's position, and the live size is used because particles shrink as they age.
    EXPECT_NEAR(quads.vertices[3].position.x - quads.vertices[0].position.x, system->particles()[0].size,
                1e-4);
}

TEST_F(ParticleSystemTest, NegativeDurationEmitsUntilStopped)
{
    // 100 particles over 100 seconds is one per second, and none can die within the test's 21
    // seconds, so the count equals the number of one-second updates.
    ParticleSystem* system = make({{"duration", "<real>-1</real>"},
                                   {"particleLifespan", "<real>100</real>"},
                                   {"maxParticles", "<integer>100</integer>"}});
    for (int i = 0; i < 20; ++i)
        system->update(1.0f);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 20u);
    system->stopSystem();
    // Stopping ends emission but leaves the living particles in place, so a further second adds
    // none and removes none.
    system->update(1.0f);
    EXPECT_EQ(system->getParticleCount(), 20u);
}

TEST_F(ParticleSystemTest, SameFileGivesTheSameParticles)
{
    const std::map<std::string, std::string> spread = {{"angleVariance", "<real>180</real>"},
                                                       {"speedVariance", "<real>5</real>"}};
    ParticleSystem* first = make(spread);
    ParticleSystem* second = make(spread);
    // The updates alternate on purpose: if both systems drew from one shared random sequence, each
    // would take different values from it and the positions would differ.
    for (int i = 0; i < 3; ++i) {
        first->update(0.1f);
        second->update(0.1f);
    }
    ASSERT_EQ(first->getParticleCount(), second->getParticleCount());
    ASSERT_GT(first->getParticleCount(), 1u);
    EXPECT_EQ(first->particles()[1].position, second->particles()[1].position);
    EXPECT_NE(first->particles()[0].velocity, first->particles()[1].velocity);
}

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfDuringTheDirectorsFrames)
{
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    ParticleSystem* system = make();
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    director.tick(0.1f);
    // Still a child after the first frame, so removal waits until the system has finished.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Emission ends at 0.5 s and the last particle dies about a second later, so roughly 15 frames
    // are enough; the limit of 40 stops the loop if removal fails.
    for (int i = 0; i < 40 && scene->getChildrenCount() > 0; ++i)
        director.tick(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // One more frame after the removal, to exercise the director once the system has left the
    // scene.
    director.tick(0.1f);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays)
{
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    ParticleSystem* system = make();
    scene->addChild(system);
    // Four seconds of frames go well past the last particle's death, so the node remains although
    // it is empty.
    for (int i = 0; i < 40; ++i)
        director.tick(0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

} // namespace
