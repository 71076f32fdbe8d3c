#include "features/choise_category_controller.h"

#include "common/class_wide_state.h"
#include "features/type_window.h"
#include "platform/scene/engine.h"

namespace bh {

Published<ChoiseCategoryController> ChoiseCategoryController::Instance;

namespace {
const ClassWideFields kClassWide{ChoiseCategoryController::Instance};
const PopupKindDeclaration kPopupKind{{TypeWindow::Shop, "Shop", "Shop"}};
}  // namespace

void ChoiseCategoryController::DeclareOffers(OffersOf<ChoiseCategoryController>& offers) {
    offers.Named("ChoiseCategoryController")
        .Operation("InvokeSetValueScrollbar", &ChoiseCategoryController::InvokeSetValueScrollbar);
}

void ChoiseCategoryController::SelectCategory(CategoryButton& _categoryButton) {
    for (CategoryButton* tab : AllCategoryButton) {
        tab->CategoryIcon->color = ColorDeselectIco;
        tab->CategoryBg->color = ColorDeselectBt;
        tab->MeActivate = false;
    }
    _categoryButton.CategoryIcon->color = ColorSelectIco;
    _categoryButton.CategoryBg->color = ColorSelectBt;
    _categoryButton.MeActivate = true;
    CurCategoryButton = &_categoryButton;

    for (Node* panel : AllContainerPanel) panel->scale = {0, 0, 0};
    Node& shown = *AllContainerPanel.at(size_t(_categoryButton.IdCategory));
    shown.scale = Vec3::One();
    MainScrollbar->content = &shown;
    // Every selection waits on its own: none cancels an earlier one.
    CallAfter("InvokeSetValueScrollbar", kScrollResetDelay, [this] { InvokeSetValueScrollbar(); });
}

void ChoiseCategoryController::InvokeSetValueScrollbar() {
    MainScrollbar->SetScrollFraction(1);
}

void ChoiseCategoryController::OnCreate() {
    SelectCategory(*AllCategoryButton.at(0));
}

void ChoiseCategoryController::OnStart() {
    // Each tab is selected once before the first is shown again: four tabs make five selections,
    // each with its own delayed scroll reset.
    for (CategoryButton* tab : AllCategoryButton) tab->SelectMe();
    AllCategoryButton.at(0)->SelectMe();
}

}  // namespace bh
