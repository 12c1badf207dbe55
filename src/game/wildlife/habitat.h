#pragma once

#include "engine/graphics/gizmo.h"
#include "game/wildlife/ai_type.h"

#include <optional>

/// A round patch of ground that animals wander in. One that is off the navigation mesh removes itself.
class HabitatZone : public Component, public IGizmoSource {
public:
    float radius = 10;
    bool drawGizmos = true;
    Color col{1, 0.5f, 0.1f};
    FIELDS(radius, drawGizmos, col)

    /// Logs an error when it is not.
    bool IsGrounded() const;
    /// The zones under the same parent that overlap this one.
    const std::vector<Ref<HabitatZone>>& AdjacentZones();
    void DrawGizmos(GizmoLines& lines) const override;

private:
    void OnCreate() override;
    void OnStart() override { AdjacentZones(); }

    std::optional<std::vector<Ref<HabitatZone>>> adjacentZones;
};

/// The zones where some kinds of animal live. After receiving an animal it rests before it takes another.
class Habitat : public Component {
public:
    bool Accepts(AIType type) const;
    const std::vector<Ref<HabitatZone>>& Zones();
    /// The first wins a tie; none without zones.
    Ref<HabitatZone> FarthestZone(Vec3 from);

    bool IsValid() const { return isValid; }
    /// How long the habitat has been left alone.
    float FreeCooldown() const { return freeCooldown; }
    bool IsBusy() const { return isBusy; }
    void SetBusy(bool value);
    bool TakeHabitate();

private:
    void OnStart() override;
    static float stanInterval();
    Routine CountRest();

    std::vector<AIType> aiType;
    std::optional<std::vector<Ref<HabitatZone>>> zones;
    bool isValid = false;
    bool isBusy = false;
    float freeCooldown = 0;
    float stanCooldown = 0;
    FIELDS(aiType, isValid, isBusy, freeCooldown, stanCooldown)
};

/// One animal's liking for the zones of its habitat. A zone loses some with every visit, so the animal moves on.
class ZoneWeights {
public:
    ZoneWeights() = default;
    explicit ZoneWeights(const std::vector<Ref<HabitatZone>>& zones);

    float Of(const HabitatZone* zone) const;
    /// Takes `share` of an even weight from a zone and spreads it over the others.
    void Lower(const HabitatZone* zone, float share);
    /// The zone or one next to it, by weight. `roll` is from 0 to 1.
    Ref<HabitatZone> Draw(HabitatZone& current, float roll) const;

private:
    struct Entry {
        Ref<HabitatZone> zone;
        float weight;
    };

    std::vector<Entry> entries;
};
