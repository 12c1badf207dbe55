#pragma once

#include "drive/autoplay/bot.h"

namespace Autoplay {

/// Whether a walk is broken off to deal with an attacker.
enum class Wary { No, Yes };

/// Walks to a thing, through the burrow's doors if need be, until the condition holds or the mouse is there.
/// A thing that cannot be reached is shunned, and the errand given up.
void WalkTo(Bot& bot, const Component& thing, const Bot::Condition& isThere = {}, Wary wary = Wary::Yes);
/// Pushes the joystick for one frame's turn towards a place. Without `advance` the mouse turns on the spot.
void HeadFor(Bot& bot, Vec3 place, bool advance);

void GoOutside(Bot& bot);
void GoInside(Bot& bot, Wary wary = Wary::Yes);
/// From the forest to the cottage, or back.
void CrossOver(Bot& bot);

} // namespace Autoplay
