#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/list/UILayoutGroup.h"

struct UIPlayChestNotificatorItemCreateData : UILayoutGroupItemCreateData {
    int uid = 0;
    int tableId = 0;
};

/// One held chest. A tap opens it, or shows what it holds when it is open already.
class UIPlayChestNotificatorItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

    int uid() const { return m_uid; }
    int tableId() const { return m_tableId; }
    bool interactable() const { return m_button->isInteractable(); }
    void setInteractable(bool interactable);
    /// Hides the icon until a copy of the chest has flown to it from a place in the world.
    void runGainEvent(Vec3 pos);

private:
    void whenCreated() override;
    Routine coGainEvent(Vec3 pos);

    Ref<Image> m_closeIcon;
    Ref<Image> m_openIcon;
    Ref<CanvasGroup> m_canvsGroup;
    Ref<Button> m_button;
    Ref<Object> m_objParticle;
    int m_uid = 0;
    int m_tableId = 0;
};

/// The row of held chests on the HUD.
class UIPlayChestNotificator : public UILayoutGroup {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupCreateData& createData = {}) override;

    Ref<UIPlayChestNotificatorItem> addChest(int uid, int tableId);
    using UILayoutGroup::removeItem;
    void removeItem(int uid);
    /// Lets the chests be tapped, or dims them.
    void interactable(bool active, bool isFade, float fadeTime);

private:
    void whenCreated() override;

    Ref<CanvasGroup> m_canvasGroup;
};
