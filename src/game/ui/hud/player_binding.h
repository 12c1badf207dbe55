#pragma once

#include "game/ui/windows/window.h"

/// The base of whatever in the interface shows or drives parts of the player.
class PlayerBoundUI : public Component, public IInitializableUI {
public:
    /// Binds to the player now if there is one, and to each that spawns later.
    void OnInitializeUI() override;

protected:
    virtual void OnPlayerSpawned(SceneObject& playerGO) = 0;

    /// Fills in all the parts or, when one is missing, none of them, and logs `name` as a null reference.
    template <class... Parts>
    static bool FindParts(const SceneObject& playerGO, const char* name, Ref<Parts>&... parts)
    {
        if (!(playerGO.GetComponent<Parts>() && ...)) {
            LogMissingPart(name);
            return false;
        }
        ((parts = playerGO.GetComponent<Parts>()), ...);
        return true;
    }

private:
    static void LogMissingPart(const std::string& name);
};
