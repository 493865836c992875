#pragma once

#include "engine/graphics/Sprite.h"

#include <filesystem>

/// Captioned pictures in a grid, written as pages: `<stem>-1.png`, `<stem>-2.png` and so on.
class ContactSheet {
public:
    struct Layout {
        int tileWidth, tileHeight;
        int columns, rows;
    };

    ContactSheet(std::filesystem::path stem, Layout layout);

    /// A picture larger than a tile is made to fit.
    void add(const engine::Picture& picture, const std::string& caption);
    /// Writes the page that has been begun.
    void finishPage();

private:
    std::filesystem::path m_stem;
    Layout m_layout;
    std::shared_ptr<struct _cairo> m_page;
    int m_tiles = 0, m_pages = 0;
};
