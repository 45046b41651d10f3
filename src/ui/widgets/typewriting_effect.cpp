#include "ui/widgets/typewriting_effect.h"

#include <algorithm>

#include "platform/scene/time.h"

void TypewritingEffect::OnLoaded() {
    m_Text = Owner().GetOrAddComponent<Engine::Text>();
}

void TypewritingEffect::OnActivate() {
    MeshEffect::OnActivate();
    if (beginOnStart) StartWriting();
}

void TypewritingEffect::StartWriting() {
    m_Num = 0;
    m_TimeCount = Engine::Time::Now();
    isShowing_ = true;
    Invalidate();
}

void TypewritingEffect::StopWriting() {
    isShowing_ = false;
    m_Num = QuadCount();
    Invalidate();
}

void TypewritingEffect::OnFrame() {
    if (!isShowing_ || Engine::Time::Now() - m_TimeCount <= m_TimeSpace) return;
    m_TimeCount = Engine::Time::Now();
    if (m_Num >= QuadCount()) return StopWriting();
    ++m_Num;
    Invalidate();
}

void TypewritingEffect::Reshape(Engine::UiMesh& mesh) {
    mesh.ReadTriangles(vertexList);
    SetTextVertex();
    mesh.SetTriangles(vertexList);
}

int TypewritingEffect::QuadCount() const {
    return static_cast<int>(m_Text->Layout().Letters().size());
}

void TypewritingEffect::SetTextVertex() {
    vertexList.resize(std::min(vertexList.size(), Engine::UiMesh::kIndicesPerQuad * m_Num));
}

void TypewritingEffect::Describe(Core::TypeBuilder<TypewritingEffect>& type) {
    type.Name("TypewritingEffect").Base<MeshEffect>();
    type.Field("m_TimeSpace", &TypewritingEffect::m_TimeSpace).Field("beginOnStart", &TypewritingEffect::beginOnStart);
    type.Method("StartWriting", &TypewritingEffect::StartWriting);
    type.Method("StopWriting", &TypewritingEffect::StopWriting);
}
REGISTER_TYPE(TypewritingEffect);
