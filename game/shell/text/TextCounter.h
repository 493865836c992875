#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

#include <map>

/// A label that counts to a new number together with the other labels of its class.
class TextCounterListener : public Component {
public:
    virtual void setCount(double count);
    /// The count's last step, with the amount as it is: a double cannot hold every 64-bit one.
    virtual void setEndCount(std::int64_t count) { setCount(static_cast<double>(count)); }

protected:
    void whenCreated() override;

    Ref<Label> m_text;
};

/// Shows the player's gold.
class GoldTextCounterListener : public TextCounterListener {
public:
    void setCount(double count) override;
    void setEndCount(std::int64_t count) override;

private:
    void whenEnabled() override;
};

class GoldCollectTextCounterListener : public TextCounterListener {};

/// The labels of one class, and their running count.
class TextCounterHandler {
public:
    explicit TextCounterHandler(Component& owner) : m_textCounterMgr(owner) {}

    void addListener(const Ref<TextCounterListener>& listener);
    void removeListener(const Ref<TextCounterListener>& listener) { std::erase(m_listeners, listener); }
    void run(std::int64_t start, std::int64_t end);
    void stop() { m_coroutine.stop(); }
    void Dispose();

private:
    static constexpr float m_countTime = 0.5f;

    Routine coCount(std::int64_t start, std::int64_t end);

    Component& m_textCounterMgr;
    RoutineHandle m_coroutine;
    std::vector<Ref<TextCounterListener>> m_listeners;
};

/// Runs the counts, in unscaled time. T is a class of listener.
class TextCounterManager : public KLib::MonoSingleton<TextCounterManager> {
public:
    void addListener(TextCounterListener& listener);
    void removeListener(TextCounterListener& listener);

    template <class T>
    void run(std::int64_t start, std::int64_t end)
    {
        if (TextCounterHandler* handler = findHandler(typeid(T)))
            handler->run(start, end);
    }

    template <class T>
    void stop()
    {
        if (TextCounterHandler* handler = findHandler(typeid(T)))
            handler->stop();
    }

    /// Forgets every label; for a scene switch.
    void Dispose();

private:
    TextCounterHandler* findHandler(const std::type_info& type);

    std::map<std::string, TextCounterHandler> m_handlers;
};
