#pragma once

#include "game/world/burrow/building.h"

/// A building of one level. Its bonus is read from the burrows' records by whoever benefits.
class Statue : public Building {
    void ShowLevel() override { myMeshObj->SetActive(CurUpgrade() >= 0); }

    Ref<SceneObject> myMeshObj;
    MORE_FIELDS(Building, myMeshObj)
};

class HeartStatue : public Statue {};
class TreeStatue : public Statue {};
class VelunorStatue : public Statue {};
class WaterStorageStatue : public Statue {};
class MoneybagStatue : public Statue {};
class MousetrapStatue : public Statue {};
class SpoungeDuckToyStatue : public Statue {};

/// A further way into a burrow, whose passage and teleports exist once it is built.
class HoleEntrance : public Building {
    void ShowLevel() override;

    std::vector<Ref<SceneObject>> myBuildObjs;
    MORE_FIELDS(Building, myBuildObjs)
};
