/*
 * Checks the pool list, then every window, then five scenes, by opening each template in an
 * Inspection that adds broken rules to the faults of the table sources. The table rules must have
 * passed before, because the pool check follows each fish to its resource row without testing for
 * null.
 */
#include "game/shell/resources/rules/SceneRules.h"

#include "engine/ui/Canvas.h"
#include "game/shell/resources/GamePoolManager.h"
#include "game/shell/resources/rules/Inspection.h"
#include "game/shell/scenes/GameScene.h"
#include "game/shell/text/TextCounter.h"
#include "game/shell/windows/eWindow.h"
#include "game/ui/window/UIGameWindow.h"

namespace {

std::string nameOfTemplate(const std::string& path)
{
    return std::filesystem::path(path).filename();
}

void checkPooled(Inspection& it)
{
    it.require(it.root.localScale() == Vec2(1), "a pooled root must have scale 1, which its pool restores");
    it.require(!it.root.getInChildren<GoldTextCounterListener>(), "a gold label cannot be pooled");
}

void checkPools(TableSources& tables)
{
    Inspection::run("Scenes/Pools", tables.faults, [&](Inspection& it) {
        const Ref<GamePoolManager> manager = it.root.get<GamePoolManager>();
        if (!it.require(static_cast<bool>(manager), "must carry the class GamePoolManager"))
            return;
        std::set<std::string> names, paths;
        // Pools are told apart by the last element of the path, so "A/Carp" and "B/Carp" clash
        // although their paths differ.
        for (const GamePoolManager::Pool& pool : manager->gamePools()) {
            it.require(names.insert(nameOfTemplate(pool.resPath)).second, pool.resPath + ": the name is used twice");
            it.require(pool.maxCount == -1, pool.resPath + ": maxCount must be -1");
            paths.insert(pool.resPath);
            // A nested inspection, so that a fault names the pooled template and not Scenes/Pools.
            Inspection::run(pool.resPath, tables.faults, checkPooled);
        }
        // Needs the complete set of paths, hence a loop of its own after the pools.
        for (const FishRow* fish : tables.rows<FishRow>()) {
            const std::string path = tables.find<ResourceRow>(fish->resId)->fullPath();
            it.require(paths.contains(path), path + ": needs a pool, from which the aquarium takes it");
        }
    });
}

void checkWindow(Inspection& it)
{
    const Ref<UIGameWindow> window = it.root.get<UIGameWindow>();
    it.require(it.root.isActiveSelf(), "a window's root must be active");
    // The update notice is a message window with another look.
    const bool isUpdateNotice = it.root.name() == nameOfTemplate(eWindow::UpdateMessageWindow);
    const std::string windowClass = isUpdateNotice ? nameOfTemplate(eWindow::MessageWindow) : it.root.name();
    // typeid of the dereferenced window gives its dynamic class, so carrying some other subclass
    // of UIGameWindow is a fault.
    it.require(window && typeName(typeid(*window)) == windowClass, "must carry the window class " + windowClass);
}

long canvasesTagged(const Object& root, std::string_view tag)
{
    return std::ranges::count_if(root.getAllInChildren<Canvas>(),
                                 [&](const Ref<Canvas>& canvas) { return canvas->object().tag() == tag; });
}

void checkScene(Inspection& it)
{
    const Ref<GameScene> scene = it.root.get<GameScene>();
    const std::string sceneClass = it.root.name() + "Scene";
    it.require(scene && typeName(typeid(*scene)) == sceneClass, "must carry the scene class " + sceneClass);
    it.require(canvasesTagged(it.root, eTag::RootCanvas) == 1, "needs one canvas tagged RootCanvas");
    // The comparison gives a bool that counts as 1 or 0: Start must have exactly one such canvas
    // and the other scenes none.
    it.require(canvasesTagged(it.root, "LoadingCanvas") == (it.root.name() == eScene::Start),
               "the one canvas tagged LoadingCanvas belongs to Start");
}

} // namespace

void checkScenes(TableSources& tables)
{
    checkPools(tables);
    for (std::string_view path : eWindow::all())
        Inspection::run(std::string(path), tables.faults, checkWindow);
    for (const char* scene : {eScene::Start, eScene::Logo, eScene::LoadData, eScene::Play, eScene::Aquarium})
        Inspection::run(format("Scenes/{0}", scene), tables.faults, checkScene);
}
