/*
 * Builds a demonstration scene that exercises the platform layer: styled text, rotation, scaling,
 * fills, a button, a scroll list and a disabled canvas. A builder function creates the nodes and
 * hands the changing ones to a controller component by pointer. From then on the controller drives
 * them: Update animates the fills, a routine counts seconds, and the button's callback counts
 * taps. The controller does not check its pointers, so they must all be set before its callbacks
 * run.
 */
#include "scene/showcase_scene.h"

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "scene/palette.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {

// Turns its node steadily, to show rotation.
class Spinner : public ComponentOf<Spinner> {
public:
    // At 45 degrees a second a full turn takes 8 seconds; scaling by deltaTime keeps that speed at
    // any frame rate.
    float degreesPerSecond = 45;
    void Update() override {
        node().localEulerAngles.z += degreesPerSecond * engine().time().deltaTime;
    }
};

// Counts taps of the button (kept in the preference store, saved on pause and quit) and
// seconds of play, and breathes the fill bars.
class ShowcaseController : public ComponentOf<ShowcaseController> {
public:
    Label* taps = nullptr;
    Label* seconds = nullptr;
    Image* bar = nullptr;
    Image* ring = nullptr;
    Node* coin = nullptr;

    // The stored count is read before the label is written, so earlier taps show at once; 0 is the
    // default when nothing is stored.
    void Start() override {
        count_ = engine().prefs().GetInt(kTapsKey, 0);
        ShowTaps();
        StartRoutine(CountSeconds());
    }
    void OnApplicationPause(bool paused) override {
        // Saves on the way into the pause only; coming back needs no write.
        if (paused) SavePrefs();
    }
    void OnApplicationQuit() override { SavePrefs(); }
    void Update() override {
        float t = float(engine().time().time);
        // The bar swings between 0.1 and 0.9, about 4.2 seconds a cycle, so it never looks quite
        // empty or full.
        bar->fillAmount = 0.5f + 0.4f * std::sin(t * 1.5f);
        // The ring fills in 3 seconds and drops back to zero: at 4 seconds it stands at one third.
        ring->fillAmount = std::fmod(t / 3, 1.0f);
    }
    // The count changes in memory only and reaches the store through SavePrefs, so taps made since
    // the last pause or quit are lost if the process is killed.
    void Tap() {
        ++count_;
        ShowTaps();
        engine().tweens().PunchScale(*coin, {0.2f, 0.2f, 0.2f}, 0.3f, 6, 1);
    }

private:
    static constexpr const char* kTapsKey = "ShowcaseTaps";
    void ShowTaps() { taps->text = "Taps: <color=#FFD340>" + std::to_string(count_) + "</color>"; }
    void SavePrefs() {
        engine().prefs().SetInt(kTapsKey, count_);
        engine().prefs().Save();
    }
    // The loop has no end of its own; each co_await hands control back for a second. The count
    // starts afresh with each run and, unlike the taps, is not stored.
    Routine CountSeconds() {
        for (int s = 1;; ++s) {
            co_await WaitSeconds{1};
            seconds->text = "Seconds played: <b>" + std::to_string(s) + "</b>";
        }
    }
    int count_ = 0;
};

void BuildScrollList(Node& parent) {
    Node& view = AddBox(parent, "List", {60, 860, 560, 300});
    view.AddComponent<Image>().color = palette::kPanel;
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    Node& content = view.AddChild("Content");
    // Twelve steps of 70 make 840: the last row starts at 780 and ends exactly at the bottom. The
    // view shows 300 of that.
    content.SetRect({0, 0}, {560, 12 * 70.0f}, {0.5f, 0}, {0.5f, 0});
    for (int i = 0; i < 12; ++i) {
        Color row = i % 2 ? palette::kPanelEdge : palette::kPanel;
        Image& entry = AddImage(content, "Row_" + std::to_string(i),
                                {10, 10 + i * 70.0f, 540, 60}, row, 12);
        entry.raycastTarget = false;
        AddLabel(entry.node(), "label", {20, 0, 500, 60},
                 "Entry " + std::to_string(i + 1) + " <size=20><color=#B8C2E0>scrolls</color></size>",
                 26, palette::kText, TextAlign::Left, false);
    }
    Node& bar = AddBox(parent, "List_Scrollbar", {630, 860, 16, 300});
    scroll.content = &content;
    scroll.scrollbar = &bar.AddComponent<Scrollbar>();
    // The position is normalised against the content, so it is set after the content is assigned.
    scroll.SetVerticalNormalizedPosition(1);
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    Node& canvas = AddBox(scene.root(), "Canvas", {0, 0, 720, 1280});
    canvas.AddComponent<Canvas>();
    AddImage(canvas, "Background", {0, 0, 720, 1280}, palette::kNight).raycastTarget = false;

    AddLabel(canvas, "Title", {0, 30, 720, 80},
             "<size=44>Brukhold</size>  <color=#FFD340>platform check</color>", 28,
             palette::kText);
    AddLabel(canvas, "Tags", {0, 110, 720, 60},
             "<b>Bold</b>, plain, <color=#4FD8FFAA>translucent cyan</color> and "
             "<size=20>small</size>",
             26, palette::kText, TextAlign::Center, false);

    auto& controller = canvas.AddComponent<ShowcaseController>();

    // Images: a turning, scaled square; a radial ring; a bar with its trail.
    Image& square = AddImage(canvas, "Square", {120, 220, 120, 120}, palette::kGold, 16);
    square.shadow = true;
    // Puts the pivot in the middle, at 120 + 60 and 220 + 60, so that the square turns and scales
    // in place.
    square.node().SetRect({180, 280}, {120, 120}, {0, 0}, {0.5f, 0.5f});
    square.node().localScale = {1.2f, 1.2f, 1};
    square.node().AddComponent<Spinner>();

    Image& ring = AddImage(canvas, "Ring", {300, 210, 140, 140}, palette::kDiamond);
    ring.fillMethod = FillMethod::Radial360;
    ring.radialInner = 0.6f;
    AddLabel(ring.node(), "label", {0, 0, 140, 140}, "ring", 20, palette::kMutedText);

    Image& coin = AddImage(canvas, "Coin", {500, 220, 120, 120}, palette::kGold, 60);
    // A corner radius of half the side makes the square image a circle; the centred pivot below
    // lets the tap's punch grow it evenly.
    coin.node().SetRect({560, 280}, {120, 120}, {0, 0}, {0.5f, 0.5f});
    coin.shadow = true;
    AddLabel(coin.node(), "label", {0, 0, 120, 120}, "<color=#8A5A00>$</color>", 64,
             palette::kText);

    // The trail has the bar's rect and is added first, so it shows wherever the shrinking bar
    // leaves it uncovered.
    AddImage(canvas, "BarTrail", {100, 420, 520, 34}, Color::Hex(0x5A1E2A), 10);
    Image& bar = AddImage(canvas, "Bar", {100, 420, 520, 34}, palette::kHitRed, 10);
    bar.fillMethod = FillMethod::Horizontal;
    AddLabel(canvas, "BarLabel", {100, 420, 520, 34}, "fill amount", 20, palette::kText);

    controller.taps = &AddLabel(canvas, "TapsLabel", {0, 490, 720, 50}, "Taps: 0", 28,
                                palette::kText);
    controller.seconds = &AddLabel(canvas, "SecondsLabel", {0, 540, 720, 40},
                                   "Seconds played: <b>0</b>", 20, palette::kMutedText);
    Button& tap = AddButton(canvas, "ShowcaseController.Tap", {210, 610, 300, 100},
                            palette::kSuccess, "Tap me");
    // The capture refers to the component itself, not to a local, so it stays valid after this
    // function returns for as long as the canvas keeps the component.
    tap.onClick = [&controller] { controller.Tap(); };

    AddLabel(canvas, "ListTitle", {60, 800, 600, 50}, "A scroll view", 26, palette::kText,
             TextAlign::Left);
    BuildScrollList(canvas);

    // A hidden canvas: nothing under it may show.
    Node& hidden = AddBox(canvas, "HiddenCanvas", {0, 1180, 720, 80});
    // Only the nested Canvas component is disabled, not the node; the red label makes a failure to
    // hide its children obvious.
    hidden.AddComponent<Canvas>().SetEnabled(false);
    AddLabel(hidden, "HiddenLabel", {0, 0, 720, 80}, "this must not show", 28,
             palette::kHitRed);

    controller.bar = &bar;
    controller.ring = &ring;
    controller.coin = &coin.node();
}

}  // namespace bh
