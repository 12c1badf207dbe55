#pragma once

#include "game/player/location_type.h"
#include "game/ui/hud/player_binding.h"
#include "game/ui/tutorial/iuc_panel.h"

#include <deque>

class PlayerMove;
class PlayerTeleporter;

/// Opens a chain of help pages when the player reaches a milestone.
/// A wedding or a birth takes the screen for a while, so each chain waits until the game window has it back.
class AuxiliaryIUCPanel : public PlayerBoundUI {
public:
    NESTED_ENUM(AuxiliaryEventType, PotentialWife, GetWife, Child1Stage, Child2Stage, Child3Stage, ChildLeave, Into,
                FirstHoleEnter, FirstBuildEnter, MakeChild, CottageFind)

    struct AuxiliaryEvent {
        AuxiliaryEventType type = AuxiliaryEventType::Into;
        std::vector<InfoUnitChain> IUCList;
        FIELDS(type, IUCList)
    };

private:
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void FollowGrowth();
    void OnLateFrame() override;

    void OnFirstMove();
    void OnLevelUp();
    void CheckHoleEnter();
    void CheckHouseEnter(LocationType prevLoc, LocationType curLoc);
    void OnChildStageUp();

    bool TryPotentialWife();
    bool TryCottageFind();
    bool TryMakeChild();
    /// Answers with the condition.
    bool OpenIf(bool condition, AuxiliaryEventType type);

    Ref<PlayerMove> move;
    Ref<PlayerTeleporter> teleporter;
    Ref<IUCPanel> iucPanel;
    Ref<Window> gameWindow;
    std::vector<AuxiliaryEvent> auxiliaryEvents;
    int lvlCottageFind = 5;
    int lvlMakeChild = 15;
    bool IsFirstMove = false;
    bool isFollowingGrowth = false;
    std::deque<AuxiliaryEventType> waiting;
    FIELDS(iucPanel, gameWindow, auxiliaryEvents, lvlCottageFind, lvlMakeChild, IsFirstMove)
};
