/*
 * Pins how a device record is read and how devices are matched to a frame. Size, suffix and ratio
 * come from texts in a dictionary that each Record builds and owns, and an LHDevice is made from
 * its view. Frame sizes are used in two ways: truncated to a text key for position lookups, and
 * compared unrounded when a device is chosen from a list.
 */
#include "runtime/scene/LHDevice.h"

#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct KeyCase {
    eng::Size frame;
    const char* key;
};

class FrameSizeKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FrameSizeKey, TruncatesBothSides)
{
    EXPECT_EQ(LHDevice::frameSizeKey(GetParam().frame), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameSizeKey,
                         ::testing::Values(KeyCase{{1536, 2048}, "1536x2048"},
                                           KeyCase{{1535.9f, 2048}, "1535x2048"}, KeyCase{{0, 0}, "0x0"},
                                           KeyCase{{1e12f, 720.5f}, "2147483647x720"}),
                         namedBy(&KeyCase::key));

// A device record made of texts, as a scene file gives it.
class Record {
public:
    // A null ratio leaves the key out altogether, which differs from storing an empty text.
    Record(const char* size, const char* suffix, const char* ratio) : dict_(eng::PlistDict::make())
    {
        dict_->set("size", eng::PlistText::create(size));
        dict_->set("suffix", eng::PlistText::create(suffix));
        if (ratio) dict_->set("ratio", eng::PlistText::create(ratio));
    }
    ~Record() { dict_->release(); }
    // Each Record releases its dictionary once; a copy would release the same one again.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    LHDictionary view() const { return dict_; }

private:
    eng::PlistDict* dict_;
};

TEST(LHDevice, ReadsItsRecordAndRefusesRatiosThatAreNotPositive)
{
    const Record hd("{1536,2048}", "-hd", "2");
    const LHDevice device(hd.view());
    EXPECT_EQ(device.getSize(), eng::Size(1536, 2048));
    EXPECT_EQ(device.getSuffix(), "-hd");
    EXPECT_FLOAT_EQ(device.getRatio(), 2.0f);
    // The cast gives the list a single element type, as a bare nullptr would stop its deduction.
    for (const char* ratio : {"0", "-2", "nan", static_cast<const char*>(nullptr)}) {
        const Record bad("{768,1024}", "", ratio);
        EXPECT_FLOAT_EQ(LHDevice(bad.view()).getRatio(), 1.0f) << (ratio ? ratio : "absent");
    }
}

TEST(LHDevice, TheFirstDeviceOfTheFrameSizeWinsElseTheFirstOfAll)
{
    const Record a("{1536,2048}", "-hd", "2");
    const Record b("{768,1024}", "", "1");
    const Record c("{768,1024}", "-again", "1");
    LHDevice first(a.view()), second(b.view()), third(c.view());
    const std::vector<LHDevice*> devices{&first, &second, &third};
    EXPECT_EQ(LHDevice::deviceFromArrayWithSize(devices, {768, 1024}), &second);
    EXPECT_EQ(LHDevice::deviceFromArrayWithSize(devices, {720, 1280}), &first);
    // 768.5 matches no device here, though the key lookup would truncate it to 768, so the first
    // device is the answer.
    EXPECT_EQ(LHDevice::deviceFromArrayWithSize(devices, {768.5f, 1024}), &first);
    EXPECT_EQ(LHDevice::deviceFromArrayWithSize({}, {768, 1024}), nullptr);
}

TEST(LHDevice, DevicePositionIsTheTextUnderTheFrameKey)
{
    eng::PlistDict* positions = eng::PlistDict::make();
    positions->set("768x1024", eng::PlistText::create("{0.5,0.5}"));
    EXPECT_EQ(LHDevice::devicePosition(positions, {768, 1024}), "{0.5,0.5}");
    EXPECT_EQ(LHDevice::devicePosition(positions, {768.9f, 1024.2f}), "{0.5,0.5}");
    EXPECT_EQ(LHDevice::devicePosition(positions, {1536, 2048}), "");
    EXPECT_EQ(LHDevice::devicePosition(LHDictionary(), {768, 1024}), "");
    EXPECT_EQ(LHDevice::stringFromInt(-42), "-42");
    positions->release();
}

} // namespace
