#pragma once
// The tool tiles' shared pieces: their pictures (":/images/Make_icon/tool.png"
// and "pen.png") and the caption fitting of a tile.

class QLabel;
class QString;

// Makes the tool pictures available; every widget that shows one calls it.
void ensureToolPictures();

// Sets the text and fixes the label's height: one line when the text's width
// plus `extra` fits the label's width (or the label has no width), else as
// many lines as ceil((width + extra) / label width); word wrap follows when
// `switchWrap` is set.
void fitCaption(QLabel* label, const QString& text, int extra, bool switchWrap);
