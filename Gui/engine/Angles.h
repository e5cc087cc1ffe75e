#pragma once

// The circle's constants, once: in double, and as the floats nearest to them
// for arithmetic kept in float.
constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesToRadians = Pi / 180.0;
constexpr double RadiansToDegrees = 180.0 / Pi;

constexpr float PiFloat = static_cast<float>(Pi);
constexpr float DegreesToRadiansFloat = static_cast<float>(DegreesToRadians);
constexpr float RadiansToDegreesFloat = static_cast<float>(RadiansToDegrees);
