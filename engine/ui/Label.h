#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// Text in a widget's rectangle, in any script. It wraps, and shrinks when it would not fit.
class Label final : public Graphic {
public:
    /// Which sides of the widget follow the text.
    enum class Fit { None, Width, Height, Both };

    void describe(Fields& fields) override;

    const std::string& text() const { return m_block.text(); }
    void setText(std::string text);
    /// Shows the text that TextSettings::lookUp gives.
    void setTextId(int id);
    /// Without the tags of rich text.
    std::string plainText() const { return m_block.plainText(); }
    /// The text, the font or the size was set to something new.
    Event layoutChanged;

    const Font& font() const { return m_block.style.font; }
    void setFont(Font font);
    float fontSize() const { return m_block.style.size; }
    void setFontSize(float size);
    /// (0, 0) is bottom left, (0.5, 0.5) the centre.
    void setAlignment(Vec2 alignment) { m_block.style.align = alignment; }
    void setOutline(float width, Color color);

    /// At full size and without wrapping.
    float preferredWidth() const { return preferredWidth(text()); }
    /// At full size, wrapped to the widget's width.
    float preferredHeight() const { return preferredHeight(text()); }
    /// What another text would need in this label.
    float preferredWidth(const std::string& text) const;
    float preferredHeight(const std::string& text) const;
    /// At full size, wrapped to a widget of that width.
    float preferredHeightAt(float width) const;

    /// The size at which the text is set, after shrinking.
    float shownFontSize() const;
    /// The text overflows the rectangle even at its smallest size.
    bool isCutOff() const;
    /// No installed font has one of its characters.
    bool hasMissingGlyphs() const;

    /// For a label whose width follows its text: the most that the row around it can spare.
    void setRoom(float width);
    bool fitsWidth() const { return m_fit == Fit::Width || m_fit == Fit::Both; }

    bool layOut() override;
    Rect drawnRect() const override;
    void draw(Painter& painter, const UiState& state) override;

private:
    Vec2 measure(const std::string& text, float width) const;
    Rect box() const;

    TextBlock m_block;
    /// Shows through a translucent colour, in place of whatever lies behind the letters.
    std::optional<Color> m_backing;
    Fit m_fit = Fit::None;
    float m_maxWidth = 0;
    std::optional<float> m_room;
    /// What the widget was last fitted to.
    std::optional<std::string> m_fittedText;
    TextStyle m_fittedStyle;
    float m_fittedWidth = 0;
};

} // namespace engine
