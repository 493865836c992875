/*
 * Writes the fill of the Image found in `whenCreated`, either at once or through a routine that
 * starts from the present fill.
 */
#include "klib/ui/widget/UIGauge.h"

#include "engine/ui/Image.h"
#include "klib/core/Console.h"
#include "klib/core/motion/CoroutineHelper.h"

namespace KLib {

void UIGauge::setFillAmount(float value, bool isAni, float aniV)
{
    // A running animation would go on overwriting the new value. A new one takes over where it
    // stood.
    stopCoroutine();
    const auto fill = [this](double amount, bool) { m_image->setFillAmount(static_cast<float>(amount)); };
    if (isAni)
        m_coroutine = startRoutine(CoroutineHelper::coValueChange(getFillAmount(), value, aniV, fill));
    else
        m_image->setFillAmount(value);
}

float UIGauge::getFillAmount() const
{
    return m_image->fillAmount();
}

void UIGauge::whenCreated()
{
    m_image = object().get<Image>();
    Console::assertThat(m_image);
}

} // namespace KLib
