// How the window tells the player what became of their save at the start (a copy restored,
// values lost, progress that cannot be kept): a card over the game from the first frame,
// over the start-up screen too, until the player closes it. It is shown once: the next start
// finds the save as this run leaves it.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/painter.h"
#include "platform/ui/input.h"

namespace bh {

class SaveNotice {
public:
    // Nothing to tell: the card never shows.
    explicit SaveNotice(const std::string& text = {});

    bool showing() const { return showing_; }
    // A press and release anywhere, or the back action, closes it.
    void Pointer(const PointerEvent& event);
    void Back() { showing_ = false; }
    void Draw(Painter& painter) const;

    // The text as the card lays it out, one line each.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    bool showing_ = false;
    bool pressed_ = false;
    std::vector<std::string> lines_;
};

}  // namespace bh
