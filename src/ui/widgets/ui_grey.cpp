#include "ui/widgets/ui_grey.h"

#include "platform/assets/start_up.h"
#include "platform/core/log.h"

namespace UIGrey {
namespace {

void InitOnce() {
    if (!GrayMat) Init();
}

const Engine::StartUp kInit(InitOnce);

}  // namespace

void Init() {
    const std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find("UI/Default-Grey");
    if (!shader) Core::Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
    GrayMat = std::make_shared<Engine::Material>(shader);
}

void SetGreyMaterail(Engine::Graphic& graphic, bool grey, std::shared_ptr<Engine::Material> originMaterial) {
    InitOnce();
    graphic.SetMaterial(grey ? GrayMat : std::move(originMaterial));
}

bool IsGrey(const Engine::Graphic& graphic) {
    return GrayMat && graphic.GetMaterial() == GrayMat;
}

}  // namespace UIGrey
