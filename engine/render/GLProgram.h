#pragma once

#include "engine/core/Mat4.h"

#include <string>
#include <utility>

namespace eng {

// One of the engine's built-in shader programs, known by name. Its GL objects belong to the
// GL device, which builds them on first use, so a program can be handed out without a context.
class GLProgram {
public:
    static constexpr const char* kShaderNamePositionColor = "ShaderPositionColor";
    static constexpr const char* kShaderNamePositionTextureColor = "ShaderPositionTextureColor";

    // Attribute slots every program binds the same way, so vertex data needs no lookups.
    enum VertexAttrib : unsigned {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2
    };

    GLProgram(std::string name, bool textured) : name_(std::move(name)), textured_(textured) {}

    const std::string& getName() const { return name_; }
    // Samples the texture on unit 0 (and multiplies it by the vertex colour).
    bool isTextured() const { return textured_; }

    // Makes this the current program.
    void use() const;
    // The model-view-projection uniform: the frame's projection times `modelView`.
    void setUniformsForBuiltins(const Mat4& modelView) const;

private:
    std::string name_;
    bool textured_;
};

} // namespace eng
