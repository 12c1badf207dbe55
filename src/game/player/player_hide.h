#pragma once

#include "engine/scene/component.h"

/// Lets the mouse know when it stands in a hiding place, where animals cannot see it.
class PlayerHide : public Component {
public:
    Event<bool> HideEvent;

    bool IsHidden() const { return !hideCols.empty(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> hideCols;
    Layer hideLayer = Layer::Named("PlayerHideTrigger");
    FIELDS(hideCols)
};
