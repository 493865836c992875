#pragma once

#include "game/ui/window/UIGameWindow.h"

namespace engine {
class Image;
class Label;
} // namespace engine
enum class eSocialResult;

struct UIOptionWindowCreateData : UIGameWindowCreateData {};

/// The settings: the sound switches, the cloud save, and a link for each address in GameSettings.
class UIOptionWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    using UIGameWindow::onClose;
    /// Also gives a running radar scan its frozen world back.
    void onClose() override;

    void updateImage();
    void refreshFacebookButton();
    /// Needs no window: the answer may come after it has closed.
    static void sendMeesageByCloudSocialResult(eSocialResult result, bool isLoad);

private:
    void whenCreated() override;
    void onFaceBookLogin();
    void onFaceBookLogout();

    Ref<Image> m_imgBgmOn, m_imgBgmOff;
    Ref<Image> m_imgSEOn, m_imgSEOff;
    Ref<Image> m_imgVibeOn, m_imgVibeOff;
    Ref<Label> m_textVersion;
    Ref<Object> m_objVibrationPanel;
    Ref<Object> m_objMoreGameButton, m_objLikeButton, m_objPrivacyButton;
    Ref<Object> m_objFacebookLoginButton, m_objFacebookLogoutButton;
    Color m_soundActiveColor{1, 1, 1, 1};
    Color m_soundDeactiveColor{1, 1, 1, 0.5f};
};
