#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "klib/platform/social/SocialPlatform.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Image;
class Label;
} // namespace engine
class UIFriendSummon;

struct UIFriendLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIFriendLayoutGroupItemCreateData(KLib::SocialUserPtr socialUser) : socialUser(std::move(socialUser)) {}

    KLib::SocialUserPtr socialUser;
};

/// A friend, who can be confirmed once a day towards the friends' summon.
class UIFriendLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void Dispose(bool disposing = true) override;
    void onConfirm();

private:
    void whenCreated() override;
    void showPhoto();

    Ref<Image> m_imgPhoto;
    Ref<Label> m_textName;
    Ref<Object> m_objConfirmButton;
    Ref<Object> m_objConfirmDoneButton;
    KLib::SocialUserPtr m_socialUser;
};

/// The player's friends on the social network.
class UIFriendLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void addItems();
};

/// The book's friends page: the list of friends beside the summon that they earn. No tab leads here, because the game
/// is connected to no social network.
class UIFriendTabWindow : public KLib::UIPanel {
public:
    void describe(Fields& fields) override;
    /// Builds the page unless it is built.
    void initialize() override;
    void refresh() override;
    void Dispose(bool disposing = true) override;

    void initializeFriendLayoutGroup();
    void refreshFriendSummon();
    void refreshFriendSummonCount();
    /// The platform brings its friends along when it signs in.
    void loadFriends() {}

    void onFaceBookLogin();
    void onRefreshFriends();

private:
    void whenCreated() override;
    void whenAppPaused(bool paused) override;

    Ref<Object> m_objLoginPanel;
    Ref<Object> m_objFriendPanel;
    Ref<Label> m_textFriendCount;
    Ref<UIFriendSummon> m_uiFriendSummon;
    Ref<UIFriendLayoutGroup> m_uiFriendLayoutGroup;
    Ref<Object> m_objLoadingCircle;
    Ref<Object> m_objNoFriends;
    Ref<Object> m_objNotInternet;
    bool m_initialized = false;
};
