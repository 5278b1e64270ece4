#include "CGlobalNotifyCenter.h"

CGlobalNotifyCenter::CGlobalNotifyCenter(QObject* parent) : QObject(parent) {}

CGlobalNotifyCenter* CGlobalNotifyCenter::instance()
{
    static CGlobalNotifyCenter center;
    return &center;
}
