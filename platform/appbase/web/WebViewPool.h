#pragma once
// The main window's pool of page views. Each page URL has at most one view,
// hosted in a container widget; a released view is hidden and kept for reuse.
// When more views are alive than the pool's capacity, the least recently used
// released views are closed and memoryThresholdExceeded() is emitted.
//
// GUI thread only. Includes no web engine header (JxWebView.h does).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class JxWebView;
class QWidget;

class WebViewPool : public QObject {
    Q_OBJECT
public:
    explicit WebViewPool(QObject* parent = nullptr, int capacity = 4);
    ~WebViewPool() override;

    // Page URLs the owner works with (the owner may extend it).
    QStringList m_urls;

    // Creates hidden views for the URL ahead of use (one view per URL; n is
    // accepted for compatibility and only a value below 1 skips the work).
    void preload(const QString& url, int n = 1);
    // The URL's view inside its container, which becomes a child of parent;
    // created is set when the view had to be made now.
    JxWebView* acquire(const QString& url, QWidget* parent, bool& created, QWidget* window = nullptr);
    QWidget* getContainer(const QString& url) const;
    // Acquires the view and shows its container at rect inside parent.
    JxWebView* showView(const QString& url, QWidget* parent, const QRect& rect);
    JxWebView* getWebViewFromUrl(const QString& url) const;
    // Hides the URL's container and keeps the view for reuse.
    void release(const QString& url);
    // Closes the URL's view for good.
    void closeView(const QString& url);
    // Closes the view shown last.
    void closeView();
    // Deletes every view and its container now (the program ends: views must
    // go while the application and its GL context still exist).
    void closeAll();

    int capacity() const { return m_capacity; }
    int liveViewCount() const;
    QString currentUrl() const { return m_current; }

signals:
    void memoryThresholdExceeded();

private:
    struct Entry {
        QPointer<QWidget> container;
        QPointer<JxWebView> view;
        bool inUse = false;
        quint64 lastUse = 0;
    };
    Entry& entryFor(const QString& url, QWidget* parent, bool& created);
    void enforceCapacity();

    int m_capacity = 4;
    quint64 m_clock = 0;
    QString m_current;
    QHash<QString, Entry> m_entries;
};
