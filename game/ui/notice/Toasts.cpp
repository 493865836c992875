/*
 * Fills three kinds of toast from their options. Each initialize runs its base first and then
 * reads the same createData as its own struct, so the caller has to pass the options that belong
 * to the window. UIItemToastWindow adds only the count, as its base already sets the picture.
 */
#include "game/ui/notice/Toasts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/ResourceManager.h"

void UIGoldToastWindow::describe(Fields& fields)
{
    UIToastWindow::describe(fields);
    fields("textGold", m_textGold);
}

void UIGoldToastWindow::whenCreated()
{
    UIToastWindow::whenCreated();
    Console::assertThat(m_textGold);
}

void UIGoldToastWindow::initialize(const WindowOptions& createData)
{
    UIToastWindow::initialize(createData);
    const auto& options = createData->as<UIGoldToastWindowCreateData>();
    m_textGold->setText(ExtensionHelper::longComma(options.gold));
}

void UIImageToastWindow::describe(Fields& fields)
{
    UIToastWindow::describe(fields);
    fields("imgIcon", m_imgIcon);
}

void UIImageToastWindow::whenCreated()
{
    UIToastWindow::whenCreated();
    Console::assertThat(m_imgIcon);
}

void UIImageToastWindow::initialize(const WindowOptions& createData)
{
    UIToastWindow::initialize(createData);
    const auto& options = createData->as<UIImageToastWindowCreateData>();
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(options.spriteName));
}

void UIItemToastWindow::describe(Fields& fields)
{
    UIImageToastWindow::describe(fields);
    fields("textCount", m_textCount);
}

void UIItemToastWindow::whenCreated()
{
    UIImageToastWindow::whenCreated();
    Console::assertThat(m_textCount);
}

void UIItemToastWindow::initialize(const WindowOptions& createData)
{
    // The base reads these options as UIImageToastWindowCreateData, which works because the item's
    // struct derives from it.
    UIImageToastWindow::initialize(createData);
    const auto& options = createData->as<UIItemToastWindowCreateData>();
    // A count of 3 shows as x3; 1 and 0 are written out too, as x1 and x0.
    m_textCount->setText(format("x{0}", options.count));
}
