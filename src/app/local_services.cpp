#include "app/local_services.h"

namespace bh {

namespace {

// How long the local ad network takes to load an advertisement.
constexpr double kAdLoadSeconds = 2;

// Whether a key or a controller's button pressed this frame the button a dialog over the game
// answers with.
bool ConfirmPressed(const Input& input) {
    return input.WentDown(Key::Enter) || input.WentDown(Key::Space) ||
           input.PadWentDown(PadButton::A);
}

}  // namespace

LocalServices::LocalServices(const DeviceClock& clock, const Culture& culture,
                             const std::filesystem::path& folder, Log& log)
    : ads(adCard, kAdLoadSeconds),
      store_(purchaseDialog, culture, kPlatformName),
      notifications_(clock, log, folder),
      settings_(folder, log),
      social_(log),
      analytics_(log),
      settingsKept_(!folder.empty()) {}

DeviceServices LocalServices::Wire(PrefsBackend& prefs, DeviceClock& clock, Haptics& haptics,
                                   const Culture& culture, AudioOutput* audio) {
    saveNotice = SaveNotice(prefs.notice());
    DeviceServices services{prefs, clock, haptics, culture, &ads, &store_};
    services.notifications = &notifications_;
    services.social = &social_;
    services.analytics = &analytics_;
    if (settingsKept_) services.settings = &settings_;
    services.audio = audio;
    return services;
}

bool LocalServices::PlayFrame(Engine& engine, double delta,
                              const std::function<bool()>& before_run) {
    Input& input = engine.input();
    if (adCard.showing()) {
        if (!pausedForAd_) engine.Pause(true);
        pausedForAd_ = true;
        for (const PointerEvent& e : input.pointerEvents()) adCard.Pointer(e);
        if (input.TakeBack()) adCard.Back();
        if (ConfirmPressed(input)) adCard.Press();
        input.EndFrame();
        ads.Update(delta);
        if (adCard.showing()) return true;
        engine.Pause(false);
        pausedForAd_ = false;
        return true;
    }
    if (saveNotice.showing()) {
        for (const PointerEvent& e : input.pointerEvents()) saveNotice.Pointer(e);
        if (input.TakeBack() || ConfirmPressed(input)) saveNotice.Back();
        input.ClearPointers();
        input.TakePresses();
    } else if (purchaseDialog.showing()) {
        for (const PointerEvent& e : input.pointerEvents()) purchaseDialog.Pointer(e);
        if (input.TakeBack()) purchaseDialog.Back();
        if (ConfirmPressed(input)) purchaseDialog.Confirm();
        input.ClearPointers();
        input.TakePresses();
    }
    if (before_run && !before_run()) return false;
    engine.RunFrame(delta);
    return true;
}

void LocalServices::Draw(Painter& painter) {
    adCard.Draw(painter);
    purchaseDialog.Draw(painter);
    saveNotice.Draw(painter);
}

}  // namespace bh
