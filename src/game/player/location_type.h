/*
 * Names the places as single bits, so that one value can hold several of them, and builds the
 * common groups by joining those bits. The larger groups are made from the smaller ones, so a new
 * room added to a hole's group reaches its side and `holes` too.
 */
#pragma once

#include "engine/scene/enums.h"

NAMED_FLAGS(LocationType, Forest = 1, ForestHole_Lobby = 2, ForestHole_Storage = 4, ForestHole_Bedroom = 8, House = 16,
            House_Lobby = 32, House_Storage = 64, House_Bedroom = 128)

/// Groups of places, to be tested with `HasAny`.
namespace Locations {

// 2 | 4 | 8 = 14; with Forest's 1, `forestSide` becomes 15.
inline constexpr LocationType forestHole =
    LocationType::ForestHole_Lobby | LocationType::ForestHole_Storage | LocationType::ForestHole_Bedroom;
inline constexpr LocationType houseHole =
    LocationType::House_Lobby | LocationType::House_Storage | LocationType::House_Bedroom;
inline constexpr LocationType forestSide = LocationType::Forest | forestHole;
inline constexpr LocationType houseSide = LocationType::House | houseHole;
inline constexpr LocationType outside = LocationType::Forest | LocationType::House;
inline constexpr LocationType holes = forestHole | houseHole;
inline constexpr LocationType bedrooms = LocationType::ForestHole_Bedroom | LocationType::House_Bedroom;
inline constexpr LocationType storages = LocationType::ForestHole_Storage | LocationType::House_Storage;

} // namespace Locations
