#pragma once

#include "game/Prelude.h"
#include "klib/core/scene/UILoading.h"

namespace engine {
class CanvasGroup;
}

/// The step behind the busy overlay. It lasts until its owner calls `done`.
class GameLoadingItem : public KLib::Loading::LoadingItem, public std::enable_shared_from_this<GameLoadingItem> {
public:
    void run(KLib::ProgressCallback callback) override;
    /// May come before the overlay has faded in: `doneCallback` then waits for that.
    void done(Action doneCallback = {});

private:
    static Routine coWaitDone(std::shared_ptr<GameLoadingItem> item);

    KLib::ProgressCallback m_callback;
    Action m_doneCallback;
    bool m_hasRun = false;
    bool m_isDone = false;
};

/// A sequence behind the busy overlay, which covers an advertisement, a sign-in or a cloud save:
///
///     auto busy = GameLoadingContainer::showBusy();
///     signIn([busy] { busy->done(); });
class GameLoadingContainer : public KLib::Loading::LoadingContainer {
public:
    static std::shared_ptr<GameLoadingItem> showBusy();

private:
    Ref<KLib::Loading::UILoading> loadLoadingUI() override;
};

/// The busy overlay. It fades in whatever the time scale, and goes at once.
class GameUILoading : public KLib::Loading::UILoading {
public:
    void describe(Fields& fields) override;
    void setAlpha(float alpha);

private:
    void whenCreated() override;
    Routine coShow() override;
    Routine coHide() override;

    Ref<CanvasGroup> m_canvasGroup;
};
