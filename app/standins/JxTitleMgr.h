#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (main
// window and web bridge): the title-bar tooltip page manager.

#include <QObject>

class JxTitleMgr : public QObject {
    Q_OBJECT
public:
    explicit JxTitleMgr(QObject* parent = nullptr) : QObject(parent) {}
};
