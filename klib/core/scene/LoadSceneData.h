#pragma once

#include <functional>

namespace KLib {

/// Hears of a load's progress from 0 upwards; 1 or more means that it is over.
using ProgressCallback = std::function<void(float progress)>;

/// The options of one scene load. Subclasses carry the new scene's inputs.
class LoadSceneData {
public:
    virtual ~LoadSceneData() = default;

    /// Whether a frame passes between the old scene's disposal and the load, in which what it let go of is freed.
    bool isUnloadUnusedAssets = true;
};

} // namespace KLib
