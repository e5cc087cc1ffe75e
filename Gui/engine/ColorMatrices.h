#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

// The algebra of 5x5 GDI+ colour matrices with which colour adjustments are
// folded into one matrix. A colour is the row vector (R, G, B, A, 1) and is
// multiplied by the matrix from the left. Every multiplying operation takes
// prepend: false replaces T by T x E (E acts after T), true by E x T (E acts
// first).
using ColorMatrix = Gdiplus::ColorMatrix;

void ColorMatrixSetIdentity(ColorMatrix& target);
void ColorMatrixCopy(ColorMatrix& target, const ColorMatrix& source);
// out := a x b, accumulated in float in the order k = 0..4; out may be a or b.
void ColorMatrixMultiply(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out);
void ColorMatrixCombine(ColorMatrix& target, const ColorMatrix& elementary, bool prepend);
void ColorMatrixScale(ColorMatrix& target, float r, float g, float b, float a, bool prepend);
void ColorMatrixScaleUniform(ColorMatrix& target, float s);
// Adds the offsets in proportion to the pixel's alpha.
void ColorMatrixTranslate(ColorMatrix& target, float r, float g, float b, bool prepend);
void ColorMatrixTranslateUniform(ColorMatrix& target, float t);
// 0 turns colours grey by luminance, 1 leaves them.
void ColorMatrixSaturate(ColorMatrix& target, float s);
// Turns the plane of channels x and y by degrees.
void ColorMatrixRotate(ColorMatrix& target, float degrees, int x, int y, bool prepend);
void ColorMatrixRotateRed(ColorMatrix& target, float degrees, bool prepend);
void ColorMatrixRotateGreen(ColorMatrix& target, float degrees, bool prepend);
void ColorMatrixRotateBlue(ColorMatrix& target, float degrees, bool prepend);
// Blue gains r times red plus g times green.
void ColorMatrixShearBlue(ColorMatrix& target, float r, float g, bool prepend);
// (v0, v1, v2, v3, 1) x matrix, first four outputs.
void ColorMatrixTransformVector(const ColorMatrix& matrix, float v[4]);
// Turns hues about the grey axis, keeping luminance.
void ColorMatrixRotateHue(ColorMatrix& target, float degrees);
// Scales blue by amount + 1 in a colour space turned by degrees.
void ColorMatrixTint(ColorMatrix& target, float degrees, float amount);
