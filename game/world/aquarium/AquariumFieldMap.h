#pragma once

#include "game/world/field/FieldMap.h"

/// The aquarium's fish and decorations.
class AquariumFieldMap : public FieldMap {
public:
    // TODO(aquarium): the map.
    void setMap(int /*aquariumId*/) {}
    void removeFish(int /*slotUID*/) {}

    /// Where decorations may stand.
    const Rect& screenWorldArea() const { return m_screenWorldArea; }

private:
    Rect m_screenWorldArea;
};
