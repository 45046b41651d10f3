/*
 * Creates the manager as a component on a scene object of its own when `_instance` is empty, and
 * hands out that one afterwards.
 */
#include "ui/links/store_review_mgr.h"

Engine::Ref<StoreReviewMgr> StoreReviewMgr::Instance() {
    if (!_instance) {
        _instance = Engine::SceneObject::Create("StoreReviewMgr")->AddComponent<StoreReviewMgr>();
        _instance->Owner().KeepAcrossLoads();
    }
    return _instance;
}

void StoreReviewMgr::Describe(Core::TypeBuilder<StoreReviewMgr>& type) {
    type.Name("StoreReviewMgr").Base<Behaviour>().Method("GoToCommnet", &StoreReviewMgr::GoToCommnet, {"appid"});
}
REGISTER_TYPE(StoreReviewMgr);
