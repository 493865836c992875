/*
 * Puts texts on labels and world texts, with the fonts that the language needs.
 * `TextExtension::setText` is the way for labels: in Japanese it swaps the font first, taking the
 * twin from FontManager's cache. `TextMeshStringTableApplyer` fills a WorldText once at its start
 * and does no font swap.
 */
#include "game/shell/text/TextExtension.h"

#include "engine/ui/WorldText.h"
#include "game/shell/constants/Names.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/StringHelper.h"

Font FontManager::getFont(const std::string& path)
{
    Font& font = m_fonts[path];
    // A font that failed to load leaves an empty entry, so the next call for that path tries
    // again.
    if (!font)
        font = Font::load(path);
    return font;
}

void TextExtension::setText(const Ref<Label>& label, std::string text)
{
    if (LanguageHelper::appLanguage() == eLanguage::Jp) {
        const std::string name = label->font().name();
        Font twin;
        // The test is on the font the label has now, so once swapped it matches neither name and
        // later calls leave it alone. Other fonts are not touched.
        if (name == eFont::SpoqaHanSansKR_R)
            twin = FontManager::instance().getFont(eFont::SpoqaHanSansJP_R);
        else if (name == eFont::SpoqaHanSansKR_T)
            twin = FontManager::instance().getFont(eFont::SpoqaHanSansJP_T);
        // When the twin does not load, the label keeps its Korean font and still gets its text.
        if (twin)
            label->setFont(twin);
    }
    label->setText(std::move(text));
}

void TextMeshStringTableApplyer::whenStarted()
{
    if (const Ref<WorldText> text = object().get<WorldText>(); Console::assertThat(text))
        text->setText(StringHelper::get(m_stringId));
}
