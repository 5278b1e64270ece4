// Texts of the embedded pages by key, in the program's language (the texts
// come from web_texts.js, made by the build from the program's translations).
//   dorvikI18n.t(key, values)     the text of key, "{name}" replaced from values
//   dorvikI18n.apply(root)        fills every element with data-i18n="key"
//                                 (and data-i18n-title="key" for tooltips)
//   dorvikI18n.setLanguage(code)  "en_US", "en-US", "zh_CN", "de" ...; the
//                                 pages follow the bridge's language and
//                                 its i18nNameChange, and take the language
//                                 and the direction of its writing (lang,
//                                 dir="rtl" for Arabic)
// A language without its own table, or a key missing from it, shows the
// English text; a key missing everywhere shows the key itself.
(function () {
  // The program's own translation tables (context "WebPages" of
  // resources/i18n), which the build writes into web_texts.js beside this
  // file: English and one table for each other language ("zh_CN", "de" ...).
  var tables = {};
  var other = window.dorvikWebTables || {};
  Object.keys(other).forEach(function (code) { tables[code] = other[code]; });
  tables.en = window.dorvikWebTexts || {};
  var language = 'en';
  // Languages written from right to left.
  var rightToLeft = ['ar', 'he', 'fa', 'ur'];

  function tableFor(code) {
    var text = String(code || '').replace('-', '_');
    if (text === 'en_US') return tables.en;
    if (tables[text]) return tables[text];
    var base = text.split('_')[0].toLowerCase();
    if (tables[base]) return tables[base];
    var region = Object.keys(tables).filter(function (name) { return name.split('_')[0] === base; })[0];
    return region ? tables[region] : tables.en;
  }

  window.dorvikI18n = {
    setLanguage: function (code) {
      language = code || 'en';
      document.documentElement.lang = String(language).replace('_', '-');
      var base = String(language).split(/[_-]/)[0].toLowerCase();
      document.documentElement.dir = rightToLeft.indexOf(base) >= 0 ? 'rtl' : 'ltr';
    },
    language: function () { return language; },
    t: function (key, values) {
      var own = tableFor(language)[key];
      var text = own !== undefined ? own : (tables.en[key] !== undefined ? tables.en[key] : key);
      if (values) {
        text = text.replace(/\{(\w+)\}/g, function (all, name) {
          return values[name] !== undefined ? String(values[name]) : '';
        });
      }
      return text;
    },
    apply: function (root) {
      var scope = root || document;
      Array.prototype.forEach.call(scope.querySelectorAll('[data-i18n]'), function (element) {
        element.textContent = window.dorvikI18n.t(element.getAttribute('data-i18n'));
      });
      Array.prototype.forEach.call(scope.querySelectorAll('[data-i18n-title]'), function (element) {
        element.title = window.dorvikI18n.t(element.getAttribute('data-i18n-title'));
      });
    },
    // Every key with an English text (for checks).
    keys: function () { return Object.keys(tables.en); }
  };
})();
