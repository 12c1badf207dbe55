/*
 * Turns triggers and named parameters into a weighted list of clips, and that list into joint
 * matrices or object transforms. The setters note what is asked; OnAnimate then moves clocks and
 * weights on, gait first, then postures, then actions and accents. Samples reads that state
 * without changing it. A controller that moves objects is applied at once, while SkinMatrices
 * works out a model's pose on demand and keeps it until the next OnAnimate or another model.
 */
#include "engine/animation/animator.h"

#include "engine/graphics/model.h"
#include "engine/scene/reflection.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Animator)

namespace {

/// A creature that barely moves still lifts its feet at this share of its slowest gait's pace.
constexpr float slowestPace = 0.5f;

} // namespace

void Animator::SetTrigger(std::string_view name)
{
    TriggerEvent.Raise(name);
    if (!controller)
        return;
    // Tested before the loop below changes `held`, so a trigger that lets go of a held clip adds
    // no accent itself.
    for (const AnimatorController::Cue& cue : controller->once)
        if (cue.parameter == name && !held && IsLive())
            accents.push_back({cue.clip});
    for (const AnimatorController::Cue& cue : controller->hold) {
        if (cue.parameter != name)
            continue;
        // A null clip lets go. One that is still playing or fading out starts over at its present
        // weight.
        held = cue.clip;
        if (const auto playing = std::ranges::find(actions, held, &Playing::clip); playing != actions.end())
            playing->moment = 0;
    }
}

void Animator::SetFloat(std::string_view name, float value)
{
    for (auto& [known, stored] : parameters) {
        if (known == name) {
            stored = value;
            return;
        }
    }
    parameters.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const
{
    for (const auto& [known, stored] : parameters)
        if (known == name)
            return stored;
    return 0;
}

void Animator::OnCreate()
{
    // Creatures made in one frame would otherwise breathe and blink in step.
    if (controller && !controller->movesObjects)
        clock = std::abs(Position().x * 1.7f + Position().z * 2.3f);
}

void Animator::OnAnimate()
{
    if (!controller)
        return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    clock += seconds;
    AdvanceGait(seconds);
    AdvancePostures(seconds);
    AdvanceActions(seconds);
    posedModel = nullptr;
    if (controller->movesObjects)
        poser.Pose(Object(), Samples());
}

// Needs at least two gaits with rising speeds. With gaits at 0, 2 and 6, a speed of 3 gives index
// 2 and a share of (3 - 2) / (6 - 2) = 0.25; beyond 6 the share stays at 1.
std::pair<std::size_t, float> Animator::GaitBlend() const
{
    const auto& gaits = controller->gaits;
    std::size_t faster = 1;
    while (faster + 1 < gaits.size() && gaits[faster].speed < speed)
        ++faster;
    return {faster, Clamp01((speed - gaits[faster - 1].speed) / (gaits[faster].speed - gaits[faster - 1].speed))};
}

void Animator::AdvanceGait(float seconds)
{
    const auto& gaits = controller->gaits;
    if (gaits.size() < 2)
        return;
    speed = MoveTowards(speed, GetFloat("speed"), seconds / controller->blendSeconds);
    // All moving gaits share one stride, so the feet keep their rhythm from a walk into a run.
    const auto [faster, share] = GaitBlend();
    // Paces are in strides a second: between a walk of 1 second and a run of 0.5, a share of 0.25
    // gives 1.25. The standing gait's own length plays no part.
    const float pace = 1 / gaits[faster].clip->Length();
    const float slower = faster == 1 ? pace * slowestPace : 1 / gaits[faster - 1].clip->Length();
    const bool wasFirstHalf = stride < 0.5f;
    stride = std::fmod(stride + seconds * Lerp(slower, pace, share), 1.f);
    // A foot lands when the stride passes 0.5 or wraps round to 0. `actions` still holds the last
    // frame's clips here, so a clip wanted just now is asked for separately.
    if (wasFirstHalf != (stride < 0.5f) && speed > 0 && actions.empty() && !WantedAction())
        FootfallEvent.Raise();
}

void Animator::AdvancePostures(float seconds)
{
    postureWeights.resize(controller->postures.size());
    for (std::size_t i = 0; i < postureWeights.size(); ++i) {
        const bool isWanted = GetBool(controller->postures[i].parameter);
        postureWeights[i] = MoveTowards(postureWeights[i], isWanted, seconds / controller->blendSeconds);
    }
}

const Clip* Animator::WantedAction() const
{
    if (held)
        return held;
    for (const AnimatorController::Cue& cue : controller->during)
        if (GetBool(cue.parameter))
            return cue.clip;
    return nullptr;
}

void Animator::AdvanceActions(float seconds)
{
    const Clip* wanted = WantedAction();
    if (wanted && std::ranges::find(actions, wanted, &Playing::clip) == actions.end())
        actions.push_back({wanted});
    for (Playing& action : actions) {
        action.moment += seconds / action.clip->Length();
        // As the wanted clip rises the others fall by the same step, so the weights never add up
        // to more than 1. A clip wanted again before it has faded out carries on from its moment.
        action.weight = MoveTowards(action.weight, action.clip == wanted, seconds / controller->blendSeconds);
    }
    std::erase_if(actions, [&](const Playing& action) { return action.weight == 0 && action.clip != wanted; });

    for (Playing& accent : accents)
        accent.moment += seconds / accent.clip->Length();
    std::erase_if(accents, [](const Playing& accent) { return accent.moment >= 1; });
}

std::vector<ClipSample> Animator::Samples() const
{
    std::vector<ClipSample> samples;
    if (!controller)
        return samples;
    const auto add = [&](const Clip* clip, float moment, float weight) {
        if (weight > 0)
            samples.push_back({clip, moment, weight});
    };
    const auto byClock = [&](const Clip* clip) { return static_cast<float>(std::fmod(clock / clip->Length(), 1)); };

    // `left` is what the actions leave to gaits and postures; `alive` falls only for a held clip,
    // which quiets the constant clips and accents too.
    float left = 1, alive = 1;
    for (const Playing& action : actions) {
        add(action.clip, action.moment, action.weight);
        left -= action.weight;
        alive -= action.clip == held ? action.weight : 0;
    }
    // With an action at 0.4 and one posture at 0.5, the posture gets 0.6 * 0.5 = 0.3 and standing
    // still is halved as well, while moving gaits keep their full share.
    float atEase = 1;
    for (std::size_t i = 0; i < postureWeights.size(); ++i) {
        const Clip* clip = controller->postures[i].clip;
        add(clip, byClock(clip), left * postureWeights[i]);
        atEase *= 1 - postureWeights[i];
    }
    const auto& gaits = controller->gaits;
    const auto [faster, share] = gaits.size() > 1 ? GaitBlend() : std::pair<std::size_t, float>(1, 0);
    for (std::size_t i = faster - 1; i < std::min(faster + 1, gaits.size()); ++i) {
        const float weight = left * (i == faster ? share : 1 - share);
        if (i == 0)
            add(gaits[i].clip, byClock(gaits[i].clip), weight * atEase);
        else
            add(gaits[i].clip, stride, weight);
    }
    for (const Clip* clip : controller->always)
        add(clip, byClock(clip), alive);
    for (const Playing& accent : accents)
        add(accent.clip, accent.moment, alive);
    return samples;
}

const std::vector<Mat4>& Animator::SkinMatrices(const Model& model) const
{
    // There is room for one model's matrices: a call with another model overwrites what an earlier
    // reference shows.
    if (posedModel != &model) {
        std::vector<Posture> pose(model.Joints().size());
        for (const ClipSample& sample : Samples())
            sample.clip->AddTo(pose, model, sample.moment, sample.weight);
        matrices = SkinMatricesOf(model, pose);
        posedModel = &model;
    }
    return matrices;
}
