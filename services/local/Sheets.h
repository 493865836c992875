#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace services {

struct Product;

/// A screen of the system that lies over the game, as a phone's would. It outlives scene switches, takes every
/// touch and the back key, and ends with one answer.
class Sheet : public engine::Component {
public:
    using Answer = std::function<void(bool accepted)>;

    /// Handlers: onAccept, onCancel.
    void describe(engine::Fields& fields) override;

protected:
    void present(Answer answer);

private:
    void finish(bool accepted);

    engine::Ref<engine::Object> m_panel;
    Answer m_answer;
};

/// The card that stands where a full-screen advertisement would.
class AdCard : public Sheet {
public:
    /// With `rewarded` the card counts down and then calls it. Null when the template is missing.
    static engine::Ref<AdCard> open(engine::Action rewarded, engine::Action closed);

    void describe(engine::Fields& fields) override;

private:
    engine::Routine coCountDown(engine::Action rewarded);

    float m_rewardSeconds = 5;
    engine::Ref<engine::Object> m_countdown;
    engine::Ref<engine::Image> m_progress;
    engine::Ref<engine::Label> m_secondsLeft;
    engine::Ref<engine::Object> m_earned;
    engine::Ref<engine::Object> m_continueButton;
};

/// Asks the player to confirm a purchase.
class StoreSheet : public Sheet {
public:
    /// Null when the template is missing.
    static engine::Ref<StoreSheet> open(const Product& product, Answer answer);

    void describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Label> m_price;
};

/// Answers a link to the store while the settings name none, so that no button seems dead.
class NoStorePageSheet : public Sheet {
public:
    static void open();
};

void registerSheetComponents();

} // namespace services
