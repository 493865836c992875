#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What is wrong with the tables and the strings in a content folder: one line a fault, naming the file and the field.
std::vector<std::string> checkTables(const std::filesystem::path& contentDir);
