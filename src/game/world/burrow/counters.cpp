/*
 * Keeps the signs and bars for stored goods up to date. Each component subscribes to changes at
 * its start and draws itself once, since events tell only of later changes. The work done every
 * frame is limited to turning signs to the camera.
 */
#include "game/world/burrow/counters.h"

#include "engine/animation/frame_animation.h"
#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/storage.h"

REGISTER_COMPONENT(FoodCounter, FoodHeapCounter, HeapCounter)

std::string CountOutOf(int count, int capacity)
{
    return std::to_string(count) + "\\" + std::to_string(capacity);
}

namespace {

void FaceCameraIn(LocationType rooms, SceneObject& sign)
{
    // Without a main camera, or with the player outside these rooms, the sign keeps its last
    // direction.
    if (Camera::Main() && HasAny(Managers::player->CurLocation(), rooms))
        sign.LookAt(Camera::Main()->Position());
}

} // namespace

void FoodCounter::OnStart()
{
    for (const Ref<StorageHeap>& heap : heaps)
        heap->ChangeHeapCountEvent.Subscribe(this, &FoodCounter::UpdateText);
    // The text shows the manager's total, which can change without any of the listed heaps
    // reporting it.
    Managers::holes->ChangeResourcesEvent.Subscribe(this, &FoodCounter::UpdateText);
    UpdateText();
}

void FoodCounter::OnFrame()
{
    FaceCameraIn(storageMask, Object());
}

void FoodCounter::UpdateText()
{
    counterText->SetText(CountOutOf(Managers::holes->CurFood(), Managers::holes->MaxFood()));
}

void FoodHeapCounter::OnStart()
{
    heap->ChangeHeapCountEvent.Subscribe(this, &FoodHeapCounter::UpdateBar);
    UpdateBar();
}

void FoodHeapCounter::OnFrame()
{
    FaceCameraIn(storageMask, Object());
}

void FoodHeapCounter::UpdateBar()
{
    // The casts come before the division: 7 of 40 gives 0.175, where whole numbers would give 0.
    bar.SetValueInstant(static_cast<float>(heap->CurCount()) / static_cast<float>(heap->MaxCount()));
}

void HeapCounter::OnStart()
{
    heap->ChangeHeapCountEvent.Subscribe(this, &HeapCounter::UpdateText);
    UpdateText();
}

void HeapCounter::UpdateText()
{
    counterText->SetText(CountOutOf(heap->CurCount(), heap->MaxCount()));
}
