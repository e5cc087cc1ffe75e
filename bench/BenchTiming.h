#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

// The median of runs timings of action, in milliseconds; -1 when the action
// answers false in any run.
template <typename Action>
double MedianMilliseconds(int runs, Action action)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        const bool done = action();
        QueryPerformanceCounter(&end);
        if (!done)
            return -1.0;
        times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                        static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
