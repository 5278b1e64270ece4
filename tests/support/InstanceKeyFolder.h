#pragma once
// The template of a temporary folder that a test gives the program as its
// TMPDIR, which keys the program's single-instance objects: their system
// keys come from 16 bits of the inode number of a file there. On a disk file
// system the numbers of files in new folders cluster, so the keys of test
// runs side by side on a shared machine can meet (and a copy is refused for
// another run's); a memory file system hands the numbers out in sequence.

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testsupport {

inline QString instanceKeyFolderTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/dorvik-instances-XXXXXX");
}

}  // namespace testsupport
