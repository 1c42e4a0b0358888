/*
 * Finds built-in shader programs by name in the shared cache, then runs a custom draw routine with
 * a recording device in place of the GL one. Calls made on a cached program and on the device land
 * in one list of text lines, so a single comparison covers their order and arguments. The device
 * has to be swapped in before the routine starts, or the calls would not reach the recorder.
 */
#include "engine/render/RecordingGLDevice.h"

#include "engine/render/GLDevice.h"
#include "engine/render/GLProgramCache.h"
#include "tests/support/SwappedService.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ProgramCase {
    const char* label;
    const char* name;
    bool known;
    bool textured;
};

class ProgramCacheTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramCacheTest, BuiltInProgramsAreFoundByName)
{
    const eng::GLProgram* program = eng::GLProgramCache::instance().getGLProgram(GetParam().name);
    // An unknown name, the empty one included, gives null rather than a fallback program. Those
    // rows have nothing more to check, so their textured value is never read.
    ASSERT_EQ(program != nullptr, GetParam().known);
    if (program) {
        EXPECT_EQ(program->getName(), GetParam().name);
        EXPECT_EQ(program->isTextured(), GetParam().textured);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramCacheTest,
    ::testing::Values(ProgramCase{"PositionColor", eng::GLProgram::kShaderNamePositionColor, true, false},
                      ProgramCase{"PositionTextureColor", eng::GLProgram::kShaderNamePositionTextureColor,
                                  true, true},
                      ProgramCase{"Unknown", "ShaderPositionTexture", false, false},
                      ProgramCase{"Empty", "", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Without a GL renderer, a custom draw routine runs against the installed device.
TEST(RecordingGLDeviceTest, HeadlessDrawRoutineIsRecordedInOrderAndAnErrorIsReadOnce)
{
    const SwappedService<eng::GLDevice, eng::RecordingGLDevice> swapped;
    eng::RecordingGLDevice& device = *swapped;
    const float data[12] = {};
    const eng::GLProgram& program = eng::GLProgramCache::instance().positionTextureColor();
    const eng::Mat4 moved = eng::Mat4::fromAffine(eng::AffineTransform::translation(3, 4));
    program.use();
    program.setUniformsForBuiltins(moved);
    eng::GLDevice& gl = eng::GLDevice::instance();
    gl.setBoundTextureWrap(eng::TexWrap::Repeat, eng::TexWrap::Repeat);
    // The recorder writes attribute, size, type and stride but leaves out the address, so the
    // expected text is the same on every run.
    gl.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_COLOR, 4, eng::GLDevice::AttribType::Float, true, 16,
                           data);
    gl.drawTriangles(0, 6);
    gl.unbindArrayBuffer();
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"useProgram ShaderPositionTextureColor",
                                                        "setModelView ShaderPositionTextureColor",
                                                        "setBoundTextureWrap repeat repeat",
                                                        "vertexAttribPointer 1 4 float normalized stride 16",
                                                        "drawTriangles 0 6", "unbindArrayBuffer"}));
    // The translation must arrive intact through the program: the origin lands on (3, 4).
    EXPECT_EQ(device.modelView().transformPoint({0, 0}), eng::Vec2(3, 4));
    EXPECT_EQ(gl.getError(), 0u);
    device.setPendingError(0x0502);
    EXPECT_EQ(gl.getError(), 0x0502u);
    EXPECT_EQ(gl.getError(), 0u) << "reading clears the flag";
}

} // namespace
