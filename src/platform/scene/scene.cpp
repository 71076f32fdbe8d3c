#include "platform/scene/scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/reference_map.h"

namespace bh {

namespace {

std::unique_ptr<Node> CopySubtree(const Node& original, ReferenceMap& map) {
    auto copy = std::make_unique<Node>(original.name());
    map.Add(original, *copy);
    copy->SetActiveFlag(original.activeFlag());
    copy->position = original.position;
    copy->eulerDegrees = original.eulerDegrees;
    copy->scale = original.scale;
    copy->hasRect = original.hasRect;
    copy->touchesPass = original.touchesPass;
    copy->size = original.size;
    copy->pivot = original.pivot;
    copy->anchor = original.anchor;
    for (size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component& component = original.ComponentAt(i);
        auto cloned = component.Clone();
        map.Add(component, *cloned);
        copy->Attach(std::move(cloned));
    }
    for (size_t i = 0; i < original.ChildCount(); ++i)
        copy->AddChild(CopySubtree(original.Child(i), map));
    return copy;
}

Node* FindIn(const Node& node, std::string_view name, bool by_path) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (by_path ? child.PathEndsWith(name) : child.name() == name) return &child;
        if (Node* found = FindIn(child, name, by_path)) return found;
    }
    return nullptr;
}

// Calls fn on every node of the subtree that is active in the scene, walking only
// through active nodes.
template <class Fn>
void ForActiveSubtree(Node& node, Fn&& fn) {
    fn(node);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).activeFlag()) ForActiveSubtree(node.Child(i), fn);
}

template <class Fn>
void ForSubtree(Node& node, Fn&& fn) {
    fn(node);
    for (size_t i = 0; i < node.ChildCount(); ++i) ForSubtree(node.Child(i), fn);
}

bool IsInside(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

void EraseDestroyed(std::vector<Component*>& list) {
    std::erase_if(list, [](const Component* c) { return c->IsDestroyed(); });
}
template <class Call>
void EraseDestroyed(std::vector<Call>& list) {
    std::erase_if(list, [](const Call& call) { return call.component->IsDestroyed(); });
}

// Every scene in the process, for the one question no scene can answer alone.
std::vector<const Scene*>& LiveScenes() {
    static std::vector<const Scene*> scenes;
    return scenes;
}

// A type's name as its source spells it, without the game's namespace.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? plain.get() : type.name();
    for (size_t at; (at = name.find("bh::")) != std::string::npos;) name.erase(at, 4);
    return name;
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine), root_(std::make_unique<Node>("Scene")) {
    root_->scene_ = this;
    LiveScenes().push_back(this);
}

Scene::~Scene() {
    std::erase(LiveScenes(), this);
}

const Component* Scene::HolderOf(const void* address) {
    const char* at = static_cast<const char*>(address);
    for (const Scene* scene : LiveScenes())
        for (const Component* c : scene->all_) {
            const char* start = static_cast<const char*>(dynamic_cast<const void*>(c));
            if (at >= start && at < start + c->ObjectSize()) return c;
        }
    return nullptr;
}

void StopOnEmptyRef(const std::type_info& type, const void* ref, bool was_set) {
    const Component* holder = Scene::HolderOf(ref);
    const ClassOffers* offers = holder ? holder->Offers() : nullptr;
    const std::string owner = !holder
                                  ? std::string("held outside any component")
                                  : "of " + (offers ? offers->name() : TypeName(typeid(*holder))) +
                                        " on " + holder->node().Path();
    std::fprintf(stderr, "wiring: a Ref<%s> %s was followed, but it %s\n", TypeName(type).c_str(),
                 owner.c_str(), was_set ? "points to an object that is gone" : "is null");
    std::abort();
}

Node* Scene::Find(std::string_view name) const {
    return FindIn(*root_, name, name.find('/') != std::string_view::npos);
}

Node& Scene::CopyTemplate(const Node& original, Node& parent) {
    std::unique_ptr<Node> copy;
    {
        ReferenceMap map;  // the copy's references join it as they are copied
        copy = CopySubtree(original, map);
        map.RepointCopiedReferences();
    }
    // Creation of the copy's components comes after, so it sees them re-pointed.
    return parent.AddChild(std::move(copy));
}

void Scene::Destroy(Node& node) {
    if (node.markedForDestroy_ || &node == root_.get()) return;
    ForSubtree(node, [](Node& n) { n.markedForDestroy_ = true; });
    std::erase_if(destroyQueue_, [&](Node* queued) { return IsInside(queued, node); });
    destroyQueue_.push_back(&node);
}

void Scene::Load(const std::function<void(Scene&)>& build) {
    Unload();
    live_ = false;
    build(*this);
    live_ = true;
    CreateSubtree(*root_);
}

void Scene::Unload() {
    for (size_t i = 0; i < root_->ChildCount(); ++i) Destroy(root_->Child(i));
    FlushDestroyed();
    pendingStart_.clear();
}

void Scene::OnComponentAdded(Component& component) {
    if (live_ && component.node().activeInScene()) Create(component);
}

void Scene::OnNodeEntered(Node& node) {
    if (live_ && node.activeInScene()) CreateSubtree(node);
}

void Scene::CreateSubtree(Node& node) {
    ForActiveSubtree(node, [this](Node& n) {
        for (size_t i = 0; i < n.ComponentCount(); ++i)
            if (!n.ComponentAt(i).awoken_) Create(n.ComponentAt(i));
    });
}

void Scene::Create(Component& component) {
    component.awoken_ = true;
    all_.push_back(&component);
    component.Publish(true);
    component.OnCreate();
    if (component.enabled_) component.OnActivated();
    pendingStart_.push_back(&component);
    startsMayRun_ = true;
}

void Scene::OnActiveChanged(Node& node, bool active) {
    if (!live_) return;
    if (active) startsMayRun_ = true;
    ForActiveSubtreeOrFormer(node, active);
}

void Scene::ForActiveSubtreeOrFormer(Node& node, bool active) {
    // The nodes whose state changed are exactly those reached through active-self links.
    auto visit = [&](auto& self, Node& n) -> void {
        for (size_t i = 0; i < n.ComponentCount(); ++i) {
            Component& c = n.ComponentAt(i);
            if (c.destroyed_) continue;
            if (active && !c.awoken_) {
                Create(c);
            } else if (c.awoken_ && c.enabled_) {
                active ? c.OnActivated() : c.OnDeactivated();
            }
        }
        for (size_t i = 0; i < n.ChildCount(); ++i)
            if (n.Child(i).activeFlag()) self(self, n.Child(i));
    };
    visit(visit, node);
}

void Scene::RunPendingStarts() {
    // Those left waiting start once something may have made them live: a component came,
    // a node turned active or a component was enabled.
    if (!startsMayRun_) return;
    startsMayRun_ = false;
    waiting_.clear();
    // Starts may make new components; those start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->IsLive()) {
            waiting_.push_back(c);
            continue;
        }
        c->started_ = true;
        c->OnStart();
        const FrameCalls calls = c->Calls();
        if (calls.frame) frameCalls_.push_back({c, calls.frame});
        if (calls.fixedStep) fixedStepCalls_.push_back({c, calls.fixedStep});
        if (calls.afterFrame) afterFrameCalls_.push_back({c, calls.afterFrame});
        if (const ClassOffers* offers = c->Offers(); offers && offers->KeysWriter())
            keepers_.push_back(c);
    }
    pendingStart_.swap(waiting_);
}

void Scene::RunCalls(const std::vector<Call>& calls) {
    for (size_t i = 0, n = calls.size(); i < n; ++i) {
        const Call call = calls[i];
        if (call.component->IsLive()) call.call(*call.component);
    }
}

void Scene::RunFixedSteps() {
    RunCalls(fixedStepCalls_);
}

void Scene::RunFrameCalls() {
    RunCalls(frameCalls_);
}

void Scene::RunAfterFrameCalls() {
    RunCalls(afterFrameCalls_);
}

void Scene::ForEachLive(const std::function<void(Component&)>& fn) {
    for (size_t i = 0, n = all_.size(); i < n; ++i) {
        Component* c = all_[i];
        if (c->IsLive()) fn(*c);
    }
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnPause(paused); });
}
void Scene::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnFocus(focused); });
}
void Scene::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnQuit(); });
}

void Scene::WriteKeptState() {
    for (size_t i = 0, n = keepers_.size(); i < n; ++i) {
        Component* c = keepers_[i];
        if (!c->destroyed_) (*c->Offers()->KeysWriter())(*c);
    }
}

size_t Scene::NodeCount() const {
    auto count = [](auto& self, const Node& node) -> size_t {
        size_t n = 1;
        for (size_t i = 0; i < node.ChildCount(); ++i) n += self(self, node.Child(i));
        return n;
    };
    return count(count, *root_);
}

void Scene::ReleaseComponent(Component& component) {
    component.destroyed_ = true;
    component.life_.reset();  // whatever would call it back sees it gone from here on
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    std::vector<Node*> doomed;
    // Destroy notifications may destroy more; they join the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<Node*> batch;
        batch.swap(destroyQueue_);
        for (Node* node : batch) {
            ForSubtree(*node, [this](Node& n) {
                engine_.ForgetNode(n);
                for (size_t i = 0; i < n.ComponentCount(); ++i) {
                    Component& c = n.ComponentAt(i);
                    if (c.destroyed_) continue;
                    if (c.awoken_) {
                        if (c.IsLive()) c.OnDeactivated();
                        c.OnDestroyed();
                        c.Publish(false);
                    }
                    ReleaseComponent(c);
                }
            });
            doomed.push_back(node);
        }
    }
    EraseDestroyed(all_);
    EraseDestroyed(pendingStart_);
    EraseDestroyed(frameCalls_);
    EraseDestroyed(fixedStepCalls_);
    EraseDestroyed(afterFrameCalls_);
    EraseDestroyed(keepers_);
    // Their routines' frames go while the components they belong to are still in memory.
    engine_.scheduler().ReleaseEnded();
    // A node destroyed from a destroy notification may hold one destroyed before it.
    std::erase_if(doomed, [&](Node* node) {
        return std::any_of(doomed.begin(), doomed.end(),
                           [node](Node* other) { return other != node && IsInside(node, *other); });
    });
    for (Node* node : doomed) {
        Node* parent = node->parent_;
        auto& siblings = parent->children_;
        std::erase_if(siblings, [node](const std::unique_ptr<Node>& n) { return n.get() == node; });
    }
}

}  // namespace bh
