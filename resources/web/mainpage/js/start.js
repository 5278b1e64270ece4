// Builds the page that the address's "page" parameter names, shows its texts
// in the program's language and keeps them in step with the bridge's
// language.
(function () {
  var name = new URLSearchParams(window.location.search).get('page') || 'MainPage';
  var app = document.getElementById('app');
  var template = document.getElementById('page-' + name);
  var init = dorvikPages.module(name);
  if (!template || !init) {
    dorvikBridge.log('page', 'unknown page ' + name);
    return;
  }
  dorvikPages.current = name;
  document.body.className = 'page-' + name;
  app.appendChild(template.content.cloneNode(true));
  dorvikI18n.apply(app);
  var page = init(app) || {};

  function relabel(bridge) {
    dorvikI18n.setLanguage(bridge.textLanguage || bridge.language);
    dorvikI18n.apply(app);
    if (page.relabel) page.relabel();
  }
  dorvikBridge.ready(function (bridge) {
    relabel(bridge);
    bridge.i18nNameChange.connect(function () { relabel(bridge); });
  });
})();
