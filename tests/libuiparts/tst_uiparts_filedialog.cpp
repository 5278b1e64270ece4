// Qt's own file dialog as the program opens it: its columns show whole.

#include "TestSupport.h"

#include "JxOpenFileDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeView>

class TestUipartsFileDialog : public QObject {
    Q_OBJECT

private slots:
    // A folder of files with long sizes and dates: the size, type and date
    // columns are at least as wide as their widest entry, the name takes
    // the rest of the view.
    void columnsShowWhole()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"first picture.png", "second.png"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(878, 'x'));
        }
        QWidget owner;
        owner.resize(900, 700);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QPointer<QFileDialog> dialog =
            Jxen::openFileDialog(&owner, QStringLiteral("Images (*.png)"), &owner, [](const QString&) {});
        QVERIFY(dialog);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(view && model);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog->setDirectory(folder.path());
        QVERIFY(loaded.count() > 0 || loaded.wait());
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QHeaderView* header = view->header();
        // Each cell's text fits its column (the view's margins around it
        // included), and so does the header's.
        const QFontMetrics metrics(view->font());
        const QModelIndex root = view->rootIndex();
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            int widest = 0;
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                widest =
                    qMax(widest, metrics.horizontalAdvance(view->model()->index(row, column, root).data().toString()));
            QTRY_VERIFY2(
                view->columnWidth(column) > widest,
                qPrintable(
                    QStringLiteral("column %1: %2 <= %3").arg(column).arg(view->columnWidth(column)).arg(widest)));
            QVERIFY(view->columnWidth(column) >= header->sectionSizeHint(column));
        }
        // The names keep room enough beside them.
        QVERIFY(view->columnWidth(0) > metrics.horizontalAdvance(QStringLiteral("first picture.png")) + 40);
        dialog->reject();
    }
};

DORVIK_TEST_MAIN(TestUipartsFileDialog)
#include "tst_uiparts_filedialog.moc"
