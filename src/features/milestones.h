// Goals across the whole game (enemy levels, kills, every kick opened, the first weapon and
// item, boosters, prestiges, wheel spins, days played, coins earned). Each is reached once
// for good, announced by a short toast with its own picture and listed with its progress
// on the statistics page. They pay nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/published.h"
#include "platform/store/kept_int.h"
#include "platform/ui/ui.h"

namespace bh {

class Milestones : public ComponentOf<Milestones> {
public:
    enum class Kind {
        EnemyLevel,
        Kills,
        Kick,
        Weapon,
        Item,
        Booster,
        Prestiges,
        WheelSpins,
        DaysPlayed,
        CoinsEarned,
    };
    struct Goal {
        std::string id;  // in the store's keys and the headless state
        Kind kind;
        double target;  // in the kind's units
        int rank;       // its place among the goals of its kind, from 0; a kick's id
    };
    static constexpr float kToastSeconds = 2.6f;
    // From this many goals met at one look on, one toast tells of them all.
    static constexpr size_t kOneToastFrom = 3;
    // Every kick but the first, which is open from the start, is a goal.
    static constexpr int kKickGoals = 9;

    // Every goal, in the order of the statistics page.
    static const std::vector<Goal>& Goals();

    static Published<Milestones> Instance;

    // The toast: its picture and text; a picture per goal, in the order of Goals().
    Ref<Node> Toast;
    Ref<Image> ToastIcon;
    Ref<Label> ToastTitle;
    std::vector<const Sprite*> Icons;

    bool Reached(size_t goal) const { return reached_[goal]; }
    // How far the player is towards the goal, 0 to 1; 1 once it was reached.
    double Progress(size_t goal) const;
    // The goal's name and what it asks for, as the page and the toast show them.
    static std::string Title(const Goal& goal);
    static std::string Detail(const Goal& goal);
    // The progress in the goal's units, "37/100", or "" for a goal met at once.
    std::string ProgressText(size_t goal) const;

    // Marks every goal met since the last look and announces it: one toast each, or one for
    // them all when many come at once (a save from before goals, a long time away).
    void Check();
    // Into a store erased for a new start: what was reached outlives every run.
    void WriteKeptAcrossReset();

    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;

    // What scripts reach by name, and its part of the headless state: "milestones", one
    // {"id", "reached", "progress"} per goal.
    static void DeclareOffers(OffersOf<Milestones>& offers);
    void WriteState(StateWriter& out) const;

private:
    double Current(const Goal& goal) const;
    Routine Looking();
    Routine Announcing();

    std::vector<bool> reached_ = std::vector<bool>(Goals().size());
    std::vector<KeptInt> kept_ = std::vector<KeptInt>(Goals().size());
    // A toast to come: the first goal of those met at one look, and how many there were.
    struct Toasted {
        size_t goal;
        size_t count;
    };
    std::deque<Toasted> toasts_;
    bool announcing_ = false;
};

}  // namespace bh
