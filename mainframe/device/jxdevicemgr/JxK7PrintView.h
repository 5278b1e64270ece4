#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the print page of a
// print-then-cut job: a plain frameless widget with the operations the
// connection manager calls; it keeps what it is given, shows nothing of it,
// and emits sig_closeWindow or sig_finishPrint only when a caller asks it to
// (closeWithoutFinishing, finish), closing itself after either.

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QWidget>

class JxK7PrintView : public QWidget
{
    Q_OBJECT
public:
    explicit JxK7PrintView(QWidget* parent = nullptr) : QWidget(parent)
    {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    }

    void setPreviewImages(const QImage& image) { m_previewImage = image; }
    void setPrinterPageSize(const QPageSize& size, const QString& name)
    {
        m_pageSize = size;
        m_pageSizeName = name;
    }

    // Set when the print image carries a centre dashed cutting line.
    bool m_centreLine = false;

    // Stand-in only: what the view was given, and its two ways out.
    QImage m_previewImage;
    QPageSize m_pageSize;
    QString m_pageSizeName;
    void closeWithoutFinishing()
    {
        emit sig_closeWindow();
        close();
    }
    void finish()
    {
        emit sig_finishPrint();
        close();
    }

signals:
    void sig_closeWindow();
    void sig_finishPrint();
};
