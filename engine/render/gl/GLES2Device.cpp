/*
 * Turns the engine's device calls into GL ES 2 calls and builds its shader programs on demand.
 * useProgram() and setModelView() both go through built(), which compiles, links and stores a
 * program under its name the first time it is asked for. current_ mirrors the program GL has in
 * use, so that repeated switches are skipped; it holds only while other code does not call
 * glUseProgram itself. A GL context must be current for each of these calls, and for the
 * destructor too.
 */
#include "engine/render/gl/GLES2Device.h"

#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/gl/GLTextureParameters.h"
#include "engine/render/gl/GLTextureRegistry.h"

#include <vector>

namespace eng {

namespace {

constexpr const char* kBuildFailed = "GLES2Device: cannot build program %s: %s";

// Shared by both programs; the colour program's fragment shader simply does not read v_texCoord.
// The names here must match those bound in link() and looked up in built().
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kColorFragmentShader = R"(
varying lowp vec4 v_color;
void main()
{
    gl_FragColor = v_color;
}
)";

constexpr const char* kTextureFragmentShader = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// GL's reported length includes the closing zero. With no log the length is 0, and the one zero
// byte allocated gives an empty string.
std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    else
        glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// Answers 0 and fills `error` when the shader does not compile.
GLuint compile(GLenum kind, const char* source, std::string& error)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

// Answers 0 and fills `error` when either shader or the link fails, after deleting what was
// created up to then.
GLuint link(bool textured, std::string& error)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return 0;
    const GLuint fragment =
        compile(GL_FRAGMENT_SHADER, textured ? kTextureFragmentShader : kColorFragmentShader, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram. The
    // vertex pointers and the state cache use the same fixed slots for both programs.
    glBindAttribLocation(program, GLProgram::VERTEX_ATTRIB_POSITION, "a_position");
    glBindAttribLocation(program, GLProgram::VERTEX_ATTRIB_COLOR, "a_color");
    glBindAttribLocation(program, GLProgram::VERTEX_ATTRIB_TEX_COORD, "a_texCoord");
    glLinkProgram(program);
    glDeleteShader(vertex); // the program keeps them while it lives
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    error = infoLog(program, true);
    glDeleteProgram(program);
    return 0;
}

} // namespace

GLES2Device::~GLES2Device()
{
    for (auto& entry : programs_)
        if (entry.second.program) glDeleteProgram(entry.second.program);
}

// The entry is added before the build, so a program that fails stays stored with name 0 and is
// neither built nor logged again. The returned reference stays valid as more programs are added,
// because std::map does not move its entries.
const GLES2Device::Built& GLES2Device::built(const GLProgram& program)
{
    auto [it, added] = programs_.try_emplace(program.getName());
    if (!added) return it->second;
    std::string error;
    Built& result = it->second;
    result.program = link(program.isTextured(), error);
    if (!result.program) {
        log(kBuildFailed, program.getName().c_str(), error.c_str());
        return result;
    }
    result.mvp = glGetUniformLocation(result.program, "u_MVPMatrix");
    // glUniform1i writes to the program in use, so this one must be made current first. The colour
    // program has no u_texture; its location is then -1, which GL ignores.
    glUseProgram(result.program);
    glUniform1i(glGetUniformLocation(result.program, "u_texture"), 0); // unit 0, always
    // The build has just switched GL's program. Without this, useProgram() would compare with the
    // old name and could skip a switch that is needed.
    current_ = result.program;
    return result;
}

void GLES2Device::useProgram(const GLProgram& program)
{
    // A program that failed to build has name 0, so using it leaves GL with no program.
    const GLuint name = built(program).program;
    if (name == current_) return;
    glUseProgram(name);
    current_ = name;
}

// Uploads projection times model view, so a point is first moved by the model view and then
// projected. setProjection() must have run before this for the frame's projection to count.
void GLES2Device::setModelView(const GLProgram& program, const Mat4& modelView)
{
    const Built& b = built(program);
    if (!b.program || b.mvp < 0) return;
    // Uniforms belong to the program in use, so the switch has to come before the upload.
    useProgram(program);
    const Mat4 mvp = projection_ * modelView;
    glUniformMatrix4fv(b.mvp, 1, GL_FALSE, mvp.m);
}

void GLES2Device::vertexAttribPointer(unsigned slot, int components, AttribType type, bool normalized,
                                      int stride, const void* data)
{
    glVertexAttribPointer(slot, components, type == AttribType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          normalized ? GL_TRUE : GL_FALSE, stride, data);
}

void GLES2Device::drawTriangles(int first, int count)
{
    glDrawArrays(GL_TRIANGLES, first, count);
}

// Acts on whatever texture is bound at the moment, then tells the registry, which does the
// binding, about the new wrap.
void GLES2Device::setBoundTextureWrap(TexWrap wrapS, TexWrap wrapT)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(wrapT));
    textures_.boundWrapChanged(wrapS, wrapT);
}

void GLES2Device::unbindArrayBuffer()
{
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

unsigned GLES2Device::getError()
{
    return glGetError();
}

} // namespace eng
