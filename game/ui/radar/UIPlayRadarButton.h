#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

/// The radar: while reeling, it holds the world still for a few seconds and labels each fish in view with its power.
/// Then it cools down. Both spans are timed works, so they count real time and outlive the scene.
class UIPlayRadarButton : public Component {
public:
    enum class eState { None, Limit, Cool };

    void describe(Fields& fields) override;
    void initialize();

    eState state() const { return m_state; }
    bool canClick() const { return m_canClick; }
    void setCanClick(bool canClick) { m_canClick = canClick; }
    void setActive(bool active) { object().setActive(active); }
    /// Lets the scan and the cool-down run, or holds them.
    void setActiveTime(bool active);

    void onClick();
    void setCoolState();
    void resetState();

private:
    void whenCreated() override;
    void eachFrame() override;
    static Routine coScan(Ref<UIPlayRadarButton> self);
    void scan();
    void setLimitState();
    void showState(eState state);

    Ref<Button> m_btnRader;
    Ref<Animator> m_pinTweenAni;
    Ref<Object> m_objRemainTimePanel;
    Ref<Label> m_textCoolTime;
    Ref<Label> m_textLimitTime;
    Ref<Object> m_objFishIcon;
    Ref<Object> m_objRaderParticle;
    eState m_state = eState::None;
    bool m_canClick = false;
};

/// For windows that stop time while the radar may be running. Outside the play scene there is no radar.
class UIPlaySceneHelper {
public:
    static UIPlayRadarButton::eState getRadarState();
    static void setActiveRadarTime(bool active);
};
