/*
 * Builds the shell that popups are filled into: a panel with its face, title bar and close button,
 * plus the Window component that runs it. The caller gets the Window back and adds its own content
 * to that window's node. The close button and the PopupCloser both lead to the same CloseWindow.
 */
#include "scene/popup_scene.h"

#include "features/popup_closer.h"
#include "features/window.h"
#include "scene/palette.h"
#include "scene/ui_builder.h"

namespace bh {

Window& BuildPopupFrame(Node& canvas, TypeWindow type, const std::string& title, float height,
                        std::unique_ptr<Window> window_kind) {
    Node& panel = AddBox(canvas, std::string(NameOf(type)), {0, 0, kPopupWidth, height});
    panel.SetRect({0, 40}, {kPopupWidth, height});  // centred, a little low
    Image& face = panel.Attach<Image>();
    face.color = palette::kPanel;
    face.cornerRadius = 20;
    face.shadow = true;
    if (!window_kind) window_kind = std::make_unique<Window>();
    // Taken before the move below, which empties the pointer. The object itself stays where it is,
    // now owned by the panel.
    Window& window = *window_kind;
    panel.Attach(std::move(window_kind));
    window.type = type;

    Image& title_bar =
        AddImage(panel, "TitleBar", {0, 0, kPopupWidth, 90}, palette::kPanelEdge, 20);
    title_bar.takesTouches = false;
    title_bar.node().Attach<KeptDrawing>();  // the bar and its title never change
    AddLabel(title_bar.node(), "Title", {0, 0, kPopupWidth, 90}, title, 36, palette::kText);
    Button& close = AddButton(panel, "Close", {kPopupWidth - 50, -22, 72, 72}, palette::kCloseRed,
                              "\u2715", 30);
    // Half of the button's 72 units, which makes it a circle.
    close.node().FindComponent<Image>()->cornerRadius = 36;
    close.Bind(window, "CloseWindow");
    panel.Attach<PopupCloser>().close = BoundCall(window, &Window::CloseWindow);
    return window;
}

Image& AddPopupIcon(Node& panel, const Sprite& icon) {
    return AddPicture(panel, "icon", {kPopupWidth / 2 - 70, 108, 140, 140}, icon);
}

}  // namespace bh
