// The page side of the program's bridge. Include after
// "qrc:///qtwebchannel/qwebchannel.js". It connects to the bridge object
// "webCommon", answers the program's heartbeat, announces the page as ready
// (the bridge's jsInit) and gives the page:
//   dorvikBridge.send(name, data)      a named message to the program (data:
//                                      text, or an object sent as JSON)
//   dorvikBridge.on(method, handler)   handler(payload) for each program
//                                      message of that name
//   dorvikBridge.ready(handler)        handler(bridge) once connected
//   dorvikBridge.call(method, args...) calls a method of the bridge object
//                                      (page requests such as showTargetPage)
//   dorvikBridge.sendToPage(page, method, data)
//                                      a message to another page of ours,
//                                      delivered by the program by page name
//   dorvikBridge.log(key, text)        one line in the program's log
//   dorvikBridge.object(text, what)    the JSON object in text, or null after
//                                      logging one line (what names the data)
// Messages and calls made before the channel is up are delivered once it is.
// A handler that throws is logged and does not stop the others.
(function () {
  var handlers = {};
  var pending = [];
  var waiting = [];
  var bridge = null;

  function logLine(key, text) {
    var data = JSON.stringify({ key: String(key), data: String(text) });
    if (bridge) {
      bridge.jsToQt('log', data);
    } else {
      pending.push(function (b) { b.jsToQt('log', data); });
    }
  }

  function deliver(method, payload) {
    (handlers[method] || []).forEach(function (handler) {
      try {
        handler(payload);
      } catch (error) {
        logLine('page', method + ': ' + (error && error.message ? error.message : error));
      }
    });
  }

  function whenConnected(action) {
    if (bridge) {
      action(bridge);
    } else {
      pending.push(action);
    }
  }

  window.dorvikBridge = {
    send: function (name, data) {
      var text = typeof data === 'string' ? data : JSON.stringify(data === undefined ? {} : data);
      whenConnected(function (b) { b.jsToQt(name, text); });
    },
    on: function (method, handler) {
      (handlers[method] = handlers[method] || []).push(handler);
    },
    ready: function (handler) {
      if (bridge) {
        handler(bridge);
      } else {
        waiting.push(handler);
      }
    },
    call: function (method) {
      var args = Array.prototype.slice.call(arguments, 1);
      whenConnected(function (b) {
        if (typeof b[method] === 'function') {
          b[method].apply(b, args);
        } else {
          logLine('page', 'the bridge has no method ' + method);
        }
      });
    },
    sendToPage: function (page, method, data) {
      var text = typeof data === 'string' ? data : JSON.stringify(data === undefined ? {} : data);
      whenConnected(function (b) { b.sendMsgToWeb(page, method, text); });
    },
    log: logLine,
    object: function (text, what) {
      var value = null;
      try {
        value = typeof text === 'string' ? JSON.parse(text) : text;
      } catch (error) {
        value = null;
      }
      if (value === null || typeof value !== 'object' || Array.isArray(value)) {
        logLine('page', 'ignored ' + what + ': not a JSON object');
        return null;
      }
      return value;
    },
    // The bridge object once connected, else null (for reading its values).
    bridge: function () { return bridge; }
  };

  window.addEventListener('error', function (event) {
    logLine('page', 'script error: ' + event.message + ' (' + event.lineno + ')');
  });

  if (typeof qt === 'undefined' || !qt.webChannelTransport) {
    return;
  }
  // The channel is opened once every script of the page has run: the parser
  // may hand control back between scripts, and a page announced before its
  // own scripts have linked their handlers would lose the program's first
  // messages.
  function connect() {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.webCommon;
      bridge.qtToJs.connect(function (method, payload) {
        if (method === 'heartbeat') {
          bridge.jsToQt('heartbeat', '');
        }
        deliver(method, payload);
      });
      // The page links the bridge's signals first, so that no answer to a
      // message sent before the channel was up comes too early for it.
      waiting.forEach(function (handler) {
        try {
          handler(bridge);
        } catch (error) {
          logLine('page', 'start: ' + (error && error.message ? error.message : error));
        }
      });
      waiting = [];
      pending.forEach(function (action) { action(bridge); });
      pending = [];
      bridge.pageReady();
    });
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', connect);
  } else {
    connect();
  }
})();
