/*
 * Runs a number from one amount to another on all labels of a listener class, over half a second
 * of unscaled time. A listener finds its label when created and registers with TextCounterManager,
 * which keeps one TextCounterHandler for each listener class. `run<T>` looks up the handler of T,
 * and its routine sends in-between amounts through `setCount` and the exact last one through
 * `setEndCount`. The routine runs on the manager, so it does not depend on any one label staying
 * alive.
 */
#include "game/shell/text/TextCounter.h"

#include "game/data/user/User.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/text/TextExtension.h"

void TextCounterListener::setCount(double count)
{
    // A float keeps about seven digits, so larger amounts lose their last ones here. The inherited
    // `setEndCount` comes through here as well; GoldTextCounterListener overrides both for that
    // reason to show whole amounts.
    TextExtension::setText(m_text, toText(static_cast<float>(count)));
}

void TextCounterListener::whenCreated()
{
    m_text = object().get<Label>();
    // Without a label the listener stays unregistered, since `setCount` uses `m_text` unchecked.
    if (Console::assertThat(m_text))
        TextCounterManager::instance().addListener(*this);
}

void GoldTextCounterListener::setCount(double count)
{
    // The largest amounts round up to a double that no 64-bit integer holds.
    constexpr double Limit = 0x1p63 - 1024;
    // Just below 2^63 doubles are 1024 apart, so `Limit` is the largest one that still fits. A
    // count that rounded up to 2^63 is brought down to it before the cast, which would otherwise
    // be undefined.
    TextExtension::setText(m_text,
                           ExtensionHelper::longComma(static_cast<std::int64_t>(std::clamp(count, -Limit, Limit))));
}

void GoldTextCounterListener::setEndCount(std::int64_t count)
{
    TextExtension::setText(m_text, ExtensionHelper::longComma(count));
}

void GoldTextCounterListener::whenEnabled()
{
    // Shows the current amount at once, without waiting for a count. A count that is still running
    // writes over it at its next step.
    TextExtension::setText(m_text, ExtensionHelper::longComma(User::instance().userCurrency().gold()));
}

void TextCounterHandler::addListener(const Ref<TextCounterListener>& listener)
{
    // Dropping dead references here keeps the list from growing as labels come and go. The check
    // after it keeps a listener that registers twice from being set twice a step.
    std::erase_if(m_listeners, [](const auto& known) { return !known; });
    if (std::ranges::count(m_listeners, listener) == 0)
        m_listeners.push_back(listener);
}

void TextCounterHandler::run(std::int64_t start, std::int64_t end)
{
    // An empty count would stop the running one short of its end.
    if (start == end)
        return;
    // Two routines at once would write different amounts to the same labels in turn. The new count
    // begins at its own `start`, not at the amount the old one had reached.
    stop();
    m_coroutine = m_textCounterMgr.startRoutine(coCount(start, end));
}

void TextCounterHandler::Dispose()
{
    // A count that is running goes on for the next scene's labels; the next run still stops it.
    m_listeners.clear();
}

Routine TextCounterHandler::coCount(std::int64_t start, std::int64_t end)
{
    double count = static_cast<double>(start);
    // Each step covers a growing share of what is left, so the count is quick at first and slows
    // near the end. From 0 to 100 with frames of 0.125 s the shares are 0.25, 0.5 and 0.75 and the
    // labels show 25, 62.5 and 90.625; the fourth frame reaches 0.5 s and ends the loop. A first
    // frame of half a second or more skips straight to the end amount.
    for (float sumDelta = Time::unscaledDelta(); sumDelta < m_countTime; sumDelta += Time::unscaledDelta()) {
        count += (static_cast<double>(end) - count) * (sumDelta / m_countTime);
        // Loops over a copy, so a listener that is added or removed during `setCount` does not
        // upset the iteration.
        for (const auto& listener : std::vector(m_listeners))
            if (listener)
                listener->setCount(count);
        co_await nextFrame();
    }
    // The steps above come close to `end` without landing on it, so this call is what puts the
    // right amount on the labels.
    for (const auto& listener : std::vector(m_listeners))
        if (listener)
            listener->setEndCount(end);
}

void TextCounterManager::addListener(TextCounterListener& listener)
{
    // `typeid` of the reference gives the object's own class, so a GoldTextCounterListener goes to
    // its own handler and not to that of its base. `run<T>` therefore reaches listeners of exactly
    // T, not of classes derived from it. `try_emplace` makes the handler for the first listener
    // and keeps the existing one after that.
    m_handlers.try_emplace(typeName(typeid(listener)), *this).first->second.addListener(listener);
}

void TextCounterManager::removeListener(TextCounterListener& listener)
{
    if (TextCounterHandler* handler = findHandler(typeid(listener)))
        handler->removeListener(listener);
}

void TextCounterManager::Dispose()
{
    // The handlers stay in the map with their routine handles, so a later `run` can still stop a
    // count begun before the switch.
    for (auto& [name, handler] : m_handlers)
        handler.Dispose();
}

TextCounterHandler* TextCounterManager::findHandler(const std::type_info& type)
{
    // No handler exists until a first listener of the class registers, and the callers treat null
    // as nothing to do. A returned pointer stays good when other classes are added, as a map does
    // not move its elements.
    const auto found = m_handlers.find(typeName(type));
    return found == m_handlers.end() ? nullptr : &found->second;
}
