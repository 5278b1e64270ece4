// The page registry and the helpers every page module uses. Each module
// registers itself by its page name; start.js builds the page that the
// address's "page" parameter names.
(function () {
  var modules = {};
  var askCount = 0;
  var asked = {};

  function el(tag, attributes, children) {
    var element = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (name) {
      var value = attributes[name];
      if (name === 'text') {
        element.textContent = value;
      } else if (name === 'className') {
        element.className = value;
      } else if (name.indexOf('on') === 0 && typeof value === 'function') {
        element.addEventListener(name.substring(2), value);
      } else if (value !== undefined && value !== null && value !== false) {
        element.setAttribute(name, value === true ? '' : value);
      }
    });
    (children || []).forEach(function (child) {
      if (child) element.appendChild(child);
    });
    return element;
  }

  window.dorvikPages = {
    register: function (name, init) { modules[name] = init; },
    module: function (name) { return modules[name]; },
    names: function () { return Object.keys(modules); },
    // The page being shown ("MainPage" ...), set by start.js.
    current: '',
    el: el,
    byId: function (id) { return document.getElementById(id); },
    show: function (element, visible) {
      if (typeof element === 'string') element = document.getElementById(element);
      if (element) element.hidden = !visible;
    },
    // A text shown to the user: the program's texts by key.
    t: function (key, values) { return window.dorvikI18n.t(key, values); },
    // Only pictures the program sends as data: no address to load from.
    isSafeImage: function (source) {
      return typeof source === 'string' && /^data:image\/(png|jpeg|gif|webp);base64,[A-Za-z0-9+\/=]*$/.test(source);
    },
    // A make-flow verb to the program: the message "onMakeView" whose "id"
    // names the verb, with the verb's own keys beside it.
    makeVerb: function (verb, keys) {
      var message = { id: verb };
      Object.keys(keys || {}).forEach(function (key) { message[key] = keys[key]; });
      dorvikBridge.send('onMakeView', message);
    },
    // Asks the user through the message box page. options: title, text
    // (texts) and buttons, a list of {value, text, primary}. answer(value)
    // gets the chosen button's value, or '' when the box was dismissed.
    ask: function (options, answer) {
      var id = dorvikPages.current + '-' + (++askCount);
      asked[id] = answer;
      var content = {
        from: dorvikPages.current,
        id: id,
        title: options.title,
        text: options.text,
        buttons: options.buttons
      };
      dorvikBridge.send('showMsgBox', {
        type: 1,
        isClickHide: true,
        contentText: JSON.stringify(content),
        // The panel under the box's view is painted as the card (white, and
        // square as the view is): at a fractional scale the view leaves its
        // last row of pixels unpainted, and the panel shows there.
        contentStyleSheet: 'background-color: #ffffff;',
        contentWidth: 460,
        contentHeight: 230,
        webWidth: 460,
        webHeight: 230
      });
    }
  };

  // The message box page's answer to ask().
  dorvikBridge.on('msgBoxAnswer', function (payload) {
    var answer = dorvikBridge.object(payload, 'message box answer');
    if (!answer || typeof answer.id !== 'string' || !asked[answer.id]) return;
    var handler = asked[answer.id];
    delete asked[answer.id];
    handler(typeof answer.value === 'string' ? answer.value : '');
  });
})();
