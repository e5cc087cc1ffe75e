#pragma once
#include <cstdint>

// The jitter effect's own pseudo-random generator, so that a document looks
// the same on every build: state = state * 214013 + 2531011 (modulo 2^32),
// and each draw is (state >> 16) AND 32767.
class JitterRandom {
public:
    static constexpr std::int32_t maxDraw = 32767;

    explicit JitterRandom(std::uint32_t state = 0) : state_(state) {}

    std::int32_t Next()
    {
        state_ = state_ * multiplier + increment;
        return static_cast<std::int32_t>((state_ >> 16) & 32767u);
    }

    // Moves on by count draws at the cost of about log2(count) steps.
    void Skip(std::uint64_t count);

    std::uint32_t GetState() const { return state_; }

private:
    static constexpr std::uint32_t multiplier = 214013u;
    static constexpr std::uint32_t increment = 2531011u;

    std::uint32_t state_;
};
