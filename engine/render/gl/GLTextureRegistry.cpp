/*
 * Keeps one GL texture per Texture2D and skips GL calls that would change nothing. bind() finds or
 * creates the copy, makes it current, then either uploads the pixels or sends just the parameters
 * that differ. Each copy stores the revision and parameter values last recorded for GL, and
 * boundName_ mirrors the current binding, so GL texture calls made elsewhere can leave these
 * records stale. Texture2D's observer calls remove the copies of destroyed textures.
 */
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
    // The name is bound before upload() and applyParameters() because their GL calls act on
    // whichever texture is bound.
    bindName(copy.name);
    bound_ = texture;
    if (added || copy.revision != texture->getRevision())
        upload(*texture, copy);
    else
        applyParameters(*texture, copy, false);
}

void GLTextureRegistry::upload(const Texture2D& texture, Copy& copy)
{
    // Recorded before decoding, so a texture that yields no pixels is tried again only after its
    // revision changes, not at each bind.
    copy.revision = texture.getRevision();
    const std::vector<unsigned char>& pixels = texture.pixels(); // logs when it cannot decode
    if (pixels.empty()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.getPixelsWide(), texture.getPixelsHigh(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // A fresh GL texture starts with GL's own defaults, which are not ours.
    applyParameters(texture, copy, true);
}

namespace {

// Sets one parameter when GL's value is unknown (`force`) or differs from the texture's.
template <class Value>
void setParameter(GLenum name, Value& held, Value wanted, bool force, GLint (*toGl)(Value))
{
    if (!force && held == wanted) return;
    held = wanted;
    glTexParameteri(GL_TEXTURE_2D, name, toGl(wanted));
}

} // namespace

void GLTextureRegistry::applyParameters(const Texture2D& texture, Copy& copy, bool force)
{
    setParameter(GL_TEXTURE_MIN_FILTER, copy.minFilter, texture.getMinFilter(), force, glFilter);
    setParameter(GL_TEXTURE_MAG_FILTER, copy.magFilter, texture.getMagFilter(), force, glFilter);
    setParameter(GL_TEXTURE_WRAP_S, copy.wrapS, texture.getWrapS(), force, glWrap);
    setParameter(GL_TEXTURE_WRAP_T, copy.wrapT, texture.getWrapT(), force, glWrap);
}

void GLTextureRegistry::boundWrapChanged(TexWrap wrapS, TexWrap wrapT)
{
    if (!bound_) return;
    auto it = copies_.find(bound_);
    if (it == copies_.end()) return;
    // Only the record changes here. If it now differs from the texture's own mode, the next bind()
    // sends that mode to GL again.
    it->second.wrapS = wrapS;
    it->second.wrapT = wrapT;
}

void GLTextureRegistry::textureDestroyed(const Texture2D& texture)
{
    auto it = copies_.find(&texture);
    if (it == copies_.end()) return;
    // A deleted name can be handed out again, and a stale boundName_ would make bindName() skip
    // binding its new owner.
    if (it->second.name == boundName_) boundName_ = 0; // GL unbinds a deleted texture
    glDeleteTextures(1, &it->second.name);
    copies_.erase(it);
    if (bound_ == &texture) bound_ = nullptr;
}

} // namespace eng
