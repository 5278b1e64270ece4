// Writes the file a user saves for each design given: the design is opened
// as the design window opens a file (CSVGDocument::LoadFromFile) and saved
// (ToFileXml, as UTF-8) under the same file name in the output folder. Two
// builds that write the same bytes for every design save the same files;
// bench/svg_saved_files.sh compares them.
//
//   svg_saved_files OUTPUT_FOLDER FILE.svg ...
//
// Exits with 1 when a design cannot be opened or its saved file cannot be
// written.

#include "bench_support.h"

#include "SVGDocument/SVGDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(bench::quiet);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: svg_saved_files OUTPUT_FOLDER FILE.svg ...\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    bool failed = false;
    for (const QString& path : arguments.mid(2)) {
        CSVGDocument document;
        if (!document.LoadFromFile(path.toStdWString())) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            failed = true;
            continue;
        }
        QSaveFile saved(out.filePath(QFileInfo(path).fileName()));
        if (!saved.open(QIODevice::WriteOnly) || saved.write(QString::fromStdWString(document.ToFileXml()).toUtf8()) < 0
            || !saved.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(saved.fileName()));
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
