// Maps each popup kind to its panel and owns the dimming image behind open popups.
#pragma once

#include "features/type_window.h"
#include "features/window.h"
#include "platform/ui.h"

namespace bh {

class WindowsController : public ComponentOf<WindowsController> {
public:
    static WindowsController* Instance;
    static void ResetStatics() { Instance = nullptr; }

    Image* BlackScreen = nullptr;
    Color ColorBlack = Color{0, 0, 0, 0.7f};
    Window* FortuneWheelWindow = nullptr;
    Window* OfflineEarn = nullptr;
    Window* TimeTravel = nullptr;
    Window* Prestige = nullptr;
    Window* X2_Speed = nullptr;
    Window* Settings = nullptr;
    Window* Shop = nullptr;

    // The panel of a popup kind; null for a value outside the seven or a popup the scene
    // does not have.
    Window* PanelOf(TypeWindow type) const;

    void OpenWindow(TypeWindow _TypeWindow);
    void CloseWindow(TypeWindow _TypeWindow);
    void HideBackground();

    void OnCreate() override { Instance = this; }
    // The dim takes the touches meant for the game behind it while it shows.
    void OnFrame() override { BlackScreen->takesTouches = BlackScreen->color.a > 0; }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace bh
