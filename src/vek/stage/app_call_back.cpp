#include "vek/stage/app_call_back.h"

namespace Vek::Stage {

void AppCallBack::OnAppPause(bool paused) {
    if (paused) onAppPause.Raise();
}

void AppCallBack::OnAppQuit() {
    onAppQuit.Raise();
}

void AppCallBack::Describe(Core::TypeBuilder<AppCallBack>& type) {
    type.Name("Vek.Stage.AppCallBack").Base<Behaviour>();
}
REGISTER_TYPE(AppCallBack);

}  // namespace Vek::Stage
