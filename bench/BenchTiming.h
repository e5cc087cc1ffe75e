#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Milliseconds between two performance-counter readings.
inline double ElapsedMilliseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median of values; 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of runs timings of action, in milliseconds; -1 when the action
// answers false in any run.
template <typename Action>
double MedianMilliseconds(int runs, Action action)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        const bool done = action();
        QueryPerformanceCounter(&end);
        if (!done)
            return -1.0;
        times.push_back(ElapsedMilliseconds(start, end));
    }
    return Median(times);
}

// Two actions timed alternately: the median of the per-pair ratios of the
// reference's time to ours (above 1 when ours is faster), their least and
// greatest, and the median time of each side.
struct PairedTimes {
    double ratio = 0.0;
    double least = 0.0;
    double greatest = 0.0;
    double oursMilliseconds = 0.0;
    double referenceMilliseconds = 0.0;
};

// Times ours and reference in pairs (which goes first changes from pair to
// pair), so that both sides of a ratio see the same load on the machine. Each
// side answers its milliseconds, negative when it failed; false then.
template <typename Ours, typename Reference>
bool TimePairs(int pairs, Ours oursMilliseconds, Reference referenceMilliseconds, PairedTimes& result)
{
    std::vector<double> ratios;
    std::vector<double> oursTimes;
    std::vector<double> referenceTimes;
    for (int pair = 0; pair < pairs; ++pair) {
        double oursTime = 0.0;
        double referenceTime = 0.0;
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == (pair % 2 == 0))
                oursTime = oursMilliseconds();
            else
                referenceTime = referenceMilliseconds();
        }
        if (oursTime < 0.0 || referenceTime < 0.0)
            return false;
        // A time below the counter's grain still pairs: a microsecond floor.
        ratios.push_back(std::max(referenceTime, 1e-3) / std::max(oursTime, 1e-3));
        oursTimes.push_back(oursTime);
        referenceTimes.push_back(referenceTime);
    }
    if (ratios.empty())
        return false;
    result.ratio = Median(ratios);
    result.least = *std::min_element(ratios.begin(), ratios.end());
    result.greatest = *std::max_element(ratios.begin(), ratios.end());
    result.oursMilliseconds = Median(oursTimes);
    result.referenceMilliseconds = Median(referenceTimes);
    return true;
}

// TimePairs of two actions, each half the median of runsPerHalf runs of one.
template <typename Ours, typename Reference>
bool TimeInPairs(int pairs, int runsPerHalf, Ours ours, Reference reference, PairedTimes& result)
{
    return TimePairs(
        pairs, [&] { return MedianMilliseconds(runsPerHalf, ours); },
        [&] { return MedianMilliseconds(runsPerHalf, reference); }, result);
}

// Answers "NAME<TAB>RUNS" lines on standard input with "time<TAB>NAME<TAB>MS" or
// "failed<TAB>NAME", so that a script can time a reference between our runs.
// timeByName(name, runs) answers the median milliseconds, or a negative value.
template <typename TimeByName>
int ServeTimingRequests(TimeByName timeByName)
{
    char line[256];
    while (std::fgets(line, sizeof(line), stdin)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        char* tab = std::strchr(line, '\t');
        const int runs = tab ? std::atoi(tab + 1) : 0;
        if (tab)
            *tab = '\0';
        const double milliseconds = timeByName(static_cast<const char*>(line), runs);
        if (milliseconds < 0.0)
            std::printf("failed\t%s\n", line);
        else
            std::printf("time\t%s\t%.4f\n", line, milliseconds);
        std::fflush(stdout);
    }
    return 0;
}
