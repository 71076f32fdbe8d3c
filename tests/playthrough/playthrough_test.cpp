// A whole playthrough of the windowed game, as a player plays it: the real binary on a
// display of its own, driven only by clicks and keys at screen positions (xdotool), from a
// fresh data folder; then the next start. A second one plays by the keyboard alone. It asserts on
// what the game saved and on the pixels of the window, and keeps each screenshot in the build
// folder's playthrough/.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/window/png_file.h"
#include "support/game_process.h"
#include "support/own_display.h"
#include "support/run_process.h"
#include "support/scoped_env.h"
#include "support/sim_process.h"
#include "support/temp_dir.h"

// Last: Xlib's macros (None, Status, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bh::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kXdotool = "/usr/bin/xdotool";

struct Rgb {
    int r, g, b;
};
constexpr Rgb Hex(uint32_t c) {
    return {int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)};
}
bool Near(Rgb a, Rgb b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

constexpr Rgb kPanel = Hex(0x2C3A66), kPanelEdge = Hex(0x4A5C99), kGold = Hex(0xFFD340),
              kDisabled = Hex(0x7A8199), kDialog = Hex(0xF4F6FB), kCardDone = Hex(0x1E7B34),
              kCardSkip = Hex(0x4A5068);

// One grab of the game's window, read in the game's 720 x 1280 reference frame.
class Shot {
public:
    Shot(XImage* image, float scale) : image_(image), scale_(scale) {}
    Rgb At(float x, float y) const { return Pixel(int(x * scale_), int(y * scale_)); }
    // A pixel of the window itself, wherever the frame sits in it.
    Rgb Pixel(int px, int py) const {
        if (!image_ || px < 0 || py < 0 || px >= image_->width || py >= image_->height)
            return {-100, -100, -100};  // matches no colour
        unsigned long p = XGetPixel(image_.get(), px, py);
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    }
    // How many pixels of the reference box are near `colour`.
    int Count(float x0, float y0, float x1, float y1, Rgb colour, int tolerance) const {
        int n = 0;
        for (float y = y0; y < y1; y += 1 / scale_)
            for (float x = x0; x < x1; x += 1 / scale_) n += Near(At(x, y), colour, tolerance);
        return n;
    }
    void Save(const fs::path& file) const {
        if (!image_) return;
        const XImage& im = *image_;
        std::vector<uint8_t> rgb;
        rgb.reserve(size_t(im.width) * size_t(im.height) * 3);
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x) {
                unsigned long p = XGetPixel(image_.get(), x, y);
                rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
            }
        std::string error;
        WritePng(file, {rgb.data(), im.width, im.height, std::ptrdiff_t(im.width) * 3, false},
                 error);
    }

private:
    struct Free {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };
    std::unique_ptr<XImage, Free> image_;
    float scale_;
};

// The game's window on the test display: where it is, what it shows, and the player's hands.
class Player {
public:
    explicit Player(fs::path shots) : shots_(std::move(shots)) {
        display_ = XOpenDisplay(nullptr);
        std::error_code ec;
        fs::remove_all(shots_, ec);  // this run's screenshots only
        // A grab that fails (the window between two states) is tried again, never the end
        // of the test as Xlib's own handler would make it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        fs::create_directories(shots_);
    }
    ~Player() {
        if (display_) XCloseDisplay(display_);
    }
    // Waits up to a minute (a busy machine) for the window of `pid` to show.
    bool Find(pid_t pid) {
        auto give_up = Clock::now() + std::chrono::seconds(60);
        for (window_ = 0; (!window_ || !display_) && Clock::now() < give_up;) {
            // A display that did not answer when the player sat down is asked again.
            if (!display_) display_ = XOpenDisplay(nullptr);
            auto r =
                RunProcess({kXdotool, "search", "--onlyvisible", "--pid", std::to_string(pid)});
            window_ = std::strtoul(r.out.c_str(), nullptr, 10);
            if (!window_ || !display_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!window_ || !display_) {
            ADD_FAILURE() << "display " << (display_ ? "open" : "not open") << ", window "
                          << window_;
            return false;
        }
        XWindowAttributes a;
        XGetWindowAttributes(display_, window_, &a);
        width_ = a.width;
        height_ = a.height;
        ::Window child;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &left_, &top_,
                              &child);
        return true;
    }
    float scale() const { return float(width_) / 720; }
    Shot Grab() const {
        if (!display_) return Shot(nullptr, scale());
        // The display's screen saver would blank the window during a long wait.
        XResetScreenSaver(display_);
        XImage* image = XGetImage(display_, window_, 0, 0, unsigned(width_), unsigned(height_),
                                  AllPlanes, ZPixmap);
        XSync(display_, False);
        return Shot(image, scale());
    }
    // Grabs until `holds` (true on the grab), for up to `seconds`; saves the last grab as
    // playthrough/NN-`name`.png.
    // The generous default is for a busy machine, where a frame can take long.
    bool WaitFor(const std::string& name, const std::function<bool(const Shot&)>& holds,
                 double seconds = 30) {
        auto give_up = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            Shot shot = Grab();
            bool ok = holds(shot);
            if (ok || Clock::now() > give_up) {
                std::string number = std::to_string(++shotCount_);
                if (number.size() < 2) number.insert(0, "0");
                shot.Save(shots_ / (number + "-" + name + ".png"));
                return ok;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    void Click(float x, float y) {
        Xdo({"mousemove", Screen(x, left_), Screen(y, top_), "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    void Key(const std::string& key) {
        Xdo({"key", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    void Hold(const std::string& key, int milliseconds) {
        Xdo({"keydown", key});
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        Xdo({"keyup", key});
    }
    void Close() { Xdo({"windowclose", std::to_string(window_)}); }
    // The window, at the display's top-left corner so that it stays whole on it, resized.
    void Resize(int width, int height) {
        Xdo({"windowmove", "--sync", std::to_string(window_), "0", "0"});
        Xdo({"windowsize", "--sync", std::to_string(window_), std::to_string(width),
             std::to_string(height)});
        XWindowAttributes a;
        XGetWindowAttributes(display_, window_, &a);
        width_ = a.width;
        height_ = a.height;
    }

private:
    std::string Screen(float reference, int origin) const {
        return std::to_string(origin + int(std::lround(reference * scale())));
    }
    static void Xdo(std::vector<std::string> words) {
        words.insert(words.begin(), kXdotool);
        RunProcess(words);
    }
    Display* display_ = nullptr;
    ::Window window_ = 0;
    int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
    fs::path shots_;
    int shotCount_ = 0;
};

// Where things are, in the reference frame.
struct Spot {
    float x, y;
};
// The eight round buttons share the menu row: 87.5 px a slot, each shrunk to match.
Spot MenuButton(int slot) {
    return {60.0f + 87.5f * slot, 1189};
}
Spot ShopTab(int tab) {
    return {132.8f + 113.6f * tab, 330};
}
constexpr Spot kFightArea{360, 560}, kBeside{24, 1000};
constexpr Spot kFirstRowButton{549, 475}, kFirstItemButton{549, 443};
constexpr Spot kDialogBuy{490, 785}, kSpin{225, 946}, kSpeedForDiamonds{225, 833},
    kTravelByVideo{360, 891}, kPrestigeReset{180, 760}, kConfirm{490, 875}, kCardButton{502, 252};
// A point of the advertisement card's button clear of its text, and of each popup's title
// bar clear of its title.
constexpr Spot kCardFace{372, 252};
constexpr Spot kShopTitle{100, 225}, kWheelTitle{100, 315}, kSpeedTitle{100, 425},
    kTravelTitle{100, 445}, kPrestigeTitle{100, 400};
// The question's Cancel, where the prestige popup has its bare panel.
constexpr Spot kQuestionCancel{120, 840};

bool Shows(const Shot& s, Spot at, Rgb colour) {
    return Near(s.At(at.x, at.y), colour, 6);
}

// The saved game of a data folder the game has left.
nlohmann::json Saved(const fs::path& data) {
    auto r = RunSim("saved\nkill\n", {"--data", data.string()});
    auto lines = JsonLines(r.out);
    return lines.empty() ? nlohmann::json() : lines[0]["saved"];
}

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.ready()) << "no display of its own (Xvfb)";
        // The test set-up installs it: without it the playthrough fails rather than hide.
        ASSERT_TRUE(fs::exists(kXdotool)) << "xdotool is missing (scripts/setup.sh installs it)";
    }
    // Starts the game on the data folder and waits until the start-up screen is gone.
    void Start(Player& player) {
        // The log keeps its debug lines: the wheel's prize is one.
        pid_ = StartGame({"--data", data_.string(), "--seed", "7", "--dev", "--log-level", "debug"},
                         dir_.path() / "err.txt");
        ASSERT_GT(pid_, 0);
        ASSERT_TRUE(player.Find(pid_)) << "no window";
        ASSERT_TRUE(player.WaitFor("started", [](const Shot& s) {
            return Shows(s, {700, 1270}, kPanel);  // the menu band, no longer under the black
        }));
    }
    void Quit(Player& player) {
        player.Close();
        int status = Wait(pid_);
        pid_ = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // A game left running by a failed step goes with the test; its log and terminal
    // output stay beside the screenshots.
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait(pid_);
        }
        std::error_code ec;
        const fs::path& kept = kept_;
        fs::copy_file(data_ / "brukhold.log", kept / "brukhold.log",
                      fs::copy_options::overwrite_existing, ec);
        fs::copy_file(dir_.path() / "err.txt", kept / "terminal.txt",
                      fs::copy_options::overwrite_existing, ec);
    }

    OwnDisplay display_;
    TempDir dir_;
    fs::path data_ = dir_.path() / "data";
    // Where the screenshots, the game's log and its terminal are kept.
    fs::path kept_ = fs::path(BRUKHOLD_BUILD_DIR) / "playthrough";
    pid_t pid_ = -1;
};

TEST_F(Playthrough, FromAFreshStartThroughEveryBonusToAPrestigeAndTheNextStart) {
    Player player(kept_);

    // The first session: fight and tap, spend in the shop, try every bonus, then leave.
    ASSERT_NO_FATAL_FAILURE(Start(player));
    ASSERT_TRUE(player.WaitFor("fight", [](const Shot& s) {
        // An enemy stands right of the fighter: a skeleton, a bandit or a brute.
        int drawn = 0;
        for (Rgb body : {Hex(0xEDE6CF), Hex(0x4B3F78), Hex(0x7F9577)})
            drawn += s.Count(420, 420, 640, 860, body, 30);
        return drawn > 400;
    }));
    for (int i = 0; i < 10; ++i) player.Click(kFightArea.x, kFightArea.y);
    player.Hold("1", 200);  // developer coins: a billion a frame
    // The first kick is affordable: a hint points at the shop, whose button has its badge.
    ASSERT_TRUE(player.WaitFor("hint", [](const Shot& s) {
        return Shows(s, {24, 1040}, kGold) && Shows(s, {93, 1156}, Hex(0xE02424));
    }));

    player.Click(MenuButton(0).x, MenuButton(0).y);
    ASSERT_TRUE(
        player.WaitFor("shop", [](const Shot& s) { return Shows(s, kShopTitle, kPanelEdge); }));
    player.Click(kFirstRowButton.x, kFirstRowButton.y);  // a kick level
    for (int tab : {1, 2}) {                             // a weapon and an item: buy, then wear
        player.Click(ShopTab(tab).x, ShopTab(tab).y);
        player.Click(kFirstItemButton.x, kFirstItemButton.y);
        player.Click(kFirstItemButton.x, kFirstItemButton.y);
    }
    player.Click(ShopTab(3).x, ShopTab(3).y);
    player.Click(kFirstRowButton.x, kFirstRowButton.y);  // More Coins
    player.Click(ShopTab(4).x, ShopTab(4).y);
    player.WaitFor("packs", [](const Shot&) { return true; });
    // 150 diamonds, through the store's confirmation.
    player.Click(kFirstRowButton.x, 475 + 3 * 160);
    ASSERT_TRUE(player.WaitFor("purchase", [](const Shot& s) {
        return Shows(s, {100, 700}, kDialog);
    }));
    player.Click(kDialogBuy.x, kDialogBuy.y);
    ASSERT_TRUE(player.WaitFor("bought", [](const Shot& s) {
        return !Shows(s, {100, 700}, kDialog);
    }));
    player.Key("Escape");
    ASSERT_TRUE(player.WaitFor("shop-closed",
                               [](const Shot& s) { return !Shows(s, kShopTitle, kPanelEdge); }));

    player.Click(MenuButton(1).x, MenuButton(1).y);
    ASSERT_TRUE(
        player.WaitFor("wheel", [](const Shot& s) { return Shows(s, kWheelTitle, kPanelEdge); }));
    player.Click(kSpin.x, kSpin.y);
    // The prize is announced in the gold-rimmed popup once the wheel stops.
    ASSERT_TRUE(player.WaitFor(
        "prize",
        [](const Shot& s) {
            return Shows(s, {103, 640}, kGold);
        },
        8));
    player.Click(kBeside.x, kBeside.y);
    ASSERT_TRUE(player.WaitFor("prize-closed", [](const Shot& s) {
        return !Shows(s, {103, 640}, kGold);
    }));
    player.Click(kBeside.x, kBeside.y);
    ASSERT_TRUE(player.WaitFor("wheel-closed",
                               [](const Shot& s) { return !Shows(s, kWheelTitle, kPanelEdge); }));

    player.Click(MenuButton(2).x, MenuButton(2).y);
    ASSERT_TRUE(
        player.WaitFor("speed", [](const Shot& s) { return Shows(s, kSpeedTitle, kPanelEdge); }));
    for (int i = 0; i < 6; ++i)
        player.Click(kSpeedForDiamonds.x, kSpeedForDiamonds.y);  // 3 minutes
    player.Key("Escape");
    ASSERT_TRUE(player.WaitFor("speed-closed",
                               [](const Shot& s) { return !Shows(s, kSpeedTitle, kPanelEdge); }));

    player.Click(MenuButton(3).x, MenuButton(3).y);
    ASSERT_TRUE(player.WaitFor("time-travel",
                               [](const Shot& s) { return Shows(s, kTravelTitle, kPanelEdge); }));
    player.Click(kTravelByVideo.x, kTravelByVideo.y);
    // While it plays, the card's button is the skip; at the end it reads "Close" and pays.
    ASSERT_TRUE(player.WaitFor("video-playing",
                               [](const Shot& s) { return Shows(s, kCardFace, kCardSkip); }));
    ASSERT_TRUE(player.WaitFor(
        "video", [](const Shot& s) { return Shows(s, kCardFace, kCardDone); }, 12));
    player.Click(kCardButton.x, kCardButton.y);
    ASSERT_TRUE(player.WaitFor("travelled", [](const Shot& s) {
        return !Shows(s, kCardFace, kCardDone) && !Shows(s, kTravelTitle, kPanelEdge);
    }));
    Quit(player);

    nlohmann::json saved = Saved(data_);
    ASSERT_FALSE(saved.is_null());
    EXPECT_GE(saved["UpgradeContainer_lvl_0"].get<int>(), 2);
    for (const char* key :
         {"WeaponContainer_isBuyed_1", "WeaponContainer_IsEquip_1", "EquipContainer_isBuyed_1",
          "EquipContainer_IsEquip_1", "IdWeaponEquiped", "IdHatEquiped", "LvlMoreCoin"})
        EXPECT_EQ(saved[key], 1) << key;
    // The one turn took a free spin. Its prize is drawn when it starts, from the shared
    // generator, whose draws so far follow the frames played in real time: the log names it.
    std::ifstream log(data_ / "brukhold.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    const int won = logged.find(" 2 spin ") != std::string::npos  ? 2
                    : logged.find(" +spin ") != std::string::npos ? 1
                                                                  : 0;
    EXPECT_EQ(saved["CountFreeSpin"], 2 + won);
    EXPECT_GE(saved["CurCountDiamond"].get<int>(), 150 - 6 * 5);

    // A temporary prestige level takes three minutes of play: between the sessions the
    // developer panel's "+1 prestige" grants it, through brukhold sim on the same folder.
    // On the machine's clock, as the window's: the next start finds no absence to pay.
    auto granted = RunProcess({BRUKHOLD_BINARY, "sim", "--data", data_.string()},
                              "call CheatPanelActions.AddTempPrestige\nquit\n");
    ASSERT_EQ(granted.status, 0) << granted.err;

    // The second session: the prestige, through its question.
    ASSERT_NO_FATAL_FAILURE(Start(player));
    player.Click(MenuButton(4).x, MenuButton(4).y);
    ASSERT_TRUE(player.WaitFor("prestige", [](const Shot& s) {
        return Shows(s, kPrestigeTitle, kPanelEdge) && Shows(s, kPrestigeReset, kGold);
    }));
    player.Click(kPrestigeReset.x, kPrestigeReset.y);
    ASSERT_TRUE(player.WaitFor(
        "question", [](const Shot& s) { return Shows(s, kQuestionCancel, kPanelEdge); }));
    player.Click(kConfirm.x, kConfirm.y);
    ASSERT_TRUE(player.WaitFor("started-over", [](const Shot& s) {
        return !Shows(s, kQuestionCancel, kPanelEdge) && !Shows(s, kPrestigeTitle, kPanelEdge);
    }));
    Quit(player);

    // The next start: only the banked level survived the prestige, and with no temporary
    // level a second reset is refused.
    saved = Saved(data_);
    EXPECT_EQ(saved["PrestigeLvl"], 1);
    EXPECT_EQ(saved.value("UpgradeContainer_lvl_0", 1), 1);
    EXPECT_EQ(saved.value("WeaponContainer_isBuyed_1", 0), 0);
    EXPECT_EQ(saved.value("CurCountDiamond", 0), 0);
    ASSERT_NO_FATAL_FAILURE(Start(player));
    player.Click(MenuButton(4).x, MenuButton(4).y);
    EXPECT_TRUE(player.WaitFor("next-start",
                               [](const Shot& s) { return Shows(s, kPrestigeReset, kDisabled); }));
    // Turned to landscape, the window's bars beside the game carry on its surroundings.
    player.Key("Escape");
    player.Resize(1280, 720);
    EXPECT_TRUE(player.WaitFor("landscape", [](const Shot& s) {
        // Both bars the same shade of the sky, well clear of black.
        Rgb left = s.Pixel(40, 360), right = s.Pixel(1240, 360);
        return left.r + left.g + left.b > 3 * 40 && Near(left, right, 2);
    }));
    Quit(player);
}

// The same game by the keyboard alone: the focus ring and the keys reach every screen.
TEST_F(Playthrough, ByTheKeyboardAloneThroughTheShopAStorePurchaseAndTheWheel) {
    kept_ = fs::path(BRUKHOLD_BUILD_DIR) / "playthrough-keyboard";
    Player player(kept_);
    ASSERT_NO_FATAL_FAILURE(Start(player));
    for (int i = 0; i < 10; ++i) player.Key("space");
    player.Hold("1", 200);  // developer coins: a billion a frame
    // Keys that step the focus wait for the screen they act on to be drawn.
    player.Key("s");
    ASSERT_TRUE(
        player.WaitFor("shop", [](const Shot& s) { return Shows(s, kShopTitle, kPanelEdge); }));
    player.Key("Tab");  // the ring lands on the first kick's button
    ASSERT_TRUE(player.WaitFor("ring", [](const Shot& s) {
        return s.Count(440, 395, 660, 420, kGold, 20) > 40;  // the ring's top edge
    }));
    player.Key("Return");                 // a kick level
    for (const char* tab : {"2", "3"}) {  // a weapon and an item: buy, then wear
        player.Key(tab);
        player.Key("Tab");
        player.Key("Return");
        player.Key("Return");
    }
    player.Key("4");
    player.Key("Tab");
    player.Key("Return");  // More Coins
    player.Key("5");
    player.WaitFor("packs", [](const Shot&) { return true; });
    // From the list's last button, up to the 150 diamonds, bought through the confirmation.
    player.Key("Tab");
    for (int i = 0; i < 4; ++i) player.Key("Up");
    player.Key("Return");
    ASSERT_TRUE(player.WaitFor("purchase", [](const Shot& s) {
        return Shows(s, {100, 700}, kDialog);
    }));
    player.Key("Return");
    ASSERT_TRUE(player.WaitFor("bought", [](const Shot& s) {
        return !Shows(s, {100, 700}, kDialog);
    }));
    player.Key("Escape");
    ASSERT_TRUE(player.WaitFor("shop-closed",
                               [](const Shot& s) { return !Shows(s, kShopTitle, kPanelEdge); }));

    // The wheel: its free spin is left of the video's button; the prize, then the wheel close.
    player.Key("w");
    ASSERT_TRUE(
        player.WaitFor("wheel", [](const Shot& s) { return Shows(s, kWheelTitle, kPanelEdge); }));
    player.Key("Tab");
    player.Key("Left");
    player.Key("Return");
    ASSERT_TRUE(player.WaitFor(
        "prize",
        [](const Shot& s) {
            return Shows(s, {103, 640}, kGold);
        },
        8));
    player.Key("Escape");
    ASSERT_TRUE(player.WaitFor("prize-closed", [](const Shot& s) {
        return !Shows(s, {103, 640}, kGold);
    }));
    player.Key("Escape");
    ASSERT_TRUE(player.WaitFor("wheel-closed",
                               [](const Shot& s) { return !Shows(s, kWheelTitle, kPanelEdge); }));
    Quit(player);

    nlohmann::json saved = Saved(data_);
    ASSERT_FALSE(saved.is_null());
    EXPECT_GE(saved["UpgradeContainer_lvl_0"].get<int>(), 2);
    for (const char* key :
         {"WeaponContainer_isBuyed_1", "WeaponContainer_IsEquip_1", "EquipContainer_isBuyed_1",
          "EquipContainer_IsEquip_1", "IdWeaponEquiped", "IdHatEquiped", "LvlMoreCoin"})
        EXPECT_EQ(saved[key], 1) << key;
    EXPECT_GE(saved["CurCountDiamond"].get<int>(), 150);
    std::ifstream log(data_ / "brukhold.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    const int won = logged.find(" 2 spin ") != std::string::npos  ? 2
                    : logged.find(" +spin ") != std::string::npos ? 1
                                                                  : 0;
    EXPECT_EQ(saved["CountFreeSpin"], 2 + won);
}

}  // namespace
}  // namespace bh::test
