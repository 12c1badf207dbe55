#pragma once

// The few kinds of OpenGL object that the game uses, each freed with its owner. All need a current context.

#include "engine/graphics/bitmap.h"

#include <GLES3/gl3.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

/// What has been drawn since it was last cleared.
struct DrawCount {
    static DrawCount& Current();

    /// Counts a call, and hands over every so often.
    void Add(int drawnTriangles);
    /// A software driver places triangles on the caller's thread and colours them in on others, but sets those to work
    /// only when told. Telling it in portions lets the two go on side by side.
    void HandOver();

    int triangles = 0;
    int calls = 0;
    int handedOver = 0;
    /// For pictures that are drawn once: portions that queue up hold on to their memory long after.
    bool awaitsPortions = false;
};

/// The name of one OpenGL object.
class GlName {
public:
    using Free = void (*)(GLsizei, const GLuint*);

    GlName() = default;
    GlName(void (*generate)(GLsizei, GLuint*), Free free);
    GlName(GLuint name, Free free);
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    Free free = nullptr;
};

class ShaderProgram {
public:
    /// A fragment shader that shows the vertex shader's `vec3 shown` as it is.
    static constexpr const char* plainColor =
        "in vec3 shown; out vec4 pixel; void main() { pixel = vec4(shown, 1.0); }";

    /// The sources come without a version line. One that does not compile throws.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }
    // For the program in use.
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, Vec4 value) const { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    GlName program;
};

class Texture {
public:
    enum class Edges { Stop, Repeat };

    /// Smoothly filtered, with smaller copies for the distance.
    explicit Texture(const Bitmap& picture, Edges edges = Edges::Stop);
    /// The same for a large picture, painted a band of rows at a time and never in memory whole.
    Texture(glm::ivec2 size, const std::function<Bitmap(int firstRow, int rows)>& paint);
    /// An empty one to draw into.
    Texture(int width, int height);

    void Bind(int unit = 0) const;
    GLuint Name() const { return texture; }

private:
    GlName texture{glGenTextures, glDeleteTextures};
};

/// Vertices, and optionally the indices of their triangles.
class GpuMesh {
public:
    /// So many floats, or bytes that stand for fractions of 1.
    struct Attribute {
        Attribute(int count, GLenum type = GL_FLOAT)
            : count(count)
            , type(type)
        {
        }

        int count;
        GLenum type;
    };
    /// In the order of their locations.
    using Attributes = std::initializer_list<Attribute>;

    explicit GpuMesh(Attributes attributes);
    template <class Vertex>
    GpuMesh(Attributes attributes, const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices)
        : GpuMesh(attributes)
    {
        Fill(std::as_bytes(std::span(vertices)), indices);
    }

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices = {});
    void Bind() const { glBindVertexArray(array); }
    int IndexCount() const { return indexCount; }

    void Draw() const { Draw(indexCount); }
    /// The triangles of the first `count` indices.
    void Draw(int count, int instances = 1) const { DrawPart(0, count, instances); }
    void DrawPart(int firstIndex, int count, int instances = 1) const;
    /// Without indices.
    void DrawVertices(GLenum mode, int count) const;

private:
    GlName array{glGenVertexArrays, glDeleteVertexArrays};
    GlName vertexBuffer{glGenBuffers, glDeleteBuffers};
    GlName indexBuffer{glGenBuffers, glDeleteBuffers};
    int indexCount = 0;
};

/// The triangles that several meshes, which keep only their vertices, show in a frame: the indices of all go to the
/// driver at once, and each mesh then draws its run of them.
class IndexRuns {
public:
    /// Where the next run's indices are added, which number the corners of the mesh that `EndRun` then names.
    std::vector<std::uint32_t>& Shown() { return shown; }
    void EndRun(const GpuMesh& mesh);
    /// Draws each run that has triangles, after `beforeRun` with the run's number, and begins afresh.
    void Draw(const std::function<void(std::size_t run)>& beforeRun = nullptr);

private:
    std::vector<std::uint32_t> shown;
    /// Each run's mesh, and the end of its indices.
    std::vector<std::pair<const GpuMesh*, std::size_t>> ends;
    GlName buffer{glGenBuffers, glDeleteBuffers};
};

/// A picture with depth that can be drawn into instead of the window.
class RenderTarget {
public:
    /// With several samples to a pixel, edges are smooth once the picture is resolved.
    RenderTarget(int width, int height, int samples = 0);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// What has been drawn. Changes the bound framebuffer.
    const Texture& Resolve() const;
    Bitmap Read() const;
    /// Half the width and height, each pixel the mean of four, with smooth edges that take no colour from clear
    /// pixels.
    Bitmap ReadHalved() const;

private:
    glm::ivec2 size;
    Texture color;
    GlName colorSamples;
    GlName depth;
    GlName framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    GlName resolved{glGenFramebuffers, glDeleteFramebuffers};
};

/// Remembers the bound framebuffer and the viewport, and brings them back when it goes.
class KeptTarget {
public:
    KeptTarget();
    KeptTarget(const KeptTarget&) = delete;
    KeptTarget& operator=(const KeptTarget&) = delete;
    ~KeptTarget();

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
};

/// How what is drawn next meets what is already there.
enum class Surfacing {
    /// Hides what is behind it.
    Solid,
    /// Is laid over what is behind it, with colours already multiplied by alpha.
    Veil,
    /// A veil that nothing hides.
    OnTop,
};

enum class Sides { Front, Both };

void SetSurfacing(Surfacing surfacing, Sides sides = Sides::Front);
