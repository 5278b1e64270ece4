// Previews of the tool that works next: a plain and a highlighted picture of
// the current mat, rendered on the global pool and shown alternately.

#include "makepagewindow.h"

#include "Common.h"
#include "CutReportContext.h"
#include "CutTypes.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "matersetwidget.h"
#include "matpreview.h"
#include "PLTTools.h"
#include "SVGGlobal.h"
#include "ThreadCopy.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

namespace {

constexpr int kPreviewSize = 480;

struct PreviewResult {
    QImage plain;
    QImage highlighted;
    QList<PATH_INFO> marked;
};

bool sameColour(const PATH_INFO& record, const QString& colour)
{
    return record.elementData.pen.color().name().toUpper() == colour.toUpper();
}

// The outer outline of a print-then-cut record as the machine's family cuts
// it (a K8 at the user's margin, the others 1 mm outside), and the path that
// marks it.
QPainterPath printCutOutline(const QPainterPath& path, QPainterPath* markPath)
{
    QString unit;
    const double margin = MakePageWindow::outlineMarginCm(&unit);
    qCDebug(lcDorvik) << "============打印后切割外轮廓偏移" << margin << unit;
    const QPainterPath outline = MakePageWindow::outlineOffset(path, MakePageWindow::printCutOutlineDistance());

    const QString series = Common::Instance()->getCurrentDevice().series;
    const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
    const bool cutFlag = Jxen::JxConfigManager::instance()->getInternalOutlineCutFlag(account, series);
    qCDebug(lcDorvik) << "====================cutFlag" << (cutFlag ? "true" : "false");
    if (!cutFlag && Common::Instance()->currentMachineIsK8()) {
        std::string text = global.pathToString2(outline);
        *markPath = global.getPathFromCNCPath(PLTTools::getPath(text, true));
    } else {
        *markPath = outline;
    }
    return outline;
}

void drawRecord(QPainter& painter, const PATH_INFO& record, const QTransform& fit, const QColor& background,
                bool flattenedPart)
{
    QPen pen = record.pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    QBrush brush = record.brush;
    MatPreview::applyCutTypeStyle(record, false, pen, brush);
    if (MatGeometry::colorsClose(pen.color(), background))
        pen.setColor(flattenedPart ? Qt::black : Qt::white);
    MatGeometry::paintPart(painter, record, pen, brush, fit);
}

}  // namespace

QString MakePageWindow::materialTypeText(int type)
{
    switch (type) {
    case 0: return QStringLiteral("图像");
    case 1: return QStringLiteral("短语");
    case 2: return QStringLiteral("字体");
    case 3: return QStringLiteral("形状");
    default: return QStringLiteral("项目");
    }
}

void MakePageWindow::addMaterialInfo(const PATH_INFO& record)
{
    if (!collectCutMaterialInfo)
        return;
    QJsonArray array;
    for (const GoodsInfo& goods : record.elementData.goodsInfo) {
        const QString type = materialTypeText(goods.type);
        currCutMaterialInfo.append({goods.id, type});
        const QJsonObject item{{QStringLiteral("id"), goods.id}, {QStringLiteral("type"), type}};
        array.append(QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact)));
    }
    CutReportContext::set(QStringLiteral("cut_content"),
                          QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

QImage MakePageWindow::getPreCutImage(QMap<int, QList<PATH_INFO>> toolPaths, int toolKind, const QString& toolKey,
                                      const QString& background, const QString& color, bool plain,
                                      const QMap<int, ELEMENT_INFO>& elements, QList<PATH_INFO>* marked)
{
    QPainterPath markedPath;
    QPainterPath boundsPath;
    const bool baseKey = toolKey == CutType::Base;
    const int kindKey = toolKind == 0 ? 0 : 1;
    for (auto it = toolPaths.begin(); it != toolPaths.end(); ++it) {
        for (PATH_INFO& record : it.value()) {
            if (!record.visible)
                continue;
            bool isMarked = false;
            QPainterPath markPath = record.path;
            if (!plain && it.key() == kindKey) {
                if (kindKey == 0) {
                    isMarked = sameColour(record, color);
                } else if (record.ctype == CutType::Foil) {
                    isMarked = MakePageWindow::foilPassOf(record) == toolKey && sameColour(record, color);
                } else if (record.ctype != CutType::PrintCut) {
                    isMarked = record.ctype == toolKey;
                } else if (baseKey || toolKey == CutType::PrintCut) {
                    record.path = printCutOutline(record.path, &markPath);
                    isMarked = true;
                }
            }
            if (isMarked) {
                markedPath.addPath(markPath);
                if (marked)
                    marked->append(record);
            }
            boundsPath.addPath(record.path);
        }
    }

    QImage image(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcDorvik) << "Failed to create image. Possible causes:";
        qCCritical(lcDorvik) << "- Invalid dimensions:" << kPreviewSize << "x" << kPreviewSize;
        return QImage();
    }
    // Mat tables may write colours without the "#".
    QColor backgroundColour(background.isEmpty() ? QStringLiteral("#FFFFFF") : background);
    if (!backgroundColour.isValid())
        backgroundColour = QColor(QLatin1Char('#') + background);
    image.fill(backgroundColour);
    QPainter painter(&image);
    if (!painter.isActive()) {
        qCDebug(lcDorvik) << "QPainter failed to activate!";
        return QImage();
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // No visible record: nothing to fit, the background alone is the picture.
    const QRectF bounds = boundsPath.boundingRect();
    const double extent = std::max(bounds.width(), bounds.height());
    if (!(extent > 0))
        return image;
    const float s = 460.0f / float(extent);
    QTransform fit;
    fit.translate(240.0 - bounds.width() * s / 2.0, 240.0 - bounds.height() * s / 2.0);
    fit.scale(s, s);
    fit.translate(-bounds.left(), -bounds.top());
    painter.setTransform(fit);

    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        for (const PATH_INFO& record : element.pathInfos) {
            if (!record.visible)
                continue;
            if (MatGeometry::isFlattenPart(record)) {
                for (const PATH_INFO& part : record.children)
                    drawRecord(painter, part, fit, backgroundColour, true);
            } else {
                drawRecord(painter, record, fit, backgroundColour, false);
            }
        }
    }

    if (!plain) {
        painter.resetTransform();
        painter.setOpacity(0.2);
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(0, 0, image.width(), image.height()), Qt::black);
        painter.setTransform(fit);
        painter.setOpacity(1.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(QStringLiteral("#2CD2DB")), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(markedPath);
    }
    return image;
}

void MakePageWindow::drawCutPathImage(int toolKind, const QString& toolKey, const QString& background,
                                      const QString& color)
{
    previewToolKey = toolKey;
    const QString bg = background.isEmpty() ? QStringLiteral("#FFFFFF") : background;
    previewBlinkPhase = true;
    delete previewBlinkTimer;
    previewBlinkTimer = nullptr;

    // The worker draws records of its own: the mat card draws the same
    // paths on this thread meanwhile.
    QMap<int, QList<PATH_INFO>> paths;
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        paths = unshared(toolPathInfoMap);
    }
    MaterSetWidget* card = currentCard();
    const QMap<int, ELEMENT_INFO> elements = card ? unshared(card->getElementInfos()) : QMap<int, ELEMENT_INFO>();
    const int requestId = ++previewRequestId;
    const std::shared_ptr<CutJobShared> shared = m_cutShared;

    auto* watcher = new QFutureWatcher<PreviewResult>(this);
    connect(watcher, &QFutureWatcher<PreviewResult>::finished, this, [this, watcher, requestId]() {
        watcher->deleteLater();
        if (requestId != previewRequestId)
            return;
        const PreviewResult result = watcher->result();
        for (const PATH_INFO& record : result.marked)
            addMaterialInfo(record);
        collectCutMaterialInfo = false;
        qCDebug(lcDorvik) << (result.plain.isNull() ? "true" : "false")
                          << (result.highlighted.isNull() ? "true" : "false");
        delete previewBlinkTimer;
        previewBlinkTimer = new QTimer(this);
        previewBlinkTimer->setInterval(previewBlinkIntervalMs);
        const QImage plain = result.plain;
        const QImage highlighted = result.highlighted;
        connect(previewBlinkTimer, &QTimer::timeout, this, [this, plain, highlighted]() {
            const bool phase = previewBlinkPhase;
            previewBlinkPhase = !phase;
            emit sig_updateCutImage(phase ? highlighted : plain);
        });
        previewBlinkTimer->start();
    });
    watcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [shared, paths, elements, toolKind, toolKey, bg, color]() {
            PreviewResult result;
            {
                QMutexLocker lock(&shared->cutDataMutex);
                if (!shared->alive)
                    return result;
            }
            result.plain = getPreCutImage(paths, toolKind, toolKey, bg, color, true, elements);
            result.highlighted = getPreCutImage(paths, toolKind, toolKey, bg, color, false, elements, &result.marked);
            return result;
        }));
}
