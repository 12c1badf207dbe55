#pragma once

#include "desktop/desktop_window.h"
#include "desktop/render/renderer.h"
#include "desktop/scene_scale.h"
#include "desktop/widgets/widget_painter.h"
#include "engine/graphics/viewpoint.h"

/// The game's picture: the scene as its main camera sees it, and the widgets over it.
class Display {
public:
    Display(glm::ivec2 size, DesktopWindow::Showing showing);
    ~Display();

    const DesktopWindow& GetWindow() const { return window; }
    Renderer& GetRenderer() { return renderer; }

    /// Below 1 while the scene is drawn smaller than the window, to keep a slow machine smooth.
    float SceneShare() const { return sceneScale.Share(); }

    /// Draws into the window.
    void Present();
    /// Draws into memory.
    Bitmap Capture();

    bool showsGizmos = false;
    /// Stands in for the main camera.
    std::optional<Viewpoint> viewpoint;

private:
    void Draw(SpritePictures::Patience patience, float sceneShare);

    DesktopWindow window;
    bool mayShrinkScene;
    SceneScale sceneScale;
    Renderer renderer;
    WidgetPainter widgets{renderer};
};
