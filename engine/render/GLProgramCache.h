#pragma once

#include "engine/render/GLProgram.h"

#include <string>

namespace eng {

// The built-in programs: position-and-colour and position-texture-and-colour.
class GLProgramCache {
public:
    static GLProgramCache& instance();

    // Null for a name that is not built in.
    const GLProgram* getGLProgram(const std::string& name) const;
    const GLProgram& positionColor() const { return positionColor_; }
    const GLProgram& positionTextureColor() const { return positionTextureColor_; }

private:
    GLProgramCache() = default;

    GLProgram positionColor_{GLProgram::kShaderNamePositionColor, false};
    GLProgram positionTextureColor_{GLProgram::kShaderNamePositionTextureColor, true};
};

} // namespace eng
