/*
 * Projects positions in the world onto a flat map and places markers there. Each spawn of the
 * player gathers what can be marked, and SetupPanel then reads the current positions and places
 * all the markers in one go; nothing here moves them between calls. SetupPanel uses the player's
 * object unchecked, so a mouse must have spawned first.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "game/core/managers.h"
#include "game/family/courting/wild_wife.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/hud/player_binding.h"
#include "game/ui/map/hole_entrances.h"
#include "game/world/places/teleport.h"

/// The map of the forest, with the mouse, the burrow's entrances and the mice that could be courted.
class MapPanel : public PlayerBoundUI {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void UpdateButtonState() { buttonGO->SetActive(Managers::player->CurLocation() == LocationType::Forest); }
    void CollectWildWifes();

    void SetupPanel();
    Vec2 OnMap(Vec3 position) const;
    /// Without a component the marker is hidden.
    void Mark(Rect& marker, const Component* marked) const;

    Ref<Rect> playerPointerRect, playerIconRect;
    Vec2 playerIconOffset{0};
    /// The markers are its children, and its pivot is the world's origin.
    Ref<Image> mapImage;
    Ref<SceneObject> buttonGO;
    // The width of world that the whole map covers, in world units.
    float terrainSize = 650;
    Ref<SceneObject> playerTransform;
    Ref<PlayerTeleporter> teleporter;
    std::vector<Ref<WildWife>> wildWifes;
    std::vector<Ref<Teleport>> holeEntrances;
    std::vector<Ref<Rect>> wildWifeRects, holeEntranceRects;
    FIELDS(playerPointerRect, playerIconRect, mapImage, buttonGO, terrainSize, wildWifeRects, holeEntranceRects)
    OPERATIONS(SetupPanel)
};

REGISTER_COMPONENT(MapPanel)

void MapPanel::OnInitializeUI()
{
    PlayerBoundUI::OnInitializeUI();
    // The distance between pointer and icon as laid out, which must be read before SetupPanel
    // first moves them.
    playerIconOffset = playerPointerRect->LocalPosition() - playerIconRect->LocalPosition();
}

void MapPanel::OnPlayerSpawned(SceneObject& playerGO)
{
    // Set before the parts are looked for, so the map can still place the mouse when the
    // teleporter is missing.
    playerTransform = playerGO;
    if (FindParts(playerGO, "MapPanel", teleporter)) {
        teleporter->ChangeSceneEvent.Subscribe(this, &MapPanel::UpdateButtonState);
        teleporter->ChangeLocationEvent.Subscribe(this, &MapPanel::UpdateButtonState);
    }
    // The events report only later changes, so the button needs a first look at the current
    // location.
    UpdateButtonState();
    CollectWildWifes();
    holeEntrances = FindHoleEntrances();
}

void MapPanel::CollectWildWifes()
{
    // Inactive ones too: they are switched off until the mouse is old enough, which may be later in this scene.
    wildWifes.clear();
    // The component may sit on a child of the tagged object; a tagged object without one is
    // skipped.
    for (SceneObject* tagged : Scenes::FindTagged("WildWife", Inactive::Include))
        if (const Ref<WildWife> wife = tagged->GetComponentInChildren<WildWife>(Inactive::Include))
            wildWifes.push_back(wife);
}

void MapPanel::SetupPanel()
{
    const Vec2 player = OnMap(playerTransform->Position());
    playerPointerRect->SetLocalPosition(player);
    // The sign is turned round: a yaw of 90 gives the marker a roll of -90.
    playerPointerRect->SetRoll(-EulerAngles(playerTransform->Rotation()).y);
    // Keeps the layout's distance. With the pointer laid out at (10, 40) and the icon at (10, 30),
    // the offset is (0, 10), so a mouse at (100, 50) puts the icon at (100, 40).
    playerIconRect->SetLocalPosition(player - playerIconOffset);

    for (size_t index = 0; index < wildWifeRects.size(); ++index) {
        // The loop runs over the markers, not the mice. With three markers and two mice the third
        // is hidden, and mice beyond the last marker are not shown.
        const bool isShown = Managers::family->CanHaveWife() && index < wildWifes.size();
        Mark(*wildWifeRects[index], isShown ? wildWifes[index].Get() : nullptr);
    }
    for (size_t index = 0; index < holeEntranceRects.size(); ++index) {
        // The index is checked before the entrance is read. Activity is checked at each call, so
        // an entrance switched on later appears the next time.
        const bool isShown = index < holeEntrances.size() && holeEntrances[index]->Object().IsActive();
        Mark(*holeEntranceRects[index], isShown ? holeEntrances[index].Get() : nullptr);
    }
}

Vec2 MapPanel::OnMap(Vec3 position) const
{
    // Height is dropped, and x and z become shares of the terrain. With a terrainSize of 650 and a
    // map 1300 wide, an x of 65 is 0.1 of the width, or 130 from the pivot.
    return Vec2(position.x, position.z) / terrainSize * mapImage->GetComponent<Rect>()->LocalBox().Size();
}

void MapPanel::Mark(Rect& marker, const Component* marked) const
{
    marker.Object().SetActive(marked != nullptr);
    if (marked)
        marker.SetLocalPosition(OnMap(marked->Position()));
}
