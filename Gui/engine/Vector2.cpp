/*
 * Small vector arithmetic in which methods returning a Vector2 leave the object unchanged and void
 * ones modify it. The compound operations are built from the simple ones: distance from difference
 * and length, normalizing from division by the length, rotation by degrees from rotation by sine
 * and cosine.
 */
#include "Vector2.h"

#include <cmath>
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "Angles.h"

// The offset is checked besides the size because swapped x and y would still have the same size.
static_assert(sizeof(Vector2) == sizeof(Gdiplus::PointF) &&
                  offsetof(Vector2, y) == offsetof(Gdiplus::PointF, Y),
              "Vector2 must match the layout of a GDI+ PointF");

void Vector2::Set(float xValue, float yValue)
{
    x = xValue;
    y = yValue;
}

Vector2 Vector2::Add(const Vector2& other) const
{
    return Vector2(x + other.x, y + other.y);
}

Vector2 Vector2::Subtract(const Vector2& other) const
{
    return Vector2(x - other.x, y - other.y);
}

Vector2 Vector2::Scale(float factor) const
{
    return Vector2(x * factor, y * factor);
}

Vector2 Vector2::Divide(float divisor) const
{
    return Vector2(x / divisor, y / divisor);
}

void Vector2::AddInPlace(const Vector2& other)
{
    x += other.x;
    y += other.y;
}

void Vector2::ScaleInPlace(float factor)
{
    x *= factor;
    y *= factor;
}

void Vector2::Offset(float dx, float dy)
{
    x += dx;
    y += dy;
}

Vector2 Vector2::Negated() const
{
    return Vector2(-x, -y);
}

float Vector2::Length() const
{
    return std::sqrt(LengthSquared());
}

float Vector2::LengthSquared() const
{
    return x * x + y * y;
}

float Vector2::DistanceTo(const Vector2& other) const
{
    return Subtract(other).Length();
}

void Vector2::Normalize()
{
    *this = Normalized();
}

Vector2 Vector2::Normalized() const
{
    return Divide(Length());
}

float Vector2::Dot(const Vector2& other) const
{
    return x * other.x + y * other.y;
}

float Vector2::Cross(const Vector2& other) const
{
    // Positive when the turn from this vector to the other goes from +x towards +y: (1, 0) and (0,
    // 1) give 1.
    return x * other.y - y * other.x;
}

void Vector2::MakePerpendicular()
{
    Set(-y, x);
}

void Vector2::RotateDegrees(float degrees)
{
    const double radians = degrees * DegreesToRadians;
    RotateSinCos(static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians)));
}

void Vector2::RotateSinCos(float sine, float cosine)
{
    // Both results are computed from the old x and y before Set stores either. Sine 1 and cosine 0
    // turn (1, 0) into (0, 1).
    Set(x * cosine - y * sine, x * sine + y * cosine);
}

void Vector2::MinWith(const Vector2& other)
{
    // A NaN in the other vector compares false and leaves this component as it is.
    if (other.x < x)
        x = other.x;
    if (other.y < y)
        y = other.y;
}

void Vector2::MaxWith(const Vector2& other)
{
    if (other.x > x)
        x = other.x;
    if (other.y > y)
        y = other.y;
}

float Vector2::GetComponent(int axis) const
{
    return axis == 0 ? x : y;
}

float* Vector2::ComponentRef(int axis)
{
    return axis == 0 ? &x : &y;
}
