#pragma once

#include "game/Prelude.h"
#include "klib/core/rope/VerletLine.h"

/// The line as it is drawn: a rope between the rod's tip and the hook. It holds nothing; the hook's joint does.
class FishLine : public KLib::VerletLine {
public:
    void initialize(Object& start, Object& end);
    void setLine(Object& start, Object& end);

    void excuteTight();
    void excuteLoose();
    /// Drawn taut, as while the angler winds up and while the boat sails.
    bool isTight() const;

    /// The last drawn point but one; zero when there is none.
    Vec3 getEndPrevPosition() const;

private:
    void createVerlet(Vec3 start) override;
    void updateStartEnd() override;
    void eachLateFrame() override;

    void setTension(float stiffness);

    Ref<Object> m_start;
    Ref<Object> m_end;
};
