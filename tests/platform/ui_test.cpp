#include "platform/ui/ui.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/drawing/visibility.h"
#include "platform/ui/ui_events.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// A full-frame canvas with a tap area, a popup panel in front of it with a close button,
// and a scroll view holding a button that scrolls out of sight.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        Launch([this](Scene& s) {
            Node& canvas = s.root().AddChild("Canvas");
            canvas.SetRect({0, 0}, {720, 1280}, {0, 0}, {0, 0});
            canvas.Attach<Canvas>();
            tap = &Box(canvas, "TapArea", {360, 640}, {720, 1280});
            // The image is fully transparent and still takes presses, so the area is tappable
            // without covering anything.
            tap->Attach<Image>().color = Color::Clear();
            Clicks(*tap, [this] { ++taps; });

            popup = &Box(canvas, "Shop", {360, 640}, {600, 800});
            popup->Attach<Image>();
            // The panel spans 60 to 660 across and 240 to 1040 down, so (580, 20) inside it is
            // (640, 260) on the screen, the point the tests click. The button reaches 10 past the
            // panel's top and right edges.
            Node& close = Box(*popup, "Close", {580, 20}, {60, 60});
            close.Attach<Image>();
            Clicks(close, [this] { ++closes; });

            Node& view = Box(canvas, "List", {360, 1100}, {400, 100});
            view.Attach<ClipToRect>();
            scroll = &view.Attach<ScrollView>();
            Node& content = view.AddChild("Content");
            // Anchored and pivoted at its top middle, the content hangs from the view's top edge.
            // It is 300 tall in a view of 100, which leaves 200 to scroll.
            content.SetRect({0, 0}, {400, 300}, {0.5f, 0}, {0.5f, 0});
            scroll->content = &content;
            Node& entry = Box(content, "Entry", {0, 250}, {400, 100});
            // Box anchors to the top-left corner; this moves the origin to the content's top
            // middle, so x = 0 centres the entry. It fills the content's last 100 units, from 200
            // to 300.
            entry.anchor = {0.5f, 0};
            entry.Attach<Image>();
            Clicks(entry, [this] { ++entries; });
        });
    }
    // A button on `node` that runs `count`.
    static void Clicks(Node& node, std::function<void()> count) {
        auto& button = node.Attach<Button>();
        button.onClick = button.Bound(std::move(count));
    }
    // Centred at `pos` from the parent's top-left corner.
    static Node& Box(Node& parent, const char* name, Vec2 pos, Vec2 size) {
        Node& n = parent.AddChild(name);
        n.SetRect(pos, size, {0, 0});
        return n;
    }
    // Press and release arrive in the same frame, and the click has been delivered by the time
    // this returns.
    void Click(Vec2 at) {
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        Frames(1);
    }
    Node* tap = nullptr;
    Node* popup = nullptr;
    ScrollView* scroll = nullptr;
    int taps = 0, closes = 0, entries = 0;
};

TEST_F(UiTest, TheTopmostElementTakesThePress) {
    Vec2 close_centre{640, 260};
    EXPECT_EQ(HitTest(scene(), close_centre)->name(), "Close");
    EXPECT_EQ(HitTest(scene(), {360, 640})->name(), "Shop");  // the popup covers the tap area
    Click(close_centre);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(taps, 0);

    popup->scale = {0, 0, 0};  // a closed popup takes nothing and shows nothing
    // The popup's node stays in the tree at zero scale, so its descendants can still be looked up;
    // they count as hidden through their parent.
    EXPECT_FALSE(IsVisible(*popup->FindDescendant("Close")));
    Click({360, 640});
    EXPECT_EQ(taps, 1);

    // With the popup closed, the tap area was the last node to take a touch here, so the hit test
    // now finds nothing.
    tap->FindComponent<Image>()->takesTouches = false;
    EXPECT_EQ(HitTest(scene(), {360, 640}), nullptr);
}

TEST_F(UiTest, ScreenCanvasesLieOverObjectsAddedAfterThem) {
    // Added at the top level after the canvas, as a pool of effects is.
    Node& late = Box(scene().root(), "LateEffect", {360, 640}, {720, 1280});
    // It fills the whole frame, so the point tested below lies in this node, the popup and the tap
    // area at once.
    late.Attach<Image>();
    EXPECT_EQ(HitTest(scene(), {360, 640})->name(), "Shop");
    std::vector<std::string> order;
    VisitScene(
        scene().root(), [&](const Node& n, const Affine&) { order.push_back(n.name()); },
        [](const Node&) {});
    auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_LT(at("LateEffect"), at("Canvas"));
    // A name that was not visited gives end(), which would satisfy the comparison above if the
    // canvas were missing; finding the popup shows that the canvas's children were visited.
    EXPECT_NE(at("Shop"), order.end());
}

TEST_F(UiTest, APressAndReleaseOnDifferentButtonsIsNoClick) {
    popup->scale = {0, 0, 0};
    // At the bottom the entry fills the view exactly, so the release really lands on a second
    // button.
    scroll->SetScrollFraction(0);
    engine.input().AddPointer(PointerEvent::Kind::Press, {360, 640});
    engine.input().AddPointer(PointerEvent::Kind::Release, {360, 1100});  // the list entry
    Frames(1);
    EXPECT_EQ(taps + entries, 0);
}

TEST_F(UiTest, AButtonIsHeldFromItsPressToItsReleaseAndLitUnderThePointer) {
    const Vec2 close_centre{640, 260};
    Node& close = *scene().Find("Shop/Close");
    int clicked = 0;
    Subscription heard = engine.ui().buttonClicked.Subscribe([&] { ++clicked; });

    engine.input().AddPointer(PointerEvent::Kind::Move, close_centre);
    Frames(1);
    EXPECT_EQ(engine.ui().hoveredButton(), &close);
    EXPECT_EQ(engine.ui().heldButton(), nullptr);

    engine.input().AddPointer(PointerEvent::Kind::Press, close_centre);
    Frames(3);  // held over several frames, not clicked yet
    EXPECT_EQ(engine.ui().heldButton(), &close);
    EXPECT_EQ(closes, 0);
    engine.input().AddPointer(PointerEvent::Kind::Release, close_centre);
    Frames(1);
    EXPECT_EQ(engine.ui().heldButton(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicked, 1);

    engine.input().AddPointer(PointerEvent::Kind::Move, {10, 10});  // over the tap area
    Frames(1);
    EXPECT_EQ(engine.ui().hoveredButton(), tap);
    // The destroyed button was the one last held and earlier hovered; the next frame must run
    // without it and keep the hover on the tap area. The reference is dead from here on.
    scene().Destroy(close);
    Frames(1);
    EXPECT_EQ(engine.ui().hoveredButton(), tap);
}

TEST_F(UiTest, AButtonThatActsOnPressClicksInThePressFrameAndAQuietOneIsNotHeard) {
    Button& button = *tap->FindComponent<Button>();
    button.clickOnPress = true;
    button.quiet = true;
    // The press at (100, 300) falls within the popup's rectangle, so the popup has to be closed
    // for the tap area to get it.
    popup->scale = {0, 0, 0};
    int clicked = 0;
    Subscription heard = engine.ui().buttonClicked.Subscribe([&] { ++clicked; });
    engine.input().AddPointer(PointerEvent::Kind::Press, {100, 300});
    Frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(engine.ui().pressThisFrame(), (Vec2{100, 300}));
    engine.input().AddPointer(PointerEvent::Kind::Release, {100, 300});
    Frames(1);
    EXPECT_EQ(taps, 1);  // the release adds nothing
    EXPECT_EQ(engine.ui().pressThisFrame(), std::nullopt);
    EXPECT_EQ(clicked, 0);
}

TEST_F(UiTest, ScrollViewsClipTheirContentAndScroll) {
    popup->scale = {0, 0, 0};
    scroll->SetScrollFraction(1);  // the top: the entry is below the view
    Vec2 view_centre{360, 1100};
    EXPECT_EQ(HitTest(scene(), view_centre)->name(), "TapArea");
    // Unscrolled, the entry is centred at 1050 + 250 = 1300. That is also below the tap area,
    // which ends at 1280, so an unclipped entry would be the only possible hit.
    EXPECT_EQ(HitTest(scene(), {360, 1300}), nullptr);  // the entry is there, masked out
    scroll->SetScrollFraction(0);                       // the bottom
    EXPECT_EQ(HitTest(scene(), view_centre)->name(), "Entry");
    Click(view_centre);
    EXPECT_EQ(entries, 1);

    // A drag scrolls instead of clicking.
    engine.input().AddPointer(PointerEvent::Kind::Press, view_centre);
    // Dragging 100 down moves the content by half of its 200 range, from fraction 0 to 0.5. The
    // release is still over the entry's new place, yet it must not click.
    engine.input().AddPointer(PointerEvent::Kind::Move, {360, 1100 + 100});
    engine.input().AddPointer(PointerEvent::Kind::Release, {360, 1100 + 100});
    Frames(1);
    EXPECT_EQ(entries, 1);
    EXPECT_NEAR(scroll->scrollFraction(), 0.5f, 1e-5f);
}

// An entry that counts the presses of its own button.
class Tally : public ComponentOf<Tally> {
public:
    int count = 0;
    void Count() { ++count; }
    // The name given here is the one Bind looks up; it has to match exactly.
    static void DeclareOffers(OffersOf<Tally>& offers) {
        offers.Named("Tally").Operation("Count", &Tally::Count);
    }
};

TEST_F(UiTest, AButtonBoundByNameRunsItsTargetsOperationEvenInACopy) {
    Node entry("Tally");
    Tally& tally = entry.Attach<Tally>();
    Button& button = entry.AddChild("Press").Attach<Button>();
    button.Bind(tally, "Count");
    button.Click();
    EXPECT_EQ(tally.count, 1);

    // The copy's button must point at the copy's own Tally: its count goes from the copied 1 to 2,
    // while the original stays at 1.
    Node& copy = scene().CopyTemplate(entry, scene().root());
    copy.FindDescendant("Press")->FindComponent<Button>()->Click();
    EXPECT_EQ(copy.FindComponent<Tally>()->count, 2);  // the copy's own, copied at 1
    EXPECT_EQ(tally.count, 1);

    button.pressable = false;
    button.Click();
    EXPECT_EQ(tally.count, 1);
    // An unknown name ends the process at binding, not at the first click. The death test runs
    // this in a child process, so the button here keeps its binding.
    EXPECT_DEATH(button.Bind(tally, "Counts"), "Tally offers no operation 'Counts'");
}

TEST_F(UiTest, AHiddenCanvasHidesEverythingUnderIt) {
    Node& canvas = *scene().Find("Canvas");
    // Only the component is switched off; the node and its children stay as they were.
    canvas.FindComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(IsVisible(*tap));
    EXPECT_EQ(HitTest(scene(), {360, 640}), nullptr);
}

// Keeps what a painter that keeps pictures would: each picture's last version.
class KeepingPainter final : public Painter {
public:
    void FillPolygon(const Vec2*, int, Color) override {}
    void FillTriangles(const Vec2*, const Color*, int) override {}
    void DrawText(std::string_view, const Rect&, const Affine&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    using Painter::DrawPicture;
    void DrawPicture(uint64_t id, uint64_t version, const Rect&, const PictureTurn&,
                     const std::function<void(Painter&, const Affine&)>& paint) override {
        // try_emplace leaves an existing entry untouched, so the stored version is still the
        // previous one when compared. A first drawing has to be told by the fresh flag, since its
        // stored version already equals the new one.
        auto [kept, fresh] = versions.try_emplace(id, version);
        if (fresh || kept->second != version) paint(*this, Affine{});
        kept->second = version;
    }
    std::map<uint64_t, uint64_t> versions;
};

TEST(KeptPicture, AKeptSpriteIsPaintedAgainOnlyWhenItsLookChanges) {
    Node node("Coin");
    node.SetRect({100, 100}, {150, 150});
    Image& image = node.Attach<Image>();
    int painted = 0;
    const Sprite sprite{
        "coin", {100, 100}, [&](Painter&, const Affine&, const Rect&, Color) { ++painted; }};
    image.sprite = &sprite;
    image.keptPicture = true;
    KeepingPainter painter;
    // The changes add up, each applied on top of those before it, so their order sets the expected
    // counts.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            node.scale = {1.2f, 1.2f, 1.2f};
        },
        [&] { image.color = Color::Hex(0x7A8199); },
        [&] {
            node.size = {120, 120};
        },
    };
    // The first drawing paints once. The empty change must leave the count at 1; scale, colour and
    // size then bring it to 2, 3 and 4, which is i + 1 each time.
    image.Draw(painter, node.WorldMatrix());
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        image.Draw(painter, node.WorldMatrix());
        EXPECT_EQ(painted, int(i) + 1) << i;  // the first change is none
    }
}

}  // namespace
}  // namespace bh::test
