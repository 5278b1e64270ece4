#pragma once
// What the main window asks of its web-view pool and of the page registry
// of the base library: pooled page views in their containers, the bridge of
// each page and the registry's load state. The window works only through
// this interface; JxWebViewPoolPages (below) is the program's
// implementation over WebViewPool and JxWebEngine, and tests give the
// window pages of their own that need no web engine.
//
// Views and containers are plain widgets here; a view's bridge is read with
// viewBridge(). GUI thread only. This header includes no web engine header.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class JxWebCommon;
class QWidget;
class WebViewPool;

class JxWindowPages : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a pool exists (a dead pool makes every pool call a no-op).
    virtual bool hasPool() const = 0;
    // The pool's public list of page URLs, which the owner may extend.
    virtual void appendUrl(const QString& url) = 0;
    virtual QStringList urls() const = 0;

    virtual void preload(const QString& url, int n) = 0;
    // The URL's view, its container a child of parent shown at rect.
    virtual QWidget* showView(const QString& url, QWidget* parent, const QRect& rect) = 0;
    // The URL's view, its container a child of parent; created is set when
    // the view was made now.
    virtual QWidget* acquire(const QString& url, QWidget* parent, bool& created, QWidget* window) = 0;
    virtual QWidget* getContainer(const QString& url) const = 0;
    virtual QWidget* getWebViewFromUrl(const QString& url) const = 0;
    // The guarded bridge a view carries (null when gone or not a page view).
    virtual JxWebCommon* viewBridge(QWidget* view) const = 0;
    // Hides the URL's container and keeps the view for reuse.
    virtual void release(const QString& url) = 0;
    // Closes the URL's view for good / the view shown last.
    virtual void closeView(const QString& url) = 0;
    virtual void closeView() = 0;
    // Deletes every pooled view now (the program ends).
    virtual void closeAll() = 0;

    // The page registry: the bridge registered under a page name or URL, and
    // whether the main page is missing or failed to load.
    virtual JxWebCommon* getWebCommon(const QString& key) const = 0;
    virtual bool getLoadStatue() const = 0;

    // Links the view's finished loads to done (receiver: context).
    virtual QMetaObject::Connection onLoadFinished(QWidget* view, QObject* context,
                                                   std::function<void(bool ok)> done) = 0;
    // Drops every link from the view's finished loads to receiver.
    virtual void disconnectLoadFinished(QWidget* view, QObject* receiver) = 0;

signals:
    // The pool holds more views than it should (relayed from the pool).
    void memoryThresholdExceeded();
};

// The program's pages: a WebViewPool (capacity n, parent as given, so it
// may outlive the window) and the process-wide JxWebEngine registry.
class JxWebViewPoolPages : public JxWindowPages {
    Q_OBJECT
public:
    JxWebViewPoolPages(QObject* poolParent, int capacity, QObject* parent = nullptr);

    WebViewPool* pool() const;

    bool hasPool() const override;
    void appendUrl(const QString& url) override;
    QStringList urls() const override;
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
    bool getLoadStatue() const override;
    QMetaObject::Connection onLoadFinished(QWidget* view, QObject* context, std::function<void(bool ok)> done) override;
    void disconnectLoadFinished(QWidget* view, QObject* receiver) override;

private:
    QPointer<WebViewPool> m_pool;
};
