#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/transform.h"

#include <array>
#include <string>
#include <string_view>

class Model;

/// How far a joint or an object is from rest. All zeros is rest, so postures blend by adding.
struct Posture {
    enum Channel { X, Y, Z, Pitch, Yaw, Roll, Scale, Width, Height, Depth, Alpha, ChannelCount };

    Transform Offset() const;
    float Opacity() const { return 1 + values[Alpha]; }

    std::array<float, ChannelCount> values{};
};

/// A movement from data/clips: curves on the joints of a model, or on objects (docs/animation.md).
class Clip {
public:
    static constexpr std::string_view catalogue = "clips";

    struct Track {
        std::string target;
        const Node* source;
        std::vector<std::pair<Posture::Channel, ValueCurve>> curves;
        float gain = 1;
        float delay = 0; ///< As a share of the clip.
        float lag = 0; ///< How much later than the right joint of a pair the left one moves.

        bool Has(Posture::Channel channel) const;
    };

    explicit Clip(const Node& node);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }

    /// `moment` counts lengths of the clip: past 1 a loop comes round again and any other clip keeps its last pose.
    void AddTo(Posture& posture, const Track& track, float moment, float weight) const;
    /// The same for every joint of a model, which has a posture each in `pose`.
    void AddTo(std::vector<Posture>& pose, const Model& model, float moment, float weight) const;
    /// Fails on a track that moves no joint of the model.
    void CheckAgainst(const Model& model) const;

private:
    void ReadTracks(const Node& entry);

    float length = 1;
    bool loops = true;
    std::vector<Track> tracks;
};

/// For each joint, the matrix that takes the model from rest into the pose.
std::vector<Mat4> SkinMatricesOf(const Model& model, const std::vector<Posture>& pose);
