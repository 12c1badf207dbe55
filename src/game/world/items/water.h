#pragma once

#include "engine/scene/component.h"

/// A place to drink, and what a drink there gives.
class Water : public Component {
public:
    float ExpPerDrink() const { return expPerDrink; }
    float SatietyPerDrink() const { return satietyPerDrink; }

private:
    float expPerDrink = 0;
    float satietyPerDrink = 0;
    FIELDS(expPerDrink, satietyPerDrink)
};
