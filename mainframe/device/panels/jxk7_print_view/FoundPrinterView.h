#pragma once
// The printer popup of the print view: a searching page, a not-found page
// with a search-again button, or the list of system printers (one
// PrinterListItemView per row). It queries nothing itself: the print view
// hands the names in. It reports losing activation; it does not close itself.
// Its pages are drawn in a frame inset in a transparent window, so that the
// window placed by the print view shows the frame right below the printer
// field.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// One row of the printer list: the name (elided at 190 px, with the full name
// as tooltip then) and a check mark for the printer chosen before.
class PrinterListItemView : public QWidget {
    Q_OBJECT
public:
    explicit PrinterListItemView(QWidget* parent = nullptr);

    void setPrinterName(const QString& name);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    QString getSelectPrinterName() const;  // the text shown, possibly elided
    QString getPrinterName() const { return m_printerName; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* checkLabel() const { return m_checkLabel; }

private:
    QString m_printerName;
    bool m_checked = false;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_checkLabel = nullptr;
};

class FoundPrinterView : public QWidget {
    Q_OBJECT
public:
    enum Page { PageNotFound = 0, PagePrinterList = 1, PageSearching = 2 };

    explicit FoundPrinterView(QWidget* parent = nullptr);

    void setWaitSearching();
    void setPrinterList(const QStringList& names, const QString& currentName);
    void addPrinterItem(const QString& name, bool checked);

    int currentPage() const;
    // The frame the pages are drawn in, inset in the transparent window.
    QWidget* frame() const;
    QListWidget* listWidget() const { return m_list; }
    QPushButton* researchButton() const { return m_btnResearch; }

signals:
    void sig_closeWindow();
    void sig_selectOneItem(const QString& shownName, const QString& fullName);
    void sig_research();

public slots:
    void on_btnResearch_clicked();

protected:
    bool event(QEvent* event) override;

private:
    QStackedWidget* m_stack = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_btnResearch = nullptr;
};

// The dark panel with three ways of connecting a printer; it closes (and is
// deleted) as soon as it loses activation.
class ConnectPrinterTipsView : public QWidget {
    Q_OBJECT
public:
    explicit ConnectPrinterTipsView(QWidget* parent = nullptr);

    QWidget* createStepCard(const QString& caption, const QString& imagePath);
    QLabel* titleLabel() const { return m_titleLabel; }
    QLayout* flowLayout() const { return m_flowLayout; }

protected:
    bool event(QEvent* event) override;

private:
    void initUi();

    QLabel* m_titleLabel = nullptr;
    QLayout* m_flowLayout = nullptr;
};
