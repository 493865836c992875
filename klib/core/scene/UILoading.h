#pragma once

#include "klib/core/scene/LoadingContainer.h"
#include "klib/ui/base/UIPanel.h"

namespace KLib::Loading {

/// The panel in front of a loading sequence: it shows itself, runs the steps in turn, hides and destroys itself. It
/// moves under a canvas that survives scene switches, so a step may load a scene.
class UILoading : public UIPanel {
public:
    static constexpr std::string_view LOADING_CANVAS_TAG = "LoadingCanvas";

    virtual void start(std::shared_ptr<LoadingContainer> loadingContainer);

protected:
    /// Every report of the running step.
    virtual void setProgress(float /*progress*/) {}
    virtual Routine coShow();
    virtual Routine coHide();

private:
    void setParent();
    Routine coStart();
    Routine coRunItem(int itemIndex);

    std::shared_ptr<LoadingContainer> m_loadingContainer;
};

} // namespace KLib::Loading
