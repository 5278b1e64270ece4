// The page side of the program's bridge. Include after
// "qrc:///qtwebchannel/qwebchannel.js". It connects to the bridge object
// "webCommon", answers the program's heartbeat and gives the page:
//   dorvikBridge.send(name, data)      a named message to the program (data:
//                                      text, or an object sent as JSON)
//   dorvikBridge.on(method, handler)   handler(payload) for each program
//                                      message of that name
//   dorvikBridge.ready(handler)        handler(bridge) once connected
// Messages sent before the channel is up are delivered once it is.
(function () {
  var handlers = {};
  var pending = [];
  var waiting = [];
  var bridge = null;

  function deliver(method, payload) {
    (handlers[method] || []).forEach(function (handler) { handler(payload); });
  }

  window.dorvikBridge = {
    send: function (name, data) {
      var text = typeof data === 'string' ? data : JSON.stringify(data === undefined ? {} : data);
      if (bridge) {
        bridge.jsToQt(name, text);
      } else {
        pending.push([name, text]);
      }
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
    }
  };

  if (typeof qt === 'undefined' || !qt.webChannelTransport) {
    return;
  }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.webCommon;
    bridge.qtToJs.connect(function (method, payload) {
      if (method === 'heartbeat') {
        bridge.jsToQt('heartbeat', '');
      }
      deliver(method, payload);
    });
    pending.forEach(function (message) { bridge.jsToQt(message[0], message[1]); });
    pending = [];
    waiting.forEach(function (handler) { handler(bridge); });
    waiting = [];
  });
})();
