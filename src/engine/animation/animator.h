#pragma once

#include "engine/animation/controller.h"
#include "engine/animation/object_poser.h"
#include "engine/scene/component.h"

/// Turns triggers, booleans and floats into a blend of clips. A frame only moves a few clocks on; the joints are
/// worked out when something asks for them. A parameter that the controller has no use for is kept and does nothing.
class Animator : public Component {
public:
    Event<std::string_view> TriggerEvent;
    /// Twice in each stride of a gait.
    Event<> FootfallEvent;

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// For each joint of the model, the matrix from rest into the present pose.
    const std::vector<Mat4>& SkinMatrices(const Model& model) const;

private:
    struct Playing {
        const Clip* clip;
        float moment = 0;
        float weight = 0;
    };

    void OnCreate() override;
    void OnAnimate() override;
    const Clip* WantedAction() const;
    void AdvanceGait(float seconds);
    void AdvancePostures(float seconds);
    void AdvanceActions(float seconds);
    /// The index of the faster of the two gaits around the present speed, and its share.
    std::pair<std::size_t, float> GaitBlend() const;
    std::vector<ClipSample> Samples() const;

    Asset<AnimatorController> controller;
    /// Plays on while the game is paused.
    bool realTime = false;
    FIELDS(controller, realTime)

    std::vector<std::pair<std::string, float>> parameters;
    double clock = 0;
    float speed = 0;
    float stride = 0;
    const Clip* held = nullptr;
    std::vector<Playing> actions;
    std::vector<Playing> accents;
    /// One for each of the controller's postures.
    std::vector<float> postureWeights;
    ObjectPoser poser;

    mutable const Model* posedModel = nullptr;
    mutable std::vector<Mat4> matrices;
};
