#pragma once
// The material of the node engine's distance-field outline tiles: a tile's
// distance texture (red = distance outside the ink in texture pixels / 255)
// and its fill coverage texture, drawn as the fill plus an outline band of
// radiusPx texture pixels, premultiplied. Its GLSL "#version 150" shaders
// need Qt Quick's OpenGL scene graph. Not part of the text library's
// interface beyond the node engine.

#include <QColor>
#include <QSGMaterial>

class QSGTexture;

class TextDistanceFieldMaterial : public QSGMaterial {
public:
    TextDistanceFieldMaterial() { setFlag(Blending, true); }
    ~TextDistanceFieldMaterial() override;
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader() const override;
    // By distance texture, then radius (fuzzy), then outline and fill colour
    // (as unsigned ARGB values).
    int compare(const QSGMaterial* other) const override;

    QSGTexture* distanceTexture = nullptr;  // owned
    QSGTexture* fillTexture = nullptr;      // owned
    double radiusPx = 0.0;
    double aaLimit = 1.0;  // max(201 − radiusPx, 0.75) once set
    QColor outlineColor;
    QColor fillColor;
};
