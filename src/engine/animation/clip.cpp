/*
 * Reads clips and adds their curves to postures. The constructor copies the clip it extends, if
 * any, then appends a track for each target that its own entries name. AddTo samples tracks and
 * adds weighted departures from rest, so several clips can share one posture. SkinMatricesOf turns
 * a model's postures into matrices.
 */
#include "engine/animation/clip.h"

#include "engine/graphics/model.h"
#include "engine/graphics/shapes/reading.h"
#include "engine/scene/asset.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr std::array<std::string_view, Posture::ChannelCount> channelNames{
    "x", "y", "z", "pitch", "yaw", "roll", "scale", "width", "height", "depth", "alpha"};

} // namespace

Transform Posture::Offset() const
{
    const Vec3 scale = (1 + values[Scale]) * (1.f + Vec3(values[Width], values[Height], values[Depth]));
    return {{values[X], values[Y], values[Z]}, Euler({values[Pitch], values[Yaw], values[Roll]}), scale};
}

bool Clip::Track::Has(Posture::Channel channel) const
{
    return std::ranges::any_of(curves, [&](const auto& curve) { return curve.first == channel; });
}

Clip::Clip(const Node& node)
{
    const CircleGuard guard(node);
    if (const Node* name = node.Find("extends"))
        *this = *Asset<Clip>(*name);
    // Runs before this clip's own tracks are read, so `gain` reaches only inherited ones. Gains
    // multiply down the line: 0.5 on top of 0.5 leaves 0.25.
    for (Track& track : tracks)
        track.gain *= NumberOr(node, "gain", 1);
    if (const Node* seconds = node.Find("length"))
        length = ReadSize(*seconds, 1)[0];
    loops = FlagOr(node, "loop", loops);
    for (const Node& entry : node.Entries())
        if (entry.key != "extends" && entry.key != "gain" && entry.key != "length" && entry.key != "loop")
            ReadTracks(entry);
}

void Clip::ReadTracks(const Node& entry)
{
    Track track{.target = {}, .source = &entry, .curves = {}, .lag = NumberOr(entry, "lag", 0)};
    for (const Node& curve : entry.Entries()) {
        const auto channel = std::ranges::find(channelNames, curve.key);
        if (channel != channelNames.end())
            track.curves.emplace_back(Posture::Channel(channel - channelNames.begin()), ValueCurve(curve));
        else if (curve.key != "lag" && curve.key != "delay")
            curve.Fail("unknown channel '" + curve.key + "'");
    }
    // The delay builds up along the names: with 0.1, "neck head" starts the neck at 0 and the head
    // at 0.1.
    for (std::istringstream targets(entry.key); targets >> track.target; track.delay += NumberOr(entry, "delay", 0))
        tracks.push_back(track);
}

void Clip::AddTo(Posture& posture, const Track& track, float moment, float weight) const
{
    moment -= track.delay;
    moment = loops ? moment - std::floor(moment) : Clamp01(moment);
    for (const auto& [channel, curve] : track.curves) {
        // Scales and alpha are written around 1 but stored around 0: at a gain of 1, a curve at
        // 1.2 with weight 0.5 adds 0.1.
        const float rest = channel >= Posture::Scale ? 1 : 0;
        posture.values[channel] += (curve.At(moment) - rest) * track.gain * weight;
    }
}

void Clip::AddTo(std::vector<Posture>& pose, const Model& model, float moment, float weight) const
{
    for (const Track& track : tracks) {
        if (const std::optional<int> joint = model.FindJoint(track.target)) {
            AddTo(pose[*joint], track, moment, weight);
        } else if (const std::optional<int> right = model.FindJoint(track.target + 'R')) {
            AddTo(pose[*right], track, moment, weight);
            Posture& left = pose[model.Joints()[*right].twin];
            // Mirrors what is already there, adds, and mirrors back, which keeps the shares of
            // earlier clips and subtracts the new one. An x of 0.3 becomes -0.3, then -0.2 with
            // 0.1 added, then 0.2.
            const auto reflect = [&] {
                for (Posture::Channel channel : {Posture::X, Posture::Yaw, Posture::Roll})
                    left.values[channel] *= -1;
            };
            reflect();
            AddTo(left, track, moment - track.lag, weight);
            reflect();
        }
    }
}

// AddTo skips a target that it can't find, so a misspelt joint shows up only here.
void Clip::CheckAgainst(const Model& model) const
{
    for (const Track& track : tracks)
        if (!model.FindJoint(track.target) && !model.FindJoint(track.target + 'R'))
            track.source->Fail("unknown joint '" + track.target + "'");
}

std::vector<Mat4> SkinMatricesOf(const Model& model, const std::vector<Posture>& pose)
{
    std::vector<Mat4> matrices;
    matrices.reserve(pose.size());
    for (const Joint& joint : model.Joints()) {
        Transform offset = pose[matrices.size()].Offset();
        // Clips are written for the model as drawn, so their distances grow with its scale.
        offset.position =
            offset.position * model.Scale() + joint.position - offset.rotation * (offset.scale * joint.position);
        // Uses the parent's finished matrix, so parents must come before their children in the
        // model's list. The offset above scales and turns about the joint: one at y 2 scaled by
        // 1.5 is shifted by 2 - 3 = -1 and stays at 2.
        matrices.push_back(joint.parent < 0 ? offset.Matrix() : matrices[joint.parent] * offset.Matrix());
    }
    return matrices;
}
