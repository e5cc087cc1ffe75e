/*
 * Builds elementary 5x5 colour matrices and folds them into the caller's matrix, so that a chain
 * of adjustments becomes one matrix. An adjustment starts from identity, fills in a few elements
 * and goes through ColorMatrixCombine, which puts it on the chosen side of the product; hue
 * rotation and tint are made from these simpler steps. Nothing is kept between calls, so the
 * target must hold a matrix, such as identity, before the first adjustment.
 */
#include "ColorMatrices.h"

#include <cmath>
#include <cstring>

#include "Angles.h"

namespace {
const float LuminanceRed = 0.299f;
const float LuminanceGreen = 0.587f;
const float LuminanceBlue = 0.114f;
// Turning red by 45 and green by this angle brings the grey axis onto blue.
const float GreyAxisRed = 45.0f;
const float GreyAxisGreen = 35.26439f;

ColorMatrix Identity()
{
    ColorMatrix matrix;
    ColorMatrixSetIdentity(matrix);
    return matrix;
}
}

void ColorMatrixSetIdentity(ColorMatrix& target)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            target.m[i][j] = i == j ? 1.0f : 0.0f;
    }
}

void ColorMatrixCopy(ColorMatrix& target, const ColorMatrix& source)
{
    std::memcpy(target.m, source.m, sizeof target.m);
}

void ColorMatrixMultiply(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out)
{
    // The product is built apart because out may be a or b, whose elements are read until the last
    // sum.
    ColorMatrix product;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 5; ++k)
                sum += a.m[i][k] * b.m[k][j];
            product.m[i][j] = sum;
        }
    }
    ColorMatrixCopy(out, product);
}

void ColorMatrixCombine(ColorMatrix& target, const ColorMatrix& elementary, bool prepend)
{
    ColorMatrix copy;
    ColorMatrixCopy(copy, target);
    if (prepend)
        ColorMatrixMultiply(elementary, copy, target);
    else
        ColorMatrixMultiply(copy, elementary, target);
}

void ColorMatrixScale(ColorMatrix& target, float r, float g, float b, float a, bool prepend)
{
    ColorMatrix scale = Identity();
    scale.m[0][0] = r;
    scale.m[1][1] = g;
    scale.m[2][2] = b;
    scale.m[3][3] = a;
    ColorMatrixCombine(target, scale, prepend);
}

void ColorMatrixScaleUniform(ColorMatrix& target, float s)
{
    ColorMatrixScale(target, s, s, s, 1.0f, false);
}

void ColorMatrixTranslate(ColorMatrix& target, float r, float g, float b, bool prepend)
{
    // The offsets sit in the alpha row, not the constant row, so transparent
    // pixels stay untouched.
    ColorMatrix translate = Identity();
    // A row is scaled by its input channel, so an offset of 0.2 adds 0.1 at alpha 0.5.
    translate.m[3][0] = r;
    translate.m[3][1] = g;
    translate.m[3][2] = b;
    ColorMatrixCombine(target, translate, prepend);
}

void ColorMatrixTranslateUniform(ColorMatrix& target, float t)
{
    ColorMatrixTranslate(target, t, t, t, false);
}

void ColorMatrixSaturate(ColorMatrix& target, float s)
{
    // The columns sum to rest + s = 1, so greys keep their value. With s = 0.5, red into red is
    // 0.1495 + 0.5 = 0.6495 and red into green 0.1495; s above 1 pushes colours away from grey.
    const float rest = 1.0f - s;
    const float weights[3] = {LuminanceRed * rest, LuminanceGreen * rest, LuminanceBlue * rest};
    ColorMatrix saturate = Identity();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            saturate.m[i][j] = weights[i] + (i == j ? s : 0.0f);
    }
    ColorMatrixCombine(target, saturate, false);
}

void ColorMatrixRotate(ColorMatrix& target, float degrees, int x, int y, bool prepend)
{
    const float phi = degrees * DegreesToRadiansFloat;
    const float cosine = std::cos(phi);
    const float sine = std::sin(phi);
    ColorMatrix rotate = Identity();
    // At 90 degrees channel x takes the old y, and y takes minus the old x. The two indices must
    // differ, or the sine would overwrite the diagonal; swapping them reverses the turn.
    rotate.m[x][x] = cosine;
    rotate.m[y][y] = cosine;
    rotate.m[y][x] = sine;
    rotate.m[x][y] = -sine;
    ColorMatrixCombine(target, rotate, prepend);
}

void ColorMatrixRotateRed(ColorMatrix& target, float degrees, bool prepend)
{
    ColorMatrixRotate(target, degrees, 2, 1, prepend);
}

void ColorMatrixRotateGreen(ColorMatrix& target, float degrees, bool prepend)
{
    ColorMatrixRotate(target, degrees, 0, 2, prepend);
}

void ColorMatrixRotateBlue(ColorMatrix& target, float degrees, bool prepend)
{
    ColorMatrixRotate(target, degrees, 1, 0, prepend);
}

void ColorMatrixShearBlue(ColorMatrix& target, float r, float g, bool prepend)
{
    ColorMatrix shear = Identity();
    shear.m[0][2] = r;
    shear.m[1][2] = g;
    ColorMatrixCombine(target, shear, prepend);
}

void ColorMatrixTransformVector(const ColorMatrix& matrix, float v[4])
{
    float result[4];
    for (int j = 0; j < 4; ++j) {
        result[j] = v[0] * matrix.m[0][j] + v[1] * matrix.m[1][j] + v[2] * matrix.m[2][j] +
                    v[3] * matrix.m[3][j] + matrix.m[4][j];
    }
    std::memcpy(v, result, sizeof result);
}

void ColorMatrixRotateHue(ColorMatrix& target, float degrees)
{
    // Into a space where grey lies along blue and the luminance plane is
    // horizontal, turn about blue there, and back.
    ColorMatrix toGrey = Identity();
    ColorMatrixRotateRed(toGrey, GreyAxisRed, true);
    ColorMatrixRotateGreen(toGrey, -GreyAxisGreen, false);
    float luminance[4] = {LuminanceRed, LuminanceGreen, LuminanceBlue, 1.0f};
    ColorMatrixTransformVector(toGrey, luminance);
    // After the turn, luminance is a weighted sum of the turned channels. Dividing by the blue
    // weight, about 0.577, gives the shear that makes blue proportional to luminance, so a turn
    // about blue cannot change it.
    const float shearRed = luminance[0] / luminance[2];
    const float shearGreen = luminance[1] / luminance[2];
    ColorMatrixShearBlue(toGrey, shearRed, shearGreen, false);

    // The inverse undoes the steps in reverse order, shear first, with opposite signs.
    ColorMatrix back = Identity();
    ColorMatrixShearBlue(back, -shearRed, -shearGreen, true);
    ColorMatrixRotateGreen(back, GreyAxisGreen, false);
    ColorMatrixRotateRed(back, -GreyAxisRed, false);

    ColorMatrixCombine(target, toGrey, false);
    ColorMatrixRotateBlue(target, degrees, false);
    ColorMatrixCombine(target, back, false);
}

void ColorMatrixTint(ColorMatrix& target, float degrees, float amount)
{
    ColorMatrixRotateHue(target, degrees);
    // An amount of 0.5 multiplies blue by 1.5; at 0 the two hue turns cancel out up to rounding.
    ColorMatrixScale(target, 1.0f, 1.0f, amount + 1.0f, 1.0f, false);
    ColorMatrixRotateHue(target, -degrees);
}
