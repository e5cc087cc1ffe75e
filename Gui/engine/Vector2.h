#pragma once

// A point or direction in the plane, in single precision. It has exactly the
// layout of a GDI+ PointF, so arrays of either are handed over as each other.
struct Vector2 {
    float x;
    float y;

    Vector2() : x(0.0f), y(0.0f) {}
    Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    void Set(float xValue, float yValue);
    Vector2 Add(const Vector2& other) const;
    Vector2 Subtract(const Vector2& other) const;
    Vector2 Scale(float factor) const;
    Vector2 Divide(float divisor) const;
    void AddInPlace(const Vector2& other);
    void ScaleInPlace(float factor);
    void Offset(float dx, float dy);
    Vector2 Negated() const;

    float Length() const;
    float LengthSquared() const;
    float DistanceTo(const Vector2& other) const;
    // A zero vector gives a non-finite result.
    void Normalize();
    Vector2 Normalized() const;
    float Dot(const Vector2& other) const;
    float Cross(const Vector2& other) const;

    // (x, y) becomes (-y, x).
    void MakePerpendicular();
    void RotateDegrees(float degrees);
    void RotateSinCos(float sine, float cosine);
    void MinWith(const Vector2& other);
    void MaxWith(const Vector2& other);

    // Axis 0 is x, any other y.
    float GetComponent(int axis) const;
    float* ComponentRef(int axis);
};

static_assert(sizeof(Vector2) == 8, "Vector2 must match the layout of a GDI+ PointF");
