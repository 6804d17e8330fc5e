// BlendMode: how a drawn pixel combines with what is already in the target.
//
// Colours are straight (not premultiplied) alpha everywhere in the engine: PNGs are stored that way,
// the CPU buffers of render textures hold straight RGBA, and vertex colours are plain tint + opacity.
// SDL's built-in modes work on straight alpha, which keeps the window and the software renderer
// identical (the software renderer has no custom blend equations).
#pragma once

namespace stage {

enum class BlendMode {
    // src·srcAlpha + dst·(1 − srcAlpha): the usual "paint over".
    NORMAL,
    // src·srcAlpha + dst: light adding up (glows, sparkles).
    ADDITIVE,
    // Source one / destination zero: the source replaces the destination, alpha included. Drawing a
    // transparent picture this way into a render texture erases.
    REPLACE,
};

}  // namespace stage
