// The shop's tabs: selecting one colours it as selected and the others not, shows its panel
// as the content of the shop's one scroll view, hides the others, and a tenth of a second
// later brings the list back to its top.
#pragma once

#include <vector>

#include "features/category_button.h"
#include "platform/scene/published.h"

namespace bh {

class ChoiseCategoryController : public ComponentOf<ChoiseCategoryController> {
public:
    static constexpr float kScrollResetDelay = 0.1f;  // game time
    static Published<ChoiseCategoryController> Instance;

    std::vector<Ref<CategoryButton>> AllCategoryButton;  // at least one
    Ref<CategoryButton> CurCategoryButton;
    Color ColorSelectBt;
    Color ColorDeselectBt;
    Color ColorSelectIco;
    Color ColorDeselectIco;
    std::vector<Ref<Node>> AllContainerPanel;  // every tab's IdCategory indexes it
    // The scroll view with its own scrollbar, whose value follows the content.
    Ref<ScrollView> MainScrollbar;

    void SelectCategory(CategoryButton& _categoryButton);
    // Shows the top of the list.
    void InvokeSetValueScrollbar();

    void OnCreate() override;
    void OnStart() override;

    static void DeclareOffers(OffersOf<ChoiseCategoryController>& offers);
};

}  // namespace bh
