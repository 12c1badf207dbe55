#include "desktop/display.h"

#include "desktop/render/gl.h"
#include "engine/graphics/camera.h"
#include "engine/system/input.h"

Display::Display(glm::ivec2 size, DesktopWindow::Showing showing)
    : window(size, showing)
{
}

Display::~Display() = default;

void Display::Present()
{
    Draw(SpritePictures::Patience::OneFrame);
    window.Swap();
}

Bitmap Display::Capture()
{
    const glm::ivec2 size = Screen::Size();
    const KeptTarget kept;
    const RenderTarget target(size.x, size.y);
    target.Bind();
    Draw(SpritePictures::Patience::Endless);
    // A window ignores what blending has left in the alpha channel, and so must a screenshot.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return target.Read();
}

void Display::Draw(SpritePictures::Patience patience)
{
    const Camera* camera = Camera::Main();
    renderer.Begin(viewpoint || !camera ? viewpoint : camera->View(), Screen::Size(), showsGizmos);
    // The driver colours the scene in meanwhile.
    widgets.Prepare(patience);
    renderer.Finish();
    widgets.Paint();
}
