/*
 * Mirrors the layout figures of the UiRect that OnCreate looked up once; if there is none, the
 * fields keep the values they have.
 */
#include "foundation/components/set_shader_wrold_pos.h"

void SetShaderWroldPos::OnFrame() {
    if (!uiRect) return;
    rect = uiRect->LocalRect();
    sizeDelta = uiRect->ExtraSize();
    anchoredPosition = uiRect->Offset();
}

void SetShaderWroldPos::Describe(Core::TypeBuilder<SetShaderWroldPos>& type) {
    using Self = SetShaderWroldPos;
    type.Name("SetShaderWroldPos").Base<Behaviour>();
    type.Field("rect", &Self::rect).Field("sizeDelta", &Self::sizeDelta);
    type.Field("anchoredPosition", &Self::anchoredPosition);
}
REGISTER_TYPE(SetShaderWroldPos);
