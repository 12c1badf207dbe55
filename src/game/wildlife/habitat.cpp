/*
 * Describes where animals live: habitats made of round zones, and the weights by which an animal
 * wanders between them. A habitat counts two times, its rest after receiving an animal and how
 * long it has been free, and the spawner chooses by both. Each animal keeps its own ZoneWeights,
 * lowers the zone it is in and then draws among that zone and its neighbours. Zone lists are
 * gathered on first use and kept, so zones moved or added later are not noticed.
 */
#include "game/wildlife/habitat.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/wildlife/ai_manager.h"

#include <algorithm>

REGISTER_COMPONENT(HabitatZone, Habitat)

void HabitatZone::OnCreate()
{
    if (IsGrounded())
        return;
    Object().SetActive(false); // It lasts to the end of the frame, and no one may list it meanwhile.
    Object().Destroy();
}

bool HabitatZone::IsGrounded() const
{
    if (Navigation::NearestPoint(Position(), radius))
        return true;
    const Ref<SceneObject> parent = Object().Parent();
    Log::Error("Habitat zone: \"" + (parent ? parent->Name() : "") + "->" + Object().Name()
               + "\" not grounded. It will be destroyed ");
    return false;
}

const std::vector<Ref<HabitatZone>>& HabitatZone::AdjacentZones()
{
    if (!adjacentZones) {
        adjacentZones = Object().Parent()->GetComponentsInChildren<HabitatZone>();
        std::erase_if(*adjacentZones, [this](const Ref<HabitatZone>& zone) {
            // Zones are neighbours when their circles overlap: radii 5 and 4 at a distance of 8
            // are, at 9 they only touch and are not.
            return zone == this || Distance(zone->Position(), Position()) >= zone->radius + radius;
        });
    }
    return *adjacentZones;
}

void HabitatZone::DrawGizmos(GizmoLines& lines) const
{
    if (!drawGizmos)
        return;
    lines.Sphere(Position(), radius / 10, Color{});
    lines.Sphere(Position(), radius, col);
}

void Habitat::OnStart()
{
    isValid = true;
    StartRoutine(CountRest());
}

float Habitat::stanInterval()
{
    return Managers::ai->spawnPointStanTime;
}

Routine Habitat::CountRest()
{
    constexpr float tick = 2;
    while (true) {
        co_await Seconds(tick);
        if (!isValid) {
            stanCooldown += tick;
            // Time passes in steps of 2 seconds, so a rest of 15 ends at 16.
            isValid = stanCooldown >= stanInterval();
        }
        // Free time also grows during the rest after a spawn.
        if (!isBusy)
            freeCooldown += tick;
    }
}

bool Habitat::Accepts(AIType type) const
{
    // Compares whole values, so each accepted kind needs its own entry in the list.
    return std::ranges::find(aiType, type) != aiType.end();
}

const std::vector<Ref<HabitatZone>>& Habitat::Zones()
{
    if (!zones)
        zones = GetComponentsInChildren<HabitatZone>();
    return *zones;
}

Ref<HabitatZone> Habitat::FarthestZone(Vec3 from)
{
    const auto distance = [from](const Ref<HabitatZone>& zone) { return Distance(zone->Position(), from); };
    return Zones().empty() ? nullptr : *std::ranges::max_element(Zones(), {}, distance);
}

void Habitat::SetBusy(bool value)
{
    // Being released starts the free time again, which puts this habitat behind those left alone
    // longer.
    if (!value)
        freeCooldown = 0;
    isBusy = value;
}

bool Habitat::TakeHabitate()
{
    // A refusal leaves both timers as they were.
    if (!isValid || isBusy)
        return false;
    freeCooldown = 0;
    stanCooldown = 0;
    isValid = false;
    return true;
}

ZoneWeights::ZoneWeights(const std::vector<Ref<HabitatZone>>& zones)
{
    for (const Ref<HabitatZone>& zone : zones)
        entries.push_back({zone, 1 / static_cast<float>(zones.size())});
}

float ZoneWeights::Of(const HabitatZone* zone) const
{
    const auto found = std::ranges::find_if(entries, [zone](const Entry& entry) { return entry.zone == zone; });
    // A zone that is not listed weighs nothing and so adds nothing to a draw.
    return found == entries.end() ? 0 : found->weight;
}

void ZoneWeights::Lower(const HabitatZone* zone, float share)
{
    const auto count = static_cast<float>(entries.size());
    // Capped at the zone's own weight, so that no weight falls below zero.
    const float loss = std::min(Of(zone), share / count);
    // With 4 zones at 0.25 and a share of 0.1 the loss is 0.025: the zone drops to 0.225 and each
    // other rises to 0.25625. The total shrinks a little, which is harmless because Draw scales
    // the roll by the sum.
    for (Entry& entry : entries)
        entry.weight += entry.zone == zone ? -loss : loss / count;
}

Ref<HabitatZone> ZoneWeights::Draw(HabitatZone& current, float roll) const
{
    float sum = Of(&current);
    for (const Ref<HabitatZone>& zone : current.AdjacentZones())
        sum += Of(zone);
    Ref<HabitatZone> chosen = current;
    float bound = Of(&current);
    for (const Ref<HabitatZone>& zone : current.AdjacentZones()) {
        // With 0.2 for the current zone and 0.3 and 0.5 for its neighbours, a roll of 0.4 passes
        // 0.2 and stops at 0.5, giving the first neighbour. If all weights are zero, the animal
        // stays where it is.
        if (roll * sum <= bound)
            break;
        chosen = zone;
        bound += Of(zone);
    }
    return chosen;
}
