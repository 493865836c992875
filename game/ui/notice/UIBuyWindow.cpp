/*
 * Shows an offer in one of two forms, chosen by whether the options carry an adsCallback. With
 * one, the price is 0 and the advertisement button stands alone; without, the real price shows
 * with yes and no.
 */
#include "game/ui/notice/UIBuyWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/text/TextExtension.h"

void UIBuyWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("price", m_price);
    fields("desc", m_desc);
    fields("btnAds", m_btnAds);
    fields("btnYes", m_btnYes);
    fields("btnNo", m_btnNo);
    fields.handler("onYes", [this] { onYes(); });
    fields.handler("onAds", [this] { onAds(); });
}

void UIBuyWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_price && m_desc && m_btnAds && m_btnYes && m_btnNo);
}

void UIBuyWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIBuyWindowCreateData>();
    // Kept in members because the click comes after initialize has returned.
    m_yesCallback = options.yesCallback;
    m_adsCallback = options.adsCallback;
    TextExtension::setText(m_desc, options.desc);

    const bool isForAd = m_adsCallback != nullptr;
    m_price->setText(ExtensionHelper::intComma(isForAd ? 0 : options.price));
    m_btnAds->object().setActive(isForAd);
    m_btnYes->object().setActive(!isForAd);
    m_btnNo->object().setActive(!isForAd);
}

// Only a missing callback closes the window here. The parameter is a copy, so it stays valid even
// if the call replaces the member.
void UIBuyWindow::answer(Answer callback)
{
    if (callback)
        callback(this);
    else
        onClose();
}
