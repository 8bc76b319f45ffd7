/*
 * Draws meshes with OpenGL ES 2, using a small shader program for each kind of pen. Each draw
 * uploads all vertices to one shared buffer, then goes through the batches and sets shader,
 * texture and blending as their pens ask. Programs are linked on first use and kept in programs_
 * until the device goes. The GL context must be current throughout, even in the destructor.
 */
#include "platform/drawing/gl_device.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <stdexcept>

namespace platform {
namespace {

using Vertex = Mesh::Vertex;

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// The position in this array is the attribute's location, both where link binds it and where
// upload fills it. The names must match those in VertexSource.
constexpr std::array Attributes{Attribute{"inPosition", 2, GL_FLOAT, offsetof(Vertex, position)},
                                Attribute{"inUv", 2, GL_FLOAT, offsetof(Vertex, uv)},
                                Attribute{"inShape", 2, GL_FLOAT, offsetof(Vertex, shape)},
                                Attribute{"inColor", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};

// Both stages start with this, so their varyings agree. High precision is optional in ES 2
// fragment shaders, hence the check.
constexpr const char* Varyings = R"(
    #if defined(GL_FRAGMENT_PRECISION_HIGH)
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec2 uv, shape;
    varying vec4 color;
)";

// Maps 0 to extent onto the clip range of -1 to 1: with a width of 768, x = 192 becomes -0.5.
constexpr const char* VertexSource = R"(
    uniform highp vec2 extent;
    attribute highp vec2 inPosition, inUv, inShape;
    attribute vec4 inColor;
    void main() {
        uv = inUv;
        shape = inShape;
        color = inColor;
        gl_Position = vec4(inPosition / extent * 2.0 - 1.0, 0.0, 1.0);
    })";

const char* fragmentSource(Shader shader) {
    switch (shader) {
        case Shader::Picture:
            return R"(
            uniform sampler2D image;
            void main() { gl_FragColor = texture2D(image, uv) * color; })";
        case Shader::Stroke:
            // The distance is taken to a spine reaching shape.x to either side of the origin, and
            // shape.y is the radius. Coverage fades over one unit: with radius 3 it is 1 at
            // distance 2.5, 0.5 at 3 and 0 at 3.5.
            return R"(
            void main() {
                float fromSpine = length(vec2(max(abs(uv.x) - shape.x, 0.0), uv.y));
                gl_FragColor = color * clamp(shape.y + 0.5 - fromSpine, 0.0, 1.0);
            })";
        case Shader::Mask:
            return R"(
            uniform sampler2D image;
            void main() {
                if (texture2D(image, uv).a <= shape.x) discard;
                gl_FragColor = vec4(0.0);
            })";
    }
    return "";
}

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources{Varyings, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes when the program does.
}

GLuint link(Shader shader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource(shader));
    // Bound locations take effect only at linking. They are the same for each program, so upload
    // need not know which one is in use.
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        glBindAttribLocation(program, index, Attributes[index].name);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    // A shader that failed to compile also ends up here, because the program cannot link with it.
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("OpenGL ES 2 refuses a shader: ") + reason.data());
}

void upload(const std::vector<Vertex>& vertices, GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        const Attribute& attribute = Attributes[index];
        glEnableVertexAttribArray(index);
        // The pointer is an offset into the buffer bound above. GL_TRUE turns colour bytes into 0
        // to 1, so 255 becomes 1.0, and has no effect on floats.
        glVertexAttribPointer(index, attribute.components, attribute.type, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &buffer_);
    // Colours already carry their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    // GL puts off deleting a program that is still in use.
    glUseProgram(0);
    for (const auto& [shader, program] : programs_) glDeleteProgram(program.name);
    glDeleteBuffers(1, &buffer_);
}

void GlDevice::draw(const Mesh& mesh, engine::Size extent) {
    if (mesh.vertices().empty()) return;
    upload(mesh.vertices(), buffer_);
    // Starting from null sets the extent anew in each draw, which matters because a canvas and the
    // frame differ in size.
    const Pen* last = nullptr;
    for (const auto& [pen, first, count] : mesh.batches()) {
        if (last == nullptr || pen.shader != last->shader) use(pen.shader, extent);
        if (pen.texture != 0) textures_->bind(pen.texture, pen.sampling);
        (pen.blended ? glEnable : glDisable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, count);
        last = &pen;
    }
}

void GlDevice::prepare(Shader shader) {
    if (programs_.contains(shader)) return;
    // If link throws, programs_ has not been touched yet.
    const GLuint name = link(shader);
    programs_[shader] = {name, glGetUniformLocation(name, "extent")};
}

void GlDevice::use(Shader shader, engine::Size extent) {
    prepare(shader);
    const Program& program = programs_.at(shader);
    glUseProgram(program.name);
    glUniform2f(program.extentUniform, extent.width, extent.height);
}

}  // namespace platform
