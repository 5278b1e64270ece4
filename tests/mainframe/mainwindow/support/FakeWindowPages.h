#pragma once
// Web pages for the main window without a web engine: each URL gets a plain
// container widget holding a FakePageView, and each view a bridge
// (JxWebCommon). Loads finish only when a test calls finishLoad(); the page
// registry answers by URL or by page name ("?page=Name"), and its load state
// is whatever the test sets.

#include "JxWebCommon.h"
#include "JxWindowPages.h"

#include <QHash>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

class FakePageView : public QWidget {
    Q_OBJECT
public:
    explicit FakePageView(const QString& url, QWidget* parent = nullptr);

    QString url;
    QPointer<JxWebCommon> bridge;

signals:
    void loadFinished(bool ok);
};

class FakeWindowPages : public JxWindowPages {
    Q_OBJECT
public:
    explicit FakeWindowPages(QObject* parent = nullptr);

    // Test controls and records.
    void finishLoad(const QString& url, bool ok = true);
    // Makes the view's bridge announce jsInit.
    void pageReady(const QString& url);
    // Drops the bridge of a page (the page is gone).
    void dropBridge(const QString& url);
    FakePageView* view(const QString& url) const;
    bool loadStatus = false;
    bool poolAlive = true;
    int created = 0;
    QStringList releasedUrls;
    QStringList closedUrls;
    int closeCurrentCount = 0;

    bool hasPool() const override { return poolAlive; }
    void appendUrl(const QString& url) override { m_urls << url; }
    QStringList urls() const override { return m_urls; }
    void preload(const QString& url, int n) override;
    QWidget* showView(const QString& url, QWidget* parent, const QRect& rect) override;
    QWidget* acquire(const QString& url, QWidget* parent, bool& created, QWidget* window) override;
    QWidget* getContainer(const QString& url) const override;
    QWidget* getWebViewFromUrl(const QString& url) const override;
    JxWebCommon* viewBridge(QWidget* view) const override;
    void release(const QString& url) override;
    void closeView(const QString& url) override;
    void closeView() override;
    void closeAll() override;
    JxWebCommon* getWebCommon(const QString& key) const override;
    bool getLoadStatue() const override { return loadStatus; }
    QMetaObject::Connection onLoadFinished(QWidget* view, QObject* context, std::function<void(bool ok)> done) override;
    void disconnectLoadFinished(QWidget* view, QObject* receiver) override;

private:
    struct Entry {
        QPointer<QWidget> container;
        QPointer<FakePageView> view;
    };
    QHash<QString, Entry> m_entries;
    QStringList m_urls;
    QString m_current;
};

// The messages a bridge sent to its page (a spy on its sendToJs signal):
// "method:payload".
inline QStringList sentTo(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString() + QLatin1Char(':') + args.at(1).toString();
    return out;
}
