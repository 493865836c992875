#pragma once

#include "klib/ui/base/UIPanel.h"

namespace KLib {

/// Morphs one widget into the position, scale, rotation and size of another.
class UITransformObject : public UIPanel {
public:
    using Callback = std::function<void(bool isEnd)>;

    static Ref<UITransformObject> create(const Ref<Object>& parent);

    using UIPanel::initialize;
    void initialize(const Ref<Object>& parent);
    /// Replaces a morph that is under way. With `isDoneDestroy` this object is destroyed at the end.
    void start(Ref<Object> src, const Ref<Object>& dest, float transformTime, bool isDoneDestroy, Callback callback);
    void Dispose(bool disposing = true) override;

private:
    struct Shape;

    Routine coMove(Ref<Object> src, Shape dest, float transformTime, bool isDoneDestroy, Callback callback);

    RoutineHandle m_coTransform;
};

} // namespace KLib
