// Saving the design canvas from a running main window with its design
// window: the save dialog and the same-name prompt, local saves recorded in
// the account's project database (insert, then update of the same row; a
// copy; a replace), the status report (toast, "ProjectSaveStatus", project
// name), one save at a time, a save stopped half way keeping the previous
// project, the canvas loading views, and the cloud save against the fake
// server (duplicate check, both upload orders, refusals, 30007, stale keys).

#include "TestSupport.h"

#include "CommonCloseButton.h"

#include "FileSizeLimit.h"

#include "CProjectSqliteOperator.h"
#include "CanvasToolBar.h"
#include "CSVGParse/ProjectCipher.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxButton.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxLineEditInputName.h"
#include "JxPageHost.h"
#include "JxSaveDialog.h"
#include "JxWindowHost.h"
#include "WindowTabButton.h"
#include "SharedPaths.h"
#include "JxToastEx.h"
#include "SVGDocument/SVGDocument.h"
#include "cutsavewarnwidget.h"
#include "main_window_fixture.h"
#include "view_mainwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <stdexcept>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

using canvasfix::oneText;

LocalProjectInfo named(const QString& name)
{
    LocalProjectInfo p;
    p.projectName = name;
    return p;
}

QByteArray uploadReply(const QString& key)
{
    return QJsonDocument(QJsonObject{{"ok", true},
                                     {"code", 0},
                                     {"data", QJsonObject{{"fileId", 7},
                                                          {"fileKey", key},
                                                          {"fileName", key + ".bin"},
                                                          {"fileSize", 12},
                                                          {"fileUrl", "https://files/" + key}}}})
        .toJson(QJsonDocument::Compact);
}

// A text of the built-in font, 72 high, centred on (x, 150), with the
// given material colour (none: drawn white with its outline, as the
// canvas draws a phrase of the library).
QSharedPointer<Node_JSON> textAt(const QString& text, double x, const QString& colour = QString())
{
    QList<QSharedPointer<Node_JSON>> nodes = canvasfix::oneText(text);
    auto* node = nodeAs<TextNode_JSON>(nodes.first());
    node->fontSize = 72;
    node->textAligment = TextNodeAligment::Center;
    node->materialColor = colour;
    node->dx = x;
    node->dy = 150;
    return nodes.first();
}

// Pixels of a thumbnail column band [left, right) that show on a white
// card as dark (the outline of a text) or as the given colour.
int pixelsIn(const QImage& image, int left, int right, const std::function<bool(const QColor&)>& like)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if (like(image.pixelColor(x, y)))
                ++found;
    return found;
}

bool darkOnWhite(const QColor& c)
{
    const double a = c.alphaF();
    auto over = [a](int v) { return v * a + 255 * (1 - a); };
    return over(c.red()) < 110 && over(c.green()) < 110 && over(c.blue()) < 110;
}

QJsonObject bodyOf(const RecordedRequest& r)
{
    return QJsonDocument::fromJson(r.body).object();
}

// The name window of a content upload as the canvas manager sees it.
class NameWindow : public QWidget {
    Q_OBJECT
public:
    explicit NameWindow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose); }
    QString proposed;
    int resets = 0;
public slots:
    void onCloseBtnClicked()
    {
        close();
        emit closeBtnClicked();
    }
    void onResetSaveStated() { ++resets; }
    void centerWidget() {}
signals:
    void closeBtnClicked();
    void savePhraseBtnClicked(bool flag, const QString& name);
    void saveProjectBtnClicked(bool flag, const QString& name);
};

// Marks every text of the canvas manager it translates, so a test sees
// whether a shown text went through the user's language.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(context) != "JxCanvasMgr")
            return QString();
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

// Every request the manager sent has been answered and its answer handled:
// its clients (children of the manager) go once their reply is in, and an
// answer that sends a further request makes a new one.
static bool requestsSettled(QObject* mgr)
{
    return testsupport::waitUntil(
        [mgr] { return mgr->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(); });
}

class TestProjectSaving : public QObject {
    Q_OBJECT

    canvasfix::MainWindowFixture fixture;
    std::unique_ptr<JxCanvasMgr> mgr;
    QStringList projectNames;
    QStringList messages;
    FakeHttpServer server;

    View_MainWindow* design() const { return fixture.window->designWindow(); }
    QStringList statuses() const { return messages.filter(QRegularExpression("^ProjectSaveStatus=")); }
    bool waitForStatus(int count) const
    {
        return testsupport::waitUntil([this, count] { return statuses().size() >= count; }, 30000);
    }

    // The project files of the account's folder, by name, sorted.
    static QStringList projectFiles(const QString& account = QString())
    {
        return QDir(CProjectSqliteOperator::jsonFolder(account))
            .entryList({QStringLiteral("project_save_*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A row of the cloud table of the account's database naming the file.
    static bool addCloudRow(const QString& account, const QString& id, const QString& file)
    {
        QDir().mkpath(CProjectSqliteOperator::accountFolder(account));
        CProjectSqliteOperator db(JxCanvasMgr::databasePath(account), nullptr);
        if (!db.openDb())
            return false;
        if (!db.isTableExist(CProjectSqliteOperator::cloudTable()))
            db.createTable(CProjectSqliteOperator::cloudTableStatement());
        QSqlQuery insert(db.database());
        insert.prepare(CProjectSqliteOperator::cloudInsertStatement());
        insert.bindValue(QStringLiteral(":projectId"), id);
        insert.bindValue(QStringLiteral(":projectName"), id);
        insert.bindValue(QStringLiteral(":imageFileData"), QStringLiteral("picture"));
        insert.bindValue(QStringLiteral(":jsonFilePath"), file);
        insert.bindValue(QStringLiteral(":updateTime"), QStringLiteral("2026-05-01 10:00:00"));
        return db.singleInsertData(insert);
    }

    QList<LocalProjectInfo> localRows()
    {
        QList<LocalProjectInfo> rows;
        mgr->queryLocalDbLocalProject(rows);
        return rows;
    }

    void putTextOnCanvas()
    {
        if (!design()->getCanvasELementData().isEmpty())
            return;
        mgr->slot_projectDatas(oneText("Saved"), ProjectJsonInfo(), true);
        QVERIFY(testsupport::waitUntil([this] { return !design()->getCanvasELementData().isEmpty(); }, 20000));
    }

    JxSaveDialog* openDialog(bool cloud, const QString& name)
    {
        mgr->showSaveProjectWindow(false);
        JxSaveDialog* dialog = mgr->saveDialog();
        if (!dialog)
            return nullptr;
        (cloud ? dialog->cloudBox() : dialog->localBox())->click();
        dialog->nameEdit()->setText(name);
        return dialog;
    }

    void signIn(bool in)
    {
        Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
        if (!in) {
            account->resetAccount();
            return;
        }
        account->setAccount(QStringLiteral("cloudy@example.com"));
        account->setAccountToken(QStringLiteral("T0K"));
        account->setLoginState(true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        fixture.start();
        fixture.window->resize(1200, 800);
        fixture.window->show();
        fixture.window->createViewEidtor();
        QVERIFY(design());
        mgr = std::make_unique<JxCanvasMgr>();
        mgr->setMainWindow(fixture.window.get());
        connect(mgr.get(), &JxCanvasMgr::sig_sendMsg, this,
                [this](const QString&, const QString& name, const QString& value) { messages << name + "=" + value; });
        JxPageHost::instance()->setProjectNameHook = [this](const QString& name) { projectNames << name; };
        Common::Instance()->setGuide(false);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/designHost"), server.baseUrl());
        JxCanvasMgr::setUploadNameWindowFactory([](bool, const QString& name, QWidget* parent) -> QWidget* {
            auto* window = new NameWindow(parent);
            window->proposed = name;
            return window;
        });
    }

    void cleanupTestCase()
    {
        JxPageHost::instance()->setProjectNameHook = nullptr;
        mgr.reset();
        fixture.stop();
    }

    void init()
    {
        signIn(false);
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/project");
        mgr->resetProjectId(QString());
        mgr->setSaveWriteInterrupt(nullptr);
        messages.clear();
        projectNames.clear();
        fixture.host.calls.clear();
        server.clearRoutes();
        server.clearRequests();
    }

    // ---- dialogs ------------------------------------------------------------------------

    void saveDialogControls()
    {
        QWidget parent;
        parent.resize(1000, 700);
        JxSaveDialog dialog(&parent);
        QCOMPARE(dialog.size(), QSize(538, 200));
        QCOMPARE(dialog.nameEdit()->maxLength(), 240);
        QCOMPARE(dialog.nameEdit()->placeholderText(), QStringLiteral("cut_EnterProjectName"));
        dialog.setProjectName(QString());
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("cut_Untitled"));
        QCOMPARE(dialog.projectName(), QStringLiteral("cut_Untitled"));
        QVERIFY(dialog.okButton()->isEnabled());
        dialog.nameEdit()->clear();
        QVERIFY(!dialog.okButton()->isEnabled());
        QSignalSpy save(&dialog, &JxSaveDialog::doSaveAction);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(save.count(), 0);
        dialog.nameEdit()->setText(QStringLiteral("P"));
        QVERIFY(dialog.okButton()->isEnabled());
        // Exclusive boxes, cloud first.
        QVERIFY(dialog.cloudBox()->isChecked());
        dialog.localBox()->click();
        QVERIFY(!dialog.cloudBox()->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.first(), (QVariantList{false, QStringLiteral("P")}));
        for (QWidget* w : QList<QWidget*>{dialog.nameEdit(), dialog.cloudBox(), dialog.localBox(), dialog.okButton(),
                                          dialog.cancelButton(), dialog.closeButton()})
            QVERIFY(!w->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(save.count(), 1);
        dialog.enabledUI(true);
        QVERIFY(dialog.okButton()->isEnabled() && dialog.nameEdit()->isEnabled());
        QSignalSpy close(&dialog, &JxSaveDialog::closeWindow);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(close.count(), 1);
        // Re-centred in its parent when the main window is resized.
        parent.resize(901, 601);
        emit JxWindowHost::instance()->mainWindowResized(QSize(901, 601));
        QCOMPARE(dialog.pos(), QPoint((901 - 538) / 2, (601 - 200) / 2));
    }

    void tipDialogKeysAndMoves()
    {
        JxSaveTipDialog tip;
        QCOMPARE(tip.getTipMode(), 1);
        QCOMPARE(QStringList({tip.titleLabel()->text(), tip.contentLabel()->text(), tip.buttonOne()->text(),
                              tip.buttonTwo()->text()}),
                 QStringList({"cut_CommPrompt", "cut_ReplaceOldSameProject", "cut_CreateCopy", "cut_Replace"}));
        QSignalSpy cancel(&tip, &JxSaveTipDialog::closeWindowWithCancel);
        QSignalSpy one(&tip, &JxSaveTipDialog::closeWindowButtonOne);
        QSignalSpy two(&tip, &JxSaveTipDialog::closeWindowButtonTwo);
        QTest::keyClick(&tip, Qt::Key_Return);
        QCOMPARE(cancel.count() + one.count() + two.count(), 0);
        QTest::keyClick(&tip, Qt::Key_Escape);
        tip.cancelButton()->click();
        tip.closeButton()->click();
        QCOMPARE(cancel.count(), 3);
        tip.buttonTwo()->click();
        QCOMPARE(two.count(), 1);
        tip.move(100, 100);
        emit JxWindowHost::instance()->mainWindowMoved(5, -7);
        QCOMPARE(tip.pos(), QPoint(105, 93));
    }

    // The save dialogs close with the × of the program's other dialogs.
    void saveDialogsShowTheCommonCloseButton()
    {
        JxSaveDialog dialog;
        JxSaveTipDialog tip;
        QVERIFY(testsupport::showsTheCommonClose(dialog.closeButton()));
        QVERIFY(testsupport::showsTheCommonClose(tip.closeButton()));
    }

    // ---- copy names ---------------------------------------------------------------------

    void copyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("copy");
        QTest::newRow("next free") << "Plan" << QStringList{"Plan", "Plan(1)"} << "Plan(2)";
        QTest::newRow("numbered name") << "Plan(2)" << QStringList{"Plan(2)"} << "Plan(1)";
        QTest::newRow("parentheses inside") << "a(b)(3)" << QStringList{"a(b)(3)"} << "a(b)(1)";
        QTest::newRow("only a number") << "(5)" << QStringList{"(5)", "(1)"} << "(2)";
        QTest::newRow("not a number") << "x(12a)" << QStringList{"x(12a)"} << "x(12a)(1)";
        QTest::newRow("case differs") << "plan" << QStringList{"Plan(1)"} << "plan(1)";
        QStringList all{"Plan"};
        for (int n = 1; n <= 9999; ++n)
            all << QStringLiteral("Plan(%1)").arg(n);
        QTest::newRow("all 9999 taken") << "Plan" << all << "Plan(10000)";
    }

    void copyNames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, copy);
        QList<LocalProjectInfo> projects;
        for (const QString& n : existing)
            projects << named(n);
        QCOMPARE(JxCanvasMgr::copyName(name, projects), copy);
    }

    // ---- local saves --------------------------------------------------------------------

    // A page-requested save through the dialog: one row, its id learned, the
    // page told "0" then "1", the name to the frame; the next save of the
    // named project updates the same row without a dialog.
    void localSaveThroughTheDialog()
    {
        putTextOnCanvas();
        messages.clear();
        QVERIFY(localRows().isEmpty());
        QVERIFY(!QFileInfo::exists(CProjectSqliteOperator::accountFolder(QString())));  // listing made nothing
        mgr->saveCanvas(true);
        JxSaveDialog* dialog = mgr->saveDialog();
        QVERIFY(dialog);
        QCOMPARE(messages.first(), QStringLiteral("showCanvas="));
        QCOMPARE(dialog->parentWidget(), fixture.window->windowFrame());
        dialog->localBox()->click();
        dialog->nameEdit()->setText(QStringLiteral("Plan"));
        dialog->okButton()->click();
        QVERIFY(waitForStatus(2));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0", "ProjectSaveStatus=1"}));
        QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().projectName, QStringLiteral("Plan"));
        QCOMPARE(mgr->projectUploadInfo.localProjectId, rows.first().projectId);
        QCOMPARE(rows.first().jsonFilePath, mgr->projectUploadInfo.jsonFilePath);
        QVERIFY(projectNames.contains("Plan"));
        QVERIFY(!dialog->isVisible());
        const QString firstFile = rows.first().jsonFilePath;
        const QString firstTime = rows.first().updateTime;

        messages.clear();
        mgr->on_pb_save_clicked();
        QVERIFY(waitForStatus(2));
        // The hidden dialog's saved reaction runs again, with the page flag
        // of the request that opened it.
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0", "ProjectSaveStatus=1"}));
        QVERIFY(!messages.contains("showCanvas="));
        rows = localRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().updateTime > firstTime);
        QVERIFY(rows.first().jsonFilePath != firstFile);
        // The file of the row deciphers to the canvas's project.
        QFile file(rows.first().jsonFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject doc = QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object();
        QCOMPARE(doc.value("name").toString(), QStringLiteral("Plan"));
        QCOMPARE(doc.value("contents").toArray().size(), 1);
    }

    // The saved thumbnail draws texts as the canvas does: a text without a
    // colour of its own (white, as a phrase of the library comes) shows by
    // its dark outline, at the top level and inside a group, and a text
    // with its own colour is filled with it. Three texts far apart, so each
    // takes its third of the picture.
    void thumbnailShowsTextsAsTheCanvas()
    {
        design()->newCanvas();
        GroupNode_JSON* group = nullptr;
        QSharedPointer<Node_JSON> grouped = makeNode(&group);
        group->mergeType = NodeMergeType::Normal;
        group->cutType = NodeCutType::Base;
        group->visable = true;
        group->contents << textAt(QStringLiteral("Hello"), 450);
        mgr->slot_projectDatas({textAt(QStringLiteral("Hello"), 0), grouped,
                                textAt(QStringLiteral("Hello"), 900, QStringLiteral("ff0000"))},
                               ProjectJsonInfo(), true);
        QVERIFY(testsupport::waitUntil([this] { return design()->getCanvasELementData().size() == 3; }, 20000));
        messages.clear();
        JxSaveDialog* dialog = openDialog(false, QStringLiteral("Star card"));
        QVERIFY(dialog);
        dialog->okButton()->click();
        QVERIFY(waitForStatus(1));
        QCOMPARE(statuses().last(), QStringLiteral("ProjectSaveStatus=1"));
        const QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 1);
        const QImage thumbnail = QImage::fromData(QByteArray::fromBase64(rows.first().imageFileData.toLatin1()), "PNG");
        QCOMPARE(thumbnail.size(), QSize(450, 450));

        const int third = thumbnail.width() / 3;
        const auto red = [](const QColor& c) {
            return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
        };
        const int topLevel = pixelsIn(thumbnail, 0, third, darkOnWhite);
        const int inGroup = pixelsIn(thumbnail, third, 2 * third, darkOnWhite);
        const int coloured = pixelsIn(thumbnail, 2 * third, thumbnail.width(), red);
        QVERIFY2(topLevel > 150, qPrintable(QString::number(topLevel)));
        QVERIFY2(inGroup > 150, qPrintable(QString::number(inGroup)));
        QVERIFY2(coloured > 150, qPrintable(QString::number(coloured)));
        QVERIFY(pixelsIn(thumbnail, 2 * third, thumbnail.width(), darkOnWhite) > 150);
        // The texts' insides are their fill, white or red, not outline.
        QCOMPARE(pixelsIn(thumbnail, 0, 2 * third, red), 0);
    }

    // The auto-save's records are the canvas's, with paths of their own:
    // the front's worker writes them while the canvas draws the originals.
    void autoSaveRecordsHavePathsOfTheirOwn()
    {
        putTextOnCanvas();
        registerElementRecordMetaTypes();
        const bool guide = Common::Instance()->isGuide();
        Common::Instance()->setGuide(false);
        QSignalSpy snapshots(mgr.get(), &JxCanvasMgr::sig_saveCurrCanvasProject);
        mgr->doSaveCurrCanvasProject();
        Common::Instance()->setGuide(guide);
        QCOMPARE(snapshots.count(), 1);
        const auto sent = snapshots.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>();
        const QList<STRUCT_ELEMENT_DATA> shown = design()->getCanvasELementData();
        QCOMPARE(sent.size(), shown.size());
        QVERIFY(!shown.first().path.isEmpty());
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(sent.at(i).path, shown.at(i).path);
            QVERIFY(!sharesData(sent.at(i).path, shown.at(i).path));
            QCOMPARE(sent.at(i).originalPath, shown.at(i).originalPath);
            QVERIFY(!sharesData(sent.at(i).originalPath, shown.at(i).originalPath));
        }
    }

    // A second local project of the same name: the prompt's copy saves
    // Plan(1) as a new row; its replace updates the chosen row.
    void sameNameCopyAndReplace()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "Plan"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        const QString planId = mgr->projectUploadInfo.localProjectId;

        mgr->resetProjectId(QString());
        QVERIFY(openDialog(false, "Plan"));
        mgr->saveDialog()->okButton()->click();
        QPointer<JxSaveTipDialog> prompt = mgr->sameNamePrompt();
        QVERIFY(prompt);
        QVERIFY(prompt->isVisible());
        // Cancel re-enables the dialog and keeps it open.
        prompt->cancelButton()->click();
        QVERIFY(mgr->saveDialog()->okButton()->isEnabled());
        mgr->saveDialog()->okButton()->click();
        prompt = mgr->sameNamePrompt();
        QVERIFY(prompt);
        prompt->buttonOne()->click();
        QVERIFY(waitForStatus(2));
        QStringList names;
        for (const LocalProjectInfo& p : localRows())
            names << p.projectName;
        names.sort();
        QCOMPARE(names, QStringList({"Plan", "Plan(1)"}));
        QVERIFY(mgr->projectUploadInfo.localProjectId != planId);

        mgr->resetProjectId(QString());
        QVERIFY(openDialog(false, "Plan"));
        mgr->saveDialog()->okButton()->click();
        prompt = mgr->sameNamePrompt();
        QVERIFY(prompt);
        prompt->buttonTwo()->click();
        QVERIFY(waitForStatus(3));
        QCOMPARE(statuses().last(), QStringLiteral("ProjectSaveStatus=1"));
        QCOMPARE(mgr->projectUploadInfo.localProjectId, planId);
        const QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().projectId, planId);  // newest first: the replaced row
    }

    // A project with a local id saved under a new name gets its own row and
    // that row's id (the old row is left alone).
    void newNameTakesTheNewRowsId()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "First"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        const QString firstId = mgr->projectUploadInfo.localProjectId;
        mgr->projectUploadInfo.projectName = QString();  // the dialog opens again
        QVERIFY(openDialog(false, "Second"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(2));
        QVERIFY(mgr->projectUploadInfo.localProjectId != firstId);
        mgr->on_pb_save_clicked();
        QVERIFY(waitForStatus(3));
        QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().projectName, QStringLiteral("Second"));
        QCOMPARE(rows.last().projectName, QStringLiteral("First"));
    }

    // A saved project keeps one file: each save replaces the file its row
    // named, which goes once no row names it; a file another row (of this
    // account or another) still names stays; deleting the project takes its
    // file along; and the project files earlier runs left that no row names
    // go at the start, other files of the folder staying.
    void aProjectKeepsOneFile()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "One"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        for (int saves = 2; saves <= 3; ++saves) {
            mgr->on_pb_save_clicked();
            QVERIFY(waitForStatus(saves));
        }
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1", "ProjectSaveStatus=1", "ProjectSaveStatus=1"}));
        const QString shared = localRows().first().jsonFilePath;
        QCOMPARE(projectFiles(), QStringList{QFileInfo(shared).fileName()});

        QVERIFY(addCloudRow(QString(), QStringLiteral("C9"), shared));
        mgr->on_pb_save_clicked();
        QVERIFY(waitForStatus(4));
        const QString latest = localRows().first().jsonFilePath;
        QVERIFY(latest != shared);
        QStringList both{QFileInfo(shared).fileName(), QFileInfo(latest).fileName()};
        both.sort();
        QCOMPARE(projectFiles(), both);

        fixture.window->canvasCommon()->deleteProject(mgr->projectUploadInfo.localProjectId);
        QVERIFY(localRows().isEmpty());
        QCOMPARE(projectFiles(), QStringList{QFileInfo(shared).fileName()});

        const QString folder = CProjectSqliteOperator::jsonFolder(QString());
        const QString unnamed = folder + QStringLiteral("/project_save_2020-01-01 00-00-00-000.json");
        const QString otherAccounts = folder + QStringLiteral("/project_save_2020-01-01 00-00-00-001.json");
        QVERIFY(FileUtil::writeToFile(unnamed, "whole, but no row names it"));
        QVERIFY(FileUtil::writeToFile(otherAccounts, "named by another account's row"));
        QVERIFY(FileUtil::writeToFile(folder + QStringLiteral("/Upload.json"), "a content upload"));
        QVERIFY(addCloudRow(QStringLiteral("other@example.com"), QStringLiteral("C1"), otherAccounts));
        QCOMPARE(CProjectSqliteOperator::removeAllUnnamedProjectFiles(), 1);
        QVERIFY(!QFileInfo::exists(unnamed));
        QVERIFY(QFileInfo::exists(otherAccounts));
        QVERIFY(QFileInfo::exists(shared));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Upload.json")));
    }

    // A save stopped half way: failure reported, the earlier file and the
    // row pointing at it untouched, no stray file; one save at a time.
    void interruptedSaveKeepsThePreviousProject()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "Keep"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        const QList<LocalProjectInfo> before = localRows();
        const QString folder = QFileInfo(before.first().jsonFilePath).absolutePath();

        mgr->setSaveWriteInterrupt([] { throw std::runtime_error("killed"); });
        QTest::ignoreMessage(QtWarningMsg, "saveProject worker threw an exception");
        mgr->on_pb_save_clicked();
        QVERIFY(mgr->isSaving());
        mgr->on_pb_save_clicked();  // asked while the first runs: dropped with its failure
        QVERIFY(waitForStatus(2));
        // Once what the failure queued is handled, no save runs that could
        // report again.
        QVERIFY(testsupport::settlePosted());
        QVERIFY(!mgr->isSaving());
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1", "ProjectSaveStatus=0"}));
        QCOMPARE(localRows().first().jsonFilePath, before.first().jsonFilePath);
        QCOMPARE(localRows().first().updateTime, before.first().updateTime);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QFile file(before.first().jsonFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bool ok = false;
        ProjectCipher::decipher(file.readAll(), &ok);
        QVERIFY(ok);
    }

    // A save asked for while one runs is not lost: it runs once the first
    // has written, on the canvas as it is then. An edit made while the first
    // ran keeps the design unsaved (and Save offered) when the first reports;
    // after the second the design counts as saved, and the row names the
    // file holding the edit.
    void aSaveAskedWhileOneRunsRunsAfterIt()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "Twice"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        WindowTabButton* tab = fixture.window->tabButton(BAR_CANVAS_TAB);
        QVERIFY(tab && !tab->isDirty());

        auto gate = std::make_shared<QSemaphore>();
        mgr->setSaveWriteInterrupt([gate] { gate->acquire(); });
        QList<bool> dirtyAtReport;
        const QMetaObject::Connection watch =
            connect(mgr.get(), &JxCanvasMgr::sig_sendMsg, this,
                    [&dirtyAtReport, tab](const QString&, const QString& name, const QString&) {
                        if (name == QLatin1String("ProjectSaveStatus"))
                            dirtyAtReport << tab->isDirty();
                    });
        mgr->on_pb_save_clicked();
        QVERIFY(mgr->isSaving());
        CSVGDocument* doc = design()->document();
        const qreal before = design()->getCanvasELementData().first().path.boundingRect().x();
        doc->SelectAll();
        doc->MoveSelect(40, 0);
        doc->MoveOver();
        QTRY_VERIFY(tab->isDirty());
        mgr->on_pb_save_clicked();
        gate->release(2);
        QVERIFY(waitForStatus(3));
        QTRY_VERIFY(!mgr->isSaving());
        disconnect(watch);
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1", "ProjectSaveStatus=1", "ProjectSaveStatus=1"}));
        QCOMPARE(dirtyAtReport, QList<bool>({true, false}));
        QVERIFY(!tab->isDirty());
        const QList<LocalProjectInfo> rows = localRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(projectFiles(), QStringList{QFileInfo(rows.first().jsonFilePath).fileName()});
        QFile file(rows.first().jsonFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object();
        QCOMPARE(saved.value("contents").toArray().size(), design()->getCanvasELementData().size());
        QVERIFY(design()->getCanvasELementData().first().path.boundingRect().x() > before);
        mgr->setSaveWriteInterrupt(nullptr);
    }

    // A save on a full disk (here no file may grow past a few bytes): the
    // failure is reported and the previous project file stays whole.
    void fullDiskKeepsThePreviousProject()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "Full"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        const QString path = localRows().first().jsonFilePath;
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        {
            testsupport::FileSizeLimit limit(64);
            QVERIFY(limit.active());
            mgr->on_pb_save_clicked();
            QVERIFY(waitForStatus(2));
        }
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1", "ProjectSaveStatus=0"}));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
    }

    void aRowThatCannotBeginItsChangeFailsTheSave_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::newRow("this computer") << false;
        QTest::newRow("cloud") << true;
    }

    // The project list's row is written in a change of its own: when none
    // can begin (here another change is open on the same list), the save is
    // reported failed, the row keeps the file and the time of the last save,
    // and the file the failed save wrote goes.
    void aRowThatCannotBeginItsChangeFailsTheSave()
    {
        QFETCH(bool, cloud);
        putTextOnCanvas();
        signIn(cloud);
        const QString table = cloud ? CProjectSqliteOperator::cloudTable() : CProjectSqliteOperator::localTable();
        const QString id = cloud ? QStringLiteral("C77") : QString();
        if (cloud) {
            server.route("POST", "/canvas/detectDuplicateName",
                         FakeResponse::json(R"({"ok":true,"data":{"duplicateFlag":false,"nextAvailableName":"x"}})"));
            server.route("POST", "/canvas/file/upload", [](const RecordedRequest& r) {
                return FakeResponse::json(uploadReply(r.query.queryItemValue("userUploadType") == "2" ? "IMG" : "PRJ"));
            });
            server.route("POST", "/canvas/save",
                         FakeResponse::json(R"({"ok":true,"data":{"id":"C77","updateTime":"2026-05-01 10:00:00"}})"));
        }
        QVERIFY(openDialog(cloud, "Tx"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        QVERIFY(requestsSettled(mgr.get()));
        const auto row = [&](QString& path, QString& time) {
            CProjectSqliteOperator db(JxCanvasMgr::databasePath(JxCanvasMgr::loginAccount()), nullptr);
            QString name, image;
            return db.openDb()
                   && db.queryTableByProjectId(table, cloud ? id : mgr->projectUploadInfo.localProjectId, name, image,
                                               path, time)
                   && name == QLatin1String("Tx");
        };
        QString savedPath, savedTime;
        QVERIFY(row(savedPath, savedTime));
        const QStringList filesBefore = projectFiles(JxCanvasMgr::loginAccount());
        QCOMPARE(filesBefore.size(), 1);

        if (cloud)
            server.route("POST", "/canvas/save",
                         FakeResponse::json(R"({"ok":true,"data":{"id":"C77","updateTime":"2026-05-02 11:00:00"}})"));
        QSqlDatabase other;
        {
            CProjectSqliteOperator db(JxCanvasMgr::databasePath(JxCanvasMgr::loginAccount()), nullptr);
            QVERIFY(db.openDb());
            other = db.database();
        }
        QVERIFY(other.transaction());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the project list cannot begin a change"));
        mgr->on_pb_save_clicked();
        QVERIFY(waitForStatus(2));
        QVERIFY(requestsSettled(mgr.get()));
        QVERIFY(other.rollback());
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1", "ProjectSaveStatus=0"}));
        QString path, time;
        QVERIFY(row(path, time));
        QCOMPARE(path, savedPath);
        QCOMPARE(time, savedTime);
        QCOMPARE(projectFiles(JxCanvasMgr::loginAccount()), filesBefore);
        signIn(false);
    }

    // ---- status report ------------------------------------------------------------------

    void statusToastAndDialog()
    {
        putTextOnCanvas();
        QVERIFY(openDialog(false, "T"));
        JxSaveDialog* dialog = mgr->saveDialog();
        dialog->enabledUI(false);
        mgr->projectUploadInfo.projectName = QStringLiteral("Named");
        mgr->showProjectSaveStatus(false, QStringLiteral("went wrong"));
        QVERIFY(dialog->okButton()->isEnabled());
        QVERIFY(dialog->isVisible());
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        QVERIFY(projectNames.isEmpty());
        QWidget* toast = mgr->lastToast();
        QVERIFY(toast);
        // Centred across the window and, over the canvas, right below the
        // design window's tool bar, whose labels it leaves clear.
        const QRect placed(fixture.window->mapFromGlobal(toast->pos()), toast->size());
        QCOMPARE(placed.left(), fixture.window->width() / 2 - toast->width() / 2);
        const QWidget* bar = fixture.window->designWindow()->canvasToolBar();
        QVERIFY(bar->isVisible());
        const QRect barRect(fixture.window->mapFromGlobal(bar->mapToGlobal(QPoint(0, 0))), bar->size());
        QVERIFY(!placed.intersects(barRect));
        QVERIFY2(placed.top() > barRect.bottom() && placed.top() <= barRect.bottom() + 16,
                 qPrintable(QStringLiteral("toast at %1, bar to %2").arg(placed.top()).arg(barRect.bottom())));

        QSignalSpy closed(dialog, &JxSaveDialog::closeMainWindow);
        mgr->showProjectSaveStatus(true, QStringLiteral("fine"));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(statuses().last(), QStringLiteral("ProjectSaveStatus=1"));
        QCOMPARE(projectNames, QStringList({"Named"}));
    }

    // ---- loading views ------------------------------------------------------------------

    void loadingViews()
    {
        mgr->slot_hideLoading();  // nothing built yet: nothing happens
        QVERIFY(!mgr->loadingView());
        mgr->slot_showLoading();
        QPointer<QWidget> view = mgr->loadingView();
        QPointer<QWidget> mask = mgr->loadingMask();
        QVERIFY(view && mask);
        QCOMPARE(view->size(), QSize(116, 120));
        QCOMPARE(view->property("subViewType").toString(), QStringLiteral("canvas"));
        QVERIFY(view->isVisible());
        mgr->slot_showLoading();
        QCOMPARE(mgr->loadingMask(), mask.data());  // raised, not doubled

        mgr->slot_hideSettingLoading();
        QVERIFY(!view->isVisible());
        QVERIFY(!mask->isVisible());  // the window is not left blocked
        mgr->slot_showLoading();
        QCOMPARE(mgr->loadingView(), view.data());
        QVERIFY(mask->isVisible() && view->isVisible());

        mgr->slot_hideLoading();
        QVERIFY(testsupport::waitUntil([&] { return !view && !mask; }));
        mgr->slot_showLoading();
        QVERIFY(mgr->loadingView() && mgr->loadingView() != view.data());
        mgr->slot_hideLoading();

        mgr->showLoading();
        QWidget* panel = mgr->langUpdatePanel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->minimumSize() == QSize(156, 160));
        QSignalSpy closed(mgr.get(), &JxCanvasMgr::sig_closeLangUpdate);
        panel->findChild<QPushButton*>("langUpdateClose")->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel->isVisible());
        mgr->showLoading();
        mgr->slot_hideLoading();
        QVERIFY(!panel->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    // The dialog opens on the place that can succeed: the cloud for a
    // signed-in account whose server answers, this computer for a guest or
    // while the server cannot be reached.
    void saveDialogPreselectsThePlaceThatCanSucceed_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("serverDown");
        QTest::addColumn<bool>("cloud");
        QTest::newRow("guest") << false << false << false;
        QTest::newRow("signed in") << true << false << true;
        QTest::newRow("signed in, server not answering") << true << true << false;
    }

    void saveDialogPreselectsThePlaceThatCanSucceed()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, serverDown);
        putTextOnCanvas();
        signIn(signedIn);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        const QString host = config->value(QStringLiteral("server/host")).toString();
        if (serverDown) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const QString down = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
            closed.close();
            config->setValue(QStringLiteral("server/host"), down);
            JxHttp http(nullptr, false);
            QSignalSpy failed(&http, &JxHttp::signalHttpError);
            http.get(QStringLiteral("probe"), down + QStringLiteral("/probe"));
            QVERIFY(failed.count() > 0 || failed.wait(20000));
            QVERIFY(JxHttp::isKnownUnreachable(QUrl(down)));
        }
        mgr->showSaveProjectWindow(false);
        config->setValue(QStringLiteral("server/host"), host);
        JxSaveDialog* dialog = mgr->saveDialog();
        QVERIFY(dialog);
        QTEST(dialog->cloudBox()->isChecked(), "cloud");
        QFETCH(bool, cloud);
        QCOMPARE(dialog->localBox()->isChecked(), !cloud);
        dialog->cancelButton()->click();
    }

    // ---- cloud save ---------------------------------------------------------------------

    // Signed out, a cloud save opens the login instead; a save the page asked
    // for (it may wait to close the program) still ends in "0" for it.
    void cloudSaveSignedOutOpensLogin_data()
    {
        QTest::addColumn<bool>("throughDialog");
        QTest::addColumn<bool>("pageRequest");
        QTest::newRow("named project") << false << false;
        QTest::newRow("named project, asked by the page") << false << true;
        QTest::newRow("dialog") << true << false;
        QTest::newRow("dialog, asked by the page") << true << true;
    }

    void cloudSaveSignedOutOpensLogin()
    {
        QFETCH(bool, throughDialog);
        QFETCH(bool, pageRequest);
        putTextOnCanvas();
        if (!throughDialog) {
            mgr->projectUploadInfo.projectName = QStringLiteral("Named");
            mgr->projectUploadInfo.cloudProjectId = QStringLiteral("C1");
            mgr->m_saveToCloud = true;
        }
        mgr->saveCanvas(pageRequest);
        if (throughDialog) {
            JxSaveDialog* dialog = mgr->saveDialog();
            QVERIFY(dialog && dialog->isVisible());
            dialog->cloudBox()->click();
            dialog->okButton()->click();
            QVERIFY(!dialog->isVisible());
        }
        QCOMPARE(fixture.host.calls.filter("showLoginView").size(), 1);
        QVERIFY(!mgr->isSaving());
        QCOMPARE(statuses(), pageRequest ? QStringList{"ProjectSaveStatus=0"} : QStringList());
    }

    void cloudSave_data()
    {
        QTest::addColumn<bool>("imageFirst");
        QTest::newRow("project file first") << false;
        QTest::newRow("picture first") << true;
    }

    // Duplicate check, both uploads in either order, one record with the
    // keys, the id and time from the reply, and the cloud row.
    void cloudSave()
    {
        QFETCH(bool, imageFirst);
        putTextOnCanvas();
        signIn(true);
        server.route("POST", "/canvas/detectDuplicateName",
                     FakeResponse::json(R"({"ok":true,"data":{"duplicateFlag":false,"nextAvailableName":"x"}})"));
        server.route("POST", "/canvas/file/upload", [imageFirst](const RecordedRequest& r) {
            const bool image = r.query.queryItemValue("userUploadType") == "2";
            FakeResponse response = FakeResponse::json(uploadReply(image ? "IMG" : "PRJ"));
            response.delayMs = image == imageFirst ? 0 : 300;
            return response;
        });
        server.route("POST", "/canvas/save",
                     FakeResponse::json(R"({"ok":true,"data":{"id":"C77","updateTime":"2026-05-01 10:00:00"}})"));
        QVERIFY(openDialog(true, "Cloudy"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(waitForStatus(1));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1"}));
        QCOMPARE(bodyOf(server.requests("POST", "/canvas/detectDuplicateName").first()).value("name").toString(),
                 QStringLiteral("Cloudy"));
        const QList<RecordedRequest> uploads = server.requests("POST", "/canvas/file/upload");
        QCOMPARE(uploads.size(), 2);
        for (const RecordedRequest& r : uploads)
            QCOMPARE(r.header("token"), QByteArray("T0K"));
        const QList<RecordedRequest> saves = server.requests("POST", "/canvas/save");
        QCOMPARE(saves.size(), 1);
        const QJsonObject body = bodyOf(saves.first());
        QCOMPARE(body.value("projectFileKey").toString(), QStringLiteral("PRJ"));
        QCOMPARE(body.value("canvasImageFileKey").toString(), QStringLiteral("IMG"));
        QCOMPARE(body.value("id").toString(), QString());
        QCOMPARE(body.value("name").toString(), QStringLiteral("Cloudy"));
        QCOMPARE(body.value("projectType").toInt(), 1);
        QCOMPARE(body.value("isEncrypt").toBool(), true);
        QCOMPARE(mgr->projectUploadInfo.cloudProjectId, QStringLiteral("C77"));
        QVERIFY(mgr->projectUploadInfo.projectFile.fileKey.isEmpty());

        CProjectSqliteOperator db(JxCanvasMgr::databasePath(JxCanvasMgr::loginAccount()), nullptr);
        QVERIFY(db.openDb());
        QString name, image, path, time;
        QVERIFY(db.queryTableByProjectId("project_cloud", "C77", name, image, path, time));
        QCOMPARE(name, QStringLiteral("Cloudy"));
        QCOMPARE(time, QStringLiteral("2026-05-01 10:00:00"));
    }

    void cloudFailures_data()
    {
        QTest::addColumn<QByteArray>("imageReply");
        QTest::addColumn<QByteArray>("saveReply");
        QTest::addColumn<bool>("loginReset");
        QTest::newRow("picture refused") << QByteArray(R"({"ok":false,"code":1})") << QByteArray() << false;
        QTest::newRow("picture reply not json") << QByteArray("<html>") << QByteArray() << false;
        QTest::newRow("login gone on upload") << QByteArray(R"({"ok":false,"code":30007})") << QByteArray() << true;
        QTest::newRow("record refused, login gone")
            << QByteArray() << QByteArray(R"({"ok":false,"code":30007})") << true;
        QTest::newRow("record id a number") << QByteArray() << QByteArray(R"({"ok":true,"data":{"id":5}})") << false;
    }

    void cloudFailures()
    {
        QFETCH(QByteArray, imageReply);
        QFETCH(QByteArray, saveReply);
        QFETCH(bool, loginReset);
        putTextOnCanvas();
        signIn(true);
        server.route("POST", "/canvas/file/upload", [imageReply](const RecordedRequest& r) {
            const bool image = r.query.queryItemValue("userUploadType") == "2";
            if (image && !imageReply.isEmpty())
                return FakeResponse::json(imageReply);
            return FakeResponse::json(uploadReply(image ? "IMG" : "PRJ"));
        });
        server.route("POST", "/canvas/save", FakeResponse::json(saveReply));
        mgr->onSaveBtnClicked(true, QStringLiteral("Failing"));
        QVERIFY(waitForStatus(1));
        QVERIFY(requestsSettled(mgr.get()));  // a late reply would add a second status
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        QCOMPARE(server.requests("POST", "/canvas/save").size(), saveReply.isEmpty() ? 0 : 1);
        QVERIFY(mgr->projectUploadInfo.projectFile.fileKey.isEmpty());
        QVERIFY(mgr->projectUploadInfo.canvasImageFile.fileKey.isEmpty());
        QCOMPARE(fixture.host.calls.contains("showLoginView"), loginReset);
        QCOMPARE(Jxen::JxAccountManager::Instance()->getLoginState(), !loginReset);
        QVERIFY(mgr->projectUploadInfo.cloudProjectId.isEmpty());
        // The file written for the upload went with the failure.
        QCOMPARE(projectFiles(QStringLiteral("cloudy@example.com")), QStringList());
    }

    // A key left by an earlier run never joins a later run's file.
    void staleKeysNeverJoin()
    {
        putTextOnCanvas();
        signIn(true);
        // Run 1: the project file never arrives (transport error), the picture does.
        server.route("POST", "/canvas/file/upload", [](const RecordedRequest& r) {
            if (r.query.queryItemValue("userUploadType") == "2")
                return FakeResponse::json(uploadReply("IMG-OLD"));
            return FakeResponse::dropped();
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^/canvas/file/upload:"));
        mgr->onSaveBtnClicked(true, QStringLiteral("Run"));
        QVERIFY(waitForStatus(1));
        QVERIFY(requestsSettled(mgr.get()));
        QCOMPARE(server.requests("POST", "/canvas/save").size(), 0);

        server.route("POST", "/canvas/file/upload", [](const RecordedRequest& r) {
            const bool image = r.query.queryItemValue("userUploadType") == "2";
            FakeResponse response = FakeResponse::json(uploadReply(image ? "IMG-NEW" : "PRJ-NEW"));
            response.delayMs = image ? 300 : 0;
            return response;
        });
        server.route("POST", "/canvas/save", FakeResponse::json(R"({"ok":true,"data":{"id":"C9","updateTime":"t"}})"));
        mgr->onSaveBtnClicked(true, QStringLiteral("Run"));
        QVERIFY(waitForStatus(2));
        const QList<RecordedRequest> saves = server.requests("POST", "/canvas/save");
        QCOMPARE(saves.size(), 1);
        QCOMPARE(bodyOf(saves.first()).value("canvasImageFileKey").toString(), QStringLiteral("IMG-NEW"));
        QCOMPARE(bodyOf(saves.first()).value("projectFileKey").toString(), QStringLiteral("PRJ-NEW"));
    }

    void recordNameFallsBackAndDuplicatePrompt()
    {
        signIn(true);
        server.route("POST", "/canvas/save", FakeResponse::json(R"({"ok":false,"code":2,"msg":"no"})"));
        mgr->m_saveToCloud = true;
        mgr->projectUploadInfo.projectName.clear();
        mgr->projectUploadInfo.projectFile.fileKey = QStringLiteral("P");
        mgr->projectUploadInfo.canvasImageFile.fileKey = QStringLiteral("I");
        emit mgr->saveProjectInfoReady();
        QVERIFY(waitForStatus(1));
        QCOMPARE(bodyOf(server.requests("POST", "/canvas/save").first()).value("name").toString(),
                 QStringLiteral("Dorvik"));

        // A duplicate in the cloud: the prompt's replace takes the server's id.
        putTextOnCanvas();
        server.route("POST", "/canvas/detectDuplicateName",
                     FakeResponse::json(R"x({"ok":true,"data":{"duplicateFlag":true,"nextAvailableName":"Dup(1)",)x"
                                        R"x("duplicateNameCanvasId":"D5"}})x"));
        server.route("POST", "/canvas/file/upload", [](const RecordedRequest& r) {
            return FakeResponse::json(uploadReply(r.query.queryItemValue("userUploadType") == "2" ? "I" : "P"));
        });
        QVERIFY(openDialog(true, "Dup"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(testsupport::waitUntil([this] { return mgr->sameNamePrompt() != nullptr; }, 10000));
        mgr->sameNamePrompt()->buttonTwo()->click();
        QVERIFY(waitForStatus(2));
        const QList<RecordedRequest> saves = server.requests("POST", "/canvas/save");
        QCOMPARE(saves.size(), 2);
        QCOMPARE(bodyOf(saves.last()).value("id").toString(), QStringLiteral("D5"));
        QCOMPARE(bodyOf(saves.last()).value("name").toString(), QStringLiteral("Dup"));
    }

    void duplicateCheckFailureReenablesTheDialog()
    {
        putTextOnCanvas();
        signIn(true);
        server.route("POST", "/canvas/detectDuplicateName", FakeResponse::json("not json"));
        QVERIFY(openDialog(true, "Net"));
        mgr->saveDialog()->okButton()->click();
        QVERIFY(testsupport::waitUntil([this] { return mgr->saveDialog()->okButton()->isEnabled(); }, 10000));
        QCOMPARE(mgr->lastToast()->parentWidget(), mgr->saveDialog());
        QVERIFY(statuses().isEmpty());
        QCOMPARE(server.requests("POST", "/canvas/file/upload").size(), 0);
    }

    // ---- content upload -----------------------------------------------------------------

    void contentUpload_data()
    {
        QTest::addColumn<bool>("phrase");
        QTest::addColumn<bool>("imageFirst");
        QTest::newRow("phrase") << true << false;
        QTest::newRow("phrase, picture first") << true << true;
        QTest::newRow("project") << false << false;
        QTest::newRow("project, picture first") << false << true;
    }

    // Name window, document and picture uploaded side by side, one
    // creation request with both keys; the window closes on success.
    void contentUpload()
    {
        QFETCH(bool, phrase);
        QFETCH(bool, imageFirst);
        putTextOnCanvas();
        signIn(true);
        server.route("POST", "/support/file/upload", [imageFirst](const RecordedRequest& r) {
            const bool image = r.query.queryItemValue("folder") == "10";
            FakeResponse response = FakeResponse::json(uploadReply(image ? "THUMB" : "DOC"));
            response.delayMs = image == imageFirst ? 0 : 300;
            return response;
        });
        server.route("POST", phrase ? "/creation/upload/phrase" : "/creation/upload/project",
                     FakeResponse::json(R"({"ok":true,"data":{}})"));
        mgr->onLoadSvgFilePath(QStringLiteral("/in/My.card.svg"));
        mgr->slot_phraseNameModified(QStringLiteral("Hello"));
        phrase ? mgr->slot_showUploadPhraseWindows() : mgr->slot_showUploadProjectWindows();
        QPointer<NameWindow> window = qobject_cast<NameWindow*>(mgr->uploadWindow());
        QVERIFY(window);
        QCOMPARE(window->proposed, phrase ? QStringLiteral("Hello") : QStringLiteral("My.card"));
        QVERIFY(fixture.window->shadowMask() && fixture.window->shadowMask()->isVisible());
        MarkingTranslator marks;
        QCoreApplication::installTranslator(&marks);
        phrase ? emit window->savePhraseBtnClicked(true, QStringLiteral("../../up/load"))
               : emit window->saveProjectBtnClicked(true, QStringLiteral("../../up/load"));
        const bool reported = waitForStatus(1);
        QCoreApplication::removeTranslator(&marks);
        QVERIFY(reported);
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=1"}));
        QVERIFY(window.isNull());  // closed on success
        // Said in the user's language.
        auto* toast = qobject_cast<Jxen::JxToastEx*>(mgr->lastToast());
        QVERIFY(toast);
        QCOMPARE(toast->textLabel()->text(),
                 phrase ? QStringLiteral("«短语上传成功»") : QStringLiteral("«项目上传成功»"));
        QVERIFY(!mgr->loadingView());
        const QList<RecordedRequest> uploads = server.requests("POST", "/support/file/upload");
        QCOMPARE(uploads.size(), 2);
        for (const RecordedRequest& r : uploads)
            QCOMPARE(r.header("token"), QByteArray("T0K"));
        const QList<RecordedRequest> created =
            server.requests("POST", phrase ? "/creation/upload/phrase" : "/creation/upload/project");
        QCOMPARE(created.size(), 1);
        const QJsonObject body = bodyOf(created.first());
        QCOMPARE(body.value("thumbnailFileKey").toString(), QStringLiteral("THUMB"));
        QCOMPARE(body.value("materialFileKey").toString(), QStringLiteral("DOC"));
        if (!phrase) {
            QCOMPARE(body.value("length").toInt(), 220);
            QCOMPARE(body.value("width").toInt(), 220);
            QCOMPARE(body.value("height").toInt(), 22);  // the server's contract
        }
        // The plain document lies inside the account's folder whatever the name.
        const QFileInfo document(mgr->projectUploadInfo.jsonFilePath);
        QCOMPARE(document.absolutePath(), QFileInfo(mgr->projectUploadInfo.jsonFilePath).dir().absolutePath());
        QCOMPARE(QDir::cleanPath(document.absolutePath()),
                 QDir::cleanPath(FileUtil::getAppdataDir() + "/project/json/cloudy@example.com"));
        QFile file(document.absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
        QCOMPARE(json.isArray(), phrase);
        QVERIFY(mgr->projectUploadInfo.projectFile.fileKey.isEmpty());
    }

    void contentUploadRefused_data()
    {
        QTest::addColumn<bool>("phrase");
        QTest::addColumn<bool>("designer");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("phrase") << true << false << QByteArray(R"({"ok":false,"msg":"no"})");
        QTest::newRow("phrase, designer mode") << true << true << QByteArray(R"({"ok":false,"msg":"no"})");
        QTest::newRow("project") << false << false << QByteArray(R"({"ok":false})");
        QTest::newRow("project, not json") << false << false << QByteArray("oops");
        QTest::newRow("project, login gone") << false << false << QByteArray(R"({"ok":false,"code":30007})");
    }

    // A refused picture: no creation request, the loading view down and the
    // road's failure reported; the window closes only in designer mode.
    void contentUploadRefused()
    {
        QFETCH(bool, phrase);
        QFETCH(bool, designer);
        QFETCH(QByteArray, reply);
        putTextOnCanvas();
        signIn(true);
        const bool designerBefore = Jxen::JxConfigManager::instance()->isDesignToolModel();
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("app/designToolMode"), designer);
        server.route("POST", "/support/file/upload", [reply](const RecordedRequest& r) {
            return FakeResponse::json(r.query.queryItemValue("folder") == "10" ? reply : uploadReply("DOC"));
        });
        phrase ? mgr->slot_showUploadPhraseWindows() : mgr->slot_showUploadProjectWindows();
        QPointer<NameWindow> window = qobject_cast<NameWindow*>(mgr->uploadWindow());
        QVERIFY(window);
        phrase ? emit window->savePhraseBtnClicked(true, QStringLiteral("Name"))
               : emit window->saveProjectBtnClicked(true, QStringLiteral("Name"));
        QVERIFY(waitForStatus(1));
        QVERIFY(requestsSettled(mgr.get()));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        QCOMPARE(server.requests("POST", "/creation/upload/phrase").size()
                     + server.requests("POST", "/creation/upload/project").size(),
                 0);
        QVERIFY(!mgr->loadingView());
        QCOMPARE(window.isNull(), phrase && Jxen::JxConfigManager::instance()->isDesignToolModel());
        if (window)
            QCOMPARE(window->resets, 1);
        QCOMPARE(fixture.host.calls.contains("showLoginView"), reply.contains("30007"));
        if (window)
            window->onCloseBtnClicked();
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("app/designToolMode"), designerBefore);
    }

    void transportErrors_data()
    {
        QTest::addColumn<QString>("request");  // the request whose connection drops
        QTest::newRow("cloud project record") << "/canvas/save";
        QTest::newRow("phrase creation") << "/creation/upload/phrase";
        QTest::newRow("project creation") << "/creation/upload/project";
    }

    // The record and creation requests losing their connection: the network
    // failure is reported, the loading view goes, nothing is recorded, the
    // account stays signed in, and the user can try again (the name window
    // stays open; the next save is not refused).
    void transportErrors()
    {
        QFETCH(QString, request);
        const bool record = request == QLatin1String("/canvas/save");
        const bool phrase = request.endsWith(QLatin1String("phrase"));
        putTextOnCanvas();
        signIn(true);
        server.route("POST", "/canvas/file/upload", [](const RecordedRequest& r) {
            return FakeResponse::json(uploadReply(r.query.queryItemValue("userUploadType") == "2" ? "IMG" : "PRJ"));
        });
        server.route("POST", "/support/file/upload", [](const RecordedRequest& r) {
            return FakeResponse::json(uploadReply(r.query.queryItemValue("folder") == "10" ? "THUMB" : "DOC"));
        });
        server.route("POST", request, FakeResponse::dropped());
        QPointer<NameWindow> window;
        const auto start = [&] {
            if (record) {
                mgr->onSaveBtnClicked(true, QStringLiteral("Offline"));
                return;
            }
            phrase ? emit window->savePhraseBtnClicked(true, QStringLiteral("Offline"))
                   : emit window->saveProjectBtnClicked(true, QStringLiteral("Offline"));
        };
        if (!record) {
            phrase ? mgr->slot_showUploadPhraseWindows() : mgr->slot_showUploadProjectWindows();
            window = qobject_cast<NameWindow*>(mgr->uploadWindow());
            QVERIFY(window);
        }
        start();
        QVERIFY(waitForStatus(1));
        QVERIFY(requestsSettled(mgr.get()));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        // (The network stack may send it again once on a dropped connection.)
        const int asked = server.requests("POST", request).size();
        QVERIFY(asked >= 1);
        auto* toast = qobject_cast<Jxen::JxToastEx*>(mgr->lastToast());
        QVERIFY(toast);
        QCOMPARE(toast->textLabel()->text(), JxCanvasMgr::tr("cut_NetworkAbnormality"));
        QVERIFY(!mgr->loadingView() || !mgr->loadingView()->isVisible());
        QVERIFY(!mgr->isSaving());
        QVERIFY(Jxen::JxAccountManager::Instance()->getLoginState());
        QVERIFY(!fixture.host.calls.contains("showLoginView"));
        QVERIFY(mgr->projectUploadInfo.cloudProjectId.isEmpty());
        if (!record)
            QVERIFY(!window.isNull());
        // Tried again once the connection is back.
        server.route("POST", request,
                     FakeResponse::json(record ? R"({"ok":true,"data":{"id":"C5","updateTime":"t"}})"
                                               : R"({"ok":true,"data":{}})"));
        start();
        QVERIFY(waitForStatus(2));
        QCOMPARE(statuses().last(), QStringLiteral("ProjectSaveStatus=1"));
        QCOMPARE(server.requests("POST", request).size(), asked + 1);
    }

    void unwritableUploadDocument()
    {
        putTextOnCanvas();
        // Signed out: the "public" folder, here blocked by a plain file.
        const QString folder = FileUtil::getAppdataDir() + "/project/json/public";
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QVERIFY(FileUtil::writeToFile(folder, "blocks the folder"));
        mgr->slot_showUploadPhraseWindows();
        QPointer<NameWindow> window = qobject_cast<NameWindow*>(mgr->uploadWindow());
        QVERIFY(window);
        emit window->savePhraseBtnClicked(true, QStringLiteral("Name"));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        QTRY_VERIFY(window.isNull());  // closed (deleted a moment later)
        QCOMPARE(server.requests("POST", "/support/file/upload").size(), 0);
        QFile::remove(folder);
    }

    void unwritableCanvasPicture_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("cloud save") << "cloud";
        QTest::newRow("phrase upload") << "phrase";
        QTest::newRow("project upload") << "project";
    }

    // The canvas picture that goes up with a document cannot be written
    // (a plain file where its folder belongs): nothing is uploaded, neither
    // the document nor an older picture of that name, and the user is told.
    void unwritableCanvasPicture()
    {
        QFETCH(QString, road);
        putTextOnCanvas();
        signIn(true);
        // The temporary folder of this test alone (others may run beside it).
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        struct TemporaryFolder {
            explicit TemporaryFolder(const QString& path) { qputenv("TMPDIR", QFile::encodeName(path)); }
            ~TemporaryFolder()
            {
                if (before.isNull())
                    qunsetenv("TMPDIR");
                else
                    qputenv("TMPDIR", before);
            }
            const QByteArray before = qgetenv("TMPDIR");
        };
        const TemporaryFolder folder(temporary.path());
        QVERIFY(FileUtil::writeToFile(temporary.filePath("canvas_image"), "blocks the folder"));
        server.route("POST", "/canvas/file/upload", FakeResponse::json(uploadReply("KEY")));
        server.route("POST", "/support/file/upload", FakeResponse::json(uploadReply("KEY")));
        QPointer<NameWindow> window;
        if (road == QLatin1String("cloud")) {
            mgr->onSaveBtnClicked(true, QStringLiteral("Unwritable"));
        } else {
            const bool phrase = road == QLatin1String("phrase");
            phrase ? mgr->slot_showUploadPhraseWindows() : mgr->slot_showUploadProjectWindows();
            window = qobject_cast<NameWindow*>(mgr->uploadWindow());
            QVERIFY(window);
            phrase ? emit window->savePhraseBtnClicked(true, QStringLiteral("Unwritable"))
                   : emit window->saveProjectBtnClicked(true, QStringLiteral("Unwritable"));
        }
        QVERIFY(waitForStatus(1) && requestsSettled(mgr.get()));
        QCOMPARE(statuses(), QStringList({"ProjectSaveStatus=0"}));
        QCOMPARE(server.requests("POST", "/canvas/file/upload").size(), 0);
        QCOMPARE(server.requests("POST", "/support/file/upload").size(), 0);
        auto* toast = qobject_cast<Jxen::JxToastEx*>(mgr->lastToast());
        QVERIFY(toast);
        QCOMPARE(toast->textLabel()->text(), JxCanvasMgr::tr("cut_CanvasPictureNotSaved"));
        QVERIFY(!mgr->isSaving());
        QVERIFY(!mgr->loadingView() || !mgr->loadingView()->isVisible());
        if (road != QLatin1String("cloud"))
            QTRY_VERIFY(window.isNull());  // closed, as when the document cannot be written
    }

    // ---- documents and small services ----------------------------------------------------

    void documentsOfTheDesignWindow()
    {
        design()->newCanvas();
        mgr->m_saveToCloud = false;
        const QJsonObject empty = QJsonDocument::fromJson(mgr->generateProjectJson(true, "Blank").toUtf8()).object();
        QCOMPARE(mgr->projectUploadInfo.projectName, QStringLiteral("Blank"));
        QVERIFY(mgr->m_saveToCloud);
        QCOMPARE(empty.value("contents").toArray().size(), 0);
        QCOMPARE(empty.value("viewStartX").toInt(), design()->getCanvasCurPos().x());
        QCOMPARE(empty.value("canvasScale").toDouble(), double(design()->getCanvasScale()));
        QCOMPARE(mgr->generatePhraseJson(false, "P"), QStringLiteral("[]"));
        QVERIFY(!mgr->m_saveToCloud);
        QCOMPARE(mgr->projectUploadInfo.projectName, QStringLiteral("P"));

        putTextOnCanvas();
        const QJsonArray phrase = QJsonDocument::fromJson(mgr->generatePhraseJson(true, "P").toUtf8()).array();
        QCOMPARE(phrase.size(), 1);
        QCOMPARE(phrase.first().toObject().value("type").toString(), QStringLiteral("Text"));

        // The end of the beginner guide shows the name again and keeps what
        // the user made during it, which the guide never marked unsaved:
        // it is their unsaved work now.
        WindowTabButton* tab = fixture.window->tabButton(BAR_CANVAS_TAB);
        QVERIFY(tab);
        tab->setDirtyState(false);
        mgr->projectUploadInfo.projectName = QStringLiteral("Shown");
        projectNames.clear();
        QSignalSpy cleared(mgr.get(), &JxCanvasMgr::manualCanvasAreaClicked);
        CutSaveWarnWidget::setOptType(static_cast<CutSaveWarnWidget::OPT_TYPE>(2));
        mgr->stopGuideRevertCanvas();
        QCOMPARE(int(CutSaveWarnWidget::getOptType()), 0);  // the save option starts over
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(design()->getCanvasELementData().size(), 1);
        QVERIFY(tab->isDirty());
        QCOMPARE(projectNames, QStringList({"Shown"}));
        // A canvas the guide left empty is made anew.
        design()->newCanvas();
        tab->setDirtyState(false);
        mgr->stopGuideRevertCanvas();
        QCOMPARE(cleared.count(), 1);
        QVERIFY(design()->getCanvasELementData().isEmpty());
        QVERIFY(!tab->isDirty());
    }

    void smallServices()
    {
        mgr->deseralizeGuide();
        QFile flag(JxCanvasMgr::secondGuideFlagPath());
        QVERIFY(flag.open(QIODevice::ReadOnly));
        QCOMPARE(flag.readAll(), QByteArray("\x01", 1));
        signIn(true);
        mgr->onLoginFromInvalidLogin();
        QVERIFY(!Jxen::JxAccountManager::Instance()->getLoginState());
        QCOMPARE(fixture.host.calls.filter("showLoginView").size(), 1);
        mgr->slot_phraseNameModified(QStringLiteral("Greeting"));
        QCOMPARE(mgr->projectUploadInfo.phraseName, QStringLiteral("Greeting"));
    }

    void svgNameForUploads()
    {
        mgr->onLoadSvgFilePath(QStringLiteral("/tmp/a.b.svg"));
        QCOMPARE(mgr->uploadProjectName(), QStringLiteral("a.b"));
    }
};

DORVIK_TEST_MAIN(TestProjectSaving)
#include "tst_project_saving.moc"
