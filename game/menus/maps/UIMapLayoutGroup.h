#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/window/UIGameWindow.h"

/// The book's page of places to fish: today's event map, then every ground.
class UIMapLayoutGroup : public UILayoutGroup {
public:
    /// Builds the page unless it is built.
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void Dispose(bool disposing = true) override;

    void addItems();
    void addEventMapItems();
    void addMapItems();

private:
    bool m_initialized = false;
};

/// A bare frame that nothing opens: the maps are a page of the book.
class UIMapWindow : public UIGameWindow {};
