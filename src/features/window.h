// A popup panel, shown and hidden by its scale: it grows open and shrinks closed. Every
// panel registers under its popup kind at creation, so a new popup is wired by setting
// its kind and nothing else.
#pragma once

#include <optional>

#include "features/type_window.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class Window : public ComponentOf<Window> {
public:
    // Which popup this panel is; the scene sets it before the panel is created.
    std::optional<TypeWindow> type;

    void OpenWindow();
    void CloseWindow();
    void ForceCloseWindow();

    // The panel registered under `type`: the last one created that is not destroyed; null
    // when there is none.
    static Window* Of(TypeWindow type);

    void OnCreate() override;
    void OnDestroyed() override;

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<Window>& offers);

private:
    float CloseWindowTime = 0.25f;
    float OpenWindowTime = 0.15f;
    Vec3 WindowScaleClose{0, 0, 0};
};

// The fortune wheel's panel: a window like any other.
class WindowFortuneWheel : public ComponentOf<WindowFortuneWheel, Window> {};

}  // namespace bh
