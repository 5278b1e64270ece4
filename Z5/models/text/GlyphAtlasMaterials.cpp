#include "GlyphAtlasMaterials.h"

#include <QOpenGLShaderProgram>

namespace GlyphAtlasInternal {

const char* const* AtlasShader::attributeNames() const
{
    static const char* const names[] = {"aVertex", "aTexCoord", nullptr};
    return names;
}

void AtlasShader::initialize()
{
    QOpenGLShaderProgram* p = program();
    m_matrix = p->uniformLocation("qt_Matrix");
    m_opacity = p->uniformLocation("qt_Opacity");
    m_source = p->uniformLocation("source");
    m_visible = p->uniformLocation("layerVisible");
}

void AtlasShader::updateCommon(const RenderState& state)
{
    QOpenGLShaderProgram* p = program();
    if (state.isMatrixDirty())
        p->setUniformValue(m_matrix, state.combinedMatrix());
    if (state.isOpacityDirty())
        p->setUniformValue(m_opacity, state.opacity());
    p->setUniformValue(m_source, 0);
}

void AtlasShader::setLayerVisible(bool visible)
{
    program()->setUniformValue(m_visible, GLfloat(visible ? 1 : 0));
}

void OutlineBandShader::initialize()
{
    AtlasShader::initialize();
    QOpenGLShaderProgram* p = program();
    m_radius = p->uniformLocation("radiusPx");
    m_color = p->uniformLocation("color");
    m_aaLimit = p->uniformLocation("aaLimit");
}

void OutlineBandShader::setBand(double radiusPx, const QColor& color, double aaLimit)
{
    QOpenGLShaderProgram* p = program();
    p->setUniformValue(m_radius, GLfloat(radiusPx));
    p->setUniformValue(m_color, GLfloat(color.redF()), GLfloat(color.greenF()), GLfloat(color.blueF()),
                       GLfloat(color.alphaF()));
    p->setUniformValue(m_aaLimit, GLfloat(aaLimit));
}

void AtlasShader::updateLayer(const RenderState& state, bool layerVisible, QSGTexture* texture)
{
    updateCommon(state);
    setLayerVisible(layerVisible);
    if (texture)
        texture->bind();
}

std::unique_ptr<AtlasPage> pageOf(const TexturePair& textures)
{
    auto page = std::make_unique<AtlasPage>();
    page->outlineTexture.reset(textures.field);
    page->fillTexture.reset(textures.fill);
    return page;
}

}  // namespace GlyphAtlasInternal
