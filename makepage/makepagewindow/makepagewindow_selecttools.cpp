// The Select Tools dialog of the make page: one tile per tool the job can
// load; pressing a tile hands its pressure configuration and cut type to the
// execution-step panels and closes the dialog.

#include "makepagewindow.h"

#include "Dll_Dialog.h"
#include "MakeExecItem.h"
#include "MakeToolItem.h"

#include <QVBoxLayout>

void MakePageWindow::slot_editCutType()
{
    auto* dialog = new Dll_Dialog(QStringLiteral("SelectTools"), this);
    dialog->setObjectName(QStringLiteral("SelectTools"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(tr("Select Tools"));
    dialog->setCloseButtonVisible(true);
    dialog->setFixedSize(826, 420);
    dialog->move(width() / 2 - dialog->width() / 2, height() / 2 - dialog->height() / 2);

    auto* tools = new MakeToolItem(this);
    if (!penPathMap.isEmpty())
        tools->setToolData(0, penPathMap.firstKey());
    else
        tools->setToolData(1, QString());
    dialog->addWidget(tools);

    connect(dialog, &Dll_Dialog::sig_close, this, [this] { hideShadowMask(); });
    connect(tools, &MakeToolItem::sig_itemPress, this, [this, dialog](int type, int index, const QString& color) {
        Q_UNUSED(index)
        if (auto* material = qobject_cast<MakeExecItem*>(makeItemMap.value(2))) {
            QVariant configuration;
            if (type != 0 && !m_curMater.supportKnifeConfigList.isEmpty())
                configuration = QVariant::fromValue(m_curMater.supportKnifeConfigList.first());
            else if (type == 0 && !m_curMater.supportPaintingBrushConfigList.isEmpty())
                configuration = QVariant::fromValue(m_curMater.supportPaintingBrushConfigList.first());
            material->setPressure(type, configuration);
        }
        if (QWidget* start = makeItemMap.value(4))
            start->setEnabled(true);
        if (auto* loading = qobject_cast<MakeExecItem*>(makeItemMap.value(3)))
            loading->setCutType(type, color);
        dialog->close();
    });
    dialog->show();
    dialog->raise();
}
