#pragma once

#include "engine/scene/ref.h"

class AdManager;
class AIManager;
class FamilyManager;
class HolesManager;
class ItemsManager;
class LoadSaveManager;
class PlayerManager;
class QuestManager;
class SceneObject;
class SeasonManager;
class ServiceManager;
class SettingsManager;
class SkinManager;

/// The way to all state that outlives a scene: `Managers::player->CurLocation()`.
/// The first use finds the object named "Managers" and initialises every manager on it.
class Managers {
public:
    /// Used like a pointer to the manager. It is empty when the game has no manager object.
    template <class T>
    class Slot {
    public:
        T* Get() const { return Found().Get(); }
        operator T*() const { return Get(); }
        T* operator->() const { return Found().operator->(); }
        T& operator*() const { return *Found(); }

    private:
        friend Managers;

        const Ref<T>& Found() const
        {
            InitializeOnce();
            return target;
        }

        Ref<T> target;
    };

    static inline Slot<LoadSaveManager> loadSave;
    static inline Slot<PlayerManager> player;
    static inline Slot<ItemsManager> items;
    static inline Slot<HolesManager> holes;
    static inline Slot<FamilyManager> family;
    static inline Slot<SeasonManager> season;
    static inline Slot<QuestManager> quest;
    static inline Slot<SettingsManager> settings;
    static inline Slot<AdManager> ad;
    static inline Slot<SkinManager> skin;
    static inline Slot<ServiceManager> service;
    static inline Slot<AIManager> ai;
    static inline Slot<SceneObject> gameObject;

    /// Records the manager object and keeps it across scene changes.
    static void Init(SceneObject& object);

private:
    static void InitializeOnce();
    template <class T>
    static T& Find(Slot<T>& slot, SceneObject& object);
};
