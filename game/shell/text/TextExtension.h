#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"

/// Fonts by resource path, each loaded once.
class FontManager : public KLib::NonMonoSingleton<FontManager> {
public:
    /// Empty when there is none.
    Font getFont(const std::string& path);

private:
    OrderedMap<std::string, Font> m_fonts;
};

class TextExtension {
public:
    /// Sets the text; in Japanese a label in one of the two Korean fonts first gets its Japanese twin.
    static void setText(const Ref<Label>& label, std::string text);
};

/// Fills the WorldText on its object from the string table.
class TextMeshStringTableApplyer : public Component {
public:
    void describe(Fields& fields) override { fields.row("stringId", m_stringId, "String"); }

private:
    void whenStarted() override;

    int m_stringId = 0;
};
