#pragma once

#include "game/Prelude.h"
#include "klib/core/object/DisposableBehaviour.h"

/// The root of a place where fish live: a fishing ground or the aquarium.
class FieldMap : public KLib::DisposableBehaviour {
public:
    void describe(Fields& fields) override { fields("fieldArea", m_fieldArea); }

    virtual void initialize() {}
    virtual void update() {}

    void Dispose(bool disposing = true) override
    {
        if (disposing)
            object().destroy();
    }

    const Rect& fieldArea() const { return m_fieldArea; }

protected:
    Rect m_fieldArea;
};
