/*
 * Keeps a food counter up to date and shows it in the rooms of a location mask. Changes of
 * location decide whether it is visible, while changes of resources, a storage coming near and
 * changes in its heaps rewrite the text. The figures come from the holes manager, so the storage
 * itself serves just as a source of events.
 */
#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/player/actions/player_picker.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/player_binding.h"
#include "game/world/burrow/counters.h"
#include "game/world/burrow/storage.h"

/// In a storage room, counts that burrow's food against what it can hold.
class StorageFoodPanel : public PlayerBoundUI {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void UpdatePanelState();
    void OnNearStorage(Storage* storage);
    void UpdateText();

    Ref<Text> counterText;
    Ref<Storage> curStorage;
    LocationType storageMask = Locations::storages;
    FIELDS(counterText, storageMask)
};
REGISTER_COMPONENT(StorageFoodPanel)

void StorageFoodPanel::OnInitializeUI()
{
    UpdatePanelState();
    PlayerBoundUI::OnInitializeUI();
    Managers::holes->ChangeResourcesEvent.Subscribe(this, &StorageFoodPanel::UpdateText);
}

void StorageFoodPanel::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerTeleporter> teleporter;
    Ref<PlayerPicker> picker;
    if (!FindParts(playerGO, "StorageFoodPanel", teleporter, picker))
        return;
    teleporter->ChangeLocationEvent.Subscribe(this, &StorageFoodPanel::UpdatePanelState);
    picker->NearStorageEvent.Subscribe(this, &StorageFoodPanel::OnNearStorage);
    // A game that was saved in the storage room goes on in the lobby, where the mouse was put before it was announced.
    UpdatePanelState();
}

void StorageFoodPanel::UpdatePanelState()
{
    // The text comes first, so that the panel does not appear with the count of the burrow just
    // left.
    UpdateText();
    Object().SetActive(HasAny(Managers::player->CurLocation(), storageMask));
}

void StorageFoodPanel::OnNearStorage(Storage* storage)
{
    // curStorage outlives a null, so coming straight back to the same storage does not subscribe
    // to its heaps again.
    if (!storage)
        return;
    if (storage != curStorage) {
        curStorage = storage;
        // Inactive heaps are included, so that one switched on later reports its changes too.
        for (StorageHeap* heap : storage->GetComponentsInChildren<StorageHeap>(Inactive::Include))
            heap->ChangeHeapCountEvent.Subscribe(this, &StorageFoodPanel::UpdateText);
    }
    UpdateText();
}

void StorageFoodPanel::UpdateText()
{
    const HolesManager& holes = *Managers::holes;
    // The burrow is chosen by where the player is, not by curStorage, which may be one left
    // behind.
    counterText->SetText(Managers::player->IsPlayerInForest() ? CountOutOf(holes.CurForestFood(), holes.MaxForestFood())
                                                              : CountOutOf(holes.CurHouseFood(), holes.MaxHouseFood()));
}
