#include "platform/ui/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing/visibility.h"
#include "platform/scene/node.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_events.h"

namespace bh {

namespace {

// Buttons whose centres lie closer than this in height read as one row.
constexpr float kRowTolerance = 24;
// How much a step sideways of the way counts against a button, beside its distance ahead.
constexpr float kSidewaysWeight = 2.5f;
// Space kept between a focused row and the edge of the list it was scrolled into.
constexpr float kScrollMargin = 12;
// How far an arrow moves a list with nothing more to focus that way.
constexpr float kScrollStep = 120;

// A button the eye finds: it has a face that shows (an invisible tap zone has none) and
// takes presses.
bool Focusable(const Node& node) {
    const Button* button = node.FindComponent<Button>();
    if (!button || !button->enabled() || !node.hasRect || node.touchesPass) return false;
    const Image* face = node.FindComponent<Image>();
    return face && face->enabled() && face->color.a > 0 && face->takesTouches;
}

bool IsUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// Whether something of its own entry lies over the button, as a lock over a kick's: a finger
// could not press it there, nor may a key. Asked of the entry alone, so that a row scrolled
// out of its list's view answers as it will once the list scrolls to it.
bool CoveredInItsEntry(const Node& button, const Rect& box) {
    if (!button.parent()) return false;
    const Node* hit = HitTestIn(*button.parent(), box.Center());
    return hit && !IsUnder(hit, &button);
}

bool ReadsBefore(const Rect& a, const Rect& b) {
    const Vec2 ca = a.Center(), cb = b.Center();
    if (std::fabs(ca.y - cb.y) > kRowTolerance) return ca.y < cb.y;
    return ca.x < cb.x;
}

// Scrolls every list `node` sits in so that its box shows whole.
void ScrollIntoView(Node& node) {
    for (Node* up = node.parent(); up; up = up->parent()) {
        ScrollView* view = up->FindComponent<ScrollView>();
        if (!view || !view->enabled()) continue;
        const Rect shown = ScreenBox(*up), box = ScreenBox(node);
        if (box.y < shown.y)
            view->ScrollBy(shown.y - box.y + kScrollMargin);
        else if (box.y + box.h > shown.y + shown.h)
            view->ScrollBy(shown.y + shown.h - box.y - box.h - kScrollMargin);
    }
}

}  // namespace

Rect ScreenBox(const Node& node) {
    return WorldBounds(node, node.WorldMatrix());
}

std::vector<FocusRing::Candidate> FocusRing::Candidates() const {
    std::vector<Candidate> found;
    if (!scope_ || !IsVisible(*scope_)) return found;
    VisitVisible(
        *scope_, scope_->parent() ? scope_->parent()->WorldMatrix() : Affine{},
        [&](const Node& node, const Affine& world) {
            if (node.touchesPass) return false;  // a closing popup takes no press
            if (Focusable(node)) {
                const Rect box = WorldBounds(node, world);
                if (!CoveredInItsEntry(node, box))
                    found.push_back({node.FindComponent<Button>(), box});
            }
            return true;
        },
        [](const Node&) {});
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return ReadsBefore(a.box, b.box);
    });
    return found;
}

const FocusRing::Candidate* FocusRing::First(const std::vector<Candidate>& all) {
    const Candidate* best = nullptr;
    for (const Candidate& c : all) {
        if (c.button->focusFirst) return &c;
        if (!best || c.box.w * c.box.h > best->box.w * best->box.h) best = &c;
    }
    return best;
}

void FocusRing::Focus(const Candidate& candidate) {
    focused_ = &candidate.button->node();
    landing_ = false;
    shown_ = true;
    ScrollIntoView(*focused_);
}

void FocusRing::SetScope(const Node* scope) {
    if (scope != scope_) {
        scope_ = scope;
        bool inside = false;
        for (const Node* n = focused_; n && !inside; n = n->parent()) inside = n == scope;
        if (!inside && focused_) {
            focused_ = nullptr;
            // The ring follows the player onto the new screen, once its buttons show.
            landing_ = shown_;
        }
    }
    if (!landing_) return;
    const std::vector<Candidate> all = Candidates();
    if (const Candidate* first = First(all)) {
        Focus(*first);
        landing_ = false;
    }
}

Button* FocusRing::focused() const {
    if (!focused_ || !IsVisible(*focused_)) return nullptr;
    for (const Candidate& c : Candidates())
        if (&c.button->node() == focused_) return c.button;
    return nullptr;
}

const FocusRing::Candidate* FocusRing::FocusedOrStart(const std::vector<Candidate>& all) {
    if (all.empty()) return nullptr;
    auto at = std::find_if(all.begin(), all.end(),
                           [&](const Candidate& c) { return &c.button->node() == focused_; });
    if (at != all.end() && shown_) return &*at;
    Focus(at != all.end() ? *at : *First(all));
    return nullptr;
}

void FocusRing::Step(bool backwards) {
    const std::vector<Candidate> all = Candidates();
    const Candidate* at = FocusedOrStart(all);
    if (!at) return;
    const size_t i = size_t(at - all.data()), n = all.size();
    Focus(all[backwards ? (i + n - 1) % n : (i + 1) % n]);
}

void FocusRing::Move(Vec2 direction) {
    const std::vector<Candidate> all = Candidates();
    const Candidate* at = FocusedOrStart(all);
    if (!at) return;
    const Vec2 from = at->box.Center();
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : all) {
        if (&c == at) continue;
        const Vec2 d = c.box.Center() - from;
        const float ahead = d.x * direction.x + d.y * direction.y;
        if (ahead <= 1) continue;
        const float sideways = std::fabs(d.x * direction.y - d.y * direction.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) {
        Focus(*best);
        return;
    }
    // Nothing that way to focus: a list of the screen moves on by a step, so that what it
    // shows but cannot press (a page of figures) can be read to its end.
    if (direction.y != 0) ScrollScope(direction.y > 0 ? -kScrollStep : kScrollStep);
}

void FocusRing::ScrollScope(float pixels) {
    ScrollView* found = nullptr;
    VisitVisible(
        *scope_, scope_->parent() ? scope_->parent()->WorldMatrix() : Affine{},
        [&](const Node& node, const Affine&) {
            if (ScrollView* view = node.FindComponent<ScrollView>(); view && !found) found = view;
        },
        [](const Node&) {});
    if (found) found->ScrollBy(pixels);
}

void FocusRing::ForgetNode(const Node& node) {
    if (focused_ == &node) focused_ = nullptr;
    if (scope_ == &node) scope_ = nullptr;
}

}  // namespace bh
