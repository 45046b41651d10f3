/*
 * Keeps named pools and runs their trimming each frame. Asking for a name creates its pool on
 * first use, along with a scene object that becomes the parent of its instances. The maps serve
 * lookup and clearing, while the vector drives the frame updates.
 */
#include "foundation/pool/pool_manager.h"

namespace Tarn::Pool {

std::shared_ptr<Pool> PoolManager::operator[](const std::string& poolName) {
    const auto found = PoolDic.find(poolName);
    return found == PoolDic.end() ? CreatePool(poolName) : found->second;
}

std::shared_ptr<Pool> PoolManager::CreatePool(const std::string& poolName, int maxInstances, bool autoDestory,
                                              float autoDestoryIntervial) {
    // Checked first, so that a taken name leaves no stray scene object behind.
    if (PoolDic.contains(poolName)) throw Core::Exception("Pool " + poolName + " exist!");
    Engine::Transform& parent = Engine::SceneObject::Create(poolName)->GetTransform();
    parent.SetParent(GetTransform());
    TransDic.Add(poolName, parent);
    return PoolList.emplace_back(
        PoolDic.Add(poolName, std::make_shared<Pool>(parent, maxInstances, autoDestory, autoDestoryIntervial)));
}

void PoolManager::Clear(bool destory) {
    // Pools go before their parents, because an instance spawned below another parent would
    // outlive the parent object.
    for (const auto& [name, pool] : PoolDic) pool->Clear(destory);
    for (const auto& [name, parent] : TransDic) {
        if (destory && parent) Engine::Destroy(parent->Owner());
    }
    PoolDic.clear();
    TransDic.clear();
}

void PoolManager::OnBegin() {
    Owner().KeepAcrossLoads();
}

void PoolManager::OnFrame() {
    for (const std::shared_ptr<Pool>& pool : PoolList) pool->Update();
}

void PoolManager::Describe(Core::TypeBuilder<PoolManager>& type) {
    type.Name("Tarn.Pool.PoolManager").Base<ComponentSingleton>();
}

REGISTER_TYPE(PoolManager);

}  // namespace Tarn::Pool
