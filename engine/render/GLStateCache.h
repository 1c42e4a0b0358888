#pragma once

#include "engine/render/BlendFunc.h"

namespace eng {

class Texture2D;

// Cached GL state that custom draw routines set through one place, so that redundant
// state changes are skipped by the GL backend. The default instance records the calls.
class GLStateCache {
public:
    // Bit flags of the vertex attributes a draw uses.
    enum VertexAttrib : unsigned { POSITION = 1u << 0, COLOR = 1u << 1, TEX_COORD = 1u << 2 };

    virtual ~GLStateCache() = default;

    virtual void blendFunc(const BlendFunc& blend) = 0;
    // Binds on texture unit 0; null unbinds.
    virtual void bindTexture2D(const Texture2D* texture) = 0;
    // Enables exactly the attributes in `flags` and disables the others.
    virtual void enableVertexAttribs(unsigned flags) = 0;

    // The cache custom commands use; never null. `setInstance(nullptr)` restores the recording one.
    static GLStateCache& instance();
    // The given cache is not owned; it must outlive its use.
    static void setInstance(GLStateCache* cache);
    // Nothing installed and a fresh recording cache.
    static void reset();
};

} // namespace eng
