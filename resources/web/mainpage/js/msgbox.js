// The message box over the main window. A page asks with "showMsgBox"
// (dorvikPages.ask); the program posts the box's content here as
// "MsgBoxInfo": {from, id, title, text, buttons: [{value, text, primary,
// danger}]}. The focus goes to the primary button, unless that one does what
// cannot be undone (danger): then the first safe answer takes it, so that
// Return never deletes.
// The chosen button's value goes back to the asking page as "msgBoxAnswer"
// {id, value} ('' when the box is dismissed: its close button, Escape, or a
// click beside it, which the program reports as "hideMsgBox"); then the box
// asks the program to hide it.
dorvikPages.register('MsgBox', function () {
  var $ = dorvikPages.byId;
  var t = dorvikPages.t;
  var open = null;

  function tell(box, value) {
    if (/^[A-Za-z]+$/.test(box.from) && typeof box.id === 'string') {
      dorvikBridge.sendToPage(box.from, 'msgBoxAnswer', { id: box.id, value: value });
    }
  }

  function answer(value) {
    if (open === null) return;
    var box = open;
    open = null;
    tell(box, value);
    dorvikBridge.send('showMsgBox', { type: 0 });
  }

  function render(box) {
    $('boxTitle').textContent = typeof box.title === 'string' ? box.title : '';
    $('boxText').textContent = typeof box.text === 'string' ? box.text : '';
    var row = $('boxButtons');
    row.textContent = '';
    var buttons = Array.isArray(box.buttons) && box.buttons.length ? box.buttons : [{ value: 'ok', text: t('box_ok'), primary: true }];
    buttons.forEach(function (button) {
      if (!button || typeof button !== 'object') return;
      row.appendChild(dorvikPages.el('button', {
        type: 'button',
        className: (button.primary ? 'primary' : '') + (button.danger ? ' danger' : ''),
        'data-value': String(button.value),
        text: typeof button.text === 'string' ? button.text : String(button.value),
        onclick: function () { answer(String(button.value)); }
      }));
    });
    var focused = row.querySelector('.primary:not(.danger)') || row.querySelector('button:not(.danger)') ||
      row.firstChild;
    if (focused) focused.focus();
  }

  dorvikBridge.on('MsgBoxInfo', function (payload) {
    var box = dorvikBridge.object(payload, 'MsgBoxInfo');
    if (!box) return;
    // A box still open when the next one comes was not answered; the box
    // stays up with the new content (the program may also have hidden the
    // old one without telling this page). The same box posted again (the
    // program repeats a box this page may have missed while it loaded) is
    // the one still open.
    if (open !== null && JSON.stringify(open) !== JSON.stringify(box)) tell(open, '');
    open = box;
    render(box);
  });
  dorvikBridge.on('hideMsgBox', function () { answer(''); });
  $('boxClose').addEventListener('click', function () { answer(''); });
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') answer('');
  });
});
