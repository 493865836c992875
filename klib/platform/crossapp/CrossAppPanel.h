#pragma once

#include "engine/scene/Template.h"
#include "klib/platform/crossapp/CrossAppManager.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace CrossApp {

/// What a panel reports: the end of its request, and taps on the main (M) or a normal (N) entry whose app was
/// launched (I) or not (G).
enum class Log { Request, ClickMI, ClickMG, ClickNI, ClickNG };

const char* nameOf(Log event);

/// One app in a panel's list.
struct UINormalData : Component {
    Ref<Button> clickBtn;
    Ref<Image> Icon;
    Ref<Object> download;
    Ref<Object> installed;
    Ref<Object> newUpdate;
    Ref<Label> title;

    void describe(Fields& fields) override;
};

namespace CanvasUI {

/// Shows the manager's featured app and its list, and starts what is tapped.
class UIController : public Component {
public:
    /// The text is "success" or "fail" for a request, and the package name for a tap.
    std::function<void(Log, const std::string& text)> onLog;

    void describe(Fields& fields) override;

    void RequestAppData();
    void OnMainClick(const std::string& packageName);
    void OnNormalClick(const std::string& packageName);

private:
    void showMain(const MainData& app);
    void addItem(const NormalData& app);

    Ref<Object> m_mainRoot;
    Ref<Button> m_mainBtn;
    Ref<Image> m_mainIcon;
    Ref<Label> m_mainTitle;
    Ref<Label> m_mainDesc;
    Ref<Object> m_normalRoot;
    Ref<Object> m_listParent;
    Template m_appDataTemplate;
    Ref<Object> m_noNetwork;
};

class UIPortraitController : public UIController {};

/// The panel that the game uses. It switches the manager to its local list when it starts.
class UILandScapeController : public UIController {
private:
    void whenStarted() override;
};

} // namespace CanvasUI

/// Fills the panels of a scene that shows nothing else, for trying a list out.
class Edit : public Component {
public:
    enum class BuildType { Test, Live };

    void describe(Fields& fields) override;

private:
    void whenCreated() override;

    BuildType m_buildType = BuildType::Test;
    Ref<CanvasUI::UIPortraitController> m_pController;
    Ref<CanvasUI::UILandScapeController> m_lController;
};

} // namespace CrossApp
