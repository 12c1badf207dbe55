/*
 * Wraps the OpenGL ES objects that drawing needs, from shaders, textures and meshes to
 * framebuffers. A draw usually sets the surfacing, puts a program in use and then draws a mesh,
 * which reports its triangles to the shared DrawCount so that work reaches the driver in portions.
 * All of this works on the context's current bindings: functions here bind what they need and
 * mostly leave it bound, so the order of binds matters. Only KeptTarget puts something back,
 * namely the framebuffer and viewport.
 */
#include "desktop/render/gl.h"

#include "engine/graphics/mipmaps.h"
#include "engine/system/error.h"

#include <numeric>

namespace {

constexpr int trianglesPerPortion = 6000;

GlName Compile(GLenum stage, const std::string& body)
{
    GlName shader(glCreateShader(stage), [](GLsizei, const GLuint* name) { glDeleteShader(*name); });
    // The version has to come first in a shader, so it is joined on here and the body must not
    // bring its own.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", body.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw Error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

void SetFiltering(GLint whenSmall, GLint wrap)
{
    // Enlarging is left at OpenGL's default, which is linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenSmall);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlName AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples)
{
    GlName buffer(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this gives ordinary storage, so one call serves both kinds of target. The
    // buffer is attached to whichever framebuffer is bound at the time.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Switch(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

} // namespace

DrawCount& DrawCount::Current()
{
    static DrawCount count;
    return count;
}

// Two calls of 4000 triangles make 8000, which is over the 6000 of a portion, so the second hands
// over and the next portion counts from 8000. Whoever sets `triangles` back to 0 must reset
// `handedOver` too, or nothing is handed over until the old mark is passed.
void DrawCount::Add(int drawnTriangles)
{
    ++calls;
    triangles += drawnTriangles;
    if (triangles - handedOver > trianglesPerPortion)
        HandOver();
}

void DrawCount::HandOver()
{
    handedOver = triangles;
    // glFinish waits until the work is done; glFlush only gets it started.
    awaitsPortions ? glFinish() : glFlush();
}

GlName::GlName(void (*generate)(GLsizei, GLuint*), Free free)
    : free(free)
{
    generate(1, &name);
}

GlName::GlName(GLuint name, Free free)
    : name(name)
    , free(free)
{
}

// Swapping leaves this object's old name with `other`, whose destructor frees it. The move
// constructor starts from name 0, so there `other` ends up with nothing to free.
GlName& GlName::operator=(GlName&& other) noexcept
{
    std::swap(name, other.name);
    std::swap(free, other.free);
    return *this;
}

GlName::~GlName()
{
    if (name != 0)
        free(1, &name);
}

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : program(glCreateProgram(), [](GLsizei, const GLuint* name) { glDeleteProgram(*name); })
{
    // The temporary shader is deleted at the end of the statement, but OpenGL keeps an attached
    // shader alive for as long as its program has it.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error(std::string("two shaders do not fit together: ") + log);
    }
}

void ShaderProgram::Set(const char* name, std::span<const Vec4> values) const
{
    // There must be at least one value, because the address is taken from the first. OpenGL
    // ignores a name that the program does not use.
    glUniform4fv(Uniform(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

namespace {

/// Room for a picture and all its smaller copies, in the texture that is bound.
void StoreLevels(int width, int height)
{
    // This storage is fixed: the rows can be replaced later, but not the size or the number of
    // levels.
    glTexStorage2D(GL_TEXTURE_2D, Mipmaps::LevelCount(width, height), GL_RGBA8, width, height);
}

/// The game makes the smaller copies, because the driver's first copy takes a software driver a tenth of a second.
void UploadRows(int level, int firstRow, const Bitmap& rows)
{
    // Writes to the texture that is bound, so each constructor binds its own before the levels are
    // added.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
}

} // namespace

Texture::Texture(const Bitmap& picture, Edges edges)
{
    Bind();
    StoreLevels(picture.width, picture.height);
    Mipmaps(picture.width, picture.height, UploadRows).Add(picture);
    SetFiltering(GL_LINEAR_MIPMAP_NEAREST, edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::Texture(glm::ivec2 size, const std::function<Bitmap(int firstRow, int rows)>& paint)
{
    Bind();
    StoreLevels(size.x, size.y);
    Mipmaps levels(size.x, size.y, UploadRows);
    // `paint` is asked for a full band even when the last one reaches past the height. It must not
    // leave another texture bound, or the rows would land there.
    for (int row = 0; row < size.y; row += Mipmaps::bandStep)
        levels.Add(paint(row, Mipmaps::bandStep));
    SetFiltering(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
}

Texture::Texture(int width, int height)
{
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetFiltering(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unit 0 is made active again, because the constructors and filter changes act on the active
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

// The vertex array remembers the layout and the index buffer, so it is bound first and drawing
// needs only Bind. Attributes of 3, 3, 3 and 1 floats give a stride of 40 bytes and offsets of 0,
// 12, 24 and 36. Types other than float count one byte each and are scaled to fractions.
GpuMesh::GpuMesh(Attributes attributes)
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto bytesOf = [](const Attribute& each) { return each.count * (each.type == GL_FLOAT ? 4 : 1); };
    const GLsizei stride = std::transform_reduce(attributes.begin(), attributes.end(), 0, std::plus(), bytesOf);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const Attribute& each : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, each.count, each.type, each.type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(offset));
        offset += bytesOf(each);
    }
}

void GpuMesh::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Vertices without indices are marked as short-lived, those with indices as lasting. This is
    // only a hint to the driver.
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), indices.empty() ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    indexCount = static_cast<int>(indices.size());
}

void GpuMesh::DrawPart(int firstIndex, int count, int instances) const
{
    if (count == 0)
        return;
    Bind();
    // The driver wants the start in bytes: index 300 is at byte 1200.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    DrawCount::Current().Add(count / 3 * instances);
}

void GpuMesh::DrawVertices(GLenum mode, int count) const
{
    if (count == 0)
        return;
    Bind();
    glDrawArrays(mode, 0, count);
    // Lines and points add a call but no triangles.
    DrawCount::Current().Add(mode == GL_TRIANGLES ? count / 3 : 0);
}

void IndexRuns::EndRun(const GpuMesh& mesh)
{
    // Only the mesh's address is kept, so the mesh must stay alive and in place until Draw.
    ends.emplace_back(&mesh, shown.size());
}

// Each run starts where the one before it ended. With ends at 6, 6 and 15, run 0 draws 6 indices
// from 0, run 1 is skipped along with its `beforeRun`, and run 2 draws 9 from 6.
void IndexRuns::Draw(const std::function<void(std::size_t run)>& beforeRun)
{
    // The index buffer's binding belongs to the bound vertex array, so without this the upload
    // would change whichever mesh was bound last.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shown.size() * sizeof(std::uint32_t)), shown.data(),
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    for (std::size_t run = 0; run < ends.size(); ++run) {
        const auto& [mesh, end] = ends[run];
        if (end > first) {
            if (beforeRun)
                beforeRun(run);
            mesh->Bind();
            // Binding the mesh brings back the index buffer it last had, so the shared one is
            // attached again for each run.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
            mesh->DrawPart(static_cast<int>(first), static_cast<int>(end - first));
        }
        first = end;
    }
    // Clearing keeps the vectors' memory for the next frame.
    shown.clear();
    ends.clear();
}

RenderTarget::RenderTarget(int width, int height, int samples)
    : size(width, height)
    , color(width, height)
{
    const KeptTarget kept;
    // `framebuffer` comes last so that it is still bound when the sample and depth buffers are
    // attached below. With samples, their buffer takes the place of the texture there, and only
    // `resolved` still leads to the texture.
    for (const GLuint each : {GLuint(resolved), GLuint(framebuffer)}) {
        glBindFramebuffer(GL_FRAMEBUFFER, each);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    }
    if (samples > 0)
        colorSamples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the graphics driver cannot draw a picture of this size");
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Without samples both framebuffers share the texture, and there is nothing to copy. Either way
// `resolved` ends up bound for reading, which Read and ReadHalved rely on.
const Texture& RenderTarget::Resolve() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    if (colorSamples != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
    return color;
}

Bitmap RenderTarget::Read() const
{
    const KeptTarget kept;
    Resolve();
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL's rows run from the bottom up, so the picture is turned over in place. With 5 rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    for (Bitmap::Pixel& pixel : picture.pixels) {
        // Drawn colours are multiplied by alpha, and this divides it out again: a red of 64 at
        // alpha 128 becomes 0.5. Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a > 0 && pixel.a < 255)
            pixel = Bitmap::Pixel::Of({Vec3(pixel.r, pixel.g, pixel.b) / float(pixel.a), pixel.a / 255.0f});
    }
    return picture;
}

Bitmap RenderTarget::ReadHalved() const
{
    // The driver's filter is far quicker than a loop over the pixels, and the colours it averages are multiplied by
    // alpha, so clear pixels add none.
    const KeptTarget kept;
    const RenderTarget half(size.x / 2, size.y / 2);
    Resolve();
    // Only the drawing side is bound to the half-size target; the reading side stays on what
    // Resolve left. The division by alpha waits for `half.Read()`, after the averaging.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, half.size.x, half.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    return half.Read();
}

KeptTarget::KeptTarget()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

KeptTarget::~KeptTarget()
{
    // Binds the remembered framebuffer for both drawing and reading.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void SetSurfacing(Surfacing surfacing, Sides sides)
{
    Switch(GL_BLEND, surfacing != Surfacing::Solid);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, surfacing != Surfacing::OnTop);
    glDepthFunc(GL_LEQUAL);
    // Veils are tested against depth but do not write it, so they never hide what is drawn later.
    // Clearing depth obeys this mask too, and does nothing after a veil.
    glDepthMask(surfacing == Surfacing::Solid);
    Switch(GL_CULL_FACE, sides == Sides::Front);
    // The world is left-handed, which turns front faces clockwise on the screen.
    glFrontFace(GL_CW);
}
