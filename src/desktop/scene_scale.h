#pragma once

#include <vector>

/// The last resort of a processor that cannot draw the scene fast enough: how much smaller than the interface to draw
/// it. It follows the usual time of a picture, so a scene change or a few slow frames leave it alone.
class SceneScale {
public:
    /// The share of the screen's width and height.
    float Share() const;
    void NotePicture(float milliseconds);

private:
    std::size_t step = 0;
    std::vector<float> recent;
};
