// Named pools of ready-made hidden copies for short-lived objects such as hit effects: a
// pool hands out a hidden copy and shows it; the copy hides itself two seconds later; a
// pool with no hidden copy left grows by one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class ObjectPooling;
class Scene;

// On the template and so on every copy.
class PoolObject : public ComponentOf<PoolObject> {
public:
    static constexpr float kLifetime = 2.0f;
    bool DestroyIs = false;  // true: stays shown until something else hides it

    void ReturnToPool();
    void OnActivated() override;
    void OnDestroyed() override;

private:
    friend class ObjectPooling;
    // The pools may be refilled or reset while copies live; a copy whose pool is gone
    // only hides.
    std::weak_ptr<ObjectPooling> pool_;
};

// One pool, owned by its part: every copy in the order made.
class ObjectPooling : public std::enable_shared_from_this<ObjectPooling> {
public:
    std::vector<PoolObject*> objects;

    void Initialize(int count, const PoolObject* sample, Node& objects_parent);
    PoolObject* GetObject();
    void Forget(PoolObject* copy);
    // The pool's root went with its scene: the pool no longer has copies.
    void Detach();
    Node* parent() const { return objectsParent_; }

private:
    void AddObject(const PoolObject* sample, Node& parent);
    Node* objectsParent_ = nullptr;
};

// The pool root: when the scene goes, the class-wide pools let go of its copies.
class PoolRoot : public ComponentOf<PoolRoot> {
public:
    void OnDestroyed() override;
};

struct PoolPart {
    std::string name;
    const PoolObject* templateObject = nullptr;
    int count = 0;
    std::shared_ptr<ObjectPooling> ferula;
};

// The pools, class-wide: they outlive a reload of the scene, but their copies do not.
class PoolManager {
public:
    static constexpr const char* kRootName = "Pool";
    static std::vector<PoolPart> pools;
    static Node* objectsParent;

    // Fills the pools under a new root "Pool" at the top of `scene`.
    static void Initialize(std::vector<PoolPart> newPools, Scene& scene);
    // A shown copy from the pool of that name, or null.
    static Node* GetObject(const std::string& name);
    // The same, placed at `position` and turned by `degrees` (both in the world, as free
    // copies sit under the untransformed pool root) before it shows.
    static Node* GetObject(const std::string& name, Vec2 position, float degrees);
};

// Fills the scene's pools two seconds after it starts.
class PoolSetup : public ComponentOf<PoolSetup> {
public:
    static constexpr float kFillDelay = 2.0f;
    std::vector<PoolPart> pools;

    void OnStart() override;
    void Initialize();

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<PoolSetup>& offers);
};

}  // namespace bh
