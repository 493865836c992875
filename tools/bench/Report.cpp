/*
 * Turns measured values into text cells and prints them in columns, remembering whether any judged
 * value missed its target.
 */
#include "tools/bench/Report.h"

#include <fmt/core.h>

#include <algorithm>

double Samples::percentile(int percent) const
{
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    // With 200 samples, p99 reads index 198. The bound is for p100, whose index of 200 would lie
    // past the end.
    return sorted[std::min(sorted.size() * percent / 100, sorted.size() - 1)];
}

std::string Report::figure(double value, int decimals)
{
    return fmt::format("{:.{}f}", value, decimals);
}

std::string Report::atMost(double value, double target, int decimals)
{
    return judged(value, value <= target, decimals);
}

std::string Report::atLeast(double value, double target, int decimals)
{
    return judged(value, value >= target, decimals);
}

// Judges the unrounded value, so 16.04 misses a target of 16 though it prints as "! 16.0".
std::string Report::judged(double value, bool isMet, int decimals)
{
    m_hasMisses |= !isMet;
    return (isMet ? "" : "! ") + figure(value, decimals);
}

void Report::row(const std::string& name, const std::vector<std::string>& cells)
{
    fmt::print("{:<44}", name);
    for (const std::string& cell : cells)
        fmt::print("{:>12}", cell);
    fmt::print("\n");
    // A measure's process leaves through _exit, which would discard rows still in the buffer.
    std::fflush(stdout);
}
