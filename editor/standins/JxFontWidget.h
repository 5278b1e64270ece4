#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the font library panel that the
// design window opens beside the tool bar's font box: an empty top-level
// widget with the panel's operations and signals. It loads no fonts and makes
// no requests; setSelectedFontId and enableFontWidget only record their call
// as "name:argument" in calls() (and keep the value), and its signals are
// only emitted by whoever drives it (tests).

#include "CSVGParse/ProjectNodes.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class JxFontWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxFontWidget(QWidget* parent = nullptr);

    // False disables the panel's controls (while a font loads), true enables them.
    void enableFontWidget(bool enable);
    // Remembers the font id as the selected one.
    void setSelectedFontId(const QString& fontId);

    QString selectedFontId() const { return m_selectedFontId; }
    bool isFontWidgetEnabled() const { return m_enabled; }
    QStringList calls() const { return m_calls; }

signals:
    void finishRequest();
    void loadFont();
    void loginFromInvalidLogin();
    void networkError();
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                      bool changed);
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, QByteArray bytes, QString fontStyle,
                         bool changed);
    void sig_materialNodeData(QSharedPointer<Node_JSON> node);

private:
    QString m_selectedFontId;
    bool m_enabled = true;
    QStringList m_calls;
};
