// The library beside the canvas: a few shapes and phrases bundled with the
// program (storage keys "qrc:/library/..." that the program reads from its
// own resources) and the fonts of the online font library (resolved through
// the application server). A click adds the item to the canvas through the
// bridge's addToCanvas(id, kind, storage key, name), as the online library
// pages do; the program answers with "resLoadstate".
(function () {
  // Kinds of library items (the program's MaterialType).
  var PHRASE = 1;
  var FONT = 2;
  var SHAPE = 3;

  var groups = [
    {
      id: 'libraryShapes',
      title: 'library_shapes',
      items: [
        { id: 'shape-rectangle', kind: SHAPE, key: 'qrc:/library/shapes/rectangle.svg', name: 'library_rectangle' },
        { id: 'shape-ellipse', kind: SHAPE, key: 'qrc:/library/shapes/ellipse.svg', name: 'library_ellipse' },
        { id: 'shape-circle', kind: SHAPE, key: 'qrc:/library/shapes/circle.svg', name: 'library_circle' },
        { id: 'shape-square', kind: SHAPE, key: 'qrc:/library/shapes/square.svg', name: 'library_square' },
        { id: 'shape-triangle', kind: SHAPE, key: 'qrc:/library/shapes/triangle.svg', name: 'library_triangle' },
        { id: 'shape-polygon', kind: SHAPE, key: 'qrc:/library/shapes/polygon.svg', name: 'library_polygon' },
        { id: 'shape-hexagon', kind: SHAPE, key: 'qrc:/library/shapes/hexagon.svg', name: 'library_hexagon' },
        { id: 'shape-star', kind: SHAPE, key: 'qrc:/library/shapes/star.svg', name: 'library_star' },
        { id: 'shape-heart', kind: SHAPE, key: 'qrc:/library/shapes/heart.svg', name: 'library_heart' },
        { id: 'shape-line', kind: SHAPE, key: 'qrc:/library/shapes/line.svg', name: 'library_line' }
      ]
    },
    {
      title: 'library_phrases',
      items: [
        { id: 'phrase-hello', kind: PHRASE, key: 'qrc:/library/phrases/hello.json', name: 'library_hello' },
        { id: 'phrase-birthday', kind: PHRASE, key: 'qrc:/library/phrases/happy-birthday.json',
          name: 'library_birthday' }
      ]
    },
    {
      title: 'library_fonts',
      items: [
        { id: '1', kind: FONT, key: '', name: 'library_font_sans' }
      ]
    }
  ];

  window.dorvikLibrary = {
    // Fills the element with one row of buttons per group; added(item) runs
    // after an item was asked for.
    render: function (root, added) {
      var el = dorvikPages.el;
      var t = dorvikPages.t;
      root.textContent = '';
      groups.forEach(function (group) {
        var buttons = group.items.map(function (item) {
          return el('button', {
            type: 'button', className: 'library-item', 'data-id': item.id, text: t(item.name),
            onclick: function () {
              dorvikBridge.call('addToCanvas', item.id, item.kind, item.key, t(item.name));
              if (added) added(item);
            }
          });
        });
        root.appendChild(el('div', { className: 'library-group', id: group.id }, [
          el('h4', { text: t(group.title) }),
          el('div', { className: 'toolbar' }, buttons)
        ]));
      });
    }
  };
})();
