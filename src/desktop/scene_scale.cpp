#include "desktop/scene_scale.h"

#include <algorithm>

namespace {

constexpr float shares[] = {1, 0.8f, 0.64f, 0.5f};
constexpr std::size_t picturesJudged = 45;
/// Milliseconds: slower than the first is not smooth, and the second leaves room so as not to swing to and fro.
constexpr float tooSlow = 28;
constexpr float fastEnough = 26;

} // namespace

float SceneScale::Share() const
{
    return shares[step];
}

void SceneScale::NotePicture(float milliseconds)
{
    recent.push_back(milliseconds);
    if (recent.size() < picturesJudged)
        return;
    std::ranges::sort(recent);
    const float usual = recent[recent.size() / 2];
    recent.clear();

    const float growth = step > 0 ? shares[step - 1] / shares[step] : 1;
    if (usual > tooSlow && step + 1 < std::size(shares))
        ++step;
    else if (step > 0 && usual * growth * growth < fastEnough)
        --step;
}
