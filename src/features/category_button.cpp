/*
 * Hands a tab's click to the shared ChoiseCategoryController, which changes the colours and the
 * panel shown.
 */
#include "features/category_button.h"

#include "features/choise_category_controller.h"

namespace bh {

void CategoryButton::DeclareOffers(OffersOf<CategoryButton>& offers) {
    offers.Named("CategoryButton").Operation("SelectMe", &CategoryButton::SelectMe);
}

void CategoryButton::SelectMe() {
    ChoiseCategoryController::Instance->SelectCategory(*this);
}

}  // namespace bh
