#pragma once

#include <string>
#include <vector>

/// Measurements of one thing, such as the lengths of many frames.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }
    /// The value that so many percent do not exceed; 0 without samples.
    double percentile(int percent) const;
    double max() const { return percentile(100); }

private:
    std::vector<double> m_values;
};

/// Prints figures beside their targets, and marks those that miss them with a "!".
class Report {
public:
    /// A cell for a figure that has no target.
    static std::string figure(double value, int decimals = 1);
    std::string atMost(double value, double target, int decimals = 1);
    std::string atLeast(double value, double target, int decimals = 1);

    /// One line: the name, then each cell in its column.
    static void row(const std::string& name, const std::vector<std::string>& cells);

    bool hasMisses() const { return m_hasMisses; }

private:
    std::string judged(double value, bool isMet, int decimals);

    bool m_hasMisses = false;
};
