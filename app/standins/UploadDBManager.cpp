#include "UploadDBManager.h"

UploadDBManager* UploadDBManager::instance()
{
    static UploadDBManager manager;
    return &manager;
}

void UploadDBManager::init()
{
    m_initialised = true;
}
