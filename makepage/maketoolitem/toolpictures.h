#pragma once
// The tool tiles' shared pieces: their pictures (":/images/Make_icon/tool.png",
// "pen.png", "machine.png" and the print step's "materOpen.png"), the
// picture-over-caption layout of a tile and the caption fitting.

class QFrame;
class QLabel;
class QString;

// Makes the pictures available; every widget that shows one calls it.
void ensureToolPictures();

// Lays out the tile: a picture label 180 x 150 on the tile colour over a
// caption 180 wide (word wrap, centred, 16 px).
void buildToolTile(QFrame* tile, QLabel** picture, QLabel** caption);

// Sets the text and fixes the label's height: one line when the text's width
// plus `extra` fits the label's width (or the label has no width), else as
// many lines as ceil((width + extra) / label width); word wrap follows when
// `switchWrap` is set.
void fitCaption(QLabel* label, const QString& text, int extra, bool switchWrap);
