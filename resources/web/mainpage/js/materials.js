// Materials as the make flow knows them: the program's material records
// ("id", "localizedName", "materialTypeId", "localizedMaterialType",
// "supportKnifeConfigList" ...), the lists the program keeps for the page
// (recently used and custom materials, stored as JSON text) and the
// suggestion for the current machine.
(function () {
  var MAX_RECENT = 8;

  function isMaterial(value) {
    return value !== null && typeof value === 'object' && !Array.isArray(value)
      && (typeof value.id === 'number' || typeof value.id === 'string')
      && typeof value.localizedName === 'string' && value.localizedName !== '';
  }

  function keyOf(material) {
    return String(material.materialTypeId || 0) + ':' + String(material.id);
  }

  window.dorvikMaterials = {
    isMaterial: isMaterial,
    keyOf: keyOf,
    // The materials of a stored list text: a JSON array, or an object with
    // the array under "data". Anything else gives an empty list; entries
    // that are no material are left out.
    parseList: function (text, what) {
      if (typeof text !== 'string' || text.trim() === '') return [];
      var value;
      try {
        value = JSON.parse(text);
      } catch (error) {
        dorvikBridge.log('page', 'ignored ' + what + ': not JSON');
        return [];
      }
      if (value && !Array.isArray(value) && Array.isArray(value.data)) value = value.data;
      if (!Array.isArray(value)) {
        dorvikBridge.log('page', 'ignored ' + what + ': not a list');
        return [];
      }
      return value.filter(isMaterial);
    },
    // list with material first, without other copies of it, at most max long.
    putFirst: function (list, material, max) {
      var key = keyOf(material);
      var out = [material].concat(list.filter(function (item) { return keyOf(item) !== key; }));
      return out.slice(0, max || MAX_RECENT);
    },
    without: function (list, material) {
      var key = keyOf(material);
      return list.filter(function (item) { return keyOf(item) !== key; });
    },
    // One material button; pick(material) on a click.
    card: function (material, selected, pick) {
      var t = dorvikPages.t;
      var details = material.localizedMaterialType !== material.localizedName ? material.localizedMaterialType || '' : '';
      if (material.ironableFlag) details += (details ? ' · ' : '') + t('material_ironable');
      return dorvikPages.el('button', {
        type: 'button',
        className: 'material' + (selected ? ' selected' : ''),
        'data-key': keyOf(material),
        'aria-pressed': selected ? 'true' : 'false',
        onclick: function () { pick(material); }
      }, [
        dorvikPages.el('span', { className: 'material-name', text: material.localizedName }),
        dorvikPages.el('span', { className: 'muted', text: details })
      ]);
    }
  };
})();
