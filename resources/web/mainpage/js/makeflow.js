// The make panel of the main page, shown beside the make page: the mat's
// tools, the material choice, start / pause / unload, the tool prompts, the
// progress with the live picture and the end of the job. Everything the
// user does here goes to the program as a make-flow verb ("onMakeView");
// the make page reports back by its own messages.
window.dorvikMakeFlow = {
  init: function (main) {
    var $ = dorvikPages.byId;
    var t = dorvikPages.t;
    var on = dorvikBridge.on;
    var verb = dorvikPages.makeVerb;
    var materials = window.dorvikMaterials;

    var job = {
      step: 'material',
      typeList: [],
      plateType: '',
      recent: [],
      custom: [],
      suggested: [],
      selected: null,
      machineReady: false,
      matChecked: false,
      started: false,
      paused: false,
      // A mat of a job of several is cut; the next waits until this one is
      // out of the machine.
      matDone: false,
      percent: 0,
      toolPrompt: '',
      status: '',
      printing: null,
      printed: false
    };

    // The program keeps the make step the page is in (4: all mats done).
    function reportStep(step) {
      dorvikBridge.call('makeStep', step);
    }

    // A notice of the job (a mat done, the sheet printed, the mat unloaded)
    // holds for the step it was shown in and goes when the job moves on.
    var noticeStep = '';
    function jobNotice(text) {
      main.notice(text, 'job');
      noticeStep = job.step;
    }

    function showStep(step) {
      if (step !== noticeStep && main.noticeKind() === 'job') main.notice('');
      job.step = step;
      dorvikPages.show('makeMaterial', step === 'material');
      dorvikPages.show('makeCutting', step === 'cut');
      dorvikPages.show('makeDone', step === 'done');
      ['Material', 'Cut', 'Done'].forEach(function (name) {
        var item = $('step' + name);
        item.className = name.toLowerCase() === step ? 'current' : '';
      });
      render();
    }

    function status(text) {
      job.status = text;
      render();
    }

    // The tools the job uses, each once: print-then-cut outlines are cut
    // with the fine-point blade, guide lines are never cut.
    var TOOL_OF_CUT_TYPE = { _ct_pc: '_ct_jc', _ct_yd: '' };
    function jobTools() {
      var tools = [];
      job.typeList.forEach(function (code) {
        var tool = TOOL_OF_CUT_TYPE.hasOwnProperty(code) ? TOOL_OF_CUT_TYPE[code] : code;
        if (tool && tools.indexOf(tool) < 0) tools.push(tool);
      });
      return tools;
    }

    function toolsText(tools) {
      return tools.map(function (code) { return t('cut_type_' + code); }).join(', ');
    }

    function renderMaterials() {
      var groups = $('materialGroups');
      groups.textContent = '';
      var shown = {};
      function group(titleKey, list) {
        var cards = list.filter(function (material) {
          var key = materials.keyOf(material);
          if (shown[key]) return false;
          shown[key] = true;
          return true;
        }).map(function (material) {
          var selected = job.selected !== null && materials.keyOf(job.selected) === materials.keyOf(material);
          return materials.card(material, selected, pick);
        });
        if (cards.length === 0) return;
        groups.appendChild(dorvikPages.el('h4', { text: t(titleKey) }));
        groups.appendChild(dorvikPages.el('div', { className: 'materials' }, cards));
      }
      group('make_suggested', job.suggested);
      group('make_recent', job.recent);
      group('make_custom', job.custom);
      dorvikPages.show('materialsEmpty', groups.childNodes.length === 0);
    }

    function render() {
      var info = [];
      if (job.plateType) info.push(t('make_plate', { plate: t('plate_' + job.plateType) }));
      // One tool is named as one ("Tool: Fine-point blade"), several as several.
      var tools = jobTools();
      if (tools.length === 1) info.push(t('make_tool', { tools: toolsText(tools) }));
      else if (tools.length) info.push(t('make_tools', { tools: toolsText(tools) }));
      $('makeInfo').textContent = info.join(' · ');
      $('selectedMaterial').textContent = job.selected ? t('make_selected', { name: job.selected.localizedName }) : '';
      $('makeStatus').textContent = job.status;
      $('startBtn').disabled = job.selected === null || (job.printing !== null && !job.printed);
      dorvikPages.show('printStep', job.printing !== null);
      if (job.printing) $('printInfo').textContent = t('make_print_size', job.printing);
      $('printedBtn').disabled = !job.printed;
      // Until the sheet is printed, what is missing and how to get on (a
      // computer without a printer gets one set up first).
      var mustPrint = job.printing !== null && !job.printed;
      $('printHint').textContent = mustPrint ? t('make_print_first') : '';
      dorvikPages.show('printHint', mustPrint);
      $('cutStatus').textContent = job.matDone ? t('make_mat_finished')
        : (job.started ? t('make_cutting', { percent: job.percent }) : t('make_preparing'));
      $('cutBar').style.width = job.percent + '%';
      $('toolPrompt').textContent = job.toolPrompt;
      dorvikPages.show('toolPrompt', job.toolPrompt !== '');
      dorvikPages.show('nextBtn', job.toolPrompt !== '');
      $('pauseBtn').textContent = job.paused ? t('make_resume') : t('make_pause');
      // A finished mat has nothing to pause.
      dorvikPages.show('pauseBtn', !job.matDone);
      renderMaterials();
      publish(false);
    }

    // The material-set page shows the same choice.
    var published = '';
    function allMaterials() {
      var seen = {};
      return job.suggested.concat(job.recent, job.custom).filter(function (material) {
        var key = materials.keyOf(material);
        if (seen[key]) return false;
        seen[key] = true;
        return true;
      });
    }
    function publish(always) {
      var message = JSON.stringify({ materials: allMaterials(), selected: job.selected });
      if (!always && message === published) return;
      published = message;
      dorvikBridge.sendToPage('MaterialSetPage', 'materialList', message);
    }

    // Tool codes of the blades the program knows, and the codes of the
    // blade names materials use; a blade of another name is taken for the
    // fine-point blade, as the program labels an unknown code.
    var BLADE_CODES = ['FP1', 'DP1', 'KB1', 'R1', 'W1', 'P1', 'S1', 'S2', 'E1', 'D1'];
    var BLADE_NAMES = { cut_fine_blade: 'FP1' };

    // The tools of the job in the order they are used, as the program's
    // knife choices ("knifeSelectList": code and name): the pen first when
    // the mat has pen lines (an empty code stands for the pen passes), then
    // the material's blades in its settings' order.
    function knifeChoices(material) {
      var settings = Array.isArray(material.supportKnifeConfigList) ? material.supportKnifeConfigList : [];
      var usable = settings.filter(function (setting) { return setting && typeof setting === 'object'; });
      var choices = [];
      if (job.typeList.indexOf('_ct_hb') >= 0) {
        var pen = usable.filter(function (setting) { return setting.knifeCode === 'Pen'; })[0];
        choices.push({ knifeCode: '', knifeName: pen ? String(pen.knifeName || '') : '' });
      }
      usable.filter(function (setting) {
        return setting.knifeCode !== 'Pen';
      }).forEach(function (setting) {
        var code = BLADE_CODES.indexOf(setting.knifeCode) >= 0 ? setting.knifeCode
          : (BLADE_NAMES[setting.knifeName] || 'FP1');
        choices.push({ knifeCode: code, knifeName: String(setting.knifeName || '') });
      });
      return choices;
    }

    function pick(material) {
      job.selected = material;
      job.matChecked = false;
      job.recent = materials.putFirst(job.recent, material);
      verb('setRecentlyMaterData', { data: JSON.stringify(job.recent) });
      verb('materPbClicked', { data: JSON.stringify(material) });
      // Then the job's tools (before the material is loaded the make page
      // would take it for a second material and eject the mat).
      var withKnives = Object.assign({}, material, { knifeSelectList: knifeChoices(material) });
      verb('updateMater', { data: JSON.stringify(withKnives) });
      reportStep(1);
      status(job.machineReady ? t('make_machine_ready') : t('make_load_mat'));
    }

    function resetJob() {
      job.selected = null;
      job.machineReady = false;
      job.matChecked = false;
      job.started = false;
      job.paused = false;
      job.matDone = false;
      job.percent = 0;
      job.toolPrompt = '';
      job.status = '';
      job.printing = null;
      job.printed = false;
      $('cutImage').hidden = true;
      $('finishImage').hidden = true;
    }

    // The next mat of the job: nothing of the finished one's cut is kept.
    function nextMat() {
      job.matDone = false;
      job.started = false;
      job.paused = false;
      job.percent = 0;
      job.toolPrompt = '';
      job.machineReady = false;
      job.matChecked = false;
      job.status = '';
      $('cutImage').hidden = true;
      showStep('material');
    }

    function loadMaterials() {
      verb('getRecentlyMaterData');
      verb('getCustomMaterData');
      verb('getOfflineGuideMaterial');
    }

    function picture(id, source) {
      if (!dorvikPages.isSafeImage(source)) {
        if (source !== '') dorvikBridge.log('page', 'ignored picture for ' + id);
        return;
      }
      $(id).src = source;
      $(id).hidden = false;
    }

    // ---- controls --------------------------------------------------------

    $('makeBackBtn').addEventListener('click', function () {
      if (job.step === 'cut') {
        verb('showMakePreview');
      } else if (job.step === 'done') {
        verb('makeFinish');
      } else {
        dorvikBridge.call('showTargetPage', 1, '');
      }
    });
    $('addMaterialBtn').addEventListener('click', function () {
      // An empty custom material: the program's material editor opens.
      dorvikBridge.call('openSetDialog', '{}', 0);
    });
    $('startBtn').addEventListener('click', function () {
      job.started = false;
      job.percent = 0;
      // The tool named before the start is the one the pass starts with.
      job.toolPrompt = '';
      verb('cutStrat');
      showStep('cut');
    });
    $('nextBtn').addEventListener('click', function () {
      job.toolPrompt = '';
      verb('cutNext');
      render();
    });
    $('pauseBtn').addEventListener('click', function () {
      job.paused = !job.paused;
      // "state": true continues, false pauses.
      verb('cutStop', { state: !job.paused });
      render();
    });
    $('unloadBtn').addEventListener('click', function () { verb('makeUnload'); });
    $('restartBtn').addEventListener('click', function () {
      resetJob();
      verb('restart');
      showStep('material');
    });
    $('finishBtn').addEventListener('click', function () { verb('makeFinish'); });
    $('printBtn').addEventListener('click', function () { verb('goPrint'); });
    $('printedBtn').addEventListener('click', function () {
      verb('hadprinted');
      job.printing = null;
      if (job.matChecked) job.status = t('make_mat_checked');
      render();
    });

    // ---- program messages ------------------------------------------------

    on('materialSetReady', function () { publish(true); });
    on('materialPicked', function (payload) {
      var material = dorvikBridge.object(payload, 'materialPicked');
      if (material && materials.isMaterial(material)) pick(material);
    });
    on('onMakeViewType', function (payload) {
      main.showView('make');
      // "0": a new job (the mats are being chosen); "1": making begins.
      if (payload === '0') resetJob();
      loadMaterials();
      showStep('material');
    });
    on('enterMakeFirstStep', function () {
      main.showView('make');
      showStep('material');
    });
    on('onMakeTypeList', function (payload) {
      var list = dorvikBridge.object(payload, 'onMakeTypeList');
      if (!list) return;
      job.typeList = Array.isArray(list.typeList) ? list.typeList.filter(function (code) { return typeof code === 'string'; }) : [];
      job.plateType = typeof list.plateType === 'string' ? list.plateType : '';
      render();
    });
    on('onGetRecentlyMaterData', function (payload) {
      job.recent = materials.parseList(payload, 'recent materials');
      render();
    });
    on('onGetCustomMaterData', function (payload) {
      job.custom = materials.parseList(payload, 'custom materials');
      render();
    });
    // The settings' custom materials ({"sourceMaterialVOList": [...]}; empty
    // text when there are none).
    on('getCustom', function (payload) {
      var group = payload ? dorvikBridge.object(payload, 'getCustom') : null;
      var list = group && Array.isArray(group.sourceMaterialVOList) ? group.sourceMaterialVOList : [];
      job.custom = list.filter(materials.isMaterial);
      render();
    });
    on('getOfflineGuideMaterial', function (payload) {
      var material = dorvikBridge.object(payload, 'guide material');
      job.suggested = material && materials.isMaterial(material) ? [material] : [];
      render();
    });
    // A material was saved in the settings ("0": the custom list changed, so
    // it is fetched again), refused ("1": a custom material has that name) or
    // could not be written on this computer ("2").
    on('onSaveMater', function (payload) {
      if (String(payload) === '1') {
        main.notice(t('make_material_name_taken'));
      } else if (String(payload) === '2') {
        main.notice(t('make_material_save_failed'));
      } else {
        verb('getCustomMaterData');
      }
    });
    // The material editor saved (0 added, 1 changed) or deleted (3) a custom
    // material.
    on('updateMakeMaterial', function (payload) {
      var update = dorvikBridge.object(payload, 'updateMakeMaterial');
      var material = update && (typeof update.data === 'string' ? dorvikBridge.object(update.data, 'material') : update.data);
      if (!material || !materials.isMaterial(material)) return;
      if (update.type === 3) {
        job.custom = materials.without(job.custom, material);
        if (job.selected && materials.keyOf(job.selected) === materials.keyOf(material)) job.selected = null;
      } else {
        job.custom = materials.putFirst(job.custom, material, 1000);
        if (job.selected && materials.keyOf(job.selected) === materials.keyOf(material)) {
          job.selected = material;
          verb('updateMater', { data: JSON.stringify(material) });
        }
      }
      verb('setCustomMaterData', { data: JSON.stringify(job.custom) });
      render();
    });
    on('onMakeSelectChange', function (payload) {
      var change = dorvikBridge.object(payload, 'onMakeSelectChange');
      if (!change) return;
      // The job moved on to its next mat: that mat starts at its material.
      if (job.matDone) nextMat();
      var info = change.makeInfo;
      if (info && materials.isMaterial(info) && info.id !== -1) {
        job.selected = info;
      } else if (info && info.id === -1) {
        job.selected = null;
      }
      if (Array.isArray(change.typeList)) job.typeList = change.typeList.filter(function (code) { return typeof code === 'string'; });
      if (typeof change.plateType === 'string') job.plateType = change.plateType;
      render();
    });
    on('materPbClickedCheckSuccess', function () {
      job.machineReady = true;
      // The program applies the material anew (e.g. after the machine was
      // reconnected): the job starts over from the material step.
      if (job.step === 'cut') {
        job.started = false;
        job.paused = false;
        job.matDone = false;
        job.toolPrompt = '';
        showStep('material');
      }
      status(t('make_machine_ready'));
    });
    on('onMaterialCheckComplete', function () {
      job.matChecked = true;
      // A sheet still to print holds Start back: the status says so.
      status(job.printing !== null ? t('make_mat_checked_print') : t('make_mat_checked'));
    });
    on('initPrintSize', function (payload) {
      var size = dorvikBridge.object(payload, 'initPrintSize');
      if (!size) return;
      job.printing = { name: String(size.name || ''), content: String(size.content || '') };
      job.printed = false;
      render();
    });
    on('getPrintStatus', function (payload) {
      if (payload !== '1') return;
      job.printed = true;
      jobNotice(t('make_print_done'));
      render();
    });
    on('clearFoilTransferStep', function () {
      job.typeList = job.typeList.filter(function (code) { return code.indexOf('FoilTransfer') !== 0; });
      render();
    });
    on('startCut', function () {
      main.showView('make');
      showStep('cut');
    });
    on('onStartCut', function () {
      job.started = false;
      job.percent = 0;
      main.showView('make');
      showStep('cut');
    });
    on('updateMakeStep', function (payload) {
      var step = dorvikBridge.object(payload, 'updateMakeStep');
      if (!step) return;
      if (step.stepType === 3) {
        // A pass starts on the machine: the tool asked for is in place, and
        // Continue must not start it again.
        job.toolPrompt = '';
        job.started = true;
        reportStep(3);
        showStep('cut');
      }
    });
    on('onInitCut', function () {
      job.percent = 0;
      render();
    });
    on('onUpdateCutCurrRate', function (payload) {
      var percent = parseInt(payload, 10);
      if (isNaN(percent)) {
        dorvikBridge.log('page', 'ignored onUpdateCutCurrRate: not a number');
        return;
      }
      job.started = true;
      job.percent = Math.max(0, Math.min(100, percent));
      if (job.step !== 'cut') showStep('cut'); else render();
    });
    on('onSwitchTool', function (payload) {
      var tool = dorvikBridge.object(payload, 'onSwitchTool');
      if (!tool) return;
      var color = String(tool.colorName || tool.colorCode || '');
      job.toolPrompt = tool.type === 0 ? t('make_tool_pen', { color: color }) : t('make_tool_blade');
      render();
    });
    on('onUpdateCutImage', function (payload) { picture('cutImage', payload); });
    on('onCutFinish', function () {
      job.percent = 100;
      job.matDone = true;
      job.paused = false;
      job.toolPrompt = '';
      status(t('make_mat_finished'));
      jobNotice(t('make_mat_finished'));
      render();
    });
    on('onCutAllFinish', function (payload) {
      job.percent = 100;
      job.matDone = false;
      job.toolPrompt = '';
      main.notice('');
      picture('finishImage', payload);
      main.showView('make');
      showStep('done');
      reportStep(4);
    });
    on('onMakeUnload', function (payload) {
      job.started = false;
      job.paused = false;
      job.matDone = false;
      job.toolPrompt = '';
      job.matChecked = false;
      showStep('material');
      jobNotice(payload === '2' ? t('make_cancelled') : t('make_unloaded'));
    });
    on('confirmDisconnectDeviceInMake', function () {
      job.machineReady = false;
      main.notice(t('make_disconnected'), 'disconnected');
      render();
    });
    on('onK7Connect', function () {
      job.machineReady = true;
      jobNotice(t('make_k7_connected'));
    });
    // "1": the calibration finished; "0": the user left it unfinished.
    on('calitionReturnMake', function (payload) {
      main.showView('make');
      showStep('material');
      jobNotice(t(payload === '1' ? 'make_calibration_back' : 'make_calibration_unfinished'));
    });
    on('onAdjustPressure', function (payload) {
      status(t('make_pressure', { value: payload }));
    });
    on('onHideMakePage', function () {
      resetJob();
      showStep('material');
      main.showView('canvas');
    });
    on('setTitleText', function (payload) {
      $('makeTitle').textContent = payload || t('make_title');
    });
    // The upper bar's back button during the make steps.
    on('onPreviousClick', function () {
      $('makeBackBtn').click();
    });

    showStep('material');
    return { relabel: render };
  }
};
