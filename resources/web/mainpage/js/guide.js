// The beginner guide of the main page: while the program has the page lead
// its first guide ("setGuide" with on true), the page walks the user through
// the first job, one step at a time, and reports each step's element to the
// program, which darkens the window around it and shows the step's text in
// a bubble: the bridge's subGuide with {"<step>": {x, y, width, height (the
// element in the page), text, next (the bubble offers Next), through (clicks
// reach the element through the hole), finger, arrow (the bubble's side)}}.
// The bubble's Next comes back as "guideNextStep" with the step's number;
// steps the user completes by a click (a new canvas, a shape added) move on
// by themselves. The last step points at Make and offers no Next: Make,
// pressed through the hole, ends the guide in the program (the design stays
// on the canvas) and goes on to make it; Skip leaves it at any step. A step
// marked last that has a Next ends the guide with "skipGuide", as the
// program's skip does.
(function () {
  // The steps: the element, the text, how the step is passed.
  var STEPS = [
    { target: '#machineArea', text: 'guide_step_machine', view: 'home', next: true },
    { target: '#newCanvasBtn', text: 'guide_step_canvas', view: 'home', through: true, until: 'canvas' },
    { target: '#libraryShapes', text: 'guide_step_shape', view: 'canvas', through: true, until: 'added', beside: true },
    { target: '#addTools', text: 'guide_step_add', view: 'canvas', next: true },
    { target: '#canvasMakeBtn', text: 'guide_step_make', view: 'canvas', through: true, finger: true, last: true }
  ];
  // The bubble below the element (JxBubbleWidget's arrow on its top), or
  // right of it (the arrow on its left) where it would cover the list the
  // step points at, which runs down the narrow side panel.
  var BELOW = 6;
  var BESIDE = 5;

  window.dorvikGuide = {
    // view(): the page's current view. Answers the guide's controls.
    init: function (view) {
      var t = dorvikPages.t;
      var current = -1;
      var pending = null;
      // What was last reported; a change of the page's content reports
      // again only when the step's element moved or changed its size.
      var reported = '';
      var onlyWhenMoved = true;

      function step() { return current >= 0 ? STEPS[current] : null; }

      function report() {
        pending = null;
        var movedOnly = onlyWhenMoved;
        onlyWhenMoved = true;
        var s = step();
        if (!s || view() !== s.view) return;
        var element = document.querySelector(s.target);
        if (!element) return;
        var r = element.getBoundingClientRect();
        if (r.width <= 0 || r.height <= 0) return;
        var data = {};
        data[String(current + 1)] = {
          x: r.left, y: r.top, width: r.width, height: r.height,
          text: t(s.text), next: s.next === true, through: s.through === true,
          finger: s.finger === true, arrow: s.beside === true ? BESIDE : BELOW
        };
        var text = JSON.stringify(data);
        if (movedOnly && text === reported) return;
        reported = text;
        dorvikBridge.call('subGuide', text);
      }

      // After the page has laid itself out. A report asked for by a change
      // of the content alone (changedOnly) is left out when nothing moved.
      function reportSoon(changedOnly) {
        if (changedOnly !== true) onlyWhenMoved = false;
        if (pending !== null) return;
        pending = window.setTimeout(report, 30);
      }

      // The step's element into view, the panel scrolled as little as it
      // takes: an element that shows whole stays where it is; another comes
      // with its top at the top of the view, where no line of the panel is
      // left cut (a line the scroll could not take past the top shows whole,
      // as long as the element still does).
      function bringIntoView(element) {
        var r = element.getBoundingClientRect();
        if (r.top >= 0 && r.bottom <= window.innerHeight) return;
        element.scrollIntoView({ block: 'start' });
        if (element.getBoundingClientRect().top <= 0) return;
        // Lines (a text, a row of buttons), not the blocks that hold them.
        var up = 0;
        Array.prototype.forEach.call(document.body.querySelectorAll('*'), function (line) {
          var b = line.getBoundingClientRect();
          if (b.height > 0 && b.height < 80 && b.top < 0 && b.bottom > 0) up = Math.min(up, b.top);
        });
        if (up < 0 && element.getBoundingClientRect().bottom - up <= window.innerHeight) window.scrollBy(0, up);
      }

      function goTo(index) {
        current = index;
        reported = '';
        var s = step();
        if (!s) return;
        var element = document.querySelector(s.target);
        if (element) bringIntoView(element);
        reportSoon();
      }

      function finish() {
        current = -1;
        dorvikBridge.send('skipGuide', {});
      }

      function advance() {
        var s = step();
        if (!s) return;
        if (s.last) finish(); else goTo(current + 1);
      }

      window.addEventListener('resize', function () { reportSoon(); });
      window.addEventListener('scroll', function () { reportSoon(); }, true);
      // A notice shown or withdrawn, a machine connected: what the page shows
      // moves the step's element, and the hole follows it.
      if (window.MutationObserver) {
        new MutationObserver(function () {
          if (current >= 0) reportSoon(true);
        }).observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
      }

      dorvikBridge.on('guideNextStep', function (payload) {
        if (String(current + 1) === String(payload)) advance();
      });

      return {
        running: function () { return current >= 0; },
        start: function () { if (current < 0) goTo(0); },
        stop: function () { current = -1; },
        // The page shows another view; a step done by opening it moves on.
        viewShown: function (shown) {
          var s = step();
          if (!s) return;
          if (s.until === 'canvas' && shown === 'canvas') advance(); else reportSoon();
        },
        // Something was added to the canvas.
        added: function () {
          var s = step();
          if (s && s.until === 'added') advance();
        },
        relabel: reportSoon
      };
    }
  };
})();
