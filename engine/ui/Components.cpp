#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Spin.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollView.h"

namespace engine {

void registerUiComponents()
{
    registerComponent<Button>("Button");
    registerComponent<Canvas>("Canvas");
    registerComponent<CanvasGroup>("CanvasGroup");
    registerComponent<ColumnLayout>("ColumnLayout");
    registerComponent<GridLayout>("GridLayout");
    registerComponent<IgnoreLayout>("IgnoreLayout");
    registerComponent<Image>("Image");
    registerComponent<Label>("Label");
    registerComponent<Mask>("Mask");
    registerComponent<RecyclingList>("RecyclingList");
    registerComponent<RowLayout>("RowLayout");
    registerComponent<ScrollView>("ScrollView");
    registerComponent<Spin>("Spin");
    registerComponent<TouchArea>("TouchArea");
    registerComponent<Widget>("Widget");
    registerComponent<WorldText>("WorldText");
}

} // namespace engine
