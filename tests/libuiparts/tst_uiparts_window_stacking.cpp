// Pop-ups of a window of their own kept above their owner by the window
// manager (openbox on the tests' X server): above the owner when it is made
// full screen, maximised and restored and when it is activated as a click on
// it does, and under another program's window activated over them. What the
// window manager is told (WM_TRANSIENT_FOR) and the stacking it keeps
// (_NET_CLIENT_LIST_STACKING) are read from the X server itself.

#include "TestSupport.h"

#include "WindowOwner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A client of the X server of its own: it reads what the window manager
// keeps, and its own window stands for another program's.
class XClient {
public:
    XClient() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~XClient()
    {
        if (m_other)
            xcb_destroy_window(m_connection, m_other);
        xcb_disconnect(m_connection);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return m_root != nullptr; }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // A property of 32-bit items (windows, atoms) of the window.
    QVector<quint32> items(quint32 window, xcb_atom_t property)
    {
        QVector<quint32> out;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr);
        if (reply && reply->format == 32) {
            const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            for (int i = 0; i < count; ++i)
                out << values[i];
        }
        free(reply);
        return out;
    }

    quint32 root() const { return m_root->root; }
    bool managed() { return !items(root(), atom("_NET_SUPPORTING_WM_CHECK")).isEmpty(); }
    QVector<quint32> stacking() { return items(root(), atom("_NET_CLIENT_LIST_STACKING")); }
    // Whether the window manager stacks a above b.
    bool above(quint32 a, quint32 b)
    {
        const QVector<quint32> order = stacking();
        const int ia = order.indexOf(a);
        const int ib = order.indexOf(b);
        return ia >= 0 && ib >= 0 && ia > ib;
    }
    bool hasState(quint32 window, const char* state)
    {
        return items(window, atom("_NET_WM_STATE")).contains(atom(state));
    }

    // Activated as a click on it or a task bar does it.
    void activate(quint32 window)
    {
        xcb_client_message_event_t event;
        memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;  // from a pager: obeyed as the user's
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    // A plain window of this client over the middle of the screen.
    quint32 showOtherProgram()
    {
        m_other = xcb_generate_id(m_connection);
        const uint32_t values[] = {m_root->white_pixel};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_other, root(), 300, 200, 900, 600, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_root->root_visual, XCB_CW_BACK_PIXEL, values);
        xcb_map_window(m_connection, m_other);
        xcb_flush(m_connection);
        return m_other;
    }

private:
    xcb_connection_t* m_connection;
    xcb_screen_t* m_root = nullptr;
    xcb_window_t m_other = 0;
};

}  // namespace

class TestUipartsWindowStacking : public QObject {
    Q_OBJECT

    QProcess m_windowManager;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!openbox.isEmpty(), "openbox is needed (scripts/install-deps.sh installs it)");
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(openbox, QStringList());
        QVERIFY(m_windowManager.waitForStarted());
        XClient x;
        QVERIFY(x.connected());
        QTRY_VERIFY_WITH_TIMEOUT(x.managed(), 30000);
    }

    void cleanupTestCase()
    {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished())
            m_windowManager.kill();
    }

    // The kinds of pop-up of the program: a plain window (the account
    // window), a dialog (the About dialog) and a tool window (the user menu).
    void aboveItsOwnerInEveryState_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("plain window") << int(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        QTest::newRow("dialog") << int(Qt::Dialog | Qt::FramelessWindowHint);
        QTest::newRow("tool window") << int(Qt::Tool | Qt::FramelessWindowHint);
    }

    void aboveItsOwnerInEveryState()
    {
        QFETCH(int, flags);
        XClient x;
        QVERIFY(x.connected());
        // The main window draws its own title bar.
        QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
        owner.setGeometry(400, 200, 900, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const quint32 ownerId = quint32(owner.winId());

        QWindow popup;
        popup.setFlags(Qt::WindowFlags(flags));
        popup.setGeometry(700, 350, 300, 300);
        Jxen::keepAboveOwner(&popup, &owner);
        QVERIFY(!popup.flags().testFlag(Qt::WindowStaysOnTopHint));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const quint32 popupId = quint32(popup.winId());
        QCOMPARE(x.items(popupId, XCB_ATOM_WM_TRANSIENT_FOR), QVector<quint32>{ownerId});
        QTRY_VERIFY(x.above(popupId, ownerId));

        // Another program's window activated goes over both. The owner made
        // full screen (a double click on its title bar), maximised or
        // restored, then activated as a click on it does, comes over that
        // window with the pop-up above it.
        const quint32 other = x.showOtherProgram();
        QTRY_VERIFY(x.stacking().contains(other));
        const struct {
            const char* name;
            void (QWidget::*show)();
            const char* state;  // the window manager's word for it, or none
        } steps[] = {
            {"full screen", &QWidget::showFullScreen, "_NET_WM_STATE_FULLSCREEN"},
            {"restored", &QWidget::showNormal, nullptr},
            {"maximised", &QWidget::showMaximized, "_NET_WM_STATE_MAXIMIZED_VERT"},
            {"restored again", &QWidget::showNormal, nullptr},
        };
        for (const auto& step : steps) {
            x.activate(other);
            QTRY_VERIFY2(x.above(other, popupId) && x.above(other, ownerId), step.name);
            (owner.*step.show)();
            if (step.state)
                QTRY_VERIFY2(x.hasState(ownerId, step.state), step.name);
            else
                QTRY_VERIFY2(!x.hasState(ownerId, "_NET_WM_STATE_FULLSCREEN")
                                 && !x.hasState(ownerId, "_NET_WM_STATE_MAXIMIZED_VERT"),
                             step.name);
            x.activate(ownerId);
            QTRY_VERIFY2(x.above(ownerId, other), step.name);
            QVERIFY2(x.above(popupId, ownerId), step.name);
        }
    }
};

DORVIK_TEST_MAIN(TestUipartsWindowStacking)
#include "tst_uiparts_window_stacking.moc"
