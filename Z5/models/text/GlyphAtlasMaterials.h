#pragma once
// The GPU pieces the glyph atlas renderers and the node engine's
// distance-field tiles share: the shader base of their materials, the
// outline band of a distance field in GLSL, and the texture pair of a
// distance-field page or tile. Included by their sources only; not part of
// the text library's interface.

#include "GlyphAtlasInternal.h"

#include <QColor>
#include <QImage>
#include <QQuickWindow>
#include <QSGMaterialShader>
#include <QSGTexture>

#include <memory>

namespace GlyphAtlasInternal {

// A shader of an atlas material: the shared vertex stage ("aVertex",
// "aTexCoord" in; "uv" out), the matrix, opacity and first sampler
// ("source") uniforms, and the optional "layerVisible" switch.
class AtlasShader : public QSGMaterialShader {
public:
    const char* const* attributeNames() const override;

protected:
    const char* vertexShader() const override { return kVertexShader; }
    void initialize() override;
    // Matrix and opacity when dirty, "source" on texture unit 0.
    void updateCommon(const RenderState& state);
    void setLayerVisible(bool visible);
    // updateCommon, the layer switch and the material's texture bound
    // (when it has one).
    void updateLayer(const RenderState& state, bool layerVisible, QSGTexture* texture);

private:
    int m_matrix = -1, m_opacity = -1, m_source = -1, m_visible = -1;
};

// An atlas shader that also draws the outline band (GLYPH_ATLAS_STROKE_GLSL)
// in a colour: the "radiusPx", "color" and "aaLimit" uniforms.
class OutlineBandShader : public AtlasShader {
protected:
    void initialize() override;
    void setBand(double radiusPx, const QColor& color, double aaLimit);
    // updateLayer and setBand from a material with layerVisible, texture,
    // radiusPx, color and aaLimit.
    template <typename Material>
    void updateOutlined(const RenderState& state, const Material& m)
    {
        updateLayer(state, m.layerVisible, m.texture.data());
        setBand(m.radiusPx, m.color, m.aaLimit);
    }

private:
    int m_radius = -1, m_color = -1, m_aaLimit = -1;
};

// The start of an atlas fragment stage: version, "uv" in, the "source"
// sampler and the opacity.
#define GLYPH_ATLAS_FRAGMENT_HEAD \
    "#version 150\n"              \
    "in vec2 uv;\n"               \
    "uniform sampler2D source;\n" \
    "uniform float qt_Opacity;\n"

// The outline band of a distance-field texel (GLSL, for a fragment stage):
// strokeOf(f) is the coverage of the band out to radiusPx texels, with an
// antialiasing width between 0.75 and aaLimit, outside the ink (f.b).
#define GLYPH_ATLAS_STROKE_GLSL                                                       \
    "uniform float radiusPx;\n"                                                       \
    "uniform float aaLimit;\n"                                                        \
    "float strokeOf(vec4 f) {\n"                                                      \
    "    float d = f.r * 255.0;\n"                                                    \
    "    float aa = min(max(fwidth(d), 0.75), aaLimit);\n"                            \
    "    return (1.0 - smoothstep(radiusPx - aa, radiusPx + aa, d)) * (1.0 - f.b);\n" \
    "}\n"

// The textures of a distance-field page or tile: the field, sampled
// linearly without mipmaps, and the fill drawn with it (coverage or colour
// images), mipmapped. Both or neither.
struct TexturePair {
    QSGTexture* field = nullptr;
    QSGTexture* fill = nullptr;
    explicit operator bool() const { return field && fill; }
};

// make(image, options) makes a texture; when either cannot be made the
// other is deleted and the pair is empty.
template <typename Make>
TexturePair makeTexturePair(Make make, const QImage& field, const QImage& fill)
{
    TexturePair pair;
    pair.field = make(field, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel));
    pair.fill = make(fill, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel
                                                              | QQuickWindow::TextureHasMipmaps));
    if (!pair) {
        delete pair.field;
        delete pair.fill;
        return TexturePair();
    }
    pair.field->setFiltering(QSGTexture::Linear);
    pair.field->setMipmapFiltering(QSGTexture::None);
    pair.fill->setFiltering(QSGTexture::Linear);
    pair.fill->setMipmapFiltering(QSGTexture::Linear);
    return pair;
}

// An atlas page owning the pair (field: outline pass, fill: fill pass).
std::unique_ptr<AtlasPage> pageOf(const TexturePair& textures);

}  // namespace GlyphAtlasInternal
