// The tip over a control of the main window: the text of a "showTitle"
// description ({"text": ...}, or the bare text), cleared by "hideTitle".
dorvikPages.register('TitlePage', function () {
  var tip = dorvikPages.byId('tip');

  function show(payload) {
    var text = payload;
    if (/^\s*\{/.test(payload)) {
      var description = dorvikBridge.object(payload, 'showTitle');
      text = description && typeof description.text === 'string' ? description.text : '';
    }
    tip.textContent = text;
    tip.hidden = text === '';
  }

  dorvikBridge.on('showTitle', show);
  dorvikBridge.on('hideTitle', function () { show(''); });
  show('');
});
