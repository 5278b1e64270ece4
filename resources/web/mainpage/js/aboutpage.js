// About the program: its name and version, the user agreement and the
// privacy policy (opened by the program in the desktop browser).
dorvikPages.register('AboutPage', function () {
  var $ = dorvikPages.byId;
  var version = '';

  function render() {
    $('aboutVersion').textContent = version ? dorvikPages.t('about_version', { version: version }) : '';
  }

  $('agreementBtn').addEventListener('click', function () { dorvikBridge.send('openUserAgreement', {}); });
  $('privacyBtn').addEventListener('click', function () { dorvikBridge.send('openPrivacyPolicy', {}); });
  $('aboutCloseBtn').addEventListener('click', function () { dorvikBridge.send('showAboutView', { type: 0 }); });
  dorvikBridge.ready(function (bridge) {
    version = bridge.appVersion || '';
    render();
  });
  return { relabel: render };
});
