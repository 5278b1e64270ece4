#pragma once
// The common base type of the QML editor's canvas view models. It adds
// nothing to QObject yet; nothing creates it.

#include <QObject>

class Z5CanvasViewModel : public QObject {
    Q_OBJECT
public:
    explicit Z5CanvasViewModel(QObject* parent = nullptr);
};
