// The material choice that the make page shows beside its mats. The main
// page owns the make flow: this page asks it for the materials
// ("materialSetReady"), shows the list it gets ("materialList": {materials,
// selected}) and hands a choice back ("materialPicked").
dorvikPages.register('MaterialSetPage', function () {
  var $ = dorvikPages.byId;
  var t = dorvikPages.t;
  var materials = window.dorvikMaterials;
  var list = [];
  var selected = null;

  function render() {
    var box = $('materialSetList');
    box.textContent = '';
    list.forEach(function (material) {
      var chosen = selected !== null && materials.keyOf(selected) === materials.keyOf(material);
      box.appendChild(materials.card(material, chosen, function (picked) {
        selected = picked;
        dorvikBridge.sendToPage('MainPage', 'materialPicked', picked);
        render();
      }));
    });
    $('materialCurrent').textContent = selected ? selected.localizedName : t('material_none');
  }

  dorvikBridge.on('materialList', function (payload) {
    var message = dorvikBridge.object(payload, 'materialList');
    if (!message) return;
    list = Array.isArray(message.materials) ? message.materials.filter(materials.isMaterial) : [];
    selected = materials.isMaterial(message.selected) ? message.selected : null;
    render();
  });
  $('materialAddBtn').addEventListener('click', function () { dorvikBridge.call('openSetDialog', '{}', 0); });
  dorvikBridge.sendToPage('MainPage', 'materialSetReady', '');
  render();
  return { relabel: render };
});
