#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/viewpoint.h"

#include <memory>
#include <optional>

class Model;
struct Material;
struct PackedMesh;

/// A model to be drawn by itself, in daylight, as large as fits the picture.
struct PortraitRequest {
    const Model* model = nullptr;
    /// Null for the model's own colours.
    const Material* material = nullptr;
    /// An animator's skin matrices; empty for the model at rest.
    std::vector<Mat4> pose = {};
    /// Where the eye is: yaw 0 is in front of the model and 90 on its right; pitch is the angle above it.
    float yaw = 35;
    float pitch = 20;
    int size = 128;
    int detail = 0;
};

/// Draws the live scene. It needs a current OpenGL ES 3 context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Whether the processor draws, for want of a graphics card.
    static bool IsSoftware();
    /// What a portrait of the request shows, put together on any thread, since that is most of a portrait's time.
    static PackedMesh PortraitMesh(const PortraitRequest& request);

    /// Starts on a picture of `size` pixels. Without a viewpoint there is only the background.
    void Begin(const std::optional<Viewpoint>& view, glm::ivec2 size, bool withGizmos = false);
    /// Fills the bound framebuffer with it, stretched if that is larger.
    void Finish(glm::ivec2 size);

    // These two leave the bound framebuffer and the viewport as they were, but no other state.
    /// A square picture with a clear background.
    Bitmap Portrait(const PortraitRequest& request);
    /// The same from the mesh that `PortraitMesh` built for the request.
    Bitmap Portrait(const PortraitRequest& request, const PackedMesh& mesh);
    /// A square map of what stands still between two corners of x and z; z runs up the picture.
    Bitmap Overhead(Vec2 low, Vec2 high, int size, MapStyle style = {});

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};
