/*
 * Offers digging as a check, CanDigg(), and an action, TryDigg(), with nearHeap as the state
 * behind both. DiggDuration() lets a command last as long as the dig.
 */
#pragma once

#include "engine/scene/component.h"

class Animator;
class SnowHeap;

/// Digs the snow heap that the mouse stands at, which is cold work.
class PlayerDigger : public Component {
public:
    Event<> NearHeapEvent;

    float DiggDuration() const { return diggDuration; }
    bool CanDigg() const { return nearHeap != nullptr; }
    bool TryDigg();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetNearHeap(SnowHeap* heap);
    Routine Digging();
    void OnDug();

    Ref<Animator> animator;
    Ref<SnowHeap> nearHeap;
    float diggDuration = 2;
    // Handed to ChangeHeat() on each OnDug() call; negative because digging costs heat.
    float warmDecValue = -5;
    float expPerDigg = 10;
    bool isDigging = false;
    FIELDS(animator, nearHeap, diggDuration, warmDecValue, expPerDigg, isDigging)
};
