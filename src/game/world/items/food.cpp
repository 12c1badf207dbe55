/*
 * Values a piece of food for storage and shrinks it in steps while it is eaten. `isStopped` is the
 * link between the methods: `Eating` clears it at the start, and `StopEating` or `OnRespawn` set
 * it, which ends the routine at its next step without calling `endAction`.
 */
#include "game/world/items/food.h"

#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/water.h"
#include "game/world/spawning/scaling.h"

REGISTER_COMPONENT(Food, Water)

namespace {

bool IsVelunorActive()
{
    return Managers::holes->IsStatueBuilt(ConstructionType::Forest_Velunor_Statue);
}

bool IsMousetrapActive()
{
    return Managers::holes->IsStatueBuilt(ConstructionType::House_Mousetrap_Statue);
}

} // namespace

int Food::StoragePoints() const
{
    const HolesManager& holes = *Managers::holes;
    if (Type() == ItemType::Corn && IsVelunorActive())
        return m_storagePoints + holes.velunor_CornBoost;
    if (Type() == ItemType::Cheese && IsMousetrapActive())
        return m_storagePoints + holes.mousetrap_CheeseBoost;
    return m_storagePoints;
}

Routine Food::Eating(float eatTime, std::function<void()> endAction)
{
    // The routine belongs to the eater, so it can outlive the food.
    const Ref<Food> self = this;
    Rend().SetEnabled(true);
    isStopped = false;
    const float wholeScale = Object().LocalScale().x;
    const int steps = StepsIn(eatTime);
    for (int left = steps - 1; left >= 0; --left) {
        // With 4 steps and a scale of 0.7, the sizes are 0.525, 0.35, 0.175 and 0, so nothing is
        // left to see when `endAction` runs.
        Object().SetLocalScale(wholeScale * static_cast<float>(left) / static_cast<float>(steps));
        co_await NextStep();
        // `self` must be tested first: `isStopped` is a member and can be read only while the food
        // exists.
        if (!self || isStopped)
            co_return;
    }
    endAction();
    Rend().SetEnabled(false);
    SelfDestroy();
}

void Food::StopEating()
{
    isStopped = true;
    Object().SetLocalScale(PickedScale());
    Rend().SetEnabled(true);
}

void Food::OnRespawn()
{
    isStopped = true;
    Item::OnRespawn();
}
