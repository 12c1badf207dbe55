/*
 * Drives the character controller along the body's own forward and up axes. On each frame the
 * speed reduction is settled first, then the body may be pulled down to the ground, the gap to the
 * ground is measured, and the vertical speed is applied, so falling works on freshly detected
 * ground. Walking, turning and jumping are separate calls that read the flags this pass leaves
 * behind. Until Init has found both controller and animator, walking, turning and the frame pass
 * do nothing.
 */
#include "game/player/motion/player_move.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/player/nest_boost.h"
#include "game/ui/shop/skin_manager.h"

REGISTER_COMPONENT(PlayerMove)

namespace {

constexpr float groundedGap = 0.1f;
constexpr float fastestBackward = -0.5f;

float ForestSpeedBoost()
{
    return FamilySpeedBoost() + (Managers::skin->IsWorn(SkinType::Gray) ? Managers::skin->gray_forestSpeedBoost : 0);
}

float HouseJumpBoost()
{
    const HolesManager& holes = *Managers::holes;
    const float skinBoost = Managers::skin->IsWorn(SkinType::Gray) ? Managers::skin->gray_houseJumpHeightBoost : 0;
    return HomeNestBoost(holes.houseNest2_JumpHeightBoost, holes.houseNest3_JumpHeightBoost) + skinBoost;
}

} // namespace

void PlayerMove::Init()
{
    _charController = GetComponent<CharacterController>();
    if (!_charController || !_animator) {
        Log::Error("Null ref: PlayerMove Start");
        return;
    }
    _charController->detectCollisions = true;
    isInited = true;
}

bool PlayerMove::IsInHouse() const
{
    return HasAny(Managers::player->CurLocation(), PlayerManager::houseMask);
}

bool PlayerMove::IsOffHouseFloor() const
{
    const float height = Position().y;
    // Both bounds count as off the floor, and the height is measured on the world's y axis,
    // whichever way the mouse is tilted.
    return Managers::player->CurLocation() == LocationType::House && (height <= floorMinY || height >= floorMaxY);
}

float PlayerMove::MoveSpeed() const
{
    const float speed = moveSpeed * (1 + (Managers::player->IsPlayerInForest() ? ForestSpeedBoost() : 0));
    // The reduction is lifted in mid-jump: a speed of 10 with a reduction of 0.5 gives 5 on foot
    // and 10 while jumping. The Knight's slowdown applies only outside this branch.
    if (isFloorReduced)
        return jumping ? speed : speed * (1 - notFloorSpeedReduce);
    return Managers::skin->IsWorn(SkinType::Knight) ? speed * (1 - Managers::skin->knight_speedReduce) : speed;
}

float PlayerMove::JumpHeight() const
{
    return jumpHeight * (1 + (Managers::player->IsPlayerInForest() ? 0 : HouseJumpBoost()));
}

void PlayerMove::Move(float vertAxis)
{
    if (!isInited)
        return;
    const float throttle = Clamp(vertAxis, fastestBackward, 1.0f);
    const float leap = IsInHouse() && jumping && isFloorReduced ? jumpSpeedMod : 1;
    _charController->Move(Object().Forward() * (throttle * MoveSpeed() * leap * Time::Delta()));
    _animator->SetFloat("speed", std::abs(throttle));
    if (vertAxis != 0)
        MoveEvent.Raise();
}

void PlayerMove::Rotate(float horAxis)
{
    if (isInited && horAxis != 0)
        Object().Rotate(Object().Up(), RotSpeed() * horAxis * Time::Delta());
}

bool PlayerMove::TryJump()
{
    if (jumpCooldown < jumpInterval || !isJumpHeight)
        return false;
    curVertSpeed = JumpHeight();
    jumpCooldown = 0;
    // Holds off grounding until the cooldown has run out. The ground is still close just after
    // take-off, and Fall would otherwise zero the new upward speed.
    jumping = true;
    isGrounded = false;
    _animator->SetTrigger("Jump");
    return true;
}

void PlayerMove::OnFrame()
{
    if (!isInited)
        return;
    isFloorReduced = ReduceNotFloorSpeed && IsOffHouseFloor();
    if (isGrounded && hugsGround)
        HugGround();
    DetectGround();
    Fall();
    if (jumpCooldown < jumpInterval)
        jumpCooldown += Time::Delta();
}

/// None when there is no ground within a radius of the feet.
std::optional<float> PlayerMove::GapToGround() const
{
    // With a radius of 0.5 the ray is 1 long. A hit at 0.53 leaves a gap of 0.03, which counts as
    // grounded; a hit at 0.8 leaves 0.3, near enough to jump but still falling.
    const float radius = _charController->radius;
    const auto hit = Physics::Raycast(center->Position(), -Object().Up(), 2 * radius, GroundMask);
    return hit ? std::optional(hit->distance - radius) : std::nullopt;
}

/// Ground that curves away would otherwise be run down in small hops, and never touched for the mouse to tilt to it.
void PlayerMove::HugGround()
{
    constexpr float touching = 0.006f;
    // Moves slightly further than the gap so that the controller really meets the surface: a gap
    // of 0.05 gives a move of 0.056.
    if (const auto gap = GapToGround(); gap && *gap > touching)
        _charController->Move(-Object().Up() * (*gap + touching));
}

void PlayerMove::DetectGround()
{
    const auto gap = GapToGround();
    if (gap && jumpCooldown >= jumpInterval)
        jumping = false;
    isJumpHeight = gap.has_value();
    isGrounded = gap && *gap <= groundedGap && !jumping;
}

void PlayerMove::Fall()
{
    _animator->SetBool("isFalling", !isJumpHeight);
    if (isGrounded) {
        curVertSpeed = 0;
        realVertSpeed = 0;
    } else {
        const float startSpeed = curVertSpeed;
        // Falling speeds are negative, so the larger value is the slower fall and maxFallSpeed
        // acts as a floor.
        curVertSpeed = std::max(startSpeed + gravity * Time::Delta(), maxFallSpeed);
        const Vec3 before = Position();
        // By the frame's mean speed, or a slow machine would jump lower.
        _charController->Move(Object().Up() * ((startSpeed + curVertSpeed) / 2 * Time::Delta()));
        // The distance actually covered in this frame, so it has no sign and stays small when
        // something blocks the move.
        realVertSpeed = Distance(before, Position());
    }
    _animator->SetFloat("vertSpeed", realVertSpeed);
}
