#pragma once

#include "engine/ui/Canvas.h"
#include "klib/Components.h"
#include "klib/core/Console.h"
#include "tests/support/EngineTest.h"

/// The running engine with the framework's components.
class KLibTest : public EngineTest {
protected:
    static constexpr const char* Iv = "AAECAwQFBgcICQoLDA0ODw==";
    static constexpr const char* Key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

    KLibTest() { KLib::registerKLibComponents(); }

    /// A canvas tagged "RootCanvas", made on first use.
    engine::Ref<engine::Object> canvas()
    {
        if (!m_canvas)
            m_canvas = spawn(R"({"tag": "RootCanvas", "Canvas": {}})");
        return m_canvas;
    }

    /// Spawns a template on the canvas and gives its root's T.
    template <class T>
    engine::Ref<T> spawnUi(std::string_view json)
    {
        return spawn(json, canvas())->get<T>();
    }

    /// Touches the screen where the object is drawn.
    void tapOn(const engine::Ref<engine::Object>& object)
    {
        runFrames();
        tap(canvas()->get<engine::Canvas>()->worldToScreen(object->position()));
    }

private:
    engine::Ref<engine::Object> m_canvas;
};
