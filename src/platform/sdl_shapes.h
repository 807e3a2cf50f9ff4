#pragma once
// Primitives as untextured triangles: rectangles, rounded rectangles, circles, ellipses, lines
// with a width and triangles, filled or outlined (one layer pixel wide). Platform-internal.
#include "platform/render.h"
#include "platform/sdl_batch.h"

namespace platform {

// Draws a primitive command (Rectangle ... Triangle) through `layer`; the caller has chosen the
// blend mode with batch.use(nullptr, mode).
void drawShapeCommand(GeometryBatch& batch, const DrawCommand& c, const Affine& layer, SDL_Color colour);

void fillRect(GeometryBatch& batch, const Affine& layer, double x1, double y1, double x2, double y2, SDL_Color colour);

}  // namespace platform
