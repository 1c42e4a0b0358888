#pragma once

#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <unordered_map>

namespace eng {

// The GPU copies of textures: uploaded when first bound, uploaded again when their pixels
// change, their filter and wrap parameters applied when they differ from what GL has.
// Textures that go away take their copies with them.
class GLTextureRegistry : public Texture2D::Observer {
public:
    GLTextureRegistry();
    ~GLTextureRegistry() override;
    GLTextureRegistry(const GLTextureRegistry&) = delete;
    GLTextureRegistry& operator=(const GLTextureRegistry&) = delete;

    // Binds on texture unit 0 (null unbinds). A texture whose pixels cannot be had binds nothing.
    void bind(const Texture2D* texture);
    const Texture2D* bound() const { return bound_; }
    // GL's wrap modes of the bound texture were set directly.
    void boundWrapChanged(TexWrap wrapS, TexWrap wrapT);

    void textureDestroyed(const Texture2D& texture) override;

private:
    struct Copy {
        GLuint name = 0;
        unsigned revision = 0;
        TexFilter minFilter = TexFilter::Linear;
        TexFilter magFilter = TexFilter::Linear;
        TexWrap wrapS = TexWrap::ClampToEdge;
        TexWrap wrapT = TexWrap::ClampToEdge;
    };

    void bindName(GLuint name);
    void upload(const Texture2D& texture, Copy& copy);
    // `force` sets all four, for a copy whose GL values are not known.
    void applyParameters(const Texture2D& texture, Copy& copy, bool force);

    std::unordered_map<const Texture2D*, Copy> copies_;
    const Texture2D* bound_ = nullptr;
    GLuint boundName_ = 0;
};

} // namespace eng
