#pragma once

#include "klib/core/Prelude.h"
#include "klib/core/scene/LoadSceneData.h"

namespace KLib::Loading {

class UILoading;

/// One step of a loading sequence.
class LoadingItem {
public:
    virtual ~LoadingItem() = default;

    /// The sequence waits until the step reports 1. The callback is empty when there is no panel.
    virtual void run(ProgressCallback /*callback*/) {}
};

/// A step that is over as soon as its action has run.
class LoadingItemAction : public LoadingItem {
public:
    explicit LoadingItemAction(Action runCallback);

    void run(ProgressCallback callback) override;

private:
    Action m_runCallback;
};

/// Base of the steps that load a scene.
class LoadingItemLoadScene : public LoadingItem {
public:
    LoadingItemLoadScene(std::string sceneName, std::shared_ptr<LoadSceneData> loadSceneData)
        : m_sceneName(std::move(sceneName)), m_loadSceneData(std::move(loadSceneData))
    {
    }

    const std::string& sceneName() const { return m_sceneName; }
    const std::shared_ptr<LoadSceneData>& loadSceneData() const { return m_loadSceneData; }

private:
    std::string m_sceneName;
    std::shared_ptr<LoadSceneData> m_loadSceneData;
};

/// Steps that run one after another behind a panel. Make it with `std::make_shared`: the panel keeps it alive.
class LoadingContainer : public std::enable_shared_from_this<LoadingContainer> {
public:
    virtual ~LoadingContainer() = default;

    /// Also while the sequence runs.
    void add(std::shared_ptr<LoadingItem> item);
    int itemCount() const { return static_cast<int>(m_items.size()); }

    /// Shows the panel, which runs the steps; without a panel they all start at once.
    void start();
    void run(int itemIndex, ProgressCallback callback);
    void run(const ProgressCallback& callback);

protected:
    virtual Ref<UILoading> loadLoadingUI() { return nullptr; }

private:
    std::vector<std::shared_ptr<LoadingItem>> m_items;
};

} // namespace KLib::Loading
