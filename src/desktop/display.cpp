#include "desktop/display.h"

#include "desktop/render/gl.h"
#include "engine/graphics/camera.h"
#include "engine/system/input.h"

#include <chrono>

Display::Display(glm::ivec2 size, DesktopWindow::Showing showing)
    : window(size, showing)
    , mayShrinkScene(showing == DesktopWindow::Showing::OnScreen && Renderer::IsSoftware())
{
}

Display::~Display() = default;

void Display::Present()
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    Draw(SpritePictures::Patience::OneFrame, SceneShare());
    window.Swap();
    if (mayShrinkScene)
        sceneScale.NotePicture(duration<float, std::milli>(steady_clock::now() - start).count());
}

Bitmap Display::Capture()
{
    const glm::ivec2 size = Screen::Size();
    const KeptTarget kept;
    const RenderTarget target(size.x, size.y);
    target.Bind();
    Draw(SpritePictures::Patience::Endless, 1);
    // A window ignores what blending has left in the alpha channel, and so must a screenshot.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return target.Read();
}

void Display::Draw(SpritePictures::Patience patience, float sceneShare)
{
    // The models of new pictures are put together on other cores while the scene is drawn.
    widgets.Arrange();
    const Camera* camera = Camera::Main();
    renderer.Begin(viewpoint || !camera ? viewpoint : camera->View(), glm::ceil(Screen::Size() * sceneShare),
                   showsGizmos);
    // The driver colours the scene in meanwhile.
    widgets.Prepare(patience);
    renderer.Finish(Screen::Size());
    widgets.Paint();
}
