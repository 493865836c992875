#pragma once

#include "klib/core/Prelude.h"

namespace engine {
class Canvas;
}

namespace KLib {

/// Widens the view of the camera on its object, once, on a screen that is narrower than the UI's reference shape.
class AutoOrthographicSizeMatch : public Component {
public:
    void describe(Fields& fields) override;

private:
    void whenCreated() override;
    void setMatch();

    Ref<Canvas> m_mainCanvasScaler;
};

} // namespace KLib
