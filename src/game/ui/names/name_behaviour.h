#pragma once

#include "engine/scene/component.h"
#include "game/core/text/locale.h"

/// Gives a world object a name to show when the mouse comes near. It belongs beside the object's collider.
class NameBehaviour : public Component {
public:
    std::string Name() const { return name.Value(); }

private:
    Oskren::LocaleString name;
    FIELDS(name)
};
