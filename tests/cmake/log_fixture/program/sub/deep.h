#pragma once
/*
   qCritical("inside a block comment")
*/
inline void b()
{
    ::qCritical("plain, qualified");
    QMessageLogger().debug() << "not one of the four";
    myqDebug(1);  // another function
}
