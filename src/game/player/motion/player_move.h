#pragma once

#include "engine/scene/component.h"

#include <optional>

class Animator;
class CharacterController;

/// Runs, turns, jumps and falls. Down is the mouse's own down, so all of it works on a trunk as on the ground.
class PlayerMove : public Component {
public:
    /// In every frame with forward or backward input.
    Event<> MoveEvent;

    /// Standing on something.
    bool isGrounded = false;
    /// Near enough to the ground to jump.
    bool isJumpHeight = false;

    // One frame's worth of each.
    void Move(float vertAxis);
    void Rotate(float horAxis);
    bool TryJump();

    float MoveSpeed() const;
    /// The upward speed that a jump starts with.
    float JumpHeight() const;
    float RotSpeed() const { return isFloorReduced ? rotSpeed * rotSpeedMod : rotSpeed; }
    bool IsInHouse() const;

private:
    void Init();
    void OnFrame() override;

    std::optional<float> GapToGround() const;
    void HugGround();
    void DetectGround();
    void Fall();
    bool IsOffHouseFloor() const;

    Ref<CharacterController> _charController;
    Ref<Animator> _animator;
    Ref<SceneObject> center;
    LayerMask GroundMask = LayerMask::Of({"Terrain", "Floor"});

    float moveSpeed = 10;
    float rotSpeed = 300;
    bool hugsGround = false;

    // Above or below the cottage's floor the mouse goes carefully, and leaps far.
    bool ReduceNotFloorSpeed = false;
    float floorMinY = 0;
    float floorMaxY = 0;
    float notFloorSpeedReduce = 0.5f;
    float rotSpeedMod = 0.9f;
    float jumpSpeedMod = 20;
    bool isFloorReduced = false;

    float gravity = -0.9f;
    float maxFallSpeed = -10;
    float curVertSpeed = 0;
    float realVertSpeed = 0;
    float jumpHeight = 10;
    float jumpInterval = 0.5f;
    float jumpCooldown = 0;
    bool jumping = false;
    bool isInited = false;

    FIELDS(_animator, center, GroundMask, moveSpeed, rotSpeed, hugsGround, ReduceNotFloorSpeed, floorMinY, floorMaxY,
           notFloorSpeedReduce, rotSpeedMod, jumpSpeedMod, isFloorReduced, gravity, maxFallSpeed, curVertSpeed,
           jumpHeight, jumpInterval, jumping, isGrounded, isJumpHeight)
    OPERATIONS(Init)
};
