// The live scene: the tree of nodes under one root, and the lifecycle of every component
// on it. Changes to the tree from inside a frame are safe: new components start at the
// next start step and destroyed nodes go at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace bh {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // The first node (depth first) whose name is `name`, or whose path ends with `name`
    // when it holds a '/'; inactive nodes included.
    Node* Find(std::string_view name) const;

    // A deep copy of `original` (nodes and components, with references inside the copy
    // re-pointed to the copy) under `parent`. Creation of the copy's components runs
    // inside this call; their start comes later.
    Node& CopyTemplate(const Node& original, Node& parent);
    // Marks `node` and its subtree; they go at the end of the frame.
    void Destroy(Node& node);

    // Builds the tree with `build` and creates every component; then starts are pending.
    void Load(const std::function<void(Scene&)>& build);
    // Destroys everything in the scene (destroy notifications run).
    void Unload();

    // Frame steps, called by the engine.
    void RunPendingStarts();
    // A component was enabled: it may start at the next start step.
    void NoteEnabled() { startsMayRun_ = true; }
    void RunFixedSteps();
    void RunFrameCalls();
    void RunAfterFrameCalls();
    void FlushDestroyed();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Every started component that keeps keys writes them with its current values, in
    // start order.
    void WriteKeptState();

    size_t componentCount() const { return all_.size(); }
    // The component, in any scene, whose object holds `address` (one of its members); null
    // when none does.
    static const Component* HolderOf(const void* address);
    // Nodes in the tree, the root included. It walks the whole tree: a count to report,
    // not one for every frame.
    size_t NodeCount() const;

private:
    friend class Node;
    void OnComponentAdded(Component& component);
    void OnNodeEntered(Node& node);
    void OnActiveChanged(Node& node, bool active);
    void Create(Component& component);
    void CreateSubtree(Node& node);
    void ForActiveSubtreeOrFormer(Node& node, bool active);
    void ForEachLive(const std::function<void(Component&)>& fn);
    void ReleaseComponent(Component& component);

    Engine& engine_;
    std::unique_ptr<Node> root_;
    bool live_ = false;            // components are created as they appear once the scene is loaded
    std::vector<Component*> all_;  // creation order
    std::vector<Component*> pendingStart_;
    std::vector<Component*> waiting_;  // kept for its room: the pass that fills it runs often
    bool startsMayRun_ = false;
    struct Call {
        Component* component;
        FrameCall call;
    };
    // Runs the live ones of `calls`, in order; those added meanwhile wait for the next run.
    static void RunCalls(const std::vector<Call>& calls);
    std::vector<Call> frameCalls_;
    std::vector<Call> fixedStepCalls_;
    std::vector<Call> afterFrameCalls_;
    std::vector<Component*> keepers_;  // started, with a writer of stored keys
    std::vector<Node*> destroyQueue_;
};

}  // namespace bh
