#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/asset.h"
#include "game/ui/shop/skin_type.h"

#include <algorithm>

/// How a mouse looks in one skin.
struct SkinMaterial {
    SkinType type = SkinType::Simple;
    Asset<Material> material;

    FIELDS(type, material)
};

/// The material of the skin's first record; without one, the model's own colours.
inline Asset<Material> MaterialOf(SkinType skin, const std::vector<SkinMaterial>& records)
{
    const auto record = std::ranges::find(records, skin, &SkinMaterial::type);
    return record == records.end() ? Asset<Material>() : record->material;
}
