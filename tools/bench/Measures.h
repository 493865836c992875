#pragma once

#include "tools/bench/Report.h"

#include <filesystem>
#include <functional>

/// A line or two of the report, taken in a process of its own on a fresh copy of the finished save, so that "first"
/// means first and one peak of memory does not hide another.
struct Measure {
    std::string name;
    std::function<void(Report& report, const std::string& name, const std::filesystem::path& dataDir)> take;
};

/// Measures that share their columns.
struct Section {
    std::string name;
    std::vector<std::string> columns, targets;
    std::vector<Measure> measures;
};

std::vector<Section> benchSections();
