// The user centre as a web page: the signed-in user's name and a new avatar,
// the settings, help, firmware, About and logout entries. The user centre
// answers "getUserInfo" with the profile it holds and tells the page the
// firmware state and whether a newer version of the program exists.
dorvikPages.register('UserInfoPage', function () {
  var $ = dorvikPages.byId;
  var t = dorvikPages.t;
  var send = dorvikBridge.send;
  var on = dorvikBridge.on;
  var state = { name: '', signedIn: false, firmware: { type: 0 }, versionAvailable: false };

  function render() {
    $('uiUserName').textContent = state.signedIn ? state.name : t('userinfo_signin');
    $('uiAvatar').textContent = state.signedIn && state.name ? state.name.charAt(0).toUpperCase() : '?';
    dorvikPages.show('uiAvatarBtn', state.signedIn);
    dorvikPages.show('uiLogoutBtn', state.signedIn);
    var firmware = state.firmware;
    $('uiFirmwareState').textContent =
      firmware.type === 1 ? t('userinfo_firmware_none')
      : firmware.type === 2 ? t('userinfo_firmware_latest', { version: firmware.data })
      : firmware.type === 3 ? t('userinfo_firmware_new', { version: firmware.data.existNewFirmwareVersion })
      : '';
    dorvikPages.show('uiVersionBadge', state.versionAvailable);
  }

  on('getUserInfo', function (payload) {
    var reply = payload ? dorvikBridge.object(payload, 'user info') : null;
    var data = reply && reply.data && typeof reply.data === 'object' ? reply.data : null;
    state.signedIn = !!data;
    state.name = data && typeof data.name === 'string' ? data.name : '';
    render();
  });
  on('deviceNotConnected', function () {
    state.firmware = { type: 1 };
    render();
  });
  on('alreadyLatestFirmwareVersion', function (payload) {
    state.firmware = { type: 2, data: String(payload) };
    render();
  });
  on('existNewFirmwareVersion', function (payload) {
    var info = dorvikBridge.object(payload, 'new firmware');
    if (!info) return;
    state.firmware = {
      type: 3,
      data: {
        firmwareFilePath: typeof info.filePath === 'string' ? info.filePath : '',
        firmwareForceVersion: info.forceVersion === true,
        existNewFirmwareVersion: typeof info.newVersion === 'string' ? info.newVersion : ''
      }
    };
    render();
  });
  on('checkVersion', function (payload) {
    state.versionAvailable = payload === '1';
    render();
  });

  $('uiSettingsBtn').addEventListener('click', function () { send('onSetClick', {}); });
  $('uiHelpBtn').addEventListener('click', function () { send('onHelpClick', {}); });
  $('uiFirmwareBtn').addEventListener('click', function () { send('onFirmwareUpdateClick', state.firmware); });
  $('uiAboutBtn').addEventListener('click', function () { send('onAboutClick', {}); });
  $('uiUpdateBtn').addEventListener('click', function () { send('onUpdateClick', {}); });
  $('uiLogoutBtn').addEventListener('click', function () { send('onLogoutClick', {}); });
  $('uiAvatarBtn').addEventListener('click', function () { $('uiAvatarFile').click(); });
  $('uiAvatarFile').addEventListener('change', function () {
    var file = $('uiAvatarFile').files[0];
    if (!file) return;
    var reader = new FileReader();
    reader.onload = function () {
      var text = String(reader.result);
      send('getImg', text.substring(text.indexOf(',') + 1));
    };
    reader.readAsDataURL(file);
  });

  send('getUserInfo', {});
  send('onFirmwareUpdateInfo', {});
  render();
  return { relabel: render };
});
