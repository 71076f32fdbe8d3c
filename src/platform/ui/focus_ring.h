// A keyboard's or a game controller's way to the buttons: a focus that moves over the
// buttons of one part of the scene (the screen on top), shown as a ring around the focused
// one. Any button a player can see there can take it, found anew at every move, so a screen
// built later needs nothing of its own to be reached.
#pragma once

#include <vector>

#include "platform/math.h"

namespace bh {

class Button;
class Node;

class FocusRing {
public:
    // The part of the scene whose buttons the focus moves over, every frame. A shown focus
    // outside it moves to the new part's first button as soon as one shows.
    void SetScope(const Node* scope);
    // The next button in reading order (or the one before), wrapping round.
    void Step(bool backwards);
    // The nearest button in `direction` (a unit step: left, right, up or down); with none
    // that way up or down, the screen's list scrolls a step.
    void Move(Vec2 direction);
    // The focused button while the ring shows; null otherwise.
    Button* focused() const;
    // The ring goes when the pointer presses; the focus comes back where it was.
    void Hide() {
        shown_ = false;
        landing_ = false;
    }
    bool shown() const { return shown_ && focused(); }
    void ForgetNode(const Node& node);

private:
    struct Candidate {
        Button* button;
        Rect box;  // in the reference frame
    };
    std::vector<Candidate> Candidates() const;
    void Focus(const Candidate& candidate);
    // The candidate the ring is on, to move from; none when there was none to move from (or
    // the ring was hidden), after focusing where the ring starts.
    const Candidate* FocusedOrStart(const std::vector<Candidate>& all);
    void ScrollScope(float pixels);
    // Where the focus lands first in the scope: the button it is built to start on, else
    // the largest one, the screen's main action.
    static const Candidate* First(const std::vector<Candidate>& all);

    const Node* scope_ = nullptr;
    Node* focused_ = nullptr;
    bool shown_ = false;
    bool landing_ = false;  // on its way onto a new screen
};

// The box around `node`'s rectangle in the reference frame.
Rect ScreenBox(const Node& node);

}  // namespace bh
