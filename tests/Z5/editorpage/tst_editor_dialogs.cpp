// Qt's own file dialogs of the QML editor as a user meets them, not replaced
// by a test picker: the label file dialog of the top tool bar and the picture
// dialog of the upload panel speak the editor's language, also after the
// language was changed while the editor runs; and the paper stays drawn on
// the screen beside the open dialog and where the dialog was moved away from.

#include "EditorStart.h"
#include "TestSupport.h"

#include "CanvasPaper.h"
#include "CanvasShape.h"
#include "JxLanguageManager.h"
#include "Z5LanguageHelper.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTranslator>

namespace {

// The file dialog on the screen, null while none shows.
QFileDialog* shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Closes the dialog with its Cancel button, as a user does.
bool cancel(QFileDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* button = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return testsupport::waitUntil([] { return !shownFileDialog(); });
}

// Qt's own text in a language, read from Qt's catalogue of it.
QString qtText(const QString& language, const char* context, const char* source)
{
    QTranslator catalogue;
    if (!catalogue.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return QString();
    const QString text = catalogue.translate(context, source);
    return text.isEmpty() ? QString::fromLatin1(source) : text;
}

QString labelText(QFileDialog* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

}  // namespace

class TestEditorDialogs : public editortest::EditorSession {
    Q_OBJECT
private:
    // What the screen shows at a point of the window's scene (the display's
    // own pixels, whatever lies above the window).
    QColor onScreen(const QPointF& scenePoint) const
    {
        const QPoint global = m_window->mapToGlobal(scenePoint.toPoint());
        QScreen* screen = m_window->screen();
        const QPoint at = global - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
        return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
    }

    // Opens a dialog with a click on the shown item; the dialog, once it shows.
    QFileDialog* openWith(const QString& opener)
    {
        if (!click(find(opener)) || !testsupport::waitUntil([] { return shownFileDialog() != nullptr; }))
            return nullptr;
        return shownFileDialog();
    }

private slots:
    // The program's start in German: its language, Qt's catalogue and the
    // default locale are German when the editor is made.
    void initTestCase()
    {
        JxLanguageManager::Instance().initWithLanguage(qApp, QStringLiteral("de"));
        QVERIFY(start());
    }
    void cleanupTestCase() { m_engine.reset(); }

    // Qt's dialog keeps the texts of the language it was first shown in: a
    // dialog opened after a switch is in the new language, its own texts
    // (Qt's catalogue) and the editor's (its title, its file types) alike.
    void dialogsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("title");
        QTest::newRow("label file") << QString() << "saveButton"
                                    << "EditorTopBar"
                                    << "保存";
        QTest::newRow("picture") << "upload"
                                 << "uploadButton"
                                 << "UploadImagePanel"
                                 << "上传";
    }

    void dialogsFollowTheLanguage()
    {
        QFETCH(QString, navigation);
        QFETCH(QString, opener);
        QFETCH(QString, context);
        QFETCH(QString, title);
        QVERIFY(freshTab(QStringLiteral("de"), QStringLiteral("dialogs")));
        if (!navigation.isEmpty())
            QVERIFY(click(find(QStringLiteral("navEntry_") + navigation)));
        // The same page and panel all along: only the language changes.
        const QStringList languages{QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ru")};
        for (const QString& language : languages) {
            QVERIFY(m_engine->languageHelper()->setLocale(language));
            QFileDialog* dialog = openWith(opener);
            QVERIFY2(dialog, qPrintable(language));
            const QString lookIn = qtText(language, "QFileDialog", "Look in:");
            QVERIFY2(lookIn != QLatin1String("Look in:"), qPrintable(language));
            QCOMPARE(labelText(dialog, "lookInLabel"), lookIn);
            QCOMPARE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                     qtText(language, "QPlatformTheme", "Cancel"));
            QVERIFY(
                dialog->windowTitle().startsWith(QCoreApplication::translate(qPrintable(context), qPrintable(title))));
            QVERIFY(cancel(dialog));
        }
    }

    // The design beside the open save dialog is on the screen, and so is the
    // part the dialog covered once it is moved away.
    void paperStaysDrawnAroundTheDialog()
    {
        QVERIFY(freshTab(QStringLiteral("de"), QStringLiteral("paper")));
        // One shape in the middle of the paper, which the dialog opens over,
        // one at its foot, below the dialog.
        auto* middle = qobject_cast<CanvasShape*>(
            paper()->createShape(CanvasShape::Rect, paper()->width() / 2, paper()->height() / 2));
        QVERIFY(middle);
        auto* corner = qobject_cast<CanvasShape*>(
            paper()->createShape(CanvasShape::Rect, 40, paper()->height() - 40 - middle->height()));
        QVERIFY(corner);
        paper()->clearSelection();
        QVERIFY(editortest::settle(m_window));
        const QColor fill = corner->fillColor();
        const QPointF cornerAt = corner->mapToScene(QPointF(corner->width() / 2, corner->height() / 2));
        const QPointF middleAt = middle->mapToScene(QPointF(middle->width() / 2, middle->height() / 2));
        QCOMPARE(onScreen(cornerAt), fill);
        QCOMPARE(onScreen(middleAt), fill);

        QFileDialog* dialog = openWith(QStringLiteral("saveButton"));
        QVERIFY(dialog);
        const QRect over = dialog->frameGeometry();
        QVERIFY(over.contains(m_window->mapToGlobal(middleAt.toPoint())));
        QVERIFY(!over.contains(m_window->mapToGlobal(cornerAt.toPoint())));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(cornerAt), fill, 30000);

        // Moved off the window: what it covered is drawn again.
        const QRect screen = m_window->screen()->geometry();
        dialog->move(screen.left(), screen.bottom() - dialog->frameGeometry().height());
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(middleAt), fill, 30000);
        QCOMPARE(onScreen(cornerAt), fill);
        QVERIFY(cancel(dialog));
    }
};

DORVIK_TEST_MAIN(TestEditorDialogs)
#include "tst_editor_dialogs.moc"
