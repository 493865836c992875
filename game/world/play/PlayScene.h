#pragma once

#include "game/shell/messages/StateIds.h"
#include "game/shell/scenes/GameScene.h"
#include "game/world/play/PlayStateMachine.h"

class CameraController;
class DayController;
class FishingFieldMap;
class FishingManager;
class MapManager;
class Player;
class UIPlayScene;
struct GroundRow;

/// The root of the fishing screen. It builds the map, picks the first play state and runs the world in a fixed order.
class PlayScene : public GameScene {
public:
    /// Null while another scene is current.
    static Ref<PlayScene> current();

    /// Of the current play scene and of the next: it outlasts scene switches.
    static ePlayType playType();
    static void setPlayType(ePlayType type);
    /// The row of the map or the event map that is being played.
    static const GroundRow& groundRow();
    static bool isBackFromAquarium();

    void describe(Fields& fields) override;
    void Dispose(bool disposing = true) override;
    bool changeBlur(bool active) override;
    void setActiveMainPanel(bool active, bool useFade) override;

    void setStateCase(ePlayState state, const KLib::StateArgs& args = {}) { m_stateMachine.setCase(state, args); }
    ePlayState getCurStateCase() const { return m_stateMachine.curType<ePlayState>(); }
    ePlayState getOldStateCase() const { return m_stateMachine.oldType<ePlayState>(); }

    FishingManager& fishingMgr() const { return *m_fishingMgr; }
    MapManager& mapMgr() const { return *m_mapMgr; }
    CameraController& cameraController() const { return *m_cameraController; }
    DayController& dayController() const { return *m_daycontroller; }
    Object& titleCameraDummy() const { return *m_titleCameraDummy; }

    // Short ways to what nearly every caller is after.
    Player& player() const;
    Ref<FishingFieldMap> fieldMap() const;
    UIPlayScene& hud() const;

    /// Holds the running summon's timer while its fish is being shown to the player.
    bool isPauseSummonTime() const { return m_isPauseSummonTime; }
    void setPauseSummonTime(bool pause) { m_isPauseSummonTime = pause; }

private:
    void whenCreated() override;
    void initialize() override;
    void update() override;
    void eachLateFrame() override;
    void whenAppPaused(bool paused) override;

    void buildMap();
    void returnFromAquarium();
    void updateEscapeButton();
    void updateCheckSummon();
    void openPauseWindow(bool pause);

    Ref<FishingManager> m_fishingMgr;
    Ref<MapManager> m_mapMgr;
    Ref<CameraController> m_cameraController;
    Ref<DayController> m_daycontroller;
    Ref<Object> m_titleCameraDummy;
    PlayStateMachine m_stateMachine;
    bool m_isPauseSummonTime = false;
};
