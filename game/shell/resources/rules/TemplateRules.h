#pragma once

#include <functional>
#include <string>
#include <vector>

/// The fault of a template that is empty, which explains the faults of those that extend it.
inline constexpr std::string_view HoldsNothing = "holds no component and no child";

/// Binds each template of `paths` that is more than a base for others, looks up with `rowExists` the rows that their
/// fields name, and finds those that are empty. One line a fault, which begins with the template's file. Needs a
/// running application with the game's components registered.
std::vector<std::string> checkTemplates(const std::vector<std::string>& paths,
                                        const std::function<bool(std::string_view table, int id)>& rowExists);
