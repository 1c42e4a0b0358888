/*
 * Exercises the reference counting of eng::Ref and what is built on it: the autorelease pool,
 * createWith, RefPtr and RetainedSnapshot. The test objects report their own destruction, Probe by
 * appending its id to a vector and the others through a static counter, so a test can check when
 * and in what order they die. A new object starts with one reference, which the test hands to the
 * pool, to a smart pointer or to release(). The pool is shared through current(), so the fixture
 * drains it around each test.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/core/RetainedSnapshot.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Records its own destruction; may autorelease a follower from its destructor.
class Probe : public eng::Ref {
public:
    // The follower's first reference passes to this probe without a retain: the destructor gives
    // it to the pool, so the creator must not release it too.
    explicit Probe(std::vector<int>* deaths, int id, Probe* follower = nullptr)
        : deaths_(deaths), id_(id), follower_(follower)
    {
    }
    ~Probe() override
    {
        deaths_->push_back(id_);
        if (follower_) follower_->autorelease();
    }

private:
    std::vector<int>* deaths_;
    int id_;
    Probe* follower_;
};

class Failing : public eng::Ref {
public:
    // Static, so it outlives the objects it counts. It also keeps its value between tests, so a
    // test that reads it sets it to 0 first.
    static inline int destroyed = 0;
    bool init(bool ok) { return ok; }
    ~Failing() override { ++destroyed; }
};

// Its initialiser hands a reference to an owner (as a node's to its parent), then fails or not.
class Attaching : public eng::Ref {
public:
    static inline int destroyed = 0;
    bool init(std::vector<eng::Ref*>* owner, bool ok)
    {
        // Makes two references, the creator's and the owner's. When init fails, createWith gives
        // up its own and the owner's remains.
        retain();
        owner->push_back(this);
        return ok;
    }
    ~Attaching() override { ++destroyed; }
};

class AutoreleasePoolTest : public ::testing::Test {
protected:
    AutoreleasePoolTest() { eng::AutoreleasePool::current().drain(); }
    // This body runs before the deaths vector is destroyed, so probes still in the pool can record
    // their end in it.
    ~AutoreleasePoolTest() override { eng::AutoreleasePool::current().drain(); }
    std::vector<int> deaths;
};

TEST_F(AutoreleasePoolTest, DrainReleasesEachAutoreleasedReference)
{
    Probe* kept = new Probe(&deaths, 1);
    Probe* dropped = new Probe(&deaths, 2);
    // With two references and one handed to the pool, kept survives the drain at 1; dropped has
    // only its first and dies there.
    kept->retain();
    kept->autorelease();
    dropped->autorelease();
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(kept));
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, std::vector<int>{2});
    EXPECT_EQ(kept->referenceCount(), 1);
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 0u);
    kept->release();
    EXPECT_EQ(deaths, (std::vector<int>{2, 1}));
}

TEST_F(AutoreleasePoolTest, ObjectAutoreleasedTwiceIsReleasedTwice)
{
    Probe* probe = new Probe(&deaths, 1);
    probe->retain();
    // Both references go to the pool, so it must hold the same pointer twice; merging the entries
    // would leave the probe alive at 1.
    probe->autorelease();
    probe->autorelease();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, std::vector<int>{1});
}

TEST_F(AutoreleasePoolTest, ObjectsAddedDuringADrainAreDrainedToo)
{
    // Each probe's destructor autoreleases the next one, so the pool grows while it drains.
    Probe* third = new Probe(&deaths, 3);
    Probe* second = new Probe(&deaths, 2, third);
    Probe* first = new Probe(&deaths, 1, second);
    first->autorelease();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 0u);
}

TEST_F(AutoreleasePoolTest, CreateWithDeletesOnFailedInitAndAutoreleasesOnSuccess)
{
    Failing::destroyed = 0;
    EXPECT_EQ(eng::createWith<Failing>(false), nullptr);
    // The failed object is gone before any drain, so it never waited in the pool.
    EXPECT_EQ(Failing::destroyed, 1);
    Failing* made = eng::createWith<Failing>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(made));
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(Failing::destroyed, 2);
}

TEST_F(AutoreleasePoolTest, AFailedInitialiserThatAttachedTheObjectLeavesItToItsOwner)
{
    Attaching::destroyed = 0;
    std::vector<eng::Ref*> owner;
    EXPECT_EQ(eng::createWith<Attaching>(&owner, false), nullptr);
    ASSERT_EQ(owner.size(), 1u);
    EXPECT_EQ(Attaching::destroyed, 0) << "the owner's reference stays good";
    EXPECT_EQ(owner.front()->referenceCount(), 1);
    // A pool entry here would take the owner's reference at the next drain and leave the vector
    // with a dangling pointer.
    EXPECT_FALSE(eng::AutoreleasePool::current().contains(owner.front()));
    owner.front()->release();
    EXPECT_EQ(Attaching::destroyed, 1);
}

TEST_F(AutoreleasePoolTest, RefPtrHoldsOneReferenceAndAdoptTakesTheCallersOwn)
{
    Probe* probe = new Probe(&deaths, 1);
    {
        const eng::RefPtr<Probe> held(probe);
        EXPECT_EQ(probe->referenceCount(), 2);
        eng::RefPtr<Probe> copy = held;
        EXPECT_EQ(probe->referenceCount(), 3);
        // A move hands the reference over, so the count stays at 3. At the end of the block held
        // and moved each release one and the emptied copy none, which leaves 1.
        const eng::RefPtr<Probe> moved = std::move(copy);
        EXPECT_EQ(copy.get(), nullptr);
        EXPECT_EQ(probe->referenceCount(), 3);
    }
    EXPECT_EQ(probe->referenceCount(), 1);
    {
        // Takes over the last reference without a retain, so the end of this block destroys the
        // probe.
        const auto adopted = eng::RefPtr<Probe>::adopt(probe);
        EXPECT_EQ(probe->referenceCount(), 1);
    }
    EXPECT_EQ(deaths, std::vector<int>{1});
}

TEST_F(AutoreleasePoolTest, RefPtrReleasesTheOldObjectOnlyOnceTheNewOneIsInPlace)
{
    // The old object's destructor reads the pointer it was held by.
    struct Watcher : eng::Ref {
        eng::RefPtr<Watcher>* holder = nullptr;
        Watcher** report = nullptr;
        ~Watcher() override
        {
            if (report) *report = holder->get();
        }
    };
    Watcher* seen = nullptr;
    eng::RefPtr<Watcher> holder = eng::RefPtr<Watcher>::adopt(new Watcher());
    holder->holder = &holder;
    // Only the first watcher gets a report, so the second, which dies with the local holder,
    // writes nothing.
    holder->report = &seen;
    Watcher* next = new Watcher();
    holder = eng::RefPtr<Watcher>::adopt(next);
    // Had the assignment released the old object before storing the new one, its destructor would
    // not have read next here.
    EXPECT_EQ(seen, next);
}

TEST_F(AutoreleasePoolTest, ARetainedSnapshotKeepsItsObjectsUntilItGoes)
{
    Probe* first = new Probe(&deaths, 1);
    Probe* second = new Probe(&deaths, 2);
    {
        const eng::RetainedSnapshot<Probe> snapshot({first, second});
        // After these releases the snapshot's own references are the last ones.
        first->release();
        second->release();
        EXPECT_TRUE(deaths.empty());
        EXPECT_EQ(snapshot.objects().size(), 2u);
    }
    EXPECT_EQ(deaths, (std::vector<int>{1, 2}));
}

TEST_F(AutoreleasePoolTest, AutoreleasedHelperPassesNullThrough)
{
    EXPECT_EQ(eng::autoreleased<Probe>(nullptr), nullptr);
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 0u);
}

TEST_F(AutoreleasePoolTest, TheLiveCountFollowsEveryObjectFromCreationToItsLastRelease)
{
    // Counts are compared with this starting value, since objects made elsewhere may be alive too.
    const long before = eng::Ref::liveCount();
    Probe* owned = new Probe(&deaths, 1);
    Probe* pooled = new Probe(&deaths, 2);
    pooled->autorelease();
    EXPECT_EQ(eng::Ref::liveCount(), before + 2);
    owned->retain();
    owned->release();
    EXPECT_EQ(eng::Ref::liveCount(), before + 2) << "a release that is not the last";
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(eng::Ref::liveCount(), before + 1);
    owned->release();
    EXPECT_EQ(eng::Ref::liveCount(), before);
    EXPECT_EQ(eng::createWith<Failing>(false), nullptr);
    EXPECT_EQ(eng::Ref::liveCount(), before) << "a failed creation leaves nothing";
}

} // namespace
