<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>FontNames</name>
        <message>
            <source>思源黑体</source>
            <translation>Source Han Sans</translation>
        </message>
    </context>
    <context>
        <name>JxStartupPage</name>
        <message>
            <source>cut_Checkingupdate</source>
            <translation>Suche nach Updates…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>Sie verwenden die neueste Version.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>Die Anmeldung ist in dieser Version noch nicht verfügbar. Ihre Projekte und Materialien bleiben auf diesem Computer.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Die Firmware konnte nicht geprüft werden.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Ihre Anmeldung konnte nicht aus dem Schlüsselbund des Systems gelesen werden, da er gesperrt ist oder nicht antwortet. Bitte melden Sie sich erneut an.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Verschweißung</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Vereinigung</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtraktion</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Schnittmenge</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Ausschluss</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Reduzieren</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Verzerrung</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Zusammengeführt</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>Nach diesem Vorgang bleibt nichts übrig.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Zerteilungsergebnis</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Kein Zerteilungsergebnis. Verschieben Sie bitte eine oder mehrere Ebenen.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Eine Kontur konnte nicht versetzt werden und hat keinen Versatz. Versuchen Sie einen kleineren Abstand oder weniger Formen.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folientransfer</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rillen</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>UISignalManager</name>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Schneiden</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>Weiter</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Überspringen</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Suchen</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>Der Projektname darf höchstens %1 Zeichen lang sein.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Alle Materialien</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Gemerkt</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Kompatibel</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Materialien suchen</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Materialeinstellungen</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Eigenes Material</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Sie haben noch keine Materialien gemerkt.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Dieses Material passt nicht zur aktuellen Matte und den Werkzeugen.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>Sie können bis zu 10 Materialien merken.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Die Materialien konnten nicht auf diesem Computer gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Maschine:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Eigene Materialien</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Material hinzufügen</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Schneidedruck</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Durchgänge</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Werkzeug</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Neues Material</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Material benennen</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Materialname</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Es gibt bereits ein Material mit diesem Namen.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Die Materialien konnten nicht auf diesem Computer gespeichert werden.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Eigenes Material</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Werkzeug</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>Eine neue Anzahl an Kopien ordnet die Matten neu an und verwirft die Änderungen daran (Spiegeln, Verschieben, Ausblenden und Drehen). Fortfahren?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Maschine getrennt</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Die Verbindung zur Maschine wurde getrennt. Verbinden Sie sie erneut, um weiterzuschneiden.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Neu verbinden</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>Die Verbindung zur Maschine wurde getrennt. Verbinden Sie sie erneut, um mit dem Tutorial fortzufahren.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Tutorial beenden</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Klingendruck kalibrieren</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>Der Klingendruck dieser Maschine ist noch nicht kalibriert. Wenn Sie ihn zuerst kalibrieren, werden die Schnitte in Ihrem Material sauberer.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Vor dem Schneiden</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Nicht mehr erinnern</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Ausgeblendet</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Matten</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Kopien</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Kalibrierung überspringen</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Prüfen Sie die Matten und klicken Sie dann auf Weiter</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Maschine nicht kompatibel</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Dieses Design verwendet Vorgänge, die die verbundene Maschine nicht ausführen kann. Verbinden Sie eine Maschine, die sie unterstützt.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Matteneinstellungen</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Werkzeug wählen</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Nichts auf dieser Matte kann von dieser Maschine geschnitten oder gezeichnet werden. Weisen Sie den Elementen einen Vorgang zu, den die Maschine unterstützt</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Matte wird geprüft…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>Schneiden fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>Das Material liegt nicht mittig in der Maschine. Legen Sie es mittig ein und ziehen Sie es erneut ein.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Materialfehler</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Trotzdem fortfahren</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Neu positionieren</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Fehler am X-Achsen-Motor</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Die Maschine hat eine Störung und kann nicht normal arbeiten. Bitte wenden Sie sich an den Kundendienst. (Fehler: Die Klinge hat die Grenze der X-Achse in positiver Richtung überschritten.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Fehler am Y-Achsen-Motor</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Falsches Werkzeug</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Das Werkzeug im Halter ist nicht das, das dieser Schnitt braucht. Setzen Sie bitte das Werkzeug „%1“ ein und klicken Sie dann auf „Weiter“.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Der Schnitt wurde angehalten, weil das Werkzeug blockiert war. Entfernen Sie das Hindernis, prüfen Sie das Werkzeug und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Der Schnitt wurde angehalten, weil sich das Material nicht bewegen konnte. Prüfen Sie die Rollen und das Material und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Das Material passt nicht in die Maschine. Die nutzbare Größe dieser Matte ist %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Schneidefehler</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mattenprüfung fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>Die gedruckten Marken wurden nicht gefunden. Legen Sie den bedruckten Bogen wie gezeigt auf die Matte und ziehen Sie ihn erneut ein.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Bedruckter Bogen nicht gefunden</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Im Halter wurde kein Werkzeug erkannt. Setzen Sie das Werkzeug neu ein oder fahren Sie ohne Werkzeugprüfung fort.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Werkzeug nicht erkannt</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>CToastWidget</name>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Maximieren</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>Die Maschine kann nicht verwendet werden</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>Dorvik hat keinen Verbindungsschlüssel für diese Maschine und kann daher nicht mit ihr kommunizieren. Legen Sie den Verbindungsschlüssel der Maschine fest (die Einstellung device/k7LinkKey in config.ini, 16 Zeichen) und verbinden Sie sie erneut.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>Die Maschine akzeptiert den Verbindungsschlüssel von Dorvik nicht (die Einstellung device/k7LinkKey in config.ini). Prüfen Sie den Schlüssel und verbinden Sie sie erneut.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Maschine verbunden</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Maschine getrennt</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Prüfen Sie die Matten und klicken Sie dann auf Weiter</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Wählen Sie Ihre Maschine</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Weiter zu Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Grafiken drehen</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Grafiken ausblenden</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Grafiken verschieben</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>Wenn Sie Bügelfolie oder Leder schneiden, schalten Sie das Spiegeln ein, damit das Design nach dem Übertragen richtig herum zu lesen ist.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Matte bearbeiten</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Ziehen oder drehen Sie die Grafiken, um sie auf der Matte anzuordnen.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Matte %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>Vorgang</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Einzug</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Materialgröße</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Ohne Matte</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Auf Kartenmatte</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Auf Matte</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Auf kurzer Matte</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Auf langer Matte</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Hilfslinie</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folientransfer</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fein</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Dick</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rillen</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>MovePlateWidget</name>
        <message>
            <source>cut_MoveObjects</source>
            <translation>Auf Matte verschieben</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Wählen Sie die Matte, auf die das ausgewählte Objekt verschoben werden soll, oder legen Sie es auf eine neue Matte.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Neue Matte</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Aktuelle Matte</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Das Objekt kann nicht auf diese Matte verschoben werden.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Das Objekt kann nicht auf diese Matte verschoben werden.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Ohne Matte</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Mehrere Matten</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>Auf Matte</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>Spruch hochladen</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Projekt hochladen</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Bitte geben Sie einen Namen für den Spruch ein</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Bitte geben Sie einen Projektnamen ein</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Maschine verbinden</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Jetzt anmelden</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Handbuch</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Fertigen</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Alles erledigt</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>Schneiden abbrechen und Dorvik schließen?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 ist mitten in einem Schneideauftrag: %2 von %3 Matten sind geschnitten. Beim Schließen von Dorvik wird der Auftrag abgebrochen und die Matte ausgeworfen; die übrigen Matten werden nicht geschnitten.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Abbrechen und schließen</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Weiterschneiden</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>Die Seite funktioniert nicht mehr. Bitte starten Sie das Programm neu.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Fertigen</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_ok</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>Fertigen</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Hier klicken, um das Tutorial anzusehen</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Klicken Sie nach dem Bearbeiten auf [Fertigen].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Wählen Sie die passende Matte</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Klicken Sie auf [Bestätigen], um zum nächsten Schritt zu gelangen</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>Die Hilfeseite wird in Ihrem Webbrowser geöffnet.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Kein Webbrowser hat die Hilfeseite geöffnet. Die Adresse wurde kopiert: Fügen Sie sie in einen Browser ein.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Maschinendetails</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Maschinenname</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>MAC-Adresse</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Bluetooth-Version</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Seriennummer der Maschine</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Keine Maschine verbunden</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Maschine suchen</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Über USB verbinden</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Maschine wird gesucht</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Suche fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Stellen Sie sicher, dass die Maschine eingeschaltet ist</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>USB-Verbindung</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Stellen Sie sicher, dass das USB-Kabel am Computer angeschlossen ist</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Bluetooth-Verbindung</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Stellen Sie sicher, dass Bluetooth am Computer eingeschaltet ist</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Stellen Sie sicher, dass der Computer in der Nähe der Maschine ist</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>Erlauben Sie beim ersten Verbinden die Kopplungsanfrage am Computer</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Wenn die obigen Lösungen nicht geholfen haben</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Starten Sie die Maschine neu und versuchen Sie es erneut. Funktioniert es immer noch nicht? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Keine verbindbare Maschine gefunden?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Erneut suchen</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Verbindung fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Folgende Maschine(n) gefunden</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>Bluetooth ist ausgeschaltet</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Schalten Sie Bluetooth ein, um die Maschine zu verbinden</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Maschine getrennt</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>Ungespeicherte Änderungen gehen verloren, wenn Sie die Maschine trennen. Trotzdem trennen?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Weiter zum Schneiden</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Maschine verbinden</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Neu verbinden</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Maschine inkompatibel</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 ist verbunden, zuletzt war aber %2 verbunden. Die Maschinenserie hat sich geändert, ein neuer Vorgang ist nötig. Neu verbinden?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 ist verbunden, zuletzt war aber %2 verbunden. Die Maschinenserie hat sich geändert, eventuell ist ein neuer Vorgang nötig. Neu verbinden?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Nicht neu verbinden, fortfahren</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Tutorial beenden</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Ein Maschinenwechsel unterbricht den aktuellen Vorgang. Trotzdem wechseln?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Wechseln</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Zu einer anderen Maschine wechseln</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Neue Schneidemaschine erkannt. Zu ihr wechseln?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Aktuelle Maschine</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Neue Maschine:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Neueste Version</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Jetzt aktualisieren</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Später aktualisieren</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Für Ihre Maschine ist eine neue Firmware-Version verfügbar. Das Update bringt die neuesten Korrekturen und Verbesserungen.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>Ihre Maschine braucht eine neue Firmware-Version, um weiter mit Dorvik zu arbeiten. Bitte aktualisieren Sie jetzt.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Update läuft. Trennen Sie die Maschine nicht und schalten Sie sie nicht aus.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Update erfolgreich</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>Die Firmware wurde aktualisiert. Die Maschine startet neu; verbinden Sie sie danach erneut, um fortzufahren.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Das Update wurde nicht abgeschlossen. Prüfen Sie die Verbindung und versuchen Sie es erneut, oder besuchen Sie das Hilfe-Center.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>Das Bild konnte nicht geladen werden.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Umwandlung fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>UploadCanvasView</name>
        <message>
            <source>cut_showOriginal</source>
            <translation>Original</translation>
        </message>
    </context>
    <context>
        <name>ClipItem</name>
        <message>
            <source>cut_Auto</source>
            <translation>Automatisch freistellen</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Radierer</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Wieder­herstellen</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Frei</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Freistellen</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Zuschneiden</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Den Hintergrund automatisch in einem Schritt entfernen.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Klicken Sie auf einen Bereich, um ihn zu entfernen.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Übermalen Sie die Bereiche, die entfernt werden sollen.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Übermalen Sie die Bereiche, die zurückgeholt werden sollen.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Pinselgröße</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Bild ersetzen</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>Das Bild wurde bearbeitet. Ersetzen und die Bearbeitungen verwerfen?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Effekt wird erzeugt…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Eine oder mehrere Ebenen</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Das Bild wird zum Schneiden in Farbebenen aufgeteilt</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Flaches Bild</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>Das Bild bleibt vollfarbig (Drucken und Schneiden)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Wählen Sie, wie das Bild umgewandelt wird</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Das umgewandelte Bild konnte nicht auf diesem Computer gespeichert werden, daher wurde nichts hochgeladen. Prüfen Sie, ob auf dem Datenträger Platz frei ist, und versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Eine Ebene</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Mehrere Ebenen</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Das umgewandelte Bild konnte nicht auf diesem Computer gespeichert werden, daher wurde nichts hochgeladen. Prüfen Sie, ob auf dem Datenträger Platz frei ist, und versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>Das aktuelle Bild wurde geändert und kann nach dem Beenden nicht wiederhergestellt werden. Trotzdem beenden?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Upload-Einstellungen</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Bitte wählen Sie, wo hochgeladene Bilder gespeichert werden. Sie können das jederzeit unter %1 ändern.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Auf diesem Gerät speichern (lokal)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>In der Cloud speichern (auf allen Geräten)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Bild erfolgreich hochgeladen</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Hochladen des Bildes fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>In die Cloud hochladen</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Uploads in der Cloud brauchen ein Konto. Melden Sie sich an, um in die Cloud hochzuladen, oder behalten Sie diesen Upload auf diesem Computer. Wohin Uploads gehen, ändern Sie unter %1.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Auf diesem Computer</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Anmelden</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Update des Bluetooth-Moduls</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Für das Bluetooth-Modul der Maschine ist eine neue Version verfügbar. Das Update verbessert die Funkverbindung.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Jetzt aktualisieren</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Später aktualisieren</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Update des Bluetooth-Moduls</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Update läuft. Trennen Sie die Maschine nicht und schalten Sie sie nicht aus.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Update erfolgreich</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>Das Bluetooth-Modul wurde aktualisiert.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Das Update wurde nicht abgeschlossen. Prüfen Sie die Verbindung und versuchen Sie es erneut, oder besuchen Sie das Hilfe-Center.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Ausgeblendete Grafik(en)</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Grafiken auswählen und einblenden</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Einblenden</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Ausgeblendet</translation>
        </message>
    </context>
    <context>
        <name>MakeToolItem</name>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Base</source>
            <translation>Feinschnittklinge</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>%1 (Stift)</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Größe: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Schritt: Drucker wählen, Bild drucken und dann schneiden</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Zum Drucken senden</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Ich habe gedruckt</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Materialeinstellungen</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Gemerkt</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Beliebt</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Alle Materialien</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Druckwert</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Werkzeuge und Material einlegen</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Material in die Maschine einlegen</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Drücken Sie die Starttaste</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Drücken Sie die blinkende Starttaste, um die Schneidegeschwindigkeit automatisch einzustellen</translation>
        </message>
        <message>
            <source>black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Material eingestellt auf: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Sie haben noch keine Materialien gemerkt.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>In die Klemme einsetzen: %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Bereit: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Stift in Farbe %1 in die Halterung einsetzen</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>MoveNewPlateWidget</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Materialfarbe</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Neu</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>Hochladen des Spruchs fehlgeschlagen, bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Projekt auf diesem Computer gespeichert</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Projekt in der Cloud gespeichert</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Projekt konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>Das Bild des Designs konnte auf diesem Computer nicht gespeichert werden, daher wurde nichts hochgeladen.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Netzwerkfehler, bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Sprache wird aktualisiert…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Design kann nicht gefertigt werden</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>Auf der Arbeitsfläche ist nichts, das gefertigt werden kann. Blenden Sie ausgeblendete Ebenen ein oder ändern Sie Hilfslinien in einen Schneidevorgang und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Design zu groß</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Das Design ist größer, als die Matte erlaubt (%1). Verkleinern Sie es und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Nicht unterstützte Vorgänge</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Diese Maschine kann einige Vorgänge im Design nicht ausführen. Fahren Sie fort, um sie als einfache Schnitte auszuführen, oder verbinden Sie eine andere Maschine.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Weiter zum Schneiden</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Neu verbinden</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>Das Design ist breiter als der Schneidebereich dieser Matte</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>Das Design ist länger als der Schneidebereich dieser Matte</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Diese Matte ist kleiner als das Druckpapier</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>Das Design ist größer als der druckbare Bereich dieses Bogens (%1): Verkleinern Sie es auf der Arbeitsfläche</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>Das gewählte Papier hat auf diesem Bogen keinen druckbaren Bereich: Wählen Sie in den Einstellungen ein anderes Papier</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Mit dieser Matte nicht möglich: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folientransfer</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rillen</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>Der Spruch konnte nicht hochgeladen werden, bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>Das Projekt konnte nicht hochgeladen werden, bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>Spruch hochgeladen</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Projekt hochgeladen</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>JxWarningWidget</name>
        <message>
            <source>cut_ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>Arbeitsfläche ersetzen?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Die Arbeitsfläche hat ungespeicherte Änderungen. Vor dem Ersetzen speichern?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Hauptfenster</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Hinzufügen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Ebene umbenennen</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Text bearbeiten</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Ganz nach vorne</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Ganz nach hinten</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Zerteilen</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Zusammenführen</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Reduzieren</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Reduzieren aufheben</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Verschweißen</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Die ausgewählten Grafiken verbinden, die Überlappung entfernen und die Farbe der untersten Ebene übernehmen</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Vereinen</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Vorgang und Farbe der Grafiken an die zuerst ausgewählte Grafik angleichen</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtrahieren</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Den überlappenden Teil aus der ersten Grafik entfernen und die neue Form behalten</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Schnittmenge</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Nur die Überlappung behalten und die Farbe der ersten Grafik übernehmen</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Ausschließen</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Nur die überlappenden Teile der ausgewählten Grafik(en) entfernen, die Farbe(n) entsprechen der ersten Grafik</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Ausschließen aufheben</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Zusammenführen aufheben</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Ebenen zusammenführen</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Vereinen aufheben</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Subtrahieren aufheben</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Schnittmenge aufheben</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Mehrere Vorgänge aufheben</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Datei öffnen…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Nicht speichern</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Erfolgreich umbenannt</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Über die Werkzeugleiste bearbeiten</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Netzwerkstörung. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Geschenkanhänger</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Herz</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Stern</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Beispielprojekt</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>Spruch</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Hochladen</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Passermarken hinzugefügt</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Um Ihr Design wurden Passermarken hinzugefügt. Drucken Sie die Seite ohne Skalierung und legen Sie dann den bedruckten Bogen in die Maschine ein.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Ausrichtungsrahmen hinzugefügt</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Drucker verbinden</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Druckgröße</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Kopien</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Drucker wählen</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Wird gedruckt</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Bedruckten Bogen prüfen</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Stellen Sie sicher, dass alle Passermarken klar und vollständig gedruckt wurden.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Stellen Sie sicher: 1. vier runde Sensormarken umgeben das Bild; 2. oben sitzt eine dreieckige Marke, mittig zwischen den beiden oberen Marken; 3. jede Marke ist mindestens 1,35 cm vom Materialrand entfernt.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Stellen Sie sicher: 1. vier Sensormarken umgeben das Bild; 2. oben links ist ein Pfeil nach oben gedruckt; 3. jede Marke ist mindestens 1,25 cm vom Materialrand entfernt.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Stellen Sie sicher, dass der Ausrichtungsrahmen und sein Pfeil nach oben vollständig gedruckt wurden. Falten Sie den Bogen vor dem Schneiden entlang der gestrichelten mittleren Schnittlinie.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Stellen Sie sicher, dass der Ausrichtungsrahmen und sein Pfeil nach oben vollständig gedruckt wurden.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Bedruckten Bogen prüfen</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Ein Ausrichtungsrahmen mit Pfeil nach oben und eine gestrichelte mittlere Schnittlinie wurden hinzugefügt. Drucken Sie die Seite ohne Skalierung.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Ein Ausrichtungsrahmen mit Pfeil nach oben wurde hinzugefügt. Drucken Sie die Seite ohne Skalierung.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Erneut drucken</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Drucker verbinden</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Kein Drucker gefunden</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Verbinden Sie den Drucker über Bluetooth oder mit einem USB-Kabel.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Erneut suchen</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Suche läuft…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>So verbinden Sie einen Drucker</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Verbinden Sie sich mit dem WLAN des Druckers.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Verbinden Sie den Drucker und dieses Gerät mit demselben WLAN.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Verbinden Sie den Drucker mit einem USB-Kabel.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Bilder (*.png *.jpg *.bmp);;Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Neue Datei</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Datei öffnen…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Neue Datei</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Ansehen</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>Schneiden fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Die Mattengröße passt nicht. Bitte verwenden Sie stattdessen eine Matte von %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Fehler am X-Achsen-Motor</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Fehler am Y-Achsen-Motor</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Die Mitte des Materials kann nicht erkannt werden.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Der linke oder rechte Rand des Materials kann nicht erkannt werden.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Die Maschine hat eine Störung und kann nicht normal arbeiten. Bitte wenden Sie sich an den Kundendienst. (Fehler: Die Klinge hat die Grenze der X-Achse in positiver Richtung überschritten.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>JxMachineCalibration</name>
        <message>
            <source>cut_Calibrating</source>
            <translation>Wird kalibriert…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Kalibrierung fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>Die Kalibrierung für Drucken und Schneiden ist abgeschlossen; die neuen Einstellungen sind in Ihrer Maschine gespeichert.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Matte wird geprüft…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Kalibrierung für Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Klingenkalibrierung</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Maschine getrennt</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Setzen Sie den Stift in die linke Halterung ein</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Mattenfehler</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Drücken Sie [Pause], um fortzufahren</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Drücken Sie die Taste [Start / Pause], um mit dem Schneiden fortzufahren.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Drücken Sie die Taste [Start / Pause], um das Schneiden anzuhalten.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Neu verbinden</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Erneut einsetzen</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Noch einmal schneiden</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Kalibrierung starten</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Drücken Sie die Taste [Start / Pause].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Bitte wählen Sie die Nummer der Linie mit dem besten Schnittergebnis</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Beste Linie wählen</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Falsche Klinge</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Für die Kalibrierung wird das Werkzeug „%1“ benötigt. Setzen Sie es in die rechte Halterung ein und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Die Klinge wurde blockiert. Räumen Sie den Schneidebereich und die Matte frei und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Drücken Sie [Start].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Kalibrierung fortsetzen</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Neu kalibrieren</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>Die Klingenkalibrierung ist abgeschlossen, und die neuen Einstellungen sind in Ihrer Maschine gespeichert.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Ergebnisse der Schneidekalibrierung eingeben</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Kalibrierung abgeschlossen</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>Die verbundene Maschine gehört zur Serie %1; die Kalibrierung ist nur für die Serie %2 verfügbar.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Prüfen Sie die Schnittlinien des Quadrats auf dem Kalibrierbogen. Sind Sie mit dem Schnitt zufrieden?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Prüfen Sie, ob der Stift in der linken Halterung steckt und das leere Blatt in der oberen linken Ecke der Matte liegt, und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Setzen Sie die Feinschnittklinge in die Halterung ein</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Klicken Sie auf Weiter, sobald die Kalibrierseite gedruckt ist.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Der Schnitt konnte nicht beendet werden. Prüfen Sie die Matte und die Klinge und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Die Mattenlänge passt nicht. Verwenden Sie eine Matte von %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Schneidefehler</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Ja, genau ausgerichtet.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Schieben Sie die Matte in den manuellen Einzug</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Vorbereitung der Kalibrierung</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Schneidematte auflegen</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Die Verbindung zur Maschine wurde getrennt. Verbinden Sie sie erneut, um mit dem Kalibrieren fortzufahren.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mattenprüfung fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Prüfen Sie, ob die Matte unbeschädigt ist und gerade und richtig herum eingelegt wurde.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Wenn Sie jetzt beenden, wird die Kalibrierung abgebrochen und die Matte ausgegeben. Trotzdem beenden?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>Nein, Anpassung nötig.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Keine Matte erkannt</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Beenden Sie die App während der Kalibrierung nicht</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>Die Kalibrierfunktion ist mit dieser Maschine nicht kompatibel.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Legen Sie ein leeres A4-Blatt in die obere linke Ecke der Schneidematte</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Drücken Sie die Taste [Laden/Entladen]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Schieben Sie die Matte ein und drücken Sie die Taste [Laden/Entladen].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Drücken Sie [Pause], um das Design anzuhalten</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Legen Sie weißes Papier im Format Letter oder A4 in den Drucker ein und wählen Sie dann An Drucker senden.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Kalibrierseite drucken</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Klicken Sie auf An Drucker senden, um die Kalibrierseite zu drucken.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Ich habe die Kalibrierseite gedruckt</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Wählen Sie den Buchstaben der besten Linie.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>An Drucker senden</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Setzen Sie die Schneideklinge in die rechte Halterung ein</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Legen Sie die A4-Kalibrierseite in die obere linke Ecke der Schneidematte</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Es wurde keine Klinge erkannt. Setzen Sie die Klinge in die rechte Halterung und setzen Sie sie erneut ein.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Klinge nicht erkannt</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Legen Sie den Kalibrierbogen in der richtigen Größe in die obere linke Ecke der Schneidematte.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>JxCalibraWarningWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Maschine getrennt</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Die Matte passt nicht. Bitte laden Sie eine Matte mit einer nutzbaren Fläche von %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Materialfehler</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Neu verbinden</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Der Motor der X-Achse hat einen Fehler gemeldet. Bitte starten Sie die Maschine neu.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Die X-Achse hat ihre Grenze überschritten. Bitte prüfen Sie die Matte und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Der Motor der Y-Achse hat einen Fehler gemeldet. Bitte starten Sie die Maschine neu.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>Die Verbindung zur Maschine wurde während der Kalibrierung getrennt. Verbinden Sie sie erneut, um fortzufahren.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Die Kalibrierung des Klingendrucks verlassen? Die Kalibrierung ist noch nicht abgeschlossen.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Der mittlere Sensor hat keine Matte gefunden. Bitte laden Sie die Matte erneut.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Kalibrierung fortsetzen</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Maschinenfehler</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>Die Maschine %1 unterstützt die Kalibrierung des Klingendrucks nicht.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Maschine nicht unterstützt</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Die seitlichen Sensoren melden, dass die Matte schief liegt. Bitte legen Sie die Matte gerade ein.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mattenprüfung fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Den Ausrichtungsrahmen überspringen? Sie können ihn später in den Matteneinstellungen schneiden.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Ausrichtungsrahmen überspringen</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>I18n</name>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Kalibrierung des Klingendrucks</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Wird kalibriert…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Dieses Material kann nicht mit der gewählten Matte verwendet werden.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Dieses Material braucht eine Matte.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Schneidedruck</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Erhöhen Sie den Druck, wenn das Material nicht durchgeschnitten wird; verringern Sie ihn, wenn die Matte eingeschnitten wird.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Kein Material gefunden</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Folientransfer (dick)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Folientransfer (mittel)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Folientransfer (fein)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Laden fehlgeschlagen. Bitte prüfen Sie das Netzwerk.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Vor der Kalibrierung</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Legen Sie das Material auf eine Standardmatte.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Laden Sie die Matte in die Maschine.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Anderes Material wählen</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Neu laden</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Matte entladen</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Zurück zum Fertigen</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Rillen</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Kalibrierung starten</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Werkzeug</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Kalibrierung fertig</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Klemmen Sie die Matte fest.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Verlassen Sie das Programm nicht, während die Maschine schneidet.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Schneiden abgeschlossen</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Feinschnittklinge</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Tiefschnittklinge</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Messerklinge</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Rollmesser</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Wellenklinge</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Perforationsklinge</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Gravurwerkzeug</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Einfaches Rillrad</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Doppeltes Rillrad</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Tiefprägewerkzeug</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Folientransfer-Werkzeug – dick</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Folientransfer-Werkzeug - mittel</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Folientransfer-Werkzeug – fein</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Prägestempel</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Wird geschnitten…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Verlassen Sie das Programm während der Kalibrierung nicht.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>Der beste Druck für dieses Material wurde gespeichert.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Kleben Sie das Material auf die Matte.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Geschnittene Quadrate prüfen</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Wählen Sie die Nummer des am besten geschnittenen Quadrats</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>Wie wähle ich das beste Quadrat?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Laden Sie die Matte in die Maschine.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Schneiden vorbereiten</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Entladen Sie die Matte und entfernen Sie die ausgeschnittene Mitte.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Materialname suchen</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Ausrichtungsrahmen</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Schneiden starten</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Kein passendes Material?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Matte wählen</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Wählen Sie die Matte für das Material, das Sie schneiden.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Ohne Matte</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Nur für Smart-Materialien, die ohne Matte eingezogen werden</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Auf Kartenmatte</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Für Karten in der Kartenmatte</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>Auf der Matte</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Auf der kurzen Matte</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Auf der langen Matte</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Für alle Materialien geeignet</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Mehrere Matten</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Matte jedes Teils beim Fertigen wählen</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Diese Auswahl merken</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>Die gewählte Matte wird zum Standard für diese Maschinenserie.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Erstellen Sie einen Ausrichtungsrahmen auf dem bedruckten Bogen, damit die Maschine den Druck findet: Legen Sie den Bogen wie gezeigt auf die Matte und erstellen Sie dann den Rahmen.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Ausrichtungsrahmen erstellen</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Indem Sie fortfahren, akzeptieren Sie die</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>und</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>E-Mail-Adresse verknüpfen</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>E-Mail oder Telefonnummer</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Passwort vergessen?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Per E-Mail zurücksetzen</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Per Telefonnummer zurücksetzen</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Konto oder Passwort falsch</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Weiter mit Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Konto erstellen</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Code erneut senden</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Weiter mit E-Mail oder Telefon</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>Die Telefonnummer ist nicht registriert</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Weiter mit Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Weiter mit Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>Die Telefonnummer ist bereits registriert</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Registrieren</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>anmelden</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Keine Daten</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Telefonnummer</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Die Passwörter stimmen nicht überein</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>Mit E-Mail registrieren</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Mit Telefonnummer registrieren</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Prüfen Sie Ihren Spam-Ordner oder versuchen Sie es gleich noch einmal.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Ungültiger Code</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Keinen Code erhalten?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>6 bis 20 Zeichen: Buchstaben, Ziffern und Sonderzeichen, keine Leerzeichen</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Zugriff fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Sie haben es zu oft versucht. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Geben Sie eine gültige E-Mail-Adresse ein</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Geben Sie eine gültige Telefonnummer ein</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Passwort zurücksetzen</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Land oder Region suchen</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Registrieren</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Keinen Code erhalten?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Nutzungsvereinbarung</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>Der Code ist abgelaufen. Fordern Sie einen neuen an</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Bestätigungscode</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Diese E-Mail-Adresse ist nicht registriert</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Diese E-Mail-Adresse ist bereits registriert</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>oder</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Der Bestätigungscode wurde gesendet.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Erneut senden</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Bei Dorvik registrieren</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Bei Dorvik anmelden</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>Über Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Bildschirmhelligkeit</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Kalibrierung</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Profilbild ändern</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Auf Updates prüfen</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Verbrauchsmaterial</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Konto löschen</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Dieses Konto mit allen Inhalten löschen? Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Details verloren</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>Download fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Dieses Update kann nicht geprüft werden (die Versionsinformation enthält keine Prüfsumme dafür), daher wurde es nicht heruntergeladen. Laden Sie die neue Version von der offiziellen Website herunter.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>Das heruntergeladene Update ist nicht das angekündigte (die Prüfsumme weicht ab), daher wurde es nicht installiert. Versuchen Sie es erneut oder laden Sie die neue Version von der offiziellen Website herunter.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Offizielle Website</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Hilfe &amp; Feedback</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Hilfe-Center</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>Innere Konturen schneiden</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Jetzt anmelden</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Maschine</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Sprache des Maschinendisplays</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Maschinenhandbuch</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Matte</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Materialname</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Material beim Schneiden gerissen</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Netzwerkstörung. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Neues Material</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>Die Materialliste konnte nicht geladen werden (keine Verbindung). Prüfen Sie das Netzwerk und öffnen Sie dann Verbrauchsmaterial erneut.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Anzeigename</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Wird geprüft</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Konturabstand (cm)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Konturabstand (Zoll)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Papier für Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Druck</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Kalibrierung für Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Aktualisiert. Starten Sie die App jetzt neu</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Nicht gespeichert</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Absenden</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Dieser Computer</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Klingenkalibrierung</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Einheit</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Das Bild konnte nicht hinzugefügt werden.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Uploads speichern auf</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Nutzungsvereinbarung</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Update auf </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>Sie verwenden die neueste Version.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Versionsupdate</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>Wird heruntergeladen</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>oder laden Sie es von der offiziellen Website herunter.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Wird aktualisiert</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>Das Update wird abgebrochen, wenn Sie beenden. Trotzdem beenden?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Schnitt versetzt</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Nicht durchgeschnitten</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Zu tief geschnitten</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>Was ist schiefgelaufen?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Erzählen Sie uns mehr darüber (optional)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Ihre E-Mail-Adresse, falls Sie eine Antwort wünschen</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Ausrichtungsrahmen unvollständig gedruckt</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Problem mit der Druckskalierung</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Senden fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Vielen Dank für Ihr Feedback.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Maschineneinstellungen</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Anzeigename geändert</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Profilbild geändert</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Das Konto konnte nicht gelöscht werden. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Passen Sie an, wie die Werkzeuge dieses Material schneiden. Die Änderungen gelten nur für Ihre Schnitte.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Als mein Material speichern</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Die Änderungen an diesem Material sind nicht gespeichert. Ohne Speichern verlassen?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Weiter bearbeiten</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Ohne Speichern verlassen</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Suche nach Updates nicht möglich (keine Verbindung). Klicken Sie, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Kein Webbrowser hat diese Seite geöffnet. Ihre Adresse:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Löschen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Sprache zum Aktualisieren wählen</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Dieses Material unterstützt nur: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Wiederherstellen</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Ihr nicht gespeichertes Design ist wieder auf der Arbeitsfläche.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Ein Bild (PNG, JPEG, BMP, GIF, HEIC) oder eine SVG-Datei einfügen</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Geben Sie jetzt Ihren Text ein: Er kommt auf die Arbeitsfläche. Doppelklicken Sie auf einen Text, um ihn zu ändern.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Das ist Ihre Maschine. Wenn sie angeschlossen ist, verbinden Sie sie hier.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Klicken Sie auf Neue Arbeitsfläche, um Ihr erstes Design zu beginnen.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Wählen Sie eine Form: Sie kommt auf die Arbeitsfläche.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Fügen Sie einen eigenen Text hinzu oder laden Sie ein Bild oder eine SVG-Datei hoch.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Wenn Ihr Design fertig ist, klicken Sie auf Fertigen, um es zu schneiden.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Vieleck</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Es gibt bereits ein eigenes Material mit diesem Namen.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Gestalten. Schneiden.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Keine Maschine gewählt</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Verbinden Sie eine Schneidemaschine über USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Melden Sie sich an, um Ihre Projekte und Materialien in der Cloud zu speichern</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Gast</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Sie wurden abgemeldet. Bitte melden Sie sich erneut an.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Neue Arbeitsfläche</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Beispielprojekt</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Meine Projekte</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Noch keine gespeicherten Projekte. Beginnen Sie mit einer neuen Arbeitsfläche.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Projekte werden geladen…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Fertigen</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Projekt löschen</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>„{name}“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Das Projekt konnte nicht geladen werden.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Gestalten Sie auf der Arbeitsfläche und klicken Sie dann auf „Fertigen“, um zu schneiden.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Formen</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>Sprüche</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Schriften</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Quadrat</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Dreieck</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Sechseck</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Stern</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Herz</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Hallo</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>Alles Gute zum Geburtstag</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Wird zur Arbeitsfläche hinzugefügt…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>Der Inhalt konnte nicht geladen werden.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Fertigen</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Fügen Sie etwas zur Arbeitsfläche hinzu, um es zu fertigen.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>KI-Kreation</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>KI-Kreation schließen</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Arbeitsfläche schließen?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>Die Fertigung läuft. Arbeitsfläche schließen und Fertigung verlassen?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>Die Arbeitsfläche hat ungespeicherte Änderungen. Trotzdem schließen?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Arbeitsfläche ersetzen?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Auf der Arbeitsfläche ist ein Design. Durch das gewählte Projekt ersetzen? Ungespeicherte Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Neue Arbeitsfläche beginnen?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>Auf der Arbeitsfläche ist ein Design. Eine neue, leere Arbeitsfläche beginnen? Ungespeicherte Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Dorvik schließen?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>Die Arbeitsfläche hat ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Tutorial verlassen?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Es erscheint nicht mehr von selbst; über „Tutorials“ neben den Ebenen starten Sie es erneut.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Verlassen</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Fertigen</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Matte: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Werkzeuge: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Werkzeug: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Material wählen</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Noch keine Materialien. Fügen Sie ein eigenes Material hinzu.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Meine Materialien</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Empfohlen</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Neues Material</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Ausgewählt: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Laden Sie die Matte in die Maschine.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>Die Maschine ist bereit.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Matte geprüft. Drücken Sie auf Start, um zu schneiden.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Matte geprüft. Drucken Sie den Bogen, drücken Sie auf „Gedruckt, weiter“ und dann auf Start, um ihn zu schneiden.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Matte entladen</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Schnitt wird vorbereitet…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Wird geschnitten… {percent}%</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Setzen Sie den Stift {color} in den Werkzeughalter ein und klicken Sie dann auf „Weiter“.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Setzen Sie die Klinge in den Werkzeughalter ein und klicken Sie dann auf „Weiter“.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Diese Matte ist fertig. Entladen Sie sie und laden Sie die nächste Matte.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Alles erledigt!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Noch einmal schneiden</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Abschließen</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Die Matte wurde entladen. Wählen Sie das Material erneut, um fortzufahren.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>Der Schnitt wurde an der Maschine abgebrochen.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>Die Verbindung zur Maschine wurde getrennt.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Drucken Sie auf {name} ({content}) und schneiden Sie dann.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Gedruckt, weiter</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Druck abgeschlossen. Laden Sie den bedruckten Bogen.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Drucken Sie zuerst diesen Bogen: Unter „Drucken“ wählen Sie Ihren Drucker. Kein Drucker aufgeführt? Richten Sie einen in den Druckereinstellungen Ihres Computers ein und klicken Sie dann erneut auf „Drucken“.</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Kalibrierung abgeschlossen. Sie können mit dem Fertigen fortfahren.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>Die Kalibrierung wurde nicht abgeschlossen: Die Maschine behält ihre bisherige Kalibrierung.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Druckkorrektur: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>Die Maschine ist verbunden. Sie können fortfahren.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Feinschnittklinge</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Wellenklinge</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Perforationsklinge</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Tiefprägewerkzeug</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Gravurwerkzeug</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Folientransfer-Werkzeug – dick</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Folientransfer-Werkzeug - mittel</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Folientransfer-Werkzeug – fein</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Rillen</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>ohne Matte</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>Kartenmatte</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>Standardmatte</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Kein Material gewählt</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Aufbügelbar</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Anmelden</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Profilbild ändern</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Hilfe &amp; Feedback</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Keine Maschine verbunden</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, aktuell</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} verfügbar</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>Über Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Das Material konnte nicht auf diesem Computer gespeichert werden.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Wählen Sie neben diesem Bereich ein Bild oder eine SVG-Datei. Sobald es fertig ist, kommt es auf die Arbeitsfläche.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Produktvorschau</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Ihr Logo auf Produkten</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Geben Sie die Webadresse eines Logobildes ein und wählen Sie die Produkte: Dorvik zeigt das Logo auf jedem davon gedruckt.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Logo-Adresse</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Produkte</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Tasche, Becher, Kissen, T-Shirt und Handyhülle</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Karte, Notizbuch, Kissen, T-Shirt und Handyhülle</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Karte und Notizbuch</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Handyhülle und Becher</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Vorschau zeigen</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Die Vorschau wird erstellt…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>Das Logo konnte nicht abgerufen werden. Prüfen Sie die Adresse und Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>Es konnte keine Vorschau erstellt werden: Die Adresse führt zu keinem Bild, das Dorvik lesen kann.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Geben Sie die Webadresse des Logos ein, beginnend mit https:// oder http://.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Becher</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Kissen</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Notizbuch</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Tasche</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>T-Shirt</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Karte</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Handyhülle</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Entladen</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Start</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Farbabgleich</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Ziehen, um die Grafikfarbe anzupassen</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Einsteiger-Tutorial</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Tutorials</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Ausgewählte Ebene(n) löschen</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Ebene(n) löschen</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Mehrere Ebenen zu einer Ebenengruppe zusammenfassen</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Mehrere Ebenen wiederherstellen</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Ebene(n) kopieren und auf der Arbeitsfläche einfügen</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Letzten Schritt rückgängig machen</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Letzten Schritt wiederherstellen</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Im überlappenden Teil eine Trennlinie erzeugen und die Grafiken entlang dieser Linie zerteilen</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Zerteilen</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Die Ebene mit mehreren Grafiken zusammenführen</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Zusammenführen</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>Die ausgewählten Ebenen werden aneinander fixiert; ihre Lage zueinander ändert sich beim Schneiden oder Drucken nicht.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>Die ausgewählten Ebenen werden fixiert; ihre Position ändert sich beim Schneiden oder Drucken nicht.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Reduzieren</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Verschweißen</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Die ausgewählten Grafiken verbinden, die Überlappung entfernen und die Farbe der untersten Ebene übernehmen</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Vereinen</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Vorgang und Farbe der Grafiken an die zuerst ausgewählte Grafik angleichen</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtrahieren</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Den überlappenden Teil aus der ersten Grafik entfernen und die neue Form behalten</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Schnittmenge</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Nur die Überlappung behalten und die Farbe der ersten Grafik übernehmen</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Ausschließen</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Nur die überlappenden Teile der ausgewählten Grafik(en) entfernen, die Farbe(n) entsprechen der ersten Grafik</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Ausschließen aufheben</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Zusammenführen aufheben</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Ebenen zusammenführen</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Vereinen aufheben</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Subtrahieren aufheben</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Schnittmenge aufheben</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Mehrere Vorgänge aufheben</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Reduzieren aufheben</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Ziehen</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Problem</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Zu groß zum Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folientransfer</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Rillen</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Übergröße</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Bitte passen Sie die Grafik(en) auf %1 an</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>Auf %1 nicht verfügbar</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 und %2 passen nicht zusammen. Passen Sie die Maschine oder den Vorgang an.</translation>
        </message>
        <message>
            <source>cut_ListSeparator</source>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>ItemWarnFrame</name>
        <message>
            <source>cut_ChangePage</source>
            <translation>Seite wechseln</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Automatisch anpassen</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>Vorgang</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Größe</translation>
        </message>
    </context>
    <context>
        <name>ToolBarItem</name>
        <message>
            <source>cut_FaceRegular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>cut_FaceMedium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Extrafett</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Mittel kursiv</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Fett kursiv</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Extrafett kursiv</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 ist hier nicht verfügbar: Der Text wird in %2 dargestellt</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Rillen</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Unten ausrichten</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Mehrere ausgewählte Objekte zu einem zusammenfassen</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Abwählen</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fein</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Horizontal spiegeln</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Das ausgewählte Objekt in verschiedene Richtungen spiegeln</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Vertikal spiegeln</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folientransfer</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Schriftstil</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Horizontal zentrieren</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Horizontal verteilt</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Links ausrichten</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Linksbündig</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Zentrieren</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Materialfarbe</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Materialfarbe ändern</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Stifteigenschaften ändern</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Das ausgewählte Objekt eine Ebene nach hinten verschieben</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Ganz nach vorne</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Das ausgewählte Objekt eine Ebene nach vorne verschieben</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Mehrere</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Für mehrere Objekte gleichzeitig können keine Eigenschaften eingestellt werden.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Für diesen Vorgang gibt es keine Eigenschaften</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Vorgang festlegen</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Rechts ausrichten</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Rechtsbündig</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Alles auswählen (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Ganz nach hinten</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Ausrichtung wählen</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Sperren</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Entsperren</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Dick</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Vertikal verteilt</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Vertikal zentrieren</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>X-Achse</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Y-Achse</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Oben ausrichten</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Prägen</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Auswahl aufheben</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Biegen</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Ausrichten</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Zeichenabstand</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Hilfslinie</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforieren</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Zeilenabstand</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Wellenschnitt</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravieren</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Tiefprägen</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Verzerren</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Schneiden</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Abgerundete Ecken</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Versätze verschweißen</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Abstand</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Deckkraft (Farbauswahl)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Materialfarbe</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Anwenden</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>Krümmung</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>Anpassen</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Verzerrung aufheben</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Verzerren</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Projektname</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Speichern in</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Dieser Computer</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Projektnamen eingeben</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Unbenannt</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Es gibt bereits ein Projekt mit diesem Namen. Ersetzen oder eine Kopie speichern?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Kopie speichern</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Das Projekt konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Erneut speichern</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Trotzdem schließen</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Systemsprache</translation>
        </message>
        <message>
            <source>cut_English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>cut_fr</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>cut_de</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>cut_es</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>cut_it</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>cut_Japanese</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>cut_language_Chinese</source>
            <translation>中文简体</translation>
        </message>
        <message>
            <source>cut_ru</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>cut_Turkish</source>
            <translation>Türkçe</translation>
        </message>
        <message>
            <source>cut_brightest</source>
            <translation>Am hellsten</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Am dunkelsten</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Eigenes Material</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Bilder auswählen</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Bilder (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Nicht gespeichert</translation>
        </message>
        <message>
            <source>cut_Mm</source>
            <translation>mm</translation>
        </message>
    </context>
    <context>
        <name>UpdateDescriptionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Neue Version verfügbar</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Jetzt aktualisieren</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Später aktualisieren</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Schriften</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Schriften</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Schriften suchen</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Hier gibt es noch keine Schriften</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Netzwerkproblem. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Weitere Schriften konnten nicht geladen werden. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Zu Favoriten hinzugefügt</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Aus Favoriten entfernt</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Hinzufügen zu Favoriten fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Entfernen aus Favoriten fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>Die Online-Schriften sind nicht erreichbar. Prüfen Sie die Internetverbindung und versuchen Sie es erneut, oder wählen Sie eine Schrift dieses Computers:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Im Programm enthalten</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Alle</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Bild löschen</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Zur Arbeitsfläche hinzufügen</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>Bild-ID %1 kopiert</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Ansehen</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Bilder (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Bild(er) hochladen</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Ziehen Sie das Bild hierher oder</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>klicken Sie hier, um es hinzuzufügen</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Sie haben einen nicht unterstützten Dateityp gewählt. Bitte wählen Sie einen anderen Dateityp oder</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Unterstützte Typen: JPG, JPEG, PNG, GIF, SVG, HEIC und BMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>Lokal</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Hochgeladene Bilder</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Keine Daten</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Zur Arbeitsfläche hinzugefügt</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Hinzufügen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Dieser Inhalt kann nach dem Löschen nicht wiederhergestellt werden. Trotzdem löschen?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Erfolgreich gelöscht</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Löschen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Netzwerkstörung. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Hochladen fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>Das gewählte Bild kann wegen Problemen mit den Dateieigenschaften nicht hochgeladen werden.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>cut_UploadedImagesCount</source>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>UploadSavePageView</name>
        <message>
            <source>cut_PleaseEnter</source>
            <translation>Bitte eingeben</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Bildname</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>Der Name darf nicht leer sein.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Verstanden</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Senden fehlgeschlagen. Erneut versuchen</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Erzeugen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>KI-Bild zum Schneiden</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>KI-Stiftzeichnung</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>KI-Bild zum Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Stil passt nicht</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Schlechte Qualität</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Sonstiges</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>KI-Kreation</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Beschreiben Sie, was erzeugt werden soll</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Netzwerkstörung. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Jetzt kreativ werden!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Wird erzeugt…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Neu erzeugen</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Alle Stile</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Drucken und Schneiden</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Schneiden</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Zur Arbeitsfläche hinzufügen</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Nur Einträge der letzten 60 Tage werden aufbewahrt</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Wird geladen</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Zum Erstellen</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Senden fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Netzwerkstörung. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>Die Anmeldung konnte nicht bestätigt werden. Bitte versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>CanvasText</name>
        <message>
            <source>鸿蒙字体</source>
            <translation>HarmonyOS Sans</translation>
        </message>
    </context>
    <context>
        <name>CanvasTextArea</name>
        <message>
            <source>双击输入</source>
            <translation>Zum Eingeben doppelklicken</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Neustart erforderlich, um die Sprache zu ändern</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Neu starten</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>Sie verwenden die neueste Version.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Jedes Mal fragen</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Auf Kartenmatte</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Ohne Matte</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Bilder auswählen</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>Das Update des Sprachpakets ist fehlgeschlagen. Bitte versuchen Sie es erneut, um Anzeigefehler zu vermeiden.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Fehler beim Update des Sprachpakets der Maschine</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Lange Matte</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Standardmatte</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Kurze Matte</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>Sprachupdate fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Erneut aktualisieren</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Laden fehlgeschlagen</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>Das Hilfe-Center wird in Ihrem Webbrowser geöffnet.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Kein Webbrowser hat das Hilfe-Center geöffnet. Die Adresse wurde kopiert: Fügen Sie sie in einen Browser ein.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Löschen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Die Firmware konnte nicht geprüft werden.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Erneut versuchen</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Arbeitsfläche</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Keine Arbeitsfläche geöffnet</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Neue Arbeitsfläche</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Etikettendatei öffnen</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Dorvik schließen?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Arbeitsfläche schließen?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>Die Arbeitsfläche „%1“ hat ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Geöffnete Arbeitsflächen</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>Zu %1 wechseln?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Beim Wechsel der Maschine startet Dorvik neu. Die Arbeitsfläche „%1“ hat ungespeicherte Änderungen. Vor dem Neustart speichern?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Nicht speichern</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Sommerbrise</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Wird hochgeladen…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Sie haben das Ende erreicht</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>KI-Kreation</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Elemente</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Formen</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>Meine Projekte</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Empfohlene Vorlagen</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Vorlagen</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Hintergrund</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Fertigen</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Es können höchstens %1 Arbeitsflächen geöffnet sein</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Geöffnet</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Datei konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Datei konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Zum Senden eines Auftrags aus diesem Editor ist die Verbindung zur Z5-Maschine nötig, die diese Version nicht bietet</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Etikettendateien</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Alle Dateien</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Elemente</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Suchen</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Netzwerkfehler. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Formen</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>Die empfohlenen Vorlagen kommen vom Server und können gerade nicht angezeigt werden.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Inhalt: %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Platzhalterinhalt</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>Bereich</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>Wird geladen…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Laden fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Keine Daten</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Neu laden</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Unterstrichen</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Farbe</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Vertikal zentrieren</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Vertikal spiegeln</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Oben ausrichten</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Ausrichten</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Links ausrichten</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Rechts ausrichten</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Unten ausrichten</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Horizontal zentrieren</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Horizontal spiegeln</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Seitenverhältnis sperren</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Farbe</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Bild hochladen</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Hochladen fehlgeschlagen</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Diesen Upload löschen?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Ein gelöschter Upload kann nicht wiederhergestellt werden. Trotzdem löschen?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Gelöscht</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Keine Daten</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>Das Bild konnte nicht importiert werden</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Abgerundetes Rechteck</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Dreieck</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Linie</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Grundformen</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Vinylfolie</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Diese Datei ist kein Bild, das sich öffnen lässt. Vielleicht ist sie eine Zeichnung oder eine andere Art von Datei.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Dieses Bild ist zu groß zum Öffnen. Bilder dürfen höchstens %1 Pixel je Seite und %2 Megapixel haben.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Dieses Bild konnte nicht gelesen werden. Die Datei ist vielleicht beschädigt oder unvollständig.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Einige Bilder dieser Datei konnten nicht angezeigt werden: Sie haben mehr als %1 Pixel je Seite oder %2 Megapixel, sind beschädigt oder keine Bilder.</translation>
        </message>
    </context>
    <context>
        <name>CWebInteractionContext</name>
        <message>
            <source>cut_webTestTitle</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>cut_webTestText</source>
            <translation>Nachricht von der Webseite!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Eingabetext aus dem Web</translation>
        </message>
    </context>
    <context>
        <name>NumberText</name>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>cut_length_text</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>cut_size_text</source>
            <translation>%1 × %2 %3</translation>
        </message>
    </context>
</TS>
