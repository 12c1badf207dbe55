#pragma once

#include "engine/graphics/bitmap.h"

/// The few pictures that the renderer paints for itself.
namespace Patterns {

/// Brush strokes that repeat without a seam. Red is the brightness of leafy ground and green that of grit. Blue and
/// alpha are a direction, the same all over a stroke, in which to look for its colour. A half is neutral in each.
Bitmap BrushStrokes();

/// Gentle waves that repeat without a seam.
Bitmap Ripples();

/// Every `ParticleShape` in white, side by side in squares.
Bitmap ParticleShapes();

} // namespace Patterns
