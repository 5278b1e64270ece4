<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
            <translation>Ricerca aggiornamenti…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>Stai usando la versione più recente.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>L'accesso non è ancora disponibile in questa versione. I tuoi progetti e materiali restano su questo computer.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Impossibile verificare il firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Non è stato possibile leggere il tuo accesso dal portachiavi di sistema, che è bloccato o non risponde. Accedi di nuovo.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Gruppo</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Saldatura</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Unione</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Sottrazione</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersezione</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Esclusione</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Fissato</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Appiattito</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformazione</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Unito</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>L'operazione non lascia nulla da conservare.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Risultato della divisione</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Nessun risultato della divisione. Prova a spostare uno o più livelli.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Non è stato possibile creare il contorno di una sagoma, che quindi ne è priva. Prova una distanza minore o meno forme.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Gruppo</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfora</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incidi</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffra</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Trasferimento lamina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Cordonatura</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Fissato</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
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
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Taglia</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>Avanti</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Salta</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Cerca</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>Il nome del progetto non può superare %1 caratteri.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Tutti i materiali</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Preferiti</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Compatibili</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Cerca materiali</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Impostazioni materiale</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Materiale personalizzato</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Non hai ancora materiali preferiti.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Questo materiale non è compatibile con il tappetino e gli strumenti attuali.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>Puoi aggiungere fino a 10 materiali ai preferiti.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Impossibile salvare i materiali su questo computer.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Macchina:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Materiali personalizzati</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Aggiungi un materiale</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pressione di taglio</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Passate</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Strumento</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Nuovo materiale</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Dai un nome al materiale</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Nome del materiale</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Esiste già un materiale con questo nome.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Impossibile salvare i materiali su questo computer.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Materiale personalizzato</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Strumento</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>Un nuovo numero di copie ridispone i tappetini e annulla le modifiche fatte su di essi (specchiatura, spostamento, nascondimento e rotazione). Continuare?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Macchina scollegata</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La macchina è scollegata. Ricollegala per continuare a tagliare.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Ricollega</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>La macchina è scollegata. Ricollegala per continuare il tutorial.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Esci dal tutorial</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Calibra la pressione della lama</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>La pressione della lama di questa macchina non è ancora stata calibrata. Calibrandola prima otterrai tagli più puliti sul tuo materiale.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Prima di tagliare</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Non ricordarmelo più</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Nascosto</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Tappetini</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Copie</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Salta la calibrazione</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Controlla i tappetini, poi fai clic su Avanti</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Macchina non compatibile</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Questo disegno usa tipi di taglio che la macchina collegata non può eseguire. Collega una macchina che li supporti.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Impostazioni tappetino</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Scegli gli strumenti</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Niente su questo tappetino può essere tagliato o disegnato da questa macchina. Assegna ai suoi elementi un tipo di taglio supportato dalla macchina</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Controllo del tappetino…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>Taglio non riuscito. Riprova.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>Il materiale non è al centro della macchina. Posizionalo al centro e caricalo di nuovo.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Errore del materiale</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Continua comunque</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Riposiziona</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Errore del motore dell'asse X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La macchina ha un malfunzionamento e non può funzionare normalmente. Contatta l'assistenza clienti. (Errore: la lama ha superato il limite dell'asse X in direzione positiva.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Errore del motore dell'asse Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Strumento errato</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Lo strumento nel portautensili non è quello richiesto da questo taglio. Inserisci lo strumento «%1», poi premi Continua.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Il taglio si è fermato perché lo strumento era bloccato. Rimuovi eventuali ostacoli e controlla lo strumento, poi riprova.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Il taglio si è fermato perché il materiale non riusciva ad avanzare. Controlla i rulli e il materiale, poi riprova.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Il materiale non entra nella macchina. La dimensione utile di questo tappetino è %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Errore di taglio</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Controllo del tappetino non riuscito</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>I segni stampati non sono stati trovati. Posiziona il foglio stampato sul tappetino come mostrato e caricalo di nuovo.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Foglio stampato non trovato</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Nessuno strumento riconosciuto nel portautensili. Riposiziona lo strumento o continua senza il controllo dello strumento.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Strumento non riconosciuto</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pollice</translation>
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
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Ingrandisci</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Indietro</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>Impossibile usare la macchina</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>Dorvik non ha una chiave di collegamento per questa macchina e quindi non può comunicare con essa. Imposta la chiave di collegamento della macchina (l'impostazione device/k7LinkKey in config.ini, 16 caratteri) e ricollegala.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>La macchina non risponde alla chiave di collegamento di Dorvik (l'impostazione device/k7LinkKey in config.ini). Controlla la chiave e ricollegala.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Macchina collegata</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Macchina scollegata</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Controlla i tappetini, poi fai clic su Avanti</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Scegli la tua macchina</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Entra in Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Ruota grafiche</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Nascondi grafiche</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Sposta grafiche</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>Quando tagli vinile termoadesivo o pelle, attiva la specchiatura in modo che il disegno si legga correttamente dopo il trasferimento.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Modifica tappetino</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Trascina o ruota le grafiche per disporle sul tappetino.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Tappetino %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>Operazione</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Caricamento</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Dimensioni del materiale</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Specchia</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Senza tappetino</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Su tappetino per biglietti</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Su tappetino</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Su tappetino corto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Su tappetino lungo</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfora</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffra</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incidi</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Linea guida</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Trasferimento lamina</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Sottile</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Spesso</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Cordonatura</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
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
            <translation>Sposta su tappetino</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Scegli il tappetino su cui spostare l'oggetto selezionato, oppure mettilo su un nuovo tappetino.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Nuovo tappetino</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Tappetino attuale</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>L'oggetto non può essere spostato su questo tappetino.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>L'oggetto non può essere spostato su questo tappetino.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Senza tappetino</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Più tappetini</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>Su tappetino</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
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
            <translation>Annulla</translation>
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
            <translation>Carica frase</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Carica progetto</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Inserisci un nome per la frase</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Inserisci un nome per il progetto</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Collega macchina</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Accedi ora</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Manuale</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Realizza</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Tutto fatto</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>Interrompere il taglio e chiudere Dorvik?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 sta eseguendo un lavoro di taglio: %2 dei suoi %3 tappetini sono tagliati. Chiudendo Dorvik il lavoro si interrompe e il tappetino esce dalla macchina; i tappetini rimasti non vengono tagliati.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Interrompi e chiudi</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Continua a tagliare</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>La pagina ha smesso di funzionare. Riavvia il programma.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Caricamento non riuscito</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Realizza</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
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
            <translation>Realizza</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Fai clic qui per vedere il tutorial</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Dopo la modifica, fai clic su [Realizza].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Seleziona il tappetino corrispondente</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Fai clic su [Conferma] per passare al passaggio successivo</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>La pagina di aiuto si apre nel tuo browser.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Nessun browser ha aperto la pagina di aiuto. Il suo indirizzo è stato copiato: incollalo in un browser.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Dettagli della macchina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Nome della macchina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>Indirizzo MAC</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Versione Bluetooth</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Versione firmware</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Numero di serie della macchina</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Scollega</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Nessuna macchina collegata</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Cerca macchina</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Collega via USB</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Ricerca di una macchina</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Ricerca non riuscita</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Assicurati che la macchina sia accesa</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>Connessione USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Assicurati che il cavo USB sia collegato al computer</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Connessione Bluetooth</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Assicurati che il Bluetooth del computer sia attivo</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Assicurati che il computer sia vicino alla macchina</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>Alla prima connessione, consenti la richiesta di associazione sul computer</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Se le soluzioni sopra non hanno funzionato</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Riavvia la macchina e riprova. Ancora non funziona? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Contattaci</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Nessuna macchina collegabile trovata?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Cerca di nuovo</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Connessione non riuscita</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Macchine trovate</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>Il Bluetooth è disattivato</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Attiva il Bluetooth per collegare la macchina</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Macchina scollegata</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>Le modifiche non salvate andranno perse se scolleghi la macchina. Scollegare comunque?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Scollega</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continua a realizzare</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Collega macchina</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Ricollega</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Macchina incompatibile</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 è collegata, ma l'ultima volta era collegata %2. La serie della macchina è cambiata ed è necessaria una nuova operazione. Ricollegare?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 è collegata, ma l'ultima volta era collegata %2. La serie della macchina è cambiata e potrebbe essere necessaria una nuova operazione. Ricollegare?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Non ricollegare. Continua</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Esci dal tutorial</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Cambiare macchina interrompe l'operazione in corso. Cambiare comunque?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Cambia</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Passa a un'altra macchina</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Rilevata una nuova macchina da taglio. Passare a questa?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Macchina attuale</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Nuova macchina:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Versione più recente</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Aggiorna ora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Aggiorna più tardi</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>È disponibile una nuova versione del firmware per la tua macchina. L'aggiornamento porta le ultime correzioni e migliorie.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>La tua macchina ha bisogno di una nuova versione del firmware per continuare a funzionare con Dorvik. Aggiorna ora.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Aggiornamento firmware</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Aggiornamento in corso. Non scollegare né spegnere la macchina.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Aggiornamento riuscito</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>Il firmware è stato aggiornato. La macchina si riavvia; ricollegala per continuare.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>L'aggiornamento non è stato completato. Controlla la connessione e riprova, oppure visita il centro assistenza.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>Impossibile caricare l'immagine.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Errore di rete. Controlla la connessione e riprova.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Conversione non riuscita</translation>
        </message>
    </context>
    <context>
        <name>UploadCanvasView</name>
        <message>
            <source>cut_showOriginal</source>
            <translation>Originale</translation>
        </message>
    </context>
    <context>
        <name>ClipItem</name>
        <message>
            <source>cut_Auto</source>
            <translation>Scontorno automatico</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Seleziona</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Gomma</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Libero</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Scontorna</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Ritaglia</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Rimuovi lo sfondo automaticamente in un solo passaggio.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Fai clic su un'area per rimuoverla.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Dipingi sulle aree da cancellare.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Dipingi sulle aree da ripristinare.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Dimensione pennello</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Sostituisci immagine</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>L'immagine è stata modificata. Sostituirla e perdere le modifiche?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Generazione dell'effetto…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Uno o più livelli</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>L'immagine viene divisa in livelli di colore da tagliare</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Immagine piatta</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>L'immagine resta a colori (stampa e taglia)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Scegli come convertire l'immagine</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Impossibile salvare l'immagine convertita su questo computer, quindi non è stato caricato nulla. Controlla che ci sia spazio libero sul disco e riprova.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Livello singolo</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Più livelli</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Impossibile salvare l'immagine convertita su questo computer, quindi non è stato caricato nulla. Controlla che ci sia spazio libero sul disco e riprova.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>L'immagine attuale è stata modificata e non potrà essere recuperata dopo l'uscita. Uscire comunque?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Impostazioni di caricamento</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Scegli dove salvare le immagini caricate. Puoi cambiarlo in qualsiasi momento in %1.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Salva su questo dispositivo (locale)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Salva nel cloud (accesso da tutti i dispositivi)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Immagine caricata correttamente</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Caricamento dell'immagine non riuscito</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>Carica nel cloud</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Per conservare i caricamenti nel cloud serve un account. Accedi per caricare nel cloud, oppure tieni questo caricamento su questo computer. Puoi cambiare dove vanno i caricamenti in %1.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Tieni su questo computer</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Accedi</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Aggiornamento del modulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>È disponibile una nuova versione del modulo Bluetooth della macchina. L'aggiornamento migliora la connessione wireless.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Aggiorna ora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Aggiorna più tardi</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Aggiornamento del modulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Aggiornamento in corso. Non scollegare né spegnere la macchina.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Aggiornamento riuscito</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>Il modulo Bluetooth è stato aggiornato.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>L'aggiornamento non è stato completato. Controlla la connessione e riprova, oppure visita il centro assistenza.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Grafiche nascoste</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Seleziona le grafiche da mostrare</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Mostra</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Nascosto</translation>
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
            <translation>Lama a punta fine</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>%1 (penna)</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Dimensioni: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Passaggio: seleziona una stampante, stampa l'immagine e poi tagliala</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Invia in stampa</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Ho stampato</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Impostazioni materiale</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Preferiti</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Popolari</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Tutti i materiali</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Valore di pressione</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Inserimento di strumenti e materiale</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Inserimento del materiale nella macchina</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Premi il pulsante di avvio</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Premi il pulsante di avvio lampeggiante per impostare automaticamente la velocità di taglio</translation>
        </message>
        <message>
            <source>black</source>
            <translation>nero</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Materiale impostato: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Non hai ancora materiali preferiti.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>Inserisci nella pinza: %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Pronto: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Inserisci la penna di colore %1 nel morsetto</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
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
            <translation>Colore del materiale</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nuovo</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>Caricamento della frase non riuscito, riprova</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Progetto salvato su questo computer</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Progetto salvato nel cloud</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Salvataggio del progetto non riuscito</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>Non è stato possibile salvare l'immagine del disegno su questo computer, quindi non è stato caricato nulla.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Errore di rete, riprova</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Aggiornamento della lingua…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Impossibile realizzare questo disegno</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>Sull'area di lavoro non c'è nulla da realizzare. Mostra i livelli nascosti o cambia le linee guida in un tipo di taglio, poi riprova.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Disegno troppo grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Il disegno è più grande di quanto consenta il tappetino (%1). Riducilo e riprova.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Tipi di operazione non supportati</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Questa macchina non può eseguire alcuni tipi di operazione del disegno. Continua e verranno eseguiti come tagli semplici, oppure collega un'altra macchina.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continua a realizzare</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Ricollega</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>Il disegno è più largo dell'area di taglio di questo tappetino</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>Il disegno è più lungo dell'area di taglio di questo tappetino</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Questo tappetino è più piccolo della carta di stampa</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>Il disegno è più grande dell'area stampabile di questo foglio (%1): riducilo sull'area di lavoro</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>La carta scelta non ha un'area stampabile su questo foglio: scegli un'altra carta nelle Impostazioni</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Non possibile con questo tappetino: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfora</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffra</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incidi</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Trasferimento lamina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Cordonatura</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>Impossibile caricare la frase, riprova</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>Impossibile caricare il progetto, riprova</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>Frase caricata</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Progetto caricato</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pollice</translation>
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
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>Sostituire l&apos;area di lavoro?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>L&apos;area di lavoro ha modifiche non salvate. Salvarle prima di sostituirla?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Finestra principale</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Aggiunta non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Rinomina il livello</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Modifica testo</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Raggruppa</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Separa gruppo</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Porta in primo piano</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Porta avanti</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Porta indietro</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Porta in fondo</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dividi</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Unisci</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Fissa</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Stacca</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Appiattisci</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Annulla appiattimento</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Salda</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Unisci le grafiche selezionate, elimina la sovrapposizione e mantieni il colore del livello inferiore</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniforma</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Uniforma tipo di operazione e colore delle grafiche a quelli della prima grafica selezionata</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Sottrai</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Elimina la parte sovrapposta dalla prima grafica e mantieni la nuova forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Interseca</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Mantieni solo la sovrapposizione, con il colore della prima grafica</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Escludi</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Elimina solo le parti sovrapposte delle grafiche selezionate, con i colori della prima grafica</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Annulla esclusione</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Annulla unione</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Unisci livelli</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Annulla uniformazione</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Annulla sottrazione</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Annulla intersezione</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Annulla più operazioni</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Salvataggio non riuscito</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Apri file…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Non salvare</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Rinominato correttamente</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Modifica tramite la barra degli strumenti</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema di rete. Riprova più tardi.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Etichetta regalo</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Cuore</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Stella</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Progetto di esempio</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Cornice</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Progetto</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>Frase</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Carica</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Segni di registro aggiunti</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Sono stati aggiunti segni di registro intorno al tuo disegno. Stampa la pagina senza ridimensionamento, poi carica il foglio stampato nella macchina.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Cornice di allineamento aggiunta</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Collega una stampante</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Dimensioni di stampa</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Copie</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Seleziona una stampante</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Stampa in corso</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Controlla il foglio stampato</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Assicurati che ogni segno di registro sia stampato in modo nitido e completo.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Assicurati che: 1. quattro segni rotondi del sensore circondino l'immagine; 2. un segno triangolare sia in alto, centrato tra i due segni superiori; 3. ogni segno disti almeno 1,35 cm dal bordo del materiale.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Assicurati che: 1. quattro segni del sensore circondino l'immagine; 2. una freccia verso l'alto sia stampata nell'angolo in alto a sinistra; 3. ogni segno disti almeno 1,25 cm dal bordo del materiale.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Assicurati che la cornice di allineamento e la sua freccia verso l'alto siano stampate per intero. Piega il foglio lungo la linea di taglio centrale tratteggiata prima di tagliare.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Assicurati che la cornice di allineamento e la sua freccia verso l'alto siano stampate per intero.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Controlla il foglio stampato</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Sono state aggiunte una cornice di allineamento con una freccia verso l'alto e una linea di taglio centrale tratteggiata. Stampa la pagina senza ridimensionamento.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>È stata aggiunta una cornice di allineamento con una freccia verso l'alto. Stampa la pagina senza ridimensionamento.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Ristampa</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Fatto</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Collega una stampante</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Nessuna stampante trovata</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Collega la stampante via Bluetooth o con un cavo USB.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Cerca di nuovo</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Ricerca…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Come collegare una stampante</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Connettiti alla rete Wi-Fi della stampante.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Connetti la stampante e questo dispositivo alla stessa rete Wi-Fi.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Collega la stampante con un cavo USB.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Immagini (*.png *.jpg *.bmp);;Tutti i file (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Nuovo file</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Apri file…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Nuovo file</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Visualizza</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>Taglio non riuscito. Riprova.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Le dimensioni del tappetino non sono adatte. Sostituiscilo con un tappetino da %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Errore del motore dell'asse X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Errore del motore dell'asse Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Impossibile rilevare il centro del materiale.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Impossibile rilevare il bordo sinistro o destro del materiale.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La macchina ha un malfunzionamento e non può funzionare normalmente. Contatta l'assistenza clienti. (Errore: la lama ha superato il limite dell'asse X in direzione positiva.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Errore sconosciuto</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pollice</translation>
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
            <translation>Calibrazione…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Calibrazione non riuscita</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>La calibrazione stampa e taglia è completata; le nuove impostazioni sono salvate nella macchina.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Controllo del tappetino…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Completa</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Calibrazione stampa e taglia</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Calibrazione della lama</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Macchina scollegata</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Inserisci la penna nel morsetto sinistro</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Errore del tappetino</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Premi [Pausa] per continuare</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Premi il pulsante [Avvio / Pausa] per continuare a tagliare.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Premi il pulsante [Avvio / Pausa] per mettere in pausa il taglio.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Ricollega</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Reinserisci</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Realizza di nuovo</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Avvia calibrazione</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Premi il pulsante [Avvio / Pausa].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Seleziona il numero della linea con il miglior risultato di taglio</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Seleziona la linea migliore</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Lama errata</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>La calibrazione richiede lo strumento «%1». Inseriscilo nel morsetto destro e riprova.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>La lama si è bloccata. Libera l'area di taglio e il tappetino, poi riprova.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Premi [Avvio].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Continua la calibrazione</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Ricalibra</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>La calibrazione della lama è completata e le nuove impostazioni sono salvate nella macchina.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Inserisci i risultati della calibrazione di taglio</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibrazione completata</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>La macchina collegata è della serie %1; la calibrazione è disponibile solo per la serie %2.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Controlla le linee di taglio del quadrato sul foglio di calibrazione. Sei soddisfatto del taglio?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Controlla che la penna sia nel morsetto sinistro e che il foglio bianco sia nell'angolo in alto a sinistra del tappetino, poi riprova.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Inserisci la lama a punta fine nel morsetto</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Quando la pagina di calibrazione è stampata, fai clic su Avanti.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Impossibile completare il taglio. Controlla il tappetino e la lama, poi riprova.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>La lunghezza del tappetino non corrisponde. Usa un tappetino da %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Errore di taglio</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Sì, allineato con precisione.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Inserisci il tappetino nella fessura di alimentazione manuale</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Preparazione alla calibrazione</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Posiziona il tappetino da taglio</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La macchina è scollegata. Ricollegala per continuare la calibrazione.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Controllo del tappetino non riuscito</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Controlla che il tappetino sia integro e inserito dritto, nel verso giusto.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Uscendo ora la calibrazione si interrompe e il tappetino viene scaricato. Uscire comunque?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>No, serve una regolazione.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Nessun tappetino rilevato</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Non uscire dall'app durante la calibrazione</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>La funzione di calibrazione non è compatibile con questa macchina.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Posiziona un foglio A4 bianco nell'angolo in alto a sinistra del tappetino da taglio</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Premi il pulsante [Carica/Scarica]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Inserisci il tappetino e premi il pulsante [Carica/Scarica].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Premi [Pausa] per mettere in pausa il disegno</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Carica carta bianca Letter o A4 nella stampante, poi scegli Invia alla stampante.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Stampa pagina di calibrazione</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Fai clic su Invia alla stampante per stampare la pagina di calibrazione.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Ho stampato la pagina di calibrazione</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Seleziona la lettera della linea migliore.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Invia alla stampante</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Inserisci la lama di taglio nel morsetto destro</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Posiziona la pagina di calibrazione A4 nell'angolo in alto a sinistra del tappetino da taglio</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Nessuna lama riconosciuta. Inserisci la lama nel morsetto destro e reinstallala.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Lama non riconosciuta</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Posiziona il foglio di calibrazione del formato corretto nell'angolo in alto a sinistra del tappetino da taglio.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pollice</translation>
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
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Macchina scollegata</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Il tappetino non è adatto. Carica un tappetino con un'area utile di %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Errore del materiale</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Ricollega</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Il motore dell'asse X ha segnalato un errore. Riavvia la macchina.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>L'asse X ha superato il suo limite. Controlla il tappetino e riprova.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Il motore dell'asse Y ha segnalato un errore. Riavvia la macchina.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>La macchina si è scollegata durante la calibrazione. Ricollegala per continuare.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Uscire dalla calibrazione della pressione della lama? La calibrazione non è ancora terminata.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Il sensore centrale non ha trovato alcun tappetino. Carica di nuovo il tappetino.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Continua calibrazione</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Errore della macchina</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>La macchina %1 non supporta la calibrazione della pressione della lama.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Macchina non supportata</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>I sensori laterali hanno rilevato il tappetino fuori posizione. Carica il tappetino dritto.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Controllo del tappetino non riuscito</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Saltare la cornice di allineamento? Puoi tagliarla più tardi dalle impostazioni del tappetino.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Salta la cornice di allineamento</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pollice</translation>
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
            <translation>Calibrazione della pressione della lama</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Calibrazione…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Questo materiale non può essere usato con il tappetino scelto.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Questo materiale richiede un tappetino.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Personalizzati</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pressione di taglio</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Aumenta la pressione se il materiale non viene tagliato del tutto; riducila se viene tagliato il tappetino.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Nessun materiale trovato</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Trasferimento lamina (spesso)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Trasferimento lamina (medio)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Trasferimento lamina (fine)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Caricamento non riuscito. Controlla la rete.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Prima della calibrazione</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Metti il materiale su un tappetino standard.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Carica il tappetino nella macchina.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Scegli un altro materiale</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Ricarica</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Scarica il tappetino</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Torna alla realizzazione</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Cordonatura</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Avvia calibrazione</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Strumento</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffratura</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibrazione eseguita</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Blocca il tappetino.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Non uscire mentre la macchina taglia.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Taglio completato</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Lama a punta fine</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Lama a punta profonda</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Lama a coltello</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Lama rotante</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Lama ondulata</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Lama per perforazione</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Strumento per incisione</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Rotella di cordonatura singola</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Rotella di cordonatura doppia</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Strumento per incavo</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Strumento per trasferimento lamina – spesso</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Strumento per trasferimento lamina - medio</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Strumento per trasferimento lamina – fine</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Fustella per goffratura</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforazione</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Taglio in corso…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Non uscire durante la calibrazione.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>La pressione migliore per questo materiale è stata salvata.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Fai aderire il materiale al tappetino.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Controlla i quadrati tagliati</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Scegli il numero del quadrato tagliato meglio</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>Come scelgo il quadrato migliore?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Carica il tappetino nella macchina.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Preparati a tagliare</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Scarica il tappetino e rimuovi il centro tagliato.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incisione</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Cerca nome materiale</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Cornice di allineamento</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Inizia a tagliare</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Nessun materiale adatto?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Scegli un tappetino</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Scegli il tappetino per il materiale che taglierai.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Senza tappetino</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Solo per materiali smart che si caricano senza tappetino</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Su tappetino per biglietti</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Per biglietti tenuti nel tappetino per biglietti</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>Sul tappetino</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Sul tappetino corto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Sul tappetino lungo</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Adatto a tutti i materiali</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Più tappetini</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Scegli il tappetino di ogni parte durante la realizzazione</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Ricorda questa scelta</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>Il tappetino scelto diventa quello predefinito per questa serie di macchine.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Crea una cornice di allineamento sul foglio stampato in modo che la macchina trovi la stampa: posiziona il foglio sul tappetino come mostrato, poi crea la cornice.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Salta</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Crea cornice di allineamento</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Continuando accetti i</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>e</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>Associa un indirizzo email</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>Email o numero di telefono</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Password dimenticata?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Reimposta tramite email</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Reimposta tramite telefono</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Account o password errati</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Continua con Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Crea un account</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Invia di nuovo il codice</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Continua con email o telefono</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>Il numero di telefono non è registrato</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Continua con Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Continua con Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>Il numero di telefono è già registrato</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Registrati</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>accedi</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Nessun dato</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Conferma password</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Numero di telefono</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Informativa sulla privacy</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Le password non corrispondono</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>Registrati con email</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Registrati con numero di telefono</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Controlla la cartella spam o riprova tra poco.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Codice non valido</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Non hai ricevuto il codice?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>Da 6 a 20 caratteri: lettere, cifre e simboli, senza spazi</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Accesso non riuscito. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Hai fatto troppi tentativi. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Inserisci un indirizzo email valido</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Inserisci un numero di telefono valido</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Reimposta</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Reimposta password</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Cerca paese o regione</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Invia</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Registrati</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Non hai ricevuto il codice?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Termini di utilizzo</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>Il codice è scaduto. Richiedine uno nuovo</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Codice di verifica</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Questa email non è registrata</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Questa email è già registrata</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>oppure</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Il codice di verifica è stato inviato.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Invia di nuovo</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Registrati a Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Accedi a Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>Informazioni su Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Luminosità dello schermo</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Calibrazione</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Cambia avatar</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Verifica aggiornamenti</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Materiali di consumo</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Elimina account</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Eliminare questo account e tutto il suo contenuto? L'operazione non può essere annullata.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Perdita di dettagli</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>Download non riuscito</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Questo aggiornamento non può essere verificato (le informazioni sulla versione non ne indicano il checksum), quindi non è stato scaricato. Scarica la nuova versione dal sito ufficiale.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>L'aggiornamento scaricato non è quello annunciato (il checksum è diverso), quindi non è stato installato. Riprova oppure scarica la nuova versione dal sito ufficiale.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Sito ufficiale</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Aggiornamento firmware</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Aiuto e feedback</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Centro assistenza</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>Taglia i contorni interni</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Accedi ora</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Macchina</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Lingua del display della macchina</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Manuale della macchina</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Tappetino</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Nome del materiale</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Materiale strappato durante il taglio</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema di rete. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Nuovo materiale</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>Impossibile caricare l'elenco dei materiali (nessuna connessione). Controlla la rete, poi riapri Materiali di consumo.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Soprannome</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Verifica in corso</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Margine del contorno (cm)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Margine del contorno (poll.)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Carta per stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Pressione</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Calibrazione stampa e taglia</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Informativa sulla privacy</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Aggiornato. Riavvia l'app ora</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Non salvato</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Salvato</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Invia</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Questo computer</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Calibrazione della lama</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Unità</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Impossibile aggiungere l'immagine.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Salva i caricamenti su</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Termini di utilizzo</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Aggiorna a </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>Stai usando la versione più recente.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Aggiornamento versione</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>Download in corso</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>oppure scaricala dal sito ufficiale.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Aggiornamento in corso</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>Se esci, l'aggiornamento si interrompe. Uscire comunque?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Taglio disallineato</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Non tagliato del tutto</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Taglio troppo profondo</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>Cosa è andato storto?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Raccontaci di più (facoltativo)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Il tuo indirizzo email, se desideri una risposta</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Cornice di allineamento stampata in modo incompleto</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Problema di scala di stampa</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Invio non riuscito. Riprova.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Grazie per il tuo feedback.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Impostazioni della macchina</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Soprannome modificato</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Avatar modificato</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Impossibile eliminare l'account. Controlla la connessione Internet e riprova.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Regola il modo in cui gli strumenti tagliano questo materiale. Le modifiche valgono solo per i tuoi tagli.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Salva come mio materiale</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Le modifiche a questo materiale non sono salvate. Uscire senza salvarle?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Continua a modificare</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Esci senza salvare</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Impossibile verificare gli aggiornamenti (nessuna connessione). Fai clic per riprovare.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Nessun browser ha aperto questa pagina. Il suo indirizzo:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Eliminazione non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Scegli una lingua da aggiornare</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Questo materiale supporta solo: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Ripristina</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Il tuo disegno non salvato è di nuovo sull'area di lavoro.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Importa un'immagine (PNG, JPEG, BMP, GIF, HEIC) o un file SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Digita ora il tuo testo: andrà sull'area di lavoro. Fai doppio clic su un testo per modificarlo.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Questa è la tua macchina. Quando è collegata, connettila qui.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Fai clic su Nuova area di lavoro per iniziare il tuo primo disegno.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Scegli una forma: andrà sull'area di lavoro.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Aggiungi un tuo testo, oppure carica un'immagine o un file SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Quando il disegno è pronto, fai clic su Realizza per tagliarlo.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Rettangolo</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Ellisse</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Poligono</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Linea</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Esiste già un materiale personalizzato con questo nome.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Progettalo, taglialo.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Nessuna macchina scelta</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Collegata</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Non collegata</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Collega</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Collega una macchina da taglio via USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Accedi per conservare progetti e materiali nel cloud</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Ospite</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Sei stato disconnesso. Accedi di nuovo.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Nuova area di lavoro</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Progetto di esempio</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>I miei progetti</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Nessun progetto salvato. Inizia con una nuova area di lavoro.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Caricamento progetti…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Realizza</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Elimina progetto</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>Eliminare «{name}»? L'operazione non può essere annullata.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Impossibile caricare il progetto.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Caricamento…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Crea il disegno sull'area di lavoro, poi premi Realizza per tagliarlo.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Libreria</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>Frasi</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Cerchio</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Quadrato</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Triangolo</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Esagono</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Stella</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Cuore</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Ciao</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>Buon compleanno</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Aggiunta all'area di lavoro…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>Impossibile caricare il contenuto.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Realizza</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Aggiungi qualcosa all'area di lavoro per realizzarlo.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>Creazione IA</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Chiudi Creazione IA</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Chiudere l'area di lavoro?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>La realizzazione è in corso. Chiudere l'area di lavoro e abbandonare la realizzazione?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>L'area di lavoro ha modifiche non salvate. Chiuderla comunque?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Scarta</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Sostituire l'area di lavoro?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>L'area di lavoro contiene un disegno. Sostituirlo con il progetto scelto? Le modifiche non salvate andranno perse.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Iniziare una nuova area di lavoro?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>L'area di lavoro contiene un disegno. Iniziare una nuova area di lavoro vuota? Le modifiche non salvate andranno perse.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Chiudere Dorvik?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>L'area di lavoro ha modifiche non salvate. Salvarle prima di chiudere?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Uscire dal tutorial?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Non comparirà più da solo; Tutorial, accanto ai livelli, lo riavvia.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Realizza</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Tappetino: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Strumenti: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Strumento: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Scegli il materiale</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Ancora nessun materiale. Aggiungi un materiale personalizzato.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Usati di recente</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>I miei materiali</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Consigliati</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Nuovo materiale</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Selezionato: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Carica il tappetino nella macchina.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>La macchina è pronta.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Tappetino controllato. Premi Avvia per tagliare.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Tappetino controllato. Stampa il foglio e premi «Stampato, continua»; poi premi Avvia per tagliarlo.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Riprendi</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Scarica tappetino</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Preparazione del taglio…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Taglio in corso… {percent}%</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Inserisci la penna {color} nel portautensili, poi premi Continua.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Inserisci la lama nel portautensili, poi premi Continua.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Questo tappetino è finito. Scaricalo e carica il tappetino successivo.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Tutto fatto!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Realizza di nuovo</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Il tappetino è stato scaricato. Scegli di nuovo il materiale per continuare.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>Il taglio è stato interrotto sulla macchina.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>La macchina si è scollegata.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Stampa su {name} ({content}), poi taglia.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Stampato, continua</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Stampa terminata. Carica il foglio stampato.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Stampa prima questo foglio: «Stampa» ti fa scegliere la stampante. Nessuna stampante nell'elenco? Configurane una nelle impostazioni delle stampanti del computer, poi premi di nuovo «Stampa».</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Calibrazione terminata. Puoi continuare a realizzare.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>La calibrazione non è stata completata: la macchina mantiene la calibrazione precedente.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Correzione pressione: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>La macchina è collegata. Puoi continuare.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Lama a punta fine</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Lama ondulata</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Lama per perforazione</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Goffratura</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Strumento per incavo</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Strumento per incisione</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Strumento per trasferimento lamina – spesso</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Strumento per trasferimento lamina - medio</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Strumento per trasferimento lamina – fine</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Cordonatura</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>senza tappetino</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>tappetino per biglietti</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>tappetino standard</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Nessun materiale scelto</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Termoadesivo</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Accedi</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Cambia avatar</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Aiuto e feedback</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Aggiornamento firmware</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Nessuna macchina collegata</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, la più recente</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} disponibile</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>Informazioni su Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Verifica aggiornamenti</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Impossibile salvare il materiale su questo computer.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Scegli un'immagine o un file SVG accanto a questo pannello. Quando è pronto, va sull'area di lavoro.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Anteprime prodotto</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Il tuo logo sui prodotti</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Inserisci l'indirizzo web di un'immagine del logo e scegli i prodotti: Dorvik mostra il logo stampato su ciascuno.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Indirizzo del logo</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Prodotti</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Borsa, bicchiere, cuscino, maglietta e cover del telefono</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Biglietto, quaderno, cuscino, maglietta e cover del telefono</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Biglietto e quaderno</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Cover del telefono e bicchiere</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Mostra anteprime</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Creazione delle anteprime…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>Impossibile scaricare il logo. Controlla l'indirizzo e la connessione di rete, poi riprova.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>Non è stato possibile creare anteprime: l'indirizzo non porta a un'immagine che Dorvik sa leggere.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Inserisci l'indirizzo web del logo, che inizi con https:// o http://.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Bicchiere</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Cuscino</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Quaderno</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Borsa</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>Maglietta</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Biglietto</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Cover del telefono</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Scarica</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Avvia</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Fatto</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Cornice</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Sincronizza colori</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Trascina per regolare il colore della grafica</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Tutorial per principianti</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Elimina i livelli selezionati</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Elimina i livelli</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Unisci più livelli in un gruppo di livelli</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Raggruppa</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Ripristina più livelli</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Separa gruppo</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Copia i livelli e incollali sull'area di lavoro</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Annulla l'ultimo passaggio</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Ripeti l'ultimo passaggio annullato</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Genera una linea di divisione nella parte sovrapposta e dividi le grafiche lungo la linea</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dividi</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Unisci il livello che contiene più grafiche</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Unisci</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>I livelli selezionati verranno fissati insieme e le loro posizioni relative non cambieranno durante il taglio o la stampa.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Fissa</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>I livelli selezionati verranno fissati e le loro posizioni non cambieranno durante il taglio o la stampa.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Appiattisci</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Salda</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Unisci le grafiche selezionate, elimina la sovrapposizione e mantieni il colore del livello inferiore</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniforma</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Uniforma tipo di operazione e colore delle grafiche a quelli della prima grafica selezionata</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Sottrai</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Elimina la parte sovrapposta dalla prima grafica e mantieni la nuova forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Interseca</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Mantieni solo la sovrapposizione, con il colore della prima grafica</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Escludi</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Elimina solo le parti sovrapposte delle grafiche selezionate, con i colori della prima grafica</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Annulla esclusione</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Annulla unione</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Unisci livelli</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Annulla uniformazione</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Annulla sottrazione</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Annulla intersezione</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Annulla più operazioni</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Stacca</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Annulla appiattimento</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Nascondi</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Trascina</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Problema</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Troppo grande per stampa e taglio</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfora</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffra</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incidi</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Trasferimento lamina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Cordonatura</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Troppo grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Adatta le grafiche a %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>Non disponibile su %1</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 e %2 non corrispondono. Regola la macchina o il tipo di operazione.</translation>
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
            <translation>Cambia pagina</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Regola automaticamente</translation>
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
            <translation>Operazione</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Posizione</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Dimensione</translation>
        </message>
    </context>
    <context>
        <name>ToolBarItem</name>
        <message>
            <source>cut_FaceRegular</source>
            <translation>Normale</translation>
        </message>
        <message>
            <source>cut_FaceMedium</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Grassetto</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Nero</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>Corsivo</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Medio corsivo</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Grassetto corsivo</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Nero corsivo</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 non è disponibile qui: il testo è disegnato in %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Cordonatura</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Allinea in basso</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Raggruppa</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Unisci più oggetti selezionati in uno solo</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Deseleziona tutto</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Disegna</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Sottile</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Capovolgi</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Capovolgi orizzontalmente</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Capovolgi l'oggetto selezionato in direzioni diverse</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Capovolgi verticalmente</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Trasferimento lamina</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Dimensione</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Stile carattere</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Centrato orizzontalmente</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Distribuito orizzontalmente</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Allineato a sinistra</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Allineato a sinistra</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Centrato</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Colore del materiale</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Cambia il colore del materiale</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Modifica le proprietà della penna</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Porta indietro</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Porta indietro</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Porta l'oggetto selezionato indietro di un livello</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Porta in primo piano</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Porta avanti</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Porta avanti</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Porta l'oggetto selezionato avanti di un livello</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Vari</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Non è possibile impostare le proprietà di più oggetti insieme.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Nessuna proprietà da impostare per questa operazione</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Imposta il tipo di operazione</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Allineato a destra</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Allineato a destra</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Seleziona tutto (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Porta in fondo</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Scegli la modalità di allineamento</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Blocca</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Sblocca</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Spesso</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Separa gruppo</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Distribuito verticalmente</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Centrato verticalmente</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>Asse X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Asse Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Allinea in alto</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Goffra</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Taglio base</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Centrato</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Deseleziona tutto</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Curva</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Allineamento</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Spaziatura lettere</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Linea guida</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfora</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Interlinea</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Taglio ondulato</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Ruota</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Incidi</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Incavo</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deforma</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Larghezza</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Taglia</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Angoli arrotondati</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Offset con saldatura</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Distanza</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Opacità (selettore colore)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Colore del materiale</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>Curvatura</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>Regola</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Annulla deformazione</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deforma</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Nome del progetto</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Salva in</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Questo computer</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Inserisci un nome per il progetto</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Senza titolo</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Esiste già un progetto con questo nome. Sostituirlo o salvarne una copia?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Salva una copia</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Salvataggio non riuscito</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Impossibile salvare il progetto.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Salva di nuovo</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Chiudi comunque</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Lingua di sistema</translation>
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
            <translation>Massima</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Alta</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Bassa</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Minima</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Materiale personalizzato</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Salvato</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Seleziona immagini</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Immagini (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Non salvato</translation>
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
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Nuova versione disponibile</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Aggiorna ora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Aggiorna più tardi</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Tutti</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Preferiti</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Usati di recente</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filtra</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Cerca font</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Ancora nessun font qui</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Problema di rete. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Impossibile caricare altri font. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Aggiunto ai preferiti</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Rimosso dai preferiti</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Impossibile aggiungere ai preferiti</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Impossibile rimuovere dai preferiti</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>I font online non sono raggiungibili. Controlla la connessione Internet e riprova, oppure scegli un font di questo computer:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Incluso nel programma</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filtra</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Reimposta</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Tutti</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Elimina l'immagine</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Aggiungi all'area di lavoro</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>ID immagine %1 copiato</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Visualizza</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Immagini (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Carica immagini</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Trascina qui l'immagine, oppure</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>fai clic qui per aggiungerla</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Hai selezionato un tipo di file non supportato. Seleziona un altro tipo di file, oppure</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Tipi supportati: JPG, JPEG, PNG, GIF, SVG, HEIC e BMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>Locale</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Immagini caricate</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Nessun dato</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Aggiunto all'area di lavoro</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Aggiunta non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Questo contenuto non potrà essere recuperato dopo l'eliminazione. Eliminarlo comunque?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Eliminazione riuscita</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Eliminazione non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema di rete. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>L'immagine selezionata non può essere caricata a causa di problemi con le proprietà del file.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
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
            <translation>Inserisci</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Nome immagine</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>Il nome non può essere vuoto.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Ho capito</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Invio non riuscito. Riprova</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Generazione non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Immagine IA da tagliare</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Disegno IA a penna</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Immagine IA per stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Non riuscito</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Stile non adatto</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Qualità scarsa</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Altro</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>Creazione IA</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Descrivi cosa vuoi generare</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>immagini</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema di rete. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Inizia a creare!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Generazione…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Rigenera</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Tutti gli stili</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Stampa e taglia</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Aggiungi all'area di lavoro</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Cronologia</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Vengono conservati solo i dati degli ultimi 60 giorni</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Caricamento</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Vai a creare</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Invio non riuscito</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema di rete. Riprova più tardi.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>Impossibile verificare l'accesso. Riprova.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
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
            <translation>Fai doppio clic per scrivere</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Riavvia per applicare il cambio di lingua</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Avviso</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Riavvia</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Non riuscito</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pollice</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>Stai usando la versione più recente.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Chiedi ogni volta</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Su tappetino per biglietti</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Senza tappetino</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Scegli immagini</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>Aggiornamento del pacchetto lingua non riuscito. Per evitare problemi di visualizzazione, riprova.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Errore di aggiornamento del pacchetto lingua della macchina</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Tappetino lungo</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Tappetino standard</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Tappetino corto</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>Aggiornamento della lingua non riuscito. Riprova.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Aggiorna di nuovo</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>Il centro assistenza si apre nel tuo browser.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Nessun browser ha aperto il centro assistenza. Il suo indirizzo è stato copiato: incollalo in un browser.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Eliminazione non riuscita. Riprova.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Impossibile verificare il firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Riprova</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Area di lavoro</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Nessuna area di lavoro aperta</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Nuova area di lavoro</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Apri un file di etichetta</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Chiudere Dorvik?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Chiudere l'area di lavoro?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>L'area di lavoro «%1» ha modifiche non salvate. Salvarle prima di chiudere?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Aree di lavoro aperte</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>Passare a %1?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Cambiando macchina Dorvik si riavvia. L'area di lavoro «%1» ha modifiche non salvate. Salvarle prima del riavvio?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Non salvare</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Brezza d'estate</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Collegata</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Non collegata</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Impostazioni</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Caricamento in corso…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Hai raggiunto la fine</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>Creazione IA</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Elementi</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>I miei progetti</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Modelli consigliati</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Modelli</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Sfondo</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Realizza</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>File</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Si possono aprire al massimo %1 aree di lavoro</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Aperto</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Impossibile aprire il file</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Salvato</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Impossibile salvare il file</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Inviare un lavoro da questo editor richiede la connessione alla macchina Z5, che questa versione non offre</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>File di etichetta</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Tutti i file</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Elementi</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Cerca</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Forme</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>I modelli consigliati provengono dal server e non possono essere mostrati ora.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Contenuto: %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Contenuto segnaposto</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>Pannello</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>Caricamento…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Caricamento non riuscito. Riprova più tardi.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Nessun dato</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Ricarica</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Sottolineato</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Corsivo</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Grassetto</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Dimensione</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Spaziatura</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Colore</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Centra verticalmente</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Capovolgi verticalmente</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Allinea in alto</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Allinea</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Allinea a sinistra</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Allinea a destra</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Allinea in basso</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Centra orizzontalmente</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Capovolgi orizzontalmente</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Capovolgi</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Blocca proporzioni</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Usati di recente</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Colore</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Carica un'immagine</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Eliminare questo caricamento?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Un caricamento eliminato non può essere ripristinato. Eliminarlo?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Eliminato</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Nessun dato</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Raggruppa</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Separa gruppo</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>Impossibile importare l'immagine</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Rettangolo</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Rettangolo arrotondato</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Ellisse</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Triangolo</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Linea</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Forme di base</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Vinile</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Questo file non è un'immagine che si possa aprire. Potrebbe essere un disegno o un altro tipo di file.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Questa immagine è troppo grande per essere aperta. Le immagini possono avere al massimo %1 pixel per lato e %2 megapixel.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Impossibile leggere questa immagine. Il file potrebbe essere danneggiato o incompleto.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Alcune immagini di questo file non si possono mostrare: superano %1 pixel per lato o %2 megapixel, sono danneggiate o non sono immagini.</translation>
        </message>
    </context>
    <context>
        <name>CWebInteractionContext</name>
        <message>
            <source>cut_webTestTitle</source>
            <translation>Prova</translation>
        </message>
        <message>
            <source>cut_webTestText</source>
            <translation>Messaggio dalla pagina web!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Testo inserito dal web</translation>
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
            <translation>Pollice</translation>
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
