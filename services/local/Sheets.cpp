/*
 * Builds the sheets from templates and brings each to a single answer. An open function
 * instantiates its template, fills in the labels and calls present, which stores the answer,
 * captures input and plays the opening tween. The accept and cancel handlers and the captured
 * input all end in finish, which destroys the sheet and passes the answer on. An advertisement
 * card can also run a countdown routine beside this, which grants the reward on its own.
 */
#include "services/local/Sheets.h"

#include "engine/app/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/system/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Store.h"

namespace services {

using namespace engine;

namespace {

template <class T>
Ref<T> instantiateSheet(std::string_view path)
{
    // Runs on every opening, so the component names are registered before a template is loaded.
    registerSheetComponents();
    const Template sheet = Template::load(path);
    return sheet ? sheet.instantiate<T>() : nullptr;
}

} // namespace

void Sheet::describe(Fields& fields)
{
    fields("panel", m_panel);
    fields.handler("onAccept", [this] { finish(true); });
    fields.handler("onCancel", [this] { finish(false); });
}

void Sheet::present(Answer answer)
{
    m_answer = std::move(answer);
    object().keepAcrossScenes();
    Input::current().capture(this, [this] { finish(false); });
    // The panel starts at 0.9 and grows to 1, swinging slightly past it on the way; unscaled time
    // keeps this going while the game's time stands still.
    m_panel->setLocalScale(Vec2(0.9f));
    tweenScale(*m_panel, Vec2(1), 0.2f).ease(Ease::OutBack).unscaled();
}

void Sheet::finish(bool accepted)
{
    object().destroy();
    // Emptying m_answer before the call means a second finish finds nothing to invoke, so the
    // answer is given at most once.
    invokeIfSet(std::exchange(m_answer, nullptr), accepted);
}

Ref<AdCard> AdCard::open(Action rewarded, Action closed)
{
    const Ref<AdCard> card = instantiateSheet<AdCard>("Services/AdCard");
    if (card) {
        // Accepting and cancelling both count as closing; only the countdown tells that a reward
        // was earned.
        card->present([closed](bool) { closed(); });
        if (rewarded)
            card->startRoutine(card->coCountDown(rewarded));
    }
    return card;
}

void AdCard::describe(Fields& fields)
{
    Sheet::describe(fields);
    fields("rewardSeconds", m_rewardSeconds);
    fields("countdown", m_countdown);
    fields("progress", m_progress);
    fields("secondsLeft", m_secondsLeft);
    fields("earned", m_earned);
    fields("continueButton", m_continueButton);
}

Routine AdCard::coCountDown(Action rewarded)
{
    m_countdown->setActive(true);
    m_continueButton->setActive(false);
    // With 5 seconds to watch, 1.2 watched gives a fill of 0.24 and the text 4, from 3.8 rounded
    // up. At 0 seconds the loop is skipped, division included, and the reward comes at once.
    for (float watched = 0; watched < m_rewardSeconds; watched += Time::unscaledDelta()) {
        m_progress->setFillAmount(watched / m_rewardSeconds);
        m_secondsLeft->setText(toText(std::ceil(m_rewardSeconds - watched)));
        co_await nextFrame();
    }
    m_countdown->setActive(false);
    m_earned->setActive(true);
    m_continueButton->setActive(true);
    rewarded();
}

Ref<StoreSheet> StoreSheet::open(const Product& product, Answer answer)
{
    const Ref<StoreSheet> sheet = instantiateSheet<StoreSheet>("Services/StoreSheet");
    if (sheet) {
        sheet->m_title->setText(product.title);
        sheet->m_price->setText(product.price);
        sheet->present(std::move(answer));
    }
    return sheet;
}

void StoreSheet::describe(Fields& fields)
{
    Sheet::describe(fields);
    fields("title", m_title);
    fields("price", m_price);
}

void NoStorePageSheet::open()
{
    if (const Ref<NoStorePageSheet> sheet = instantiateSheet<NoStorePageSheet>("Services/NoStorePageSheet"))
        sheet->present(nullptr);
}

void registerSheetComponents()
{
    registerComponent<NoStorePageSheet>("NoStorePageSheet");
    registerComponent<AdCard>("AdCard");
    registerComponent<StoreSheet>("StoreSheet");
}

} // namespace services
