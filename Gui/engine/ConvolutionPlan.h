#pragma once
#include <cstdint>

// How the vector rows of a 3x3 convolution work out a sum in 16-bit lanes.
// The kernel's shape, fixed when compiling, says which of the nine
// neighbours are skipped, added, subtracted, doubled or multiplied by their
// weight; the division of the sum is none, a shift or a multiply that is
// exact for every sum the kernel can make.
enum class ConvolutionShape { MeanRemoval, Sharpen, Smooth, Emboss, Edge, Any };
enum class ConvolutionDivision { None, Shift, Multiply };

namespace ConvolutionWeights {

enum Kind { Zero, PlusOne, MinusOne, PlusTwo, MinusTwo, Other };

// The kinds of the nine weights of each shape, row by row from the row above;
// Other takes the kernel's weight, whatever it is.
constexpr Kind shapeKinds[6][9] = {
    {MinusOne, MinusOne, MinusOne, MinusOne, Other, MinusOne, MinusOne, MinusOne, MinusOne},
    {Zero, MinusTwo, Zero, MinusTwo, Other, MinusTwo, Zero, MinusTwo, Zero},
    {PlusOne, PlusTwo, PlusOne, PlusTwo, Other, PlusTwo, PlusOne, PlusTwo, PlusOne},
    {MinusOne, Zero, MinusOne, Zero, Other, Zero, MinusOne, Zero, MinusOne},
    {MinusOne, MinusOne, MinusOne, Zero, Zero, Zero, PlusOne, PlusOne, PlusOne},
    {Other, Other, Other, Other, Other, Other, Other, Other, Other},
};

constexpr Kind KindOf(ConvolutionShape shape, int position)
{
    return shapeKinds[static_cast<int>(shape)][position];
}

} // namespace ConvolutionWeights

// Everything a vector row needs besides its shape and division kind.
struct ConvolutionPlan {
    std::int16_t weights[9];
    std::int16_t offset;
    // Shift: the divisor - 1 added to negative sums so the shift truncates
    // towards zero.
    std::int16_t roundBias;
    // Multiply: q = (mulhi(sum, multiplier) >> shift) + (sum < 0).
    std::int16_t multiplier;
    int shift;
};

// Filters whole vector steps of a row: rows point at the padded copies of the
// rows above, at and below (each a zero pixel, the row, zeros), out at the
// row's first byte. Answers how many bytes it did.
using ConvolutionRowFunction = int (*)(const ConvolutionPlan& plan, const std::uint8_t* const* rows, std::uint8_t* out,
                                      int bytes);

// The row function of Row<Shape, Division>::Filter for the given shape and
// division, Row being one instruction set's row template.
template <template <ConvolutionShape, ConvolutionDivision> class Row, ConvolutionShape Shape>
ConvolutionRowFunction SelectConvolutionDivision(ConvolutionDivision division)
{
    switch (division) {
    case ConvolutionDivision::Shift:
        return &Row<Shape, ConvolutionDivision::Shift>::Filter;
    case ConvolutionDivision::Multiply:
        return &Row<Shape, ConvolutionDivision::Multiply>::Filter;
    case ConvolutionDivision::None:
        break;
    }
    return &Row<Shape, ConvolutionDivision::None>::Filter;
}

template <template <ConvolutionShape, ConvolutionDivision> class Row>
ConvolutionRowFunction SelectConvolutionRow(ConvolutionShape shape, ConvolutionDivision division)
{
    switch (shape) {
    case ConvolutionShape::MeanRemoval:
        return SelectConvolutionDivision<Row, ConvolutionShape::MeanRemoval>(division);
    case ConvolutionShape::Sharpen:
        return SelectConvolutionDivision<Row, ConvolutionShape::Sharpen>(division);
    case ConvolutionShape::Smooth:
        return SelectConvolutionDivision<Row, ConvolutionShape::Smooth>(division);
    case ConvolutionShape::Emboss:
        return SelectConvolutionDivision<Row, ConvolutionShape::Emboss>(division);
    case ConvolutionShape::Edge:
        return SelectConvolutionDivision<Row, ConvolutionShape::Edge>(division);
    case ConvolutionShape::Any:
        break;
    }
    return SelectConvolutionDivision<Row, ConvolutionShape::Any>(division);
}
