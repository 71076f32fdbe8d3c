#include "common/pool_manager.h"

#include <algorithm>

#include "common/class_wide_state.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/engine.h"

namespace bh {

std::vector<PoolPart> PoolManager::pools;
Node* PoolManager::objectsParent = nullptr;

namespace {
// Has to stand below the two definitions: it takes their values as it is constructed, here an
// empty list and null.
const ClassWideFields kClassWide{PoolManager::pools, PoolManager::objectsParent};
}  // namespace

void PoolObject::OnActivated() {
    if (DestroyIs) return;
    // Each showing counts its own two seconds.
    CancelCall("ReturnToPool");
    // A copy shown at 0 s, hidden at 1 s and shown again at 1.5 s hides at 3.5 s; with the first
    // call left pending it would vanish at 2 s.
    CallAfter("ReturnToPool", kLifetime, [this] { ReturnToPool(); });
}

void PoolObject::ReturnToPool() {
    auto pool = pool_.lock();
    // The copy may have been hung under another node while shown, so it goes back under the pool's
    // root before it hides.
    if (pool && pool->parent()) node().SetParent(*pool->parent());
    node().SetActiveFlag(false);
}

void PoolObject::OnDestroyed() {
    if (auto pool = pool_.lock()) pool->Forget(this);
}

void ObjectPooling::Initialize(int count, const PoolObject* sample, Node& objects_parent) {
    objects.clear();
    objectsParent_ = &objects_parent;
    for (int i = 0; i < count; ++i) AddObject(sample, objects_parent);
}

void ObjectPooling::AddObject(const PoolObject* sample, Node& parent) {
    if (!sample) return;
    Node& copy = parent.scene()->CopyTemplate(sample->node(), parent);
    copy.SetName(sample->node().name());
    PoolObject* pooled = copy.FindComponent<PoolObject>();
    // Gives a usable pointer only because the pool is already held by a shared_ptr when it is
    // filled. Being weak, it does not keep a replaced pool alive.
    pooled->pool_ = weak_from_this();
    objects.push_back(pooled);
    if (ClipPlayer* animator = copy.FindComponent<ClipPlayer>()) animator->Freeze();
    copy.SetActiveFlag(false);
}

PoolObject* ObjectPooling::GetObject() {
    Engine& engine = objectsParent_->scene()->engine();
    engine.log().Debug("pool copies: " + std::to_string(objects.size()));
    for (PoolObject* copy : objects)
        if (!copy->node().activeInScene()) return copy;
    if (objects.empty()) return nullptr;
    AddObject(objects.front(), *objectsParent_);
    return objects.back();
}

void ObjectPooling::Forget(PoolObject* copy) {
    std::erase(objects, copy);
}

void ObjectPooling::Detach() {
    objects.clear();
    objectsParent_ = nullptr;
}

void PoolRoot::OnDestroyed() {
    // Only pools filled under this very root are detached; pools already filled again under
    // another root keep their copies.
    for (PoolPart& part : PoolManager::pools)
        if (part.ferula && part.ferula->parent() == &node()) part.ferula->Detach();
    if (PoolManager::objectsParent == &node()) PoolManager::objectsParent = nullptr;
}

void PoolManager::Initialize(std::vector<PoolPart> newPools, Scene& scene) {
    pools = std::move(newPools);
    objectsParent = &scene.root().AddChild(kRootName);
    objectsParent->Attach<PoolRoot>();
    for (PoolPart& part : pools) {
        if (!part.templateObject) continue;
        part.ferula = std::make_shared<ObjectPooling>();
        part.ferula->Initialize(part.count, part.templateObject, *objectsParent);
    }
}

namespace {

// A free copy of the pool of that name, not shown yet, or null.
PoolObject* FreeCopy(const std::vector<PoolPart>& pools, const std::string& name) {
    auto part =
        std::find_if(pools.begin(), pools.end(), [&](const PoolPart& p) { return p.name == name; });
    if (part == pools.end() || !part->ferula || !part->ferula->parent()) return nullptr;
    return part->ferula->GetObject();
}

Node* Show(PoolObject& copy) {
    copy.engine().log().Debug("pool object: " + copy.node().Path());
    copy.node().SetActiveFlag(true);
    return &copy.node();
}

}  // namespace

Node* PoolManager::GetObject(const std::string& name) {
    PoolObject* copy = FreeCopy(pools, name);
    return copy ? Show(*copy) : nullptr;
}

Node* PoolManager::GetObject(const std::string& name, Vec2 position, float degrees) {
    PoolObject* copy = FreeCopy(pools, name);
    if (!copy) return nullptr;
    copy->node().SetWorldPosition(position);
    copy->node().eulerDegrees = {0, 0, degrees};
    return Show(*copy);
}

void PoolSetup::OnStart() {
    CallAfter("Initialize", kFillDelay, [this] { Initialize(); });
}

void PoolSetup::DeclareOffers(OffersOf<PoolSetup>& offers) {
    offers.Named("PoolSetup").Operation("Initialize", &PoolSetup::Initialize);
}

void PoolSetup::Initialize() {
    PoolManager::Initialize(pools, engine().scene());
}

}  // namespace bh
