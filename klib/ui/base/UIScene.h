#pragma once

#include "klib/core/object/DisposableBehaviour.h"

namespace engine {
class Image;
}

namespace KLib {

/// The root of one scene's UI.
class UIScene : public DisposableBehaviour {
public:
    void describe(Fields& fields) override;

    /// Called by the scene when it starts.
    virtual void initialize() {}
    virtual void back() {}
    /// Shows or hides a black sheet in front of the scene's UI that takes every touch.
    virtual void setActiveBlock(bool active, float alpha = 0);

protected:
    Ref<Image> m_block;
};

} // namespace KLib
