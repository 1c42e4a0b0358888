#include "engine/render/gl/GLTextureRegistry.h"

#include "engine/render/gl/GLTextureParameters.h"

namespace eng {

GLTextureRegistry::GLTextureRegistry()
{
    Texture2D::setObserver(this);
}

GLTextureRegistry::~GLTextureRegistry()
{
    Texture2D::setObserver(nullptr);
    for (auto& entry : copies_)
        glDeleteTextures(1, &entry.second.name);
}

void GLTextureRegistry::bindName(GLuint name)
{
    if (name == boundName_) return;
    glBindTexture(GL_TEXTURE_2D, name);
    boundName_ = name;
}

void GLTextureRegistry::bind(const Texture2D* texture)
{
    if (!texture) {
        bindName(0);
        bound_ = nullptr;
        return;
    }
    auto [it, added] = copies_.try_emplace(texture);
    Copy& copy = it->second;
    if (added) glGenTextures(1, &copy.name);
    bindName(copy.name);
    bound_ = texture;
    if (added || copy.revision != texture->getRevision()) upload(*texture, copy);
    applyParameters(*texture, copy);
}

void GLTextureRegistry::upload(const Texture2D& texture, Copy& copy)
{
    copy.revision = texture.getRevision();
    const std::vector<unsigned char>& pixels = texture.pixels(); // logs when it cannot decode
    if (pixels.empty()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.getPixelsWide(), texture.getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // A fresh GL texture starts with GL's own defaults, which are not ours.
    copy.minFilter = texture.getMinFilter();
    copy.magFilter = texture.getMagFilter();
    copy.wrapS = texture.getWrapS();
    copy.wrapT = texture.getWrapT();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(copy.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(copy.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(copy.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(copy.wrapT));
}

void GLTextureRegistry::applyParameters(const Texture2D& texture, Copy& copy)
{
    if (copy.minFilter != texture.getMinFilter()) {
        copy.minFilter = texture.getMinFilter();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(copy.minFilter));
    }
    if (copy.magFilter != texture.getMagFilter()) {
        copy.magFilter = texture.getMagFilter();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(copy.magFilter));
    }
    if (copy.wrapS != texture.getWrapS()) {
        copy.wrapS = texture.getWrapS();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(copy.wrapS));
    }
    if (copy.wrapT != texture.getWrapT()) {
        copy.wrapT = texture.getWrapT();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(copy.wrapT));
    }
}

void GLTextureRegistry::boundWrapChanged(TexWrap wrapS, TexWrap wrapT)
{
    if (!bound_) return;
    auto it = copies_.find(bound_);
    if (it == copies_.end()) return;
    it->second.wrapS = wrapS;
    it->second.wrapT = wrapT;
}

void GLTextureRegistry::textureDestroyed(const Texture2D& texture)
{
    auto it = copies_.find(&texture);
    if (it == copies_.end()) return;
    if (it->second.name == boundName_) boundName_ = 0; // GL unbinds a deleted texture
    glDeleteTextures(1, &it->second.name);
    copies_.erase(it);
    if (bound_ == &texture) bound_ = nullptr;
}

} // namespace eng
