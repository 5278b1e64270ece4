// The home page of the main window: the local projects, a new canvas, the
// machine and the account; the canvas view beside the design window; the
// make panel (makeflow.js) beside the make page. The program switches views
// with "titlerbarClick" and "JumpPage".
dorvikPages.register('MainPage', function (root) {
  var $ = dorvikPages.byId;
  var t = dorvikPages.t;
  var el = dorvikPages.el;
  var send = dorvikBridge.send;
  var on = dorvikBridge.on;

  var state = {
    view: 'home',
    device: null,
    connected: false,
    userName: '',
    signedIn: false,
    projects: [],
    projectsLoaded: false,
    makeEnabled: true,
    projectName: '',
    guide: false,
    noticeKind: '',
    noticeView: '',
    pendingCipher: { en: [], de: [] },
    // What follows the save the page asked for, once it succeeded.
    afterSave: null,
    saves: 0
  };

  // ---- views -------------------------------------------------------------

  // The beginner guide the program may have the page lead (guide.js).
  var guide = window.dorvikGuide.init(function () { return state.view; });

  function showView(view) {
    state.view = view;
    // A notice speaks of the view it was shown in (a design back on the
    // canvas, a mat done, a machine disconnected while making): on another
    // view it is no longer news.
    if (state.noticeView !== '' && state.noticeView !== view) notice('');
    dorvikPages.show('homeView', view === 'home');
    dorvikPages.show('uploadView', view === 'upload');
    dorvikPages.show('canvasView', view === 'canvas');
    dorvikPages.show('makeView', view === 'make');
    document.body.setAttribute('data-view', view);
    if (view !== 'canvas') dorvikPages.show('textHint', false);
    if (view === 'home') queryProjects();
    guide.viewShown(view);
    reportToastLine();
  }

  // The program's toasts over the window go below the controls at the top
  // of this page (its bar, a notice, the shown view's first tool bar), not
  // over the buttons a user is about to press: the page says where those
  // end whenever that changes (another view, a notice, a row that wraps).
  var toastLine = -1;
  function reportToastLine() {
    var bottom = 0;
    var view = root.querySelector('section.view:not([hidden])');
    [root.querySelector('.topbar'), $('notice'), view ? view.querySelector(':scope > .toolbar') : null]
      .forEach(function (part) {
        if (part && part.offsetParent !== null) bottom = Math.max(bottom, part.getBoundingClientRect().bottom);
      });
    var line = Math.ceil(bottom);
    if (line === toastLine) return;
    toastLine = line;
    send('setToastClearance', { height: line });
  }
  if (window.ResizeObserver) {
    var toastLineWatch = new ResizeObserver(reportToastLine);
    root.querySelectorAll('.topbar, .notice, section.view > .toolbar').forEach(function (part) {
      toastLineWatch.observe(part);
    });
  }
  window.addEventListener('resize', reportToastLine);

  // A page of the window opened from here: the window shows it (0 home,
  // 1 canvas, 10 canvas with the AI chat) and this page its view beside it.
  function openPage(page) {
    dorvikBridge.call('showTargetPage', page, '');
    showView(page === 0 ? 'home' : 'canvas');
  }

  // A page of the window opened because the program said so, not for a
  // click of the user: the answer may come late, and then it must not
  // cancel a tab the user clicked meanwhile ("unasked").
  function followProgram(page) {
    dorvikBridge.call('showTargetPage', page, JSON.stringify({ unasked: true }));
  }

  // The notice line. Every notice goes when the user leaves the view it was
  // shown in; kind names a notice that an event withdraws earlier
  // ('disconnected': the machine's connection, withdrawn when it connects
  // again; 'job': a step of the make job, withdrawn by the make panel when
  // the job moves to another step).
  function notice(text, kind) {
    $('noticeText').textContent = text;
    state.noticeKind = text !== '' ? (kind || '') : '';
    state.noticeView = text !== '' ? state.view : '';
    dorvikPages.show('notice', text !== '');
    reportToastLine();
  }

  // ---- machine -----------------------------------------------------------

  function renderDevice() {
    var device = state.device;
    // A machine of the compiled-in list has no name of its own: its model
    // is what the machine chooser showed.
    var name = device && (device.deviceName || device.name || device.localName || device.type);
    $('deviceName').textContent = name || t('device_none');
    $('deviceState').textContent = state.connected ? t('device_connected') : t('device_disconnected');
    $('deviceDot').className = 'dot' + (state.connected ? ' on' : '');
    dorvikPages.show('connectBtn', !state.connected);
  }

  function readDevice(bridge) {
    var device = bridge.device ? dorvikBridge.object(bridge.device, 'device') : null;
    if (device) state.device = device;
    renderDevice();
  }

  // ---- account -----------------------------------------------------------

  function renderUser() {
    $('userName').textContent = state.signedIn ? (state.userName || '') : t('user_guest');
    dorvikPages.show('loginBtn', !state.signedIn);
    dorvikPages.show('userBtn', state.signedIn);
  }

  function nameOfLogin(reply) {
    var data = reply && typeof reply.data === 'object' && reply.data ? reply.data : reply || {};
    var keys = ['nickName', 'nickname', 'userName', 'account', 'email'];
    for (var i = 0; i < keys.length; ++i) {
      if (typeof data[keys[i]] === 'string' && data[keys[i]] !== '') return data[keys[i]];
    }
    return '';
  }

  // ---- projects ----------------------------------------------------------

  function queryProjects() {
    send('queryLocalDbLocalProject', {});
  }

  function projectMessage(project) {
    return {
      fileKey: project.fileKey,
      id: project.id,
      name: project.localName || project.projectName || '',
      type: 2,
      isEncrypt: project.isEncrypt === true
    };
  }

  // The saved time as a person reads it: to the minute ("2026-12-29 14:17"),
  // without the seconds and milliseconds the project list keeps.
  function shownDate(text) {
    var match = /^(\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2})(:\d{2}(\.\d+)?)?$/.exec(text || '');
    return match ? match[1].replace('T', ' ') : (text || '');
  }

  function projectCard(project) {
    var name = project.localName || project.projectName || t('project_untitled');
    var picture = el('div', { className: 'thumb' });
    if (dorvikPages.isSafeImage(project.imageBytes)) picture.appendChild(el('img', { src: project.imageBytes, alt: '' }));
    return el('div', { className: 'project', 'data-id': project.id }, [
      el('button', {
        type: 'button', className: 'thumb-button', title: t('project_open'),
        onclick: function () { openProject(project); }
      }, [picture]),
      el('div', { className: 'project-name', text: name }),
      el('div', { className: 'muted project-date', text: shownDate(project.updateTime) }),
      el('div', { className: 'project-actions' }, [
        el('button', { type: 'button', className: 'open', text: t('project_open'), onclick: function () { openProject(project); } }),
        el('button', { type: 'button', className: 'make primary', text: t('project_make'), onclick: function () { makeProject(project); } }),
        el('button', { type: 'button', className: 'delete link', text: t('project_delete'), onclick: function () { deleteProject(project); } })
      ])
    ]);
  }

  // The cards follow the list the program answered; a project unchanged
  // since the last answer keeps its card. Each visit of the home view asks
  // for the list again: a card rebuilt for the same project would be taken
  // from under the pointer while the user clicks its Open. All are built
  // anew for a change of language.
  function renderProjects(anew) {
    var grid = $('projectGrid');
    if (anew) grid.textContent = '';
    var kept = {};
    Array.prototype.forEach.call(grid.children, function (card) {
      (kept[card.projectText] = kept[card.projectText] || []).push(card);
    });
    var cards = state.projects.map(function (project) {
      var text = JSON.stringify(project);
      var card = kept[text] && kept[text].shift();
      if (!card) {
        card = projectCard(project);
        card.projectText = text;
      }
      return card;
    });
    Object.keys(kept).forEach(function (text) {
      kept[text].forEach(function (card) { grid.removeChild(card); });
    });
    // In the list's order, moving no card that is in its place already.
    var next = grid.firstChild;
    cards.forEach(function (card) {
      if (card === next) next = next.nextSibling;
      else grid.insertBefore(card, next);
    });
    dorvikPages.show('projectsLoading', !state.projectsLoaded);
    dorvikPages.show('projectsEmpty', state.projectsLoaded && state.projects.length === 0);
  }

  // The project goes on the canvas page: the window shows it first, as for
  // a new canvas, so that the design window takes the project.
  function openProject(project) {
    openPage(1);
    notice(t('project_loading'));
    send('editProject', projectMessage(project));
  }

  // Made from its card, the project goes on the canvas page too: the make
  // steps, the connection dialog or a warning then come over the design.
  function makeProject(project) {
    openPage(1);
    var message = projectMessage(project);
    message.reportInfo = '';
    notice(t('project_loading'));
    send('makeProject', message);
  }

  function deleteProject(project) {
    var name = project.localName || project.projectName || t('project_untitled');
    dorvikPages.ask({
      title: t('project_delete_title'),
      text: t('project_delete_text', { name: name }),
      buttons: [
        { value: 'cancel', text: t('box_cancel') },
        { value: 'delete', text: t('project_delete'), primary: true, danger: true }
      ]
    }, function (value) {
      if (value !== 'delete') return;
      send('deleteProject', { id: String(project.id) });
      queryProjects();
    });
  }

  // ---- canvas ------------------------------------------------------------

  // The open design's name, as the canvas tab shows it.
  function renderProjectName() {
    $('projectName').textContent = state.projectName || t('project_untitled');
  }

  function renderMake() {
    $('canvasMakeBtn').disabled = !state.makeEnabled;
    dorvikPages.show('makeDisabledHint', !state.makeEnabled);
  }

  function askReplace(titleKey, textKey, value) {
    dorvikPages.ask({
      title: t(titleKey),
      text: t(textKey),
      buttons: [{ value: 'cancel', text: t('box_cancel') }, { value: 'replace', text: t('box_replace'), primary: true }]
    }, function (answer) {
      notice('');
      if (answer === 'replace') send('replaceCanvas', value);
    });
  }

  function renderLibrary() {
    window.dorvikLibrary.render($('library'), function () { notice(t('library_adding')); });
  }

  // ---- product mock-ups -------------------------------------------------

  // A logo from the web printed on products: the program fetches the
  // picture at the address, pastes it onto its photos of the products of a
  // set ("getPhotoList" with the set's operation and type) and answers
  // the pictures in the set's order; an empty answer means the logo could
  // not be fetched, an empty list that nothing could be made of it.
  var MOCKUP_SETS = [
    { operation: 38, type: 0, label: 'mockup_set_38', products: ['bag', 'tumbler', 'pillow', 'clothing', 'phone'] },
    { operation: 39, type: 0, label: 'mockup_set_39', products: ['card', 'notebook', 'pillow', 'clothing', 'phone'] },
    { operation: 40, type: 0, label: 'mockup_set_40', products: ['card', 'notebook'] },
    { operation: 41, type: 0, label: 'mockup_set_41', products: ['phone', 'tumbler'] }
  ];
  var mockups = { asked: null, pictures: [], products: [], status: '' };

  // The sets as a choice of one, each named by its products (the names
  // wrap where the page is narrow).
  function chosenMockupSet() {
    var chosen = $('mockupProducts').querySelector('input:checked');
    return chosen ? Number(chosen.value) : 0;
  }

  function renderMockupSets() {
    var list = $('mockupProducts');
    var chosen = chosenMockupSet();
    Array.prototype.forEach.call(list.querySelectorAll('label'), function (label) { list.removeChild(label); });
    MOCKUP_SETS.forEach(function (set, index) {
      list.appendChild(el('label', { className: 'mockup-set' }, [
        el('input', { type: 'radio', name: 'mockupSet', value: String(index), checked: index === chosen }),
        el('span', { text: t(set.label) })
      ]));
    });
  }

  function mockupStatus(key) {
    mockups.status = key;
    $('mockupStatus').textContent = key ? t(key) : '';
    dorvikPages.show('mockupStatus', key !== '');
  }

  // The pictures of the last answer, each named by its product when the
  // answer holds one picture for each product of the set asked for.
  function renderMockups() {
    var gallery = $('mockupGallery');
    gallery.textContent = '';
    var named = mockups.pictures.length === mockups.products.length;
    mockups.pictures.forEach(function (src, index) {
      var name = named ? t('mockup_product_' + mockups.products[index]) : '';
      gallery.appendChild(el('figure', { className: 'mockup' }, [
        el('img', { src: src, alt: name, width: '1000', height: '1000' }),
        name ? el('figcaption', { text: name }) : null
      ]));
    });
  }

  function webAddress(text) {
    try {
      var url = new URL(text);
      return url.protocol === 'http:' || url.protocol === 'https:';
    } catch (error) {
      return false;
    }
  }

  function askForMockups() {
    if (mockups.asked) return;
    var address = $('mockupAddress').value.trim();
    if (!webAddress(address)) {
      mockupStatus('mockup_bad_address');
      $('mockupAddress').focus();
      return;
    }
    var set = MOCKUP_SETS[chosenMockupSet()] || MOCKUP_SETS[0];
    mockups.asked = set;
    $('mockupShowBtn').disabled = true;
    mockupStatus('mockup_making');
    dorvikBridge.call('getPhotoList', address, set.operation, set.type);
  }

  function showMockupPanel(open) {
    dorvikPages.show('mockupPanel', open);
    $('mockupBtn').setAttribute('aria-expanded', open ? 'true' : 'false');
    if (open) $('mockupAddress').focus();
  }

  on('getPhotoList', function (payload) {
    var set = mockups.asked;
    mockups.asked = null;
    $('mockupShowBtn').disabled = false;
    if (payload === '') {
      // Only a request of this page is answered by what went wrong.
      if (set) mockupStatus('mockup_fetch_failed');
      return;
    }
    var pictures = null;
    try { pictures = JSON.parse(payload); } catch (error) { pictures = null; }
    pictures = Array.isArray(pictures) ? pictures.filter(function (src) {
      return dorvikPages.isSafeImage(src) && src.indexOf('data:image/png;base64,') === 0;
    }) : [];
    if (!pictures.length) {
      if (set) mockupStatus('mockup_none');
      return;
    }
    mockups.pictures = pictures;
    mockups.products = set ? set.products : [];
    mockupStatus('');
    showMockupPanel(true);
    renderMockups();
  });

  // ---- controls ----------------------------------------------------------

  $('mockupBtn').addEventListener('click', function () { showMockupPanel($('mockupPanel').hidden); });
  $('mockupForm').addEventListener('submit', function (event) {
    event.preventDefault();
    askForMockups();
  });

  $('connectBtn').addEventListener('click', function () { send('showDeviceConnectionView', {}); });
  $('loginBtn').addEventListener('click', function () { send('showLoginView', { type: 1 }); });
  $('userBtn').addEventListener('click', function () { send('showUserInfoView', { type: 1 }); });
  // The canvas page is opened first (the program makes its design window
  // then); "newCanvas" starts the empty design or asks before replacing one.
  $('newCanvasBtn').addEventListener('click', function () {
    openPage(1);
    send('newCanvas', 'MainPage/Canvas/Image');
  });
  // The sample project bundled with the program, on the canvas page.
  $('sampleBtn').addEventListener('click', function () {
    openPage(1);
    send('openSampleProject', {});
  });
  // Pictures and SVG files come in through the program's upload page; its
  // Cancel comes back to the view it was opened from ("cancelFromUpload").
  // Opened from the home page, the upload page has the page's narrow panel
  // beside it, which then says where the user is and leads back home.
  $('homeUploadBtn').addEventListener('click', function () {
    dorvikBridge.call('showTargetPage', 6, JSON.stringify({ preIndex: 0 }));
    showView('upload');
  });
  $('uploadHomeBtn').addEventListener('click', function () { openPage(0); });
  $('uploadBtn').addEventListener('click', function () {
    dorvikBridge.call('showTargetPage', 6, JSON.stringify({ preIndex: 1 }));
  });
  // A new text: the canvas's text tool, and the user clicks where it goes
  // and types.
  $('addTextBtn').addEventListener('click', function () {
    send('drawText', 'text');
    dorvikPages.show('textHint', true);
  });
  $('helpBtn').addEventListener('click', function () { send('openHelpCenter', {}); });
  $('aboutBtn').addEventListener('click', function () { send('showAboutView', { type: 1 }); });
  $('canvasMakeBtn').addEventListener('click', function () { send('makeBtnClick', {}); });
  // The program's tip beside the Make button.
  $('canvasMakeBtn').addEventListener('mouseenter', function () { send('makeBtnMouseEvent', 'mouseEnter'); });
  $('canvasMakeBtn').addEventListener('mouseleave', function () { send('makeBtnMouseEvent', 'mouseLeave'); });
  // The program shows its home page (the page alone); the page shows its
  // home view with it (the program tells it nothing more).
  $('canvasHomeBtn').addEventListener('click', function () {
    showView('home');
    dorvikBridge.call('showTargetPage', 0, '');
  });
  // The AI chat panel takes the room of this page beside the canvas: the
  // page narrows to a strip with its close button while the panel shows
  // (wide enough for the button's words on two lines).
  var AI_STRIP_WIDTH = 104;
  $('canvasAiBtn').addEventListener('click', function () {
    root.classList.add('ai-open');
    openPage(10);
    send('resizeWeb', { width: AI_STRIP_WIDTH });
  });
  $('aiCloseBtn').addEventListener('click', function () {
    root.classList.remove('ai-open');
    send('hideAiPanel', {});
    // Back to the panel's own width (0: the program's default for the window).
    send('resizeWeb', { width: 0 });
  });
  $('noticeClose').addEventListener('click', function () { notice(''); });
  // Tips of the title area, shown by the program over the main window.
  Array.prototype.forEach.call(root.querySelectorAll('[data-tip]'), function (element) {
    element.addEventListener('mouseenter', function () {
      send('showTitle', { text: t(element.getAttribute('data-tip')) });
    });
    element.addEventListener('mouseleave', function () { send('hideTitle', {}); });
  });

  // ---- program messages --------------------------------------------------

  // The title bar's page: "[0, false]" home, "[0, false, true]" the upload
  // page on the home tab, "[1, false, false]" canvas, "[1, true]" make
  // preview and "[1, true, true]" making: the make panel; others keep the
  // view.
  on('titlerbarClick', function (payload) {
    var value;
    try {
      value = JSON.parse(payload);
    } catch (error) {
      value = null;
    }
    if (!Array.isArray(value)) {
      if (payload !== '') dorvikBridge.log('page', 'ignored titlerbarClick: ' + String(payload).substring(0, 40));
      return;
    }
    if (value[0] === 0) {
      showView(value[2] === true ? 'upload' : 'home');
    } else if (value[0] === 1 && value[1] === true) {
      // The make steps: the panel keeps the step the job is in.
      showView('make');
    } else if (value[0] === 1) {
      showView('canvas');
    }
  });
  on('JumpPage', function (payload) {
    showView(/\/Canvas(\/|$)/.test(payload) ? 'canvas' : 'home');
  });
  on('showMainPage', function () { showView('home'); });
  // The save dialog opens over the canvas.
  on('showCanvas', function () { showView('canvas'); });
  // The upload wizard was left: the window goes back to the page it was
  // opened from (the canvas, or else the home page), and so does this page.
  on('cancelFromUpload', function (payload) {
    openPage(payload === '1' ? 1 : 0);
  });

  on('NewCanvas', function () { askReplace('new_canvas_title', 'new_canvas_text', '1'); });
  on('ReplaceCanvas', function () { askReplace('replace_title', 'replace_text', '0'); });
  // A project opened from the home page is on the canvas now: the window
  // shows the canvas page with it. Opened from this page's canvas view, it
  // is on the canvas page the window shows already; asking for that page
  // again would come late under load and take back a tab the user clicked
  // once the project showed.
  on('ProjectLoadingCompleted', function (payload) {
    notice('');
    if (payload !== '0' && state.view !== 'canvas') followProgram(1);
    showView('canvas');
  });
  // A save that something waits for (the program's end, the canvas tab's
  // close): the action follows once the program says the design is saved.
  // The program ends such a save with "ProjectSaveStatus": "1" saved, "0"
  // when the save dialog closed or the save failed; a save dialog that saved
  // sends "0" and then "1". So a "0" ends the wait only once a message this
  // page sends itself after it has come back: the program's messages arrive
  // in order, and the "1" of that dialog comes before it.
  // givenUp, when given, runs when the wait ends without the action.
  function saveThen(action, givenUp) {
    state.saves += 1;
    state.afterSave = { id: state.saves, action: action, givenUp: givenUp };
    send('saveCanvas', '1');
  }

  // The end of a save: the program shows its own toast; a saved canvas
  // leaves no stale notice behind.
  on('ProjectSaveStatus', function (payload) {
    var waiting = state.afterSave;
    if (payload === '1') {
      notice('');
      state.afterSave = null;
      if (waiting) waiting.action();
    } else if (waiting) {
      dorvikBridge.sendToPage('MainPage', 'saveNotDone', String(waiting.id));
    }
  });
  on('saveNotDone', function (payload) {
    var waiting = state.afterSave;
    if (!waiting || String(waiting.id) !== payload) return;
    state.afterSave = null;
    if (waiting.givenUp) waiting.givenUp();
  });
  on('resLoadstate', function (payload) {
    notice(payload === '1' ? '' : t('library_failed'));
    if (payload === '1') {
      showView('canvas');
      guide.added();
    }
  });
  on('receiveLoadElementStatue', function (payload) {
    notice(payload === '0' ? '' : t('project_load_failed'));
  });
  on('MakeEnableCheck', function (payload) {
    var check = dorvikBridge.object(payload, 'MakeEnableCheck');
    if (!check) return;
    // "isVilable" carries the design's "nothing to make" state: "1" for an
    // empty canvas (a new one included), "0" once something can be made.
    state.makeEnabled = check.isVilable === '0' || check.isVilable === 0 || check.isVilable === false;
    renderMake();
  });

  on('DeviceConnect', function (payload) {
    state.connected = payload === '1';
    // A machine that is connected again is no longer disconnected.
    if (state.connected && state.noticeKind === 'disconnected') notice('');
    var bridge = dorvikBridge.bridge();
    if (bridge) readDevice(bridge); else renderDevice();
  });
  on('machineSelection', function (payload) {
    var machine = dorvikBridge.object(payload, 'machineSelection');
    if (!machine) return;
    state.device = machine;
    renderDevice();
  });

  on('UserLogin', function (payload) {
    var reply = null;
    try {
      reply = JSON.parse(payload);
    } catch (error) {
      reply = null;
    }
    state.signedIn = true;
    state.userName = nameOfLogin(reply);
    renderUser();
    queryProjects();
  });
  on('UserLogout', function () {
    state.signedIn = false;
    state.userName = '';
    renderUser();
    queryProjects();
  });
  on('relogin', function () {
    state.signedIn = false;
    renderUser();
    notice(t('user_signed_out'));
  });
  // The account window asks the page to sign out.
  on('onLogoutClick', function () { send('exitLoginSuccess', {}); });

  // The guide is over: back to the home page of the window, unless the user
  // is at their design, which stays in front of them.
  on('stopGuideToMainPage', function () {
    state.guide = false;
    guide.stop();
    document.body.classList.remove('guide');
    if (state.view === 'canvas') return;
    followProgram(0);
    showView('home');
  });
  // The first guide: the page leads it from the home page (guide.js).
  on('setGuide', function (payload) {
    var setting = dorvikBridge.object(payload, 'setGuide');
    if (!setting) return;
    state.guide = setting.on === true;
    document.body.classList.toggle('guide', state.guide);
    if (!state.guide) {
      guide.stop();
      return;
    }
    if (!guide.running()) {
      showView('home');
      guide.start();
    }
  });
  on('showLeaveTutorial', function () {
    dorvikPages.ask({
      title: t('guide_leave_title'),
      text: t('guide_leave_text'),
      buttons: [{ value: 'cancel', text: t('box_cancel') }, { value: 'leave', text: t('guide_leave'), primary: true }]
    }, function (value) {
      if (value === 'leave') send('skipGuide', {});
    });
  });

  // The program's own value decides whether the canvas has unsaved changes:
  // the bridge's copy of canvasNeedSave reaches the page in batches, after
  // the messages sent since.
  function withCanvasNeedSave(bridge, handler) {
    if (typeof bridge.currentCanvasNeedSave === 'function') {
      bridge.currentCanvasNeedSave(function (needSave) { handler(needSave === true); });
    } else {
      handler(bridge.canvasNeedSave === true);
    }
  }

  on('CloseWindow', function () {
    var bridge = dorvikBridge.bridge();
    if (!bridge) {
      send('removeCanvasTab', '1');
      return;
    }
    withCanvasNeedSave(bridge, askBeforeClosing);
  });

  // The main window asks before closing: with unsaved changes the user
  // chooses; otherwise the program ends at once. Closing given up (Cancel,
  // the box closed, or a save that did not happen) is told to the program,
  // which then forgets a restart it was closing for.
  function closingGivenUp() {
    send('closeWindowCancelled', {});
  }
  function askBeforeClosing(needSave) {
    if (!needSave) {
      send('removeCanvasTab', '1');
      return;
    }
    dorvikPages.ask({
      title: t('close_title'),
      text: t('close_text'),
      buttons: [
        { value: 'cancel', text: t('box_cancel') },
        { value: 'discard', text: t('box_discard') },
        { value: 'save', text: t('box_save'), primary: true }
      ]
    }, function (value) {
      if (value === 'save') {
        saveThen(function () { send('removeCanvasTab', '1'); }, closingGivenUp);
      } else if (value === 'discard') {
        send('existenceNotSaved', {});
        send('removeCanvasTab', '1');
      } else {
        closingGivenUp();
      }
    });
  }

  // The canvas tab's close button: the page confirms when making runs or the
  // canvas has unsaved changes, then lets the program close the tab.
  on('onCloseCanvasClick', function (payload) {
    var close = dorvikBridge.object(payload, 'onCloseCanvasClick');
    if (!close) return;
    if (close.inMake !== true && close.canvasChange !== true) {
      send('removeCanvasTab', '0');
      return;
    }
    var buttons = [{ value: 'cancel', text: t('box_cancel') }];
    if (close.canvasChange === true) buttons.push({ value: 'save', text: t('box_save') });
    buttons.push({ value: 'close', text: t('canvas_close'), primary: true });
    dorvikPages.ask({
      title: t('canvas_close_title'),
      text: t(close.inMake === true ? 'canvas_close_make' : 'canvas_close_unsaved'),
      buttons: buttons
    }, function (value) {
      if (value === 'save') {
        saveThen(function () { send('removeCanvasTab', '0'); });
      } else if (value === 'close') {
        send('removeCanvasTab', '0');
      }
    });
  });
  on('onCloseCanvasReset', function () {
    state.projectName = '';
    renderProjectName();
    showView('home');
  });
  // The guide of the layer panel runs over the home page.
  on('secondaryGuide', function () {
    state.guide = true;
    document.body.classList.add('guide');
    showView('home');
  });

  // Request enciphering: replies come in the order of the requests.
  on('enRequest', function (payload) {
    var done = state.pendingCipher.en.shift();
    if (done) done(payload);
  });
  on('deRespone', function (payload) {
    var done = state.pendingCipher.de.shift();
    if (done) done(payload);
  });

  // The upper bar's Make button while the canvas shows.
  on('makeClick', function () { send('makeBtnClick', {}); });

  var make = window.dorvikMakeFlow.init({
    showView: showView,
    notice: notice,
    noticeKind: function () { return state.noticeKind; },
    isConnected: function () { return state.connected; }
  });

  // A design left unsaved when the program last ended (it was killed, or the
  // computer went down) comes back from the auto-save: the program keeps the
  // canvas in its auto-save file and says in its settings that unsaved work
  // exists. The notice waits for the program's word that the design came
  // back ("canvasRestored" 1); a file that held nothing brings the home page
  // back (0) and the notice says nothing. Without unsaved work, a canvas
  // that was open when the program was cut off (its settings still say so)
  // comes back the same way as the project it was saved as, and nothing
  // needs saying.
  var UNSAVED_KEY = 'app/existenceProject';
  var OPEN_KEY = 'app/canvasOpen';
  function has(reply, key) {
    return Object.prototype.hasOwnProperty.call(reply, key);
  }
  function restoreCanvas(kind) {
    state.restoring = kind;
    followProgram(1);
    send('showDefaultCanvasProject', kind === 'saved' ? { asSaved: true } : {});
    showView('canvas');
  }
  on('onGetConfigValue', function (payload) {
    var reply = dorvikBridge.object(payload, 'onGetConfigValue');
    if (!reply || state.guide) return;
    if (has(reply, UNSAVED_KEY)) {
      // Asked only once there is no unsaved work to bring back.
      if (reply[UNSAVED_KEY] === 'true') restoreCanvas('unsaved');
      else send('getConfigValue', { key: OPEN_KEY });
    } else if (has(reply, OPEN_KEY) && reply[OPEN_KEY] === 'true' && !state.restoring) {
      restoreCanvas('saved');
    }
  });
  on('canvasRestored', function (payload) {
    var kind = state.restoring;
    if (!kind) return;
    state.restoring = '';
    if (String(payload) === '1') {
      if (kind === 'unsaved') notice(t('canvas_restored'));
      return;
    }
    send('removeCanvasTab', '0');
  });

  dorvikBridge.ready(function (bridge) {
    send('getConfigValue', { key: UNSAVED_KEY });
    readDevice(bridge);
    bridge.deviceChange.connect(function () { readDevice(bridge); });
    bridge.sigMachineChange.connect(function () { readDevice(bridge); });
    bridge.sigQueryLocalDbLocalProject.connect(function (json) {
      var reply = dorvikBridge.object(json, 'project list');
      state.projectsLoaded = true;
      state.projects = reply && Array.isArray(reply.data) ? reply.data.filter(function (row) {
        return row && typeof row === 'object' && typeof row.fileKey === 'string';
      }) : [];
      renderProjects();
    });
    state.projectName = bridge.projectName || '';
    renderProjectName();
    bridge.projectNameChange.connect(function (name) {
      state.projectName = name || '';
      renderProjectName();
    });
  });

  // The page's cipher for its own server requests: the program enciphers
  // and deciphers with the common key; done(text) gets the result.
  window.dorvikMain = {
    encrypt: function (text, done) {
      state.pendingCipher.en.push(done);
      send('encryptRequest', text);
    },
    decrypt: function (text, done) {
      state.pendingCipher.de.push(done);
      send('decryptResponse', text);
    },
    view: function () { return state.view; }
  };

  renderDevice();
  renderUser();
  renderProjects();
  renderMake();
  renderProjectName();
  renderLibrary();
  renderMockupSets();
  showView('home');

  return {
    relabel: function () {
      guide.relabel();
      renderDevice();
      renderUser();
      renderProjects(true);
      renderProjectName();
      renderLibrary();
      renderMockupSets();
      mockupStatus(mockups.status);
      renderMockups();
      make.relabel();
    }
  };
});
