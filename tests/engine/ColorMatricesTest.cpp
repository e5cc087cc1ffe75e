/*
 * Tests the 5 x 5 colour matrix functions, both element by element and by their effect on colours.
 * A colour is a row vector on the left of the matrix: row i holds what input channel i adds to
 * each output, and row 4 is a constant. A test starts from the identity or a chosen matrix, lets
 * an operation change it in place, then compares it with a matrix written by hand or sends colours
 * through it. This layout also decides which factor of a product acts first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "ColorMatrices.h"

namespace {

using Rows = std::initializer_list<std::initializer_list<float>>;

// Fills by position into a zeroed matrix, so omitted values are 0. The lists must not exceed five
// rows of five, the size of the array.
ColorMatrix Make(Rows rows)
{
    ColorMatrix matrix{};
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (float value : row)
            matrix.m[i][j++] = value;
        ++i;
    }
    return matrix;
}

// The local matrix starts uninitialised, so ColorMatrixSetIdentity has to write all 25 elements.
ColorMatrix Identity()
{
    ColorMatrix matrix;
    ColorMatrixSetIdentity(matrix);
    return matrix;
}

// A tolerance of 0 demands equal values, which suits products of small whole numbers because float
// holds them exactly.
void ExpectMatrixNear(const ColorMatrix& expected, const ColorMatrix& actual, float tolerance = 1e-6f)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], tolerance) << "element " << i << "," << j;
    }
}

struct Color {
    float r, g, b, a;
};

// The array order r, g, b, a must match the matrix rows and columns. Results are not clamped here,
// so values above 1 or below 0 stay visible.
Color Apply(const ColorMatrix& matrix, Color color)
{
    float v[4] = {color.r, color.g, color.b, color.a};
    ColorMatrixTransformVector(matrix, v);
    return {v[0], v[1], v[2], v[3]};
}

// The weights add up to 1, so a grey has its own value as luminance. They must match those that
// saturation and hue use.
float Luminance(Color c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace

TEST(ColorMatrices, MultiplyIsRowTimesColumn)
{
    // The factors are chosen so that their order shows: element [0][1] is 1 * 0 + 2 * 3 = 6 for a
    // * b, but 2 * 2 + 0 * 1 = 4 for b * a.
    const ColorMatrix a = Make({{1, 2, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {3, 0, 0, 0, 1}});
    const ColorMatrix b = Make({{2, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 5, 0}, {0, 0, 7, 0, 1}});
    const ColorMatrix ab = Make({{2, 6, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 5, 0}, {6, 0, 7, 0, 1}});
    const ColorMatrix ba = Make({{2, 4, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 5, 0}, {3, 0, 7, 0, 1}});

    ColorMatrix out;
    ColorMatrixMultiply(a, b, out);
    ExpectMatrixNear(ab, out, 0.0f);
    ColorMatrixMultiply(b, a, out);
    ExpectMatrixNear(ba, out, 0.0f);

    // The product may be written over either factor.
    ColorMatrix inPlace = a;
    // Row i of the product needs row i of the left factor until its last element is done, so the
    // function cannot write directly into its output.
    ColorMatrixMultiply(inPlace, b, inPlace);
    ExpectMatrixNear(ab, inPlace, 0.0f);

    ColorMatrix appended = a;
    // With false the new factor goes on the right and acts after the existing matrix; with true it
    // goes on the left and acts before it.
    ColorMatrixCombine(appended, b, false);
    ExpectMatrixNear(ab, appended, 0.0f);
    ColorMatrix prepended = a;
    ColorMatrixCombine(prepended, b, true);
    ExpectMatrixNear(ba, prepended, 0.0f);
}

TEST(ColorMatrices, ElementaryMatricesOnIdentity)
{
    // Translations stand in row 3, the alpha row, so the shift is multiplied by alpha. Saturation
    // 0.5 spreads half of each channel by its luminance weight and keeps the other half: red gives
    // 0.5 * 0.299 = 0.1495 to green and blue, and 0.1495 + 0.5 = 0.6495 to itself. The uniform
    // scale leaves alpha at 1.
    const struct {
        const char* name;
        void (*build)(ColorMatrix&);
        ColorMatrix expected;
    } cases[] = {
        {"scale", [](ColorMatrix& m) { ColorMatrixScale(m, 2, 3, 4, 5, false); },
         Make({{2, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 5, 0}, {0, 0, 0, 0, 1}})},
        {"uniform scale (contrast)", [](ColorMatrix& m) { ColorMatrixScaleUniform(m, 0.5f); },
         Make({{0.5f, 0, 0, 0, 0}, {0, 0.5f, 0, 0, 0}, {0, 0, 0.5f, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}})},
        {"translate", [](ColorMatrix& m) { ColorMatrixTranslate(m, 0.1f, 0.2f, 0.3f, false); },
         Make({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0.1f, 0.2f, 0.3f, 1, 0}, {0, 0, 0, 0, 1}})},
        {"uniform translate (brightness)", [](ColorMatrix& m) { ColorMatrixTranslateUniform(m, -0.25f); },
         Make({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {-0.25f, -0.25f, -0.25f, 1, 0}, {0, 0, 0, 0, 1}})},
        {"saturate 0.5", [](ColorMatrix& m) { ColorMatrixSaturate(m, 0.5f); },
         Make({{0.6495f, 0.1495f, 0.1495f, 0, 0},
               {0.2935f, 0.7935f, 0.2935f, 0, 0},
               {0.057f, 0.057f, 0.557f, 0, 0},
               {0, 0, 0, 1, 0},
               {0, 0, 0, 0, 1}})},
        {"rotate red 90", [](ColorMatrix& m) { ColorMatrixRotateRed(m, 90, false); },
         Make({{1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}})},
        {"rotate green 90", [](ColorMatrix& m) { ColorMatrixRotateGreen(m, 90, false); },
         Make({{0, 0, -1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}})},
        {"rotate blue 90", [](ColorMatrix& m) { ColorMatrixRotateBlue(m, 90, false); },
         Make({{0, 1, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}})},
        {"rotate blue 30", [](ColorMatrix& m) { ColorMatrixRotateBlue(m, 30, false); },
         Make({{0.8660254f, 0.5f, 0, 0, 0},
               {-0.5f, 0.8660254f, 0, 0, 0},
               {0, 0, 1, 0, 0},
               {0, 0, 0, 1, 0},
               {0, 0, 0, 0, 1}})},
        {"shear blue", [](ColorMatrix& m) { ColorMatrixShearBlue(m, 0.5f, 0.25f, false); },
         Make({{1, 0, 0.5f, 0, 0}, {0, 1, 0.25f, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh identity, so what remains after the call is the elementary matrix
        // itself.
        ColorMatrix matrix = Identity();
        c.build(matrix);
        ExpectMatrixNear(c.expected, matrix, 1e-6f);
    }
}

TEST(ColorMatrices, NeutralAdjustmentsLeaveTheMatrix)
{
    // The start is not the identity, so an operation that reset the matrix instead of combining
    // with it would be noticed.
    const ColorMatrix start = Make({{0.9f, 0.1f, 0, 0, 0}, {0, 0.8f, 0.2f, 0, 0}, {0.3f, 0, 0.7f, 0, 0},
                                    {0.05f, 0.05f, 0.05f, 1, 0}, {0.1f, 0, 0, 0, 1}});
    const struct {
        const char* name;
        void (*adjust)(ColorMatrix&);
    } cases[] = {
        {"saturation 1", [](ColorMatrix& m) { ColorMatrixSaturate(m, 1.0f); }},
        {"contrast 1", [](ColorMatrix& m) { ColorMatrixScaleUniform(m, 1.0f); }},
        {"brightness 0", [](ColorMatrix& m) { ColorMatrixTranslateUniform(m, 0.0f); }},
        {"hue 0", [](ColorMatrix& m) { ColorMatrixRotateHue(m, 0.0f); }},
        {"hue 360", [](ColorMatrix& m) { ColorMatrixRotateHue(m, 360.0f); }},
        {"hue 70 then -70", [](ColorMatrix& m) { ColorMatrixRotateHue(m, 70.0f); ColorMatrixRotateHue(m, -70.0f); }},
        {"tint amount 0", [](ColorMatrix& m) { ColorMatrixTint(m, 120.0f, 0.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColorMatrix matrix = start;
        c.adjust(matrix);
        // The tolerance is wider than above because a hue change combines several float products,
        // whose rounding errors add up.
        ExpectMatrixNear(start, matrix, 1e-5f);
    }
}

TEST(ColorMatrices, TransformVectorAddsTheConstantRow)
{
    const ColorMatrix matrix = Make({{2, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 5, 0},
                                     {0.1f, 0.2f, 0.3f, 0.4f, 1}});
    const Color out = Apply(matrix, {1, 2, 3, 4});
    // Red is 1 * 2 + 0.1 = 2.1 and alpha is 4 * 5 + 0.4 = 20.4. Row 4 is added in full whatever
    // the colour, unlike the alpha row.
    EXPECT_FLOAT_EQ(2.1f, out.r);
    EXPECT_FLOAT_EQ(6.2f, out.g);
    EXPECT_FLOAT_EQ(12.3f, out.b);
    EXPECT_FLOAT_EQ(20.4f, out.a);
}

TEST(ColorMatrices, SaturationZeroGivesLuminance)
{
    ColorMatrix matrix = Identity();
    ColorMatrixSaturate(matrix, 0.0f);
    const Color out = Apply(matrix, {0.2f, 0.4f, 0.6f, 1.0f});
    // Here 0.0598 + 0.2348 + 0.0684 = 0.363, which all three colour channels must share.
    const float grey = 0.299f * 0.2f + 0.587f * 0.4f + 0.114f * 0.6f;
    EXPECT_FLOAT_EQ(grey, out.r);
    EXPECT_FLOAT_EQ(grey, out.g);
    EXPECT_FLOAT_EQ(grey, out.b);
    EXPECT_FLOAT_EQ(1.0f, out.a);
}

TEST(ColorMatrices, BrightnessFollowsAlpha)
{
    ColorMatrix matrix = Identity();
    ColorMatrixTranslateUniform(matrix, 0.2f);
    // The shift of 0.2 is multiplied by alpha: 0.5 + 0.2 * 0.5 = 0.6. A fully transparent colour
    // is not changed at all.
    const struct {
        float alpha, expected;
    } cases[] = {{1.0f, 0.7f}, {0.5f, 0.6f}, {0.0f, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.expected, Apply(matrix, {0.5f, 0.5f, 0.5f, c.alpha}).r) << c.alpha;
}

TEST(ColorMatrices, AppendActsAfterPrependBefore)
{
    ColorMatrix scaleThenTranslate = Identity();
    ColorMatrixScale(scaleThenTranslate, 2, 1, 1, 1, false);
    ColorMatrixTranslate(scaleThenTranslate, 0.1f, 0, 0, false);
    // Scaling first gives 0.25 * 2 + 0.1 = 0.6. Alpha must be 1 here, or the translation would be
    // weaker.
    EXPECT_FLOAT_EQ(2 * 0.25f + 0.1f, Apply(scaleThenTranslate, {0.25f, 0, 0, 1}).r);

    ColorMatrix translateFirst = Identity();
    ColorMatrixScale(translateFirst, 2, 1, 1, 1, false);
    ColorMatrixTranslate(translateFirst, 0.1f, 0, 0, true);
    // Prepending puts the translation before the scale, which then doubles it too: (0.25 + 0.1) *
    // 2 = 0.7.
    EXPECT_FLOAT_EQ(2 * 0.25f + 0.2f, Apply(translateFirst, {0.25f, 0, 0, 1}).r);
}

TEST(ColorMatrices, HueRotationKeepsGreyAndLuminance)
{
    for (float degrees : {30.0f, 120.0f, 200.0f, -75.0f}) {
        SCOPED_TRACE(degrees);
        ColorMatrix matrix = Identity();
        ColorMatrixRotateHue(matrix, degrees);
        // Equal channels lie on the axis of the hue turn, so no angle may tint them.
        const Color grey = Apply(matrix, {0.4f, 0.4f, 0.4f, 1});
        EXPECT_NEAR(0.4f, grey.r, 1e-5f);
        EXPECT_NEAR(0.4f, grey.g, 1e-5f);
        EXPECT_NEAR(0.4f, grey.b, 1e-5f);
        for (Color c : {Color{1, 0, 0, 1}, Color{0.2f, 0.7f, 0.1f, 1}}) {
            const Color turned = Apply(matrix, c);
            EXPECT_NEAR(Luminance(c), Luminance(turned), 1e-5f);
            // An identity matrix would pass the grey and luminance checks as well; this one makes
            // sure that the colour really turned.
            EXPECT_GT(std::abs(turned.r - c.r) + std::abs(turned.g - c.g) + std::abs(turned.b - c.b), 0.05f);
        }
    }
    // A third of a turn takes pure red most of the way to green.
    ColorMatrix third = Identity();
    ColorMatrixRotateHue(third, 120.0f);
    const Color red = Apply(third, {1, 0, 0, 1});
    EXPECT_GT(red.g, red.r);
    EXPECT_GT(red.g, red.b);
}

TEST(ColorMatrices, TintScalesBlueInTheTurnedSpace)
{
    // With no turn the tint is a plain blue gain.
    ColorMatrix matrix = Identity();
    // The amount is added to a gain of 1, giving 1 + 0.5 = 1.5 on blue. This is also why an amount
    // of 0 at 120 degrees is neutral above: the turn there and the turn back cancel out.
    ColorMatrixTint(matrix, 0.0f, 0.5f);
    ExpectMatrixNear(Make({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1.5f, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}),
                     matrix, 1e-5f);
}
