// Texts of the embedded pages by key, in the program's language.
//   dorvikI18n.t(key, values)     the text of key, "{name}" replaced from values
//   dorvikI18n.apply(root)        fills every element with data-i18n="key"
//                                 (and data-i18n-title="key" for tooltips)
//   dorvikI18n.setLanguage(code)  "en_US", "en-US", "de" ...; the pages
//                                 follow the bridge's language and its
//                                 i18nNameChange
// A language without its own table, or a key missing from it, shows the
// English text; a key missing everywhere shows the key itself.
(function () {
  var tables = {
    en: {
      app_name: 'Dorvik',
      app_tagline: 'Design it, cut it.',
      device_none: 'No machine chosen',
      device_connected: 'Connected',
      device_disconnected: 'Not connected',
      device_connect: 'Connect',
      user_login: 'Sign in',
      tip_connect: 'Connect a cutting machine by USB or Bluetooth',
      tip_login: 'Sign in to keep your projects and materials in the cloud',
      user_account: 'Account',
      user_guest: 'Guest',
      user_signed_out: 'You were signed out. Please sign in again.',
      home_new_canvas: 'New canvas',
      home_sample: 'Sample project',
      home_about: 'About',
      home_help: 'Help',
      home_projects: 'My projects',
      home_no_projects: 'No saved projects yet. Start with a new canvas.',
      home_loading_projects: 'Loading projects…',
      project_open: 'Open',
      project_make: 'Make',
      project_delete: 'Delete',
      project_untitled: 'Untitled',
      project_delete_title: 'Delete project',
      project_delete_text: 'Delete "{name}"? This cannot be undone.',
      project_load_failed: 'The project could not be loaded.',
      project_loading: 'Loading…',
      canvas_title: 'Canvas',
      canvas_hint: 'Design on the canvas, then press Make to cut it.',
      canvas_make: 'Make',
      canvas_make_disabled: 'Add something to the canvas to make it.',
      canvas_home: 'Home',
      canvas_close: 'Close',
      canvas_close_title: 'Close the canvas?',
      canvas_close_make: 'Making is in progress. Close the canvas and leave making?',
      canvas_close_unsaved: 'The canvas has unsaved changes. Close it anyway?',
      box_cancel: 'Cancel',
      box_ok: 'OK',
      box_replace: 'Replace',
      box_discard: 'Discard',
      box_save: 'Save',
      box_close: 'Close',
      replace_title: 'Replace the canvas?',
      replace_text: 'The canvas holds a design. Replace it with the project you chose? Unsaved changes are lost.',
      new_canvas_title: 'Start a new canvas?',
      new_canvas_text: 'The canvas holds a design. Start a new, empty canvas? Unsaved changes are lost.',
      close_title: 'Close Dorvik?',
      close_text: 'The canvas has unsaved changes. Save them before closing?',
      guide_leave_title: 'Leave the tutorial?',
      guide_leave_text: 'You can start the tutorial again later from Help.',
      guide_leave: 'Leave',
      make_title: 'Make',
      make_step_material: 'Material',
      make_step_cut: 'Cut',
      make_step_done: 'Done',
      make_plate: 'Mat: {plate}',
      make_tools: 'Tools: {tools}',
      make_choose_material: 'Choose the material',
      make_no_materials: 'No materials yet. Add a custom material.',
      make_recent: 'Recently used',
      make_custom: 'My materials',
      make_suggested: 'Suggested',
      make_add_material: 'New material',
      make_selected: 'Selected: {name}',
      make_load_mat: 'Load the mat into the machine.',
      make_machine_ready: 'The machine is ready.',
      make_mat_checked: 'Mat checked. Press Start to cut.',
      make_start: 'Start',
      make_pause: 'Pause',
      make_resume: 'Resume',
      make_continue: 'Continue',
      make_unload: 'Unload mat',
      make_back: 'Back',
      make_preparing: 'Preparing the cut…',
      make_cutting: 'Cutting… {percent}%',
      make_tool_pen: 'Put the pen {color} into the tool holder, then press Continue.',
      make_tool_blade: 'Put the blade into the tool holder, then press Continue.',
      make_mat_finished: 'This mat is done. Unload it and load the next mat.',
      make_all_done: 'All done!',
      make_again: 'Make again',
      make_finish: 'Finish',
      make_unloaded: 'The mat was unloaded. Choose the material again to go on.',
      make_cancelled: 'The cut was stopped on the machine.',
      make_disconnected: 'The machine was disconnected.',
      make_print_size: 'Print on {name}, {content}, then cut.',
      make_print: 'Print',
      make_printed: 'Printed, go on',
      make_print_done: 'Printing finished. Load the printed sheet.',
      make_calibration_back: 'Calibration finished. You can go on making.',
      make_pressure: 'Pressure offset: {value}',
      make_k7_connected: 'The machine is connected. You can go on.',
      cut_type__ct_jc: 'Blade',
      cut_type__ct_hb: 'Pen',
      cut_type__ct_pc: 'Print then cut',
      cut_type__ct_bw: 'Wave blade',
      cut_type__ct_ck: 'Punch',
      cut_type__ct_yw: 'Embossing',
      cut_type__ct_ax: 'Debossing',
      cut_type__ct_dk: 'Engraving',
      cut_type_FoilTransferBig: 'Foil transfer (wide)',
      cut_type_FoilTransferMid: 'Foil transfer (medium)',
      cut_type_FoilTransferMin: 'Foil transfer (fine)',
      plate_NoneBasePlate: 'no mat',
      plate_CardBasePlate: 'card mat',
      plate_GeneralBasePlate: 'standard mat',
      about_title: 'About Dorvik',
      about_version: 'Version {version}',
      about_text: 'Dorvik drives desktop cutting machines: design on the canvas, lay out on mats and cut.',
      about_agreement: 'User agreement',
      about_privacy: 'Privacy policy',
      material_title: 'Material',
      material_none: 'No material chosen',
      material_ironable: 'Iron-on',
      notice_close: 'Close'
    }
  };
  var language = 'en';

  function tableFor(code) {
    var text = String(code || '').replace('-', '_');
    if (tables[text]) return tables[text];
    var base = text.split('_')[0].toLowerCase();
    return tables[base] || tables.en;
  }

  window.dorvikI18n = {
    setLanguage: function (code) {
      language = code || 'en';
      document.documentElement.lang = String(language).replace('_', '-');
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
