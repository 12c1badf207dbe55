#pragma once

#include "engine/scene/component.h"

class GizmoLines;

/// A place where a spawner may put something. A first child is only a marker, and is hidden in play.
class SpawnPoint : public Component {
public:
    virtual bool IsBusy() const { return m_isBusy; }
    virtual void SetIsBusy(bool value) { m_isBusy = value; }
    Ref<SceneObject> MeshTransf() const { return Object().ChildCount() > 0 ? &Object().Child(0) : nullptr; }

private:
    void OnCreate() override;

    bool m_isBusy = false;
    FIELDS(m_isBusy)
};

/// Also counts as busy while the mouse stands close, so that no heap rises under its feet.
class SnowHeapSpawnPoint : public SpawnPoint {
public:
    bool IsBusy() const override;

private:
    float playerRadiusToBan = 7;
    MORE_FIELDS(SpawnPoint, playerRadiusToBan)
};

/// What a spawner keeps of a spawn point, so that the point's own object can go.
class SpawnPointMeta {
public:
    explicit SpawnPointMeta(const SpawnPoint& spawnPoint);

    Vec3 pos;
    Quat rot;
    /// Seconds of rest gathered towards the next `IncPriority`.
    float resetPriorityCooldown = 0;

    bool IsBusy() const { return m_isBusy; }
    void TakePoint() { m_isBusy = true; }
    void ReleasePoint() { m_isBusy = false; }

    /// A penalty: 0 is best, and a point at `MaxPriority` is not used.
    int CurPriority() const { return curPriority; }
    static int MaxPriority();
    void IncPriority() { curPriority = Clamp(curPriority - 1, 0, MaxPriority()); }
    void DecPriority() { curPriority = Clamp(curPriority + 1, 0, MaxPriority()); }
    bool IsValid() const { return !m_isBusy && curPriority < MaxPriority(); }

private:
    bool m_isBusy = false;
    int curPriority = 0;
};

/// The spawn points among an object's children, in order.
std::vector<Ref<SpawnPoint>> SpawnPointsUnder(const SceneObject& parent);
/// Their records.
std::vector<SpawnPointMeta> RecordSpawnPoints(const SceneObject& parent);
/// The same, and the points' objects are destroyed: a forest has a thousand.
std::vector<SpawnPointMeta> TakeSpawnPoints(const SceneObject& parent);
/// Marks points that have no object any more: green when free, orange when taken or resting.
void DrawSpawnPoints(const std::vector<SpawnPointMeta>& points, GizmoLines& lines);
