#pragma once

#include "game/shell/scenes/GameScene.h"

class CameraController;
class MapManager;

/// The root of the aquarium screen. It only shows the fish: they earn their gold wherever the player is.
class AquariumScene : public GameScene {
public:
    /// Null while another scene is current.
    static Ref<AquariumScene> current();

    void describe(Fields& fields) override;
    void Dispose(bool disposing = true) override;
    bool changeBlur(bool active) override;
    void setActiveMainPanel(bool active, bool useFade) override;

    /// Back to the sea. Only the first call counts.
    void leave();

    MapManager& mapMgr() const { return *m_mapMgr; }
    CameraController& cameraController() const { return *m_cameraController; }

private:
    void whenCreated() override { Console::assertThat(m_mapMgr && m_cameraController); }
    void initialize() override;
    void update() override;

    void updateEscapeButton();
    void setBlocked(bool isBlocked);
    Routine coWaitDecoTutorial();

    Ref<MapManager> m_mapMgr;
    Ref<CameraController> m_cameraController;
    bool m_isSceneBlocked = false;
    bool m_isSceneLoading = false;
};
