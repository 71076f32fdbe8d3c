// One tab of the shop: its click shows its category's panel.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace bh {

class CategoryButton : public ComponentOf<CategoryButton> {
public:
    // Which kind of list the tab stands for; nothing reads it, the tab's panel is IdCategory.
    enum class Category : int32_t { Techiques = 0, Magic = 1, Equip = 2, Upgrade = 3 };

    Ref<Image> CategoryIcon;
    Ref<Image> CategoryBg;
    Ref<Label> NameLabel;
    bool MeActivate = false;
    Category CurCategory = Category::Techiques;
    int32_t IdCategory = 0;

    void SelectMe();

    static void DeclareOffers(OffersOf<CategoryButton>& offers);
};

}  // namespace bh
