<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
            <translation>Recherche de mises à jour…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>Vous utilisez la dernière version.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>La connexion à un compte n'est pas encore disponible dans cette version. Vos projets et matériaux restent sur cet ordinateur.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Impossible de vérifier le micrologiciel.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Votre connexion n'a pas pu être lue dans le trousseau du système, qui est verrouillé ou ne répond pas. Veuillez vous reconnecter.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Soudure</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Union</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Soustraction</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersection</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Exclusion</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Attache</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Aplati</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Déformation</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fusionné</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>L'opération ne laisse rien à conserver.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Résultat du tranchage</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Aucun résultat de tranchage. Essayez de déplacer un ou plusieurs calques.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Un contour n'a pas pu être décalé et n'a pas de décalage. Essayez une distance plus petite ou moins de formes.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Décalage</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforer</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Graver</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrer</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transfert de dorure</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rainer</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Attache</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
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
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Découper</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>Suivant</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Passer</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Rechercher</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>Le nom du projet ne peut pas dépasser %1 caractères.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Tous les matériaux</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Compatibles</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Rechercher des matériaux</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Réglages du matériau</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Matériau personnalisé</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Vous n'avez encore aucun matériau en favori.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Ce matériau n'est pas compatible avec le tapis et les outils actuels.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>Vous pouvez mettre jusqu'à 10 matériaux en favori.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Les matériaux n'ont pas pu être enregistrés sur cet ordinateur.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Machine :</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Matériaux personnalisés</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Ajouter un matériau</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pression de coupe</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Passages</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Outil</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Nouveau matériau</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Nommer le matériau</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Nom du matériau</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Un matériau portant ce nom existe déjà.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Les matériaux n'ont pas pu être enregistrés sur cet ordinateur.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Matériau personnalisé</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Outil</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>Un nouveau nombre de copies réorganise les tapis et annule les modifications qui y ont été faites (miroir, déplacement, masquage et rotation). Continuer ?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Machine déconnectée</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La machine est déconnectée. Reconnectez-la pour continuer la découpe.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Reconnecter</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>La machine est déconnectée. Reconnectez-la pour continuer le tutoriel.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Quitter le tutoriel</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Étalonner la pression de la lame</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>La pression de la lame de cette machine n'a pas encore été étalonnée. Un étalonnage préalable donne des coupes plus nettes sur votre matériau.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Avant de découper</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Ne plus me le rappeler</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Masqué</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Tapis</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Passer l'étalonnage</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Vérifiez les tapis, puis cliquez sur Suivant</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Machine non compatible</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Ce design utilise des types de découpe que la machine connectée ne peut pas réaliser. Connectez une machine qui les prend en charge.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Réglages du tapis</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Choisir les outils</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Rien sur ce tapis ne peut être découpé ou dessiné par cette machine. Donnez à ses éléments un type de découpe pris en charge par la machine</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Vérification du tapis…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>La découpe a échoué. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>Le matériau n'est pas au milieu de la machine. Placez-le au centre et chargez-le à nouveau.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erreur de matériau</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Continuer quand même</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Repositionner</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Erreur du moteur de l'axe X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La machine présente un dysfonctionnement et ne peut pas fonctionner normalement. Veuillez contacter le service client. (Erreur : la lame a dépassé la limite de l'axe X dans le sens positif.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Erreur du moteur de l'axe Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Mauvais outil</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>L'outil dans le porte-outil n'est pas celui que requiert cette découpe. Veuillez mettre l'outil « %1 », puis appuyez sur Continuer.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>La découpe s'est arrêtée car l'outil était bloqué. Retirez tout obstacle et vérifiez l'outil, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>La découpe s'est arrêtée car le matériau ne pouvait pas avancer. Vérifiez les rouleaux et le matériau, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Le matériau ne convient pas à la machine. La taille utilisable de ce tapis est de %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erreur de découpe</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Échec de la vérification du tapis</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>Les repères imprimés sont introuvables. Placez la feuille imprimée sur le tapis comme indiqué et chargez-la à nouveau.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Feuille imprimée introuvable</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Aucun outil n'a été reconnu dans le porte-outil. Repositionnez l'outil ou continuez sans vérification de l'outil.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Outil non reconnu</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pouce</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>La machine ne peut pas être utilisée</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>Dorvik n'a pas de clé de liaison pour cette machine et ne peut donc pas communiquer avec elle. Définissez la clé de liaison de la machine (le réglage device/k7LinkKey dans config.ini, 16 caractères) et reconnectez-vous.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>La machine ne répond pas à la clé de liaison de Dorvik (le réglage device/k7LinkKey dans config.ini). Vérifiez la clé et reconnectez-vous.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Machine connectée</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Machine déconnectée</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Vérifiez les tapis, puis cliquez sur Suivant</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Choisissez votre machine</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Accéder à Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Faire pivoter les éléments</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Masquer les éléments</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Déplacer les éléments</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>Lorsque vous découpez du vinyle thermocollant ou du cuir, activez le miroir pour que le design soit lisible après le transfert.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Modifier le tapis</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Faites glisser ou pivoter les éléments pour les disposer sur le tapis.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Tapis %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>Opération</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Chargement</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Taille du matériau</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Miroir</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Sans tapis</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Sur tapis pour cartes</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Sur tapis</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Sur tapis court</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Sur tapis long</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Découper</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforer</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrer</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Graver</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Ligne guide</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transfert de dorure</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Épais</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rainer</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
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
            <translation>Déplacer vers un tapis</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Choisissez le tapis vers lequel déplacer l'objet sélectionné, ou placez-le sur un nouveau tapis.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Nouveau tapis</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Tapis actuel</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>L'objet ne peut pas être déplacé vers ce tapis.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>L'objet ne peut pas être déplacé vers ce tapis.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sans tapis</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Plusieurs tapis</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>Sur tapis</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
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
            <translation>Annuler</translation>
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
            <translation>Envoyer la phrase</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Envoyer le projet</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Veuillez saisir un nom de phrase</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Veuillez saisir un nom de projet</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Relier la machine</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Réaliser</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Tout est terminé</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>Arrêter la découpe et fermer Dorvik ?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 est en pleine découpe : %2 de ses %3 tapis sont découpés. Fermer Dorvik arrête la tâche et le tapis sort de la machine ; les tapis restants ne sont pas découpés.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Arrêter et fermer</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Continuer la découpe</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>La page a cessé de fonctionner. Veuillez redémarrer le programme.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Échec du chargement</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Réaliser</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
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
            <translation>Réaliser</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Cliquez ici pour voir le tutoriel</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Une fois la modification terminée, cliquez sur [Réaliser].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Sélectionnez le tapis correspondant</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Cliquez sur [Confirmer] pour passer à l'étape suivante</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>La page d'aide s'ouvre dans votre navigateur web.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Aucun navigateur web n'a ouvert la page d'aide. Son adresse est copiée : collez-la dans un navigateur.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Détails de la machine</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Nom de la machine</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>Adresse MAC</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Version Bluetooth</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Version du micrologiciel</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Numéro de série de la machine</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Aucune machine connectée</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Rechercher une machine</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Connecter par USB</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Recherche d'une machine</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Échec de la recherche</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Vérifiez que la machine est allumée</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>Connexion USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Vérifiez que le câble USB est branché à l'ordinateur</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Connexion Bluetooth</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Vérifiez que le Bluetooth de l'ordinateur est activé</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Vérifiez que l'ordinateur est près de la machine</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>Lors de la première connexion, acceptez la demande d'appairage sur l'ordinateur</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Si les solutions ci-dessus n'ont pas fonctionné</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Redémarrez la machine et réessayez. Toujours pas ? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Aucune machine connectable trouvée ?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Rechercher à nouveau</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Échec de la connexion</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Machine(s) trouvée(s)</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>Le Bluetooth est désactivé</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Activez le Bluetooth pour connecter la machine</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Machine déconnectée</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>Les modifications non enregistrées seront perdues si vous déconnectez la machine. Déconnecter quand même ?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continuer la réalisation</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Relier la machine</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconnecter</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Machine incompatible</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 est connectée, mais %2 était connectée la dernière fois. La série de machine a changé et une nouvelle opération est nécessaire. Reconnecter ?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 est connectée, mais %2 était connectée la dernière fois. La série de machine a changé et une nouvelle opération peut être nécessaire. Reconnecter ?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Ne pas reconnecter, continuer</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Quitter le tutoriel</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Changer de machine interrompt l'opération en cours. Changer quand même ?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Changer</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Passer à une autre machine</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Nouvelle machine de découpe détectée. Passer à celle-ci ?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Machine actuelle</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Nouvelle machine :</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Dernière version</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Une nouvelle version du micrologiciel est disponible pour votre machine. La mise à jour apporte les dernières corrections et améliorations.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>Votre machine a besoin d'une nouvelle version du micrologiciel pour continuer à fonctionner avec Dorvik. Veuillez la mettre à jour maintenant.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Mise à jour en cours. Ne déconnectez pas et n'éteignez pas la machine.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Mise à jour réussie</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>Le micrologiciel a été mis à jour. La machine redémarre ; reconnectez-la pour continuer.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>La mise à jour n'a pas abouti. Vérifiez la connexion et réessayez, ou consultez le centre d'aide.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>L'image n'a pas pu être chargée.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Erreur réseau. Veuillez vérifier votre connexion et réessayer.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Échec de la conversion</translation>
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
            <translation>Détourage auto</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Gomme</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Libre</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Détourer</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Recadrer</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Supprimer l'arrière-plan automatiquement en une étape.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Cliquez sur une zone pour la supprimer.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Peignez sur les zones à effacer.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Peignez sur les zones à restaurer.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Taille du pinceau</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Remplacer l'image</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Remarque</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>L'image a été modifiée. La remplacer et perdre les modifications ?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Génération de l'effet…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Un ou plusieurs calques</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>L'image est séparée en calques de couleur à découper</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Image plate</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>L'image reste en couleurs (imprimer puis découper)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Choisissez comment convertir l'image</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>L'image convertie n'a pas pu être enregistrée sur cet ordinateur, donc rien n'a été importé. Vérifiez que le disque a de l'espace libre et réessayez.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Un calque</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Plusieurs calques</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Calques</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>L'image convertie n'a pas pu être enregistrée sur cet ordinateur, donc rien n'a été importé. Vérifiez que le disque a de l'espace libre et réessayez.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>L'image actuelle a été modifiée et ne pourra pas être récupérée après la sortie. Quitter quand même ?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Paramètres d'importation</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Veuillez choisir où enregistrer les images importées. Vous pouvez modifier ce choix à tout moment dans %1.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Enregistrer sur cet appareil (local)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Enregistrer dans le cloud (accès depuis tous les appareils)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Image importée avec succès</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Échec de l'importation de l'image</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>Importer dans le cloud</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Conserver les importations dans le cloud nécessite un compte. Connectez-vous pour importer dans le cloud, ou gardez cette importation sur cet ordinateur. Vous pouvez changer leur destination dans %1.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Garder sur cet ordinateur</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Se connecter</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Mise à jour du module Bluetooth</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Une nouvelle version du module Bluetooth de la machine est disponible. La mise à jour améliore la connexion sans fil.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Plus tard</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Mise à jour du module Bluetooth</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Mise à jour en cours. Ne déconnectez pas et n'éteignez pas la machine.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Mise à jour réussie</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>Le module Bluetooth a été mis à jour.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>La mise à jour n'a pas abouti. Vérifiez la connexion et réessayez, ou consultez le centre d'aide.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Élément(s) masqué(s)</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Sélectionnez des éléments pour les afficher</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Afficher</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Masqué</translation>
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
            <translation>Lame à pointe fine</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>%1 (stylo)</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Taille : </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Étape : choisissez une imprimante, imprimez l'image, puis découpez-la</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Envoyer à l'impression</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>J'ai imprimé</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Réglages du matériau</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Populaires</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Tous les matériaux</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Valeur de pression</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Mise en place des outils et du matériau</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Chargement du matériau dans la machine</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Appuyez sur le bouton de démarrage</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Appuyez sur le bouton de démarrage clignotant pour régler automatiquement la vitesse de coupe</translation>
        </message>
        <message>
            <source>black</source>
            <translation>noir</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Matériau défini : </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Vous n'avez encore aucun matériau en favori.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>Mettre en place dans la pince : %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Prêt : %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Insérez le stylo de couleur %1 dans la pince</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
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
            <translation>Couleur du matériau</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nouveau</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>Échec de l'envoi de la phrase, veuillez réessayer</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Projet enregistré sur cet ordinateur</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Projet enregistré dans le cloud</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Échec de l'enregistrement du projet</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>L'image du design n'a pas pu être enregistrée sur cet ordinateur ; rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Erreur réseau, veuillez réessayer</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Mise à jour de la langue…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Impossible de réaliser ce design</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>Rien sur le canevas ne peut être réalisé. Affichez les calques masqués ou donnez un type de découpe aux lignes guides, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Design trop grand</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Le design est plus grand que ce que permet le tapis (%1). Réduisez-le et réessayez.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Types d'opération non pris en charge</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Cette machine ne peut pas réaliser certains types d'opération du design. Continuez pour les réaliser en découpe simple, ou connectez une autre machine.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continuer la réalisation</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Reconnecter</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>Le design est plus large que la zone de coupe de ce tapis</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>Le design est plus long que la zone de coupe de ce tapis</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Ce tapis est plus petit que le papier d'impression</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>Le design est plus grand que la zone imprimable de cette feuille (%1) : réduisez-le sur le canevas</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>Le papier choisi n'a pas de zone imprimable sur cette feuille : choisissez un autre papier dans les Paramètres</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Impossible avec ce tapis : %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforer</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrer</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Graver</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transfert de dorure</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Rainer</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>La phrase n'a pas pu être envoyée, veuillez réessayer</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>Le projet n'a pas pu être envoyé, veuillez réessayer</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>Phrase envoyée</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Projet envoyé</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pouce</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>Remplacer le canevas ?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Le canevas contient des modifications non enregistrées. Les enregistrer avant de le remplacer ?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Fenêtre principale</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Échec de l'ajout. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Renommer le calque</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Modifier le texte</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Dissocier</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Mettre au premier plan</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Mettre à l'arrière-plan</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Trancher</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fusionner</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Attacher</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Détacher</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Aplatir</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Annuler l'aplatissement</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Souder</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Fusionner les éléments sélectionnés, supprimer le chevauchement et garder la couleur du calque du dessous</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniformiser</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Donner aux éléments le type d'opération et la couleur du premier élément sélectionné</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Soustraire</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Supprimer la partie qui chevauche le premier élément et garder la nouvelle forme</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersection</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Ne garder que le chevauchement, avec la couleur du premier élément</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Exclure</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Supprimer uniquement les parties qui se chevauchent dans le ou les éléments sélectionnés, avec la ou les couleurs du premier élément</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Annuler l'exclusion</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Annuler la fusion</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Fusionner les calques</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Annuler l'uniformisation</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Annuler la soustraction</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Annuler l'intersection</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Annuler plusieurs opérations</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Échec de l'enregistrement</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Ouvrir un fichier…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Renommé avec succès</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Modifier via la barre d'outils</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problème de réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Étiquette cadeau</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Cœur</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Étoile</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Projet d'exemple</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>Phrase</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Importer</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Marques de repérage ajoutées</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Des marques de repérage ont été ajoutées autour de votre design. Imprimez la page sans mise à l'échelle, puis chargez la feuille imprimée dans la machine.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Cadre d'alignement ajouté</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Connecter une imprimante</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Taille d'impression</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Choisir une imprimante</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Vérifier la feuille imprimée</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Vérifiez que chaque marque de repérage est imprimée nettement et entièrement.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Vérifiez que : 1. quatre marques rondes de capteur entourent l'image ; 2. une marque triangulaire se trouve en haut, centrée entre les deux marques supérieures ; 3. chaque marque est à au moins 1,35 cm du bord du matériau.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Vérifiez que : 1. quatre marques de capteur entourent l'image ; 2. une flèche vers le haut est imprimée dans le coin supérieur gauche ; 3. chaque marque est à au moins 1,25 cm du bord du matériau.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Vérifiez que le cadre d'alignement et sa flèche vers le haut sont imprimés entièrement. Pliez la feuille le long de la ligne de coupe centrale en pointillés avant de découper.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Vérifiez que le cadre d'alignement et sa flèche vers le haut sont imprimés entièrement.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Vérifier la feuille imprimée</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Un cadre d'alignement avec une flèche vers le haut et une ligne de coupe centrale en pointillés ont été ajoutés. Imprimez la page sans mise à l'échelle.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Un cadre d'alignement avec une flèche vers le haut a été ajouté. Imprimez la page sans mise à l'échelle.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Réimprimer</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Connecter une imprimante</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Aucune imprimante trouvée</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Connectez l'imprimante en Bluetooth ou avec un câble USB.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Rechercher à nouveau</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Recherche…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Comment connecter une imprimante</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Rejoignez le réseau Wi-Fi de l'imprimante.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Connectez l'imprimante et cet appareil au même réseau Wi-Fi.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Connectez l'imprimante avec un câble USB.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Images (*.png *.jpg *.bmp);;Tous les fichiers (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Nouveau fichier</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Ouvrir un fichier…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Nouveau fichier</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Voir</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>La découpe a échoué. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>La taille du tapis ne convient pas. Veuillez utiliser un tapis de %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Erreur du moteur de l'axe X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Erreur du moteur de l'axe Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Le centre du matériau est introuvable.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Le bord gauche ou droit du matériau est introuvable.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La machine présente un dysfonctionnement et ne peut pas fonctionner normalement. Veuillez contacter le service client. (Erreur : la lame a dépassé la limite de l'axe X dans le sens positif.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pouce</translation>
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
            <translation>Étalonnage…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Échec de l'étalonnage</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>L'étalonnage imprimer puis découper est terminé ; les nouveaux réglages sont enregistrés dans votre machine.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Vérification du tapis…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Étalonnage imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Étalonnage de la lame</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Machine déconnectée</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Insérez le stylo dans la pince gauche</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erreur de tapis</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Appuyez sur [Pause] pour continuer</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Appuyez sur le bouton [Démarrer / Pause] pour continuer la découpe.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Appuyez sur le bouton [Démarrer / Pause] pour mettre la découpe en pause.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconnecter</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Réinstaller</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Refaire</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Démarrer l'étalonnage</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Appuyez sur le bouton [Démarrer / Pause].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Veuillez choisir le numéro de la ligne la mieux découpée</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Choisir la meilleure ligne</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Mauvaise lame</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>L'étalonnage nécessite l'outil « %1 ». Insérez-le dans la pince droite et réessayez.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>La lame a été bloquée. Dégagez la zone de coupe et le tapis, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Appuyez sur [Démarrer].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Continuer l'étalonnage</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Réétalonner</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>L'étalonnage de la lame est terminé et les nouveaux réglages sont enregistrés dans votre machine.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Saisir les résultats de l'étalonnage de coupe</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Étalonnage terminé</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>La machine connectée est de la série %1 ; l'étalonnage n'est disponible que pour la série %2.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Examinez les lignes de coupe du carré sur la feuille d'étalonnage. La coupe vous convient-elle ?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Vérifiez que le stylo est dans la pince gauche et que la feuille vierge est dans le coin supérieur gauche du tapis, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Insérez la lame à pointe fine dans la pince</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Une fois la page d'étalonnage imprimée, cliquez sur Suivant.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>La découpe n'a pas pu être terminée. Vérifiez le tapis et la lame, puis réessayez.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>La longueur du tapis ne correspond pas. Utilisez un tapis de %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erreur de découpe</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Oui, bien aligné.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Insérez le tapis dans la fente d'alimentation manuelle</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Préparation avant l'étalonnage</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Placer le tapis de coupe</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La machine est déconnectée. Reconnectez-la pour continuer l'étalonnage.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Échec de la vérification du tapis</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Vérifiez que le tapis est intact et inséré bien droit, dans le bon sens.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Quitter maintenant arrête l'étalonnage et décharge le tapis. Quitter quand même ?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>Non, un réglage est nécessaire.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Aucun tapis détecté</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Ne quittez pas l'application pendant l'étalonnage</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>La fonction d'étalonnage n'est pas compatible avec cette machine.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Placez une feuille A4 vierge dans le coin supérieur gauche du tapis de coupe</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Appuyez sur le bouton [Charger/Décharger]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Insérez le tapis et appuyez sur le bouton [Charger/Décharger].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Appuyez sur [Pause] pour mettre le design en pause</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Chargez du papier blanc Letter ou A4 dans l'imprimante, puis choisissez Envoyer à l'imprimante.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Imprimer la page d'étalonnage</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Cliquez sur Envoyer à l'imprimante pour imprimer la page d'étalonnage.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>J'ai imprimé la page d'étalonnage</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Choisissez la lettre de la meilleure ligne.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Envoyer à l'imprimante</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Insérez la lame de coupe dans la pince droite</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Placez la page d'étalonnage A4 dans le coin supérieur gauche du tapis de coupe</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Aucune lame reconnue. Insérez la lame dans la pince droite et réinstallez-la.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Lame non reconnue</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Placez la feuille d'étalonnage au bon format dans le coin supérieur gauche du tapis de coupe.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pouce</translation>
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
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Machine déconnectée</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Le tapis ne convient pas. Veuillez charger un tapis avec une zone utilisable de %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erreur de matériau</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconnecter</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Le moteur de l'axe X a signalé une erreur. Veuillez redémarrer la machine.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>L'axe X a dépassé sa limite. Veuillez vérifier le tapis et réessayer.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Le moteur de l'axe Y a signalé une erreur. Veuillez redémarrer la machine.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>La machine a été déconnectée pendant l'étalonnage. Reconnectez-la pour continuer.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Quitter l'étalonnage de la pression de la lame ? L'étalonnage n'est pas encore terminé.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Le capteur central n'a trouvé aucun tapis. Veuillez recharger le tapis.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Continuer l'étalonnage</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erreur de la machine</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>La machine %1 ne prend pas en charge l'étalonnage de la pression de la lame.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Machine non prise en charge</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Les capteurs latéraux ont trouvé le tapis mal placé. Veuillez charger le tapis bien droit.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Échec de la vérification du tapis</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Passer le cadre d'alignement ? Vous pourrez le découper plus tard depuis les réglages du tapis.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Passer le cadre d'alignement</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pouce</translation>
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
            <translation>Étalonnage de la pression de la lame</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Étalonnage…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Ce matériau ne peut pas être utilisé avec le tapis choisi.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Ce matériau nécessite un tapis.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pression de coupe</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Augmentez la pression si le matériau n'est pas découpé entièrement ; réduisez-la si le tapis est entaillé.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Aucun matériau trouvé</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Transfert de dorure (épais)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Transfert de dorure (moyen)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Transfert de dorure (fin)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Échec du chargement. Veuillez vérifier le réseau.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Avant l'étalonnage</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Placez le matériau sur un tapis standard.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Chargez le tapis dans la machine.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Choisir un autre matériau</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Recharger</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Décharger le tapis</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Retour à la réalisation</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Rainage</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Démarrer l'étalonnage</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Outil</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrage</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Découper</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Étalonnage effectué</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Fixez le tapis.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Ne quittez pas pendant que la machine découpe.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Découpe terminée</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Lame à pointe fine</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Lame à pointe profonde</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Lame couteau</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Lame rotative</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Lame ondulée</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Lame de perforation</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Outil de gravure</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Molette de rainage simple</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Molette de rainage double</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Outil de débossage</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Outil de transfert de dorure – épais</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Outil de transfert de dorure - moyen</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Outil de transfert de dorure – fin</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Matrice de gaufrage</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforation</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Découpe…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Ne quittez pas pendant l'étalonnage.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>La pression optimale pour ce matériau a été enregistrée.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Collez le matériau sur le tapis.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Vérifier les carrés découpés</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Choisissez le numéro du carré le mieux découpé</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>Comment choisir le meilleur carré ?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Chargez le tapis dans la machine.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Préparez la découpe</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Déchargez le tapis et retirez le centre découpé.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravure</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Rechercher un nom de matériau</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Cadre d'alignement</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Lancer la découpe</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Aucun matériau adapté ?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Choisir un tapis</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Choisissez le tapis pour le matériau que vous allez découper.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Sans tapis</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Uniquement pour les matériaux smart qui s'insèrent sans tapis</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Sur tapis pour cartes</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Pour les cartes maintenues dans le tapis pour cartes</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>Sur le tapis</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Sur le tapis court</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Sur le tapis long</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Convient à tous les matériaux</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Plusieurs tapis</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Choisir le tapis de chaque partie pendant la réalisation</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Mémoriser ce choix</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>Le tapis choisi devient le tapis par défaut pour cette série de machines.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Créez un cadre d'alignement sur la feuille imprimée pour que la machine trouve l'impression : placez la feuille sur le tapis comme indiqué, puis créez le cadre.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Passer</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Créer le cadre d'alignement</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>En continuant, vous acceptez les</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>et</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>Associer une adresse e-mail</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>E-mail ou numéro de téléphone</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Mot de passe oublié ?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Réinitialiser par e-mail</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Réinitialiser par téléphone</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Compte ou mot de passe incorrect</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Continuer avec Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Créer un compte</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Renvoyer le code</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Continuer avec un e-mail ou un téléphone</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>Ce numéro de téléphone n'est pas enregistré</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Continuer avec Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Continuer avec Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>Ce numéro de téléphone est déjà enregistré</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>S'inscrire</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>se connecter</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Confirmer le mot de passe</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Les mots de passe ne correspondent pas</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>S'inscrire avec un e-mail</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>S'inscrire avec un numéro de téléphone</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Vérifiez votre dossier de courrier indésirable ou réessayez dans un instant.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Code non valide</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Vous n'avez pas reçu le code ?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>6 à 20 caractères : lettres, chiffres et symboles, sans espaces</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Échec de l'accès. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Vous avez fait trop de tentatives. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Saisissez une adresse e-mail valide</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Saisissez un numéro de téléphone valide</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Réinitialiser le mot de passe</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Rechercher un pays ou une région</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>S'inscrire</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Vous n'avez pas reçu le code ?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Conditions d'utilisation</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>Le code a expiré. Demandez-en un nouveau</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Code de vérification</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Cet e-mail n'est pas enregistré</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Cet e-mail est déjà enregistré</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>ou</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Le code de vérification a été envoyé.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Renvoyer</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>S'inscrire à Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Se connecter à Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>À propos de Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Luminosité de l'écran</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Étalonnage</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Changer d'avatar</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Consommables</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Supprimer le compte</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Supprimer ce compte et tout son contenu ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Perte de détails</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>Échec du téléchargement</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Cette mise à jour ne peut pas être vérifiée (les informations de version ne donnent pas sa somme de contrôle), elle n'a donc pas été téléchargée. Téléchargez la nouvelle version sur le site officiel.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>La mise à jour téléchargée n'est pas celle annoncée (sa somme de contrôle diffère), elle n'a donc pas été installée. Réessayez ou téléchargez la nouvelle version sur le site officiel.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Site officiel</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Aide et commentaires</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Centre d'aide</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>Découper les contours intérieurs</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Se connecter maintenant</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Langue de l'écran de la machine</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Manuel de la machine</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Tapis</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Nom du matériau</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Matériau déchiré pendant la découpe</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problème de réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Nouveau matériau</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>La liste des matériaux n'a pas pu être chargée (pas de connexion). Vérifiez le réseau, puis rouvrez Consommables.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Pseudo</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Vérification</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Marge du contour (cm)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Marge du contour (po)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Papier pour imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Pression</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Étalonnage imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Mis à jour. Redémarrez l'application maintenant</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Non enregistré</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Cet ordinateur</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Étalonnage de la lame</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Unité</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>L'image n'a pas pu être ajoutée.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Enregistrer les importations sur</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Conditions d'utilisation</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Mettre à jour vers </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>Vous utilisez la dernière version.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Mise à jour de version</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>Téléchargement</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>ou téléchargez-la sur le site officiel.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Mise à jour</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>La mise à jour s'arrêtera si vous quittez. Quitter quand même ?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Coupe décalée</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Pas découpé entièrement</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Coupe trop profonde</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Commentaires</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>Quel est le problème ?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Dites-nous-en plus (facultatif)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Votre adresse e-mail, si vous souhaitez une réponse</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Autres</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Cadre d'alignement imprimé incomplet</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Problème de mise à l'échelle de l'impression</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Échec de l'envoi. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Merci pour vos commentaires.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Réglages de la machine</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Pseudo modifié</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Avatar modifié</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Le compte n'a pas pu être supprimé. Vérifiez votre connexion Internet et réessayez.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Réglez la façon dont les outils découpent ce matériau. Les modifications ne s'appliquent qu'à vos découpes.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Enregistrer comme mon matériau</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Les modifications de ce matériau ne sont pas enregistrées. Quitter sans les enregistrer ?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Continuer à modifier</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Quitter sans enregistrer</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Impossible de rechercher des mises à jour (pas de connexion). Cliquez pour réessayer.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Aucun navigateur web n'a ouvert cette page. Son adresse :</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Échec de la suppression. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Choisir une langue à mettre à jour</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Ce matériau prend uniquement en charge : %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Restaurer</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Votre design non enregistré est de retour sur le canevas.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Importer une image (PNG, JPEG, BMP, GIF, HEIC) ou un fichier SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Tapez votre texte maintenant : il s'ajoute au canevas. Double-cliquez sur un texte pour le modifier.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Voici votre machine. Quand elle est branchée, connectez-la ici.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Cliquez sur Nouveau canevas pour commencer votre premier design.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Choisissez une forme : elle s'ajoute au canevas.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Ajoutez votre propre texte, ou importez une image ou un fichier SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Quand votre design est prêt, cliquez sur Réaliser pour le découper.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Polygone</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Un matériau personnalisé portant ce nom existe déjà.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Créez-le, découpez-le.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Aucune machine choisie</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Connectée</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Non connectée</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Connectez une machine de découpe par USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Connectez-vous pour garder vos projets et matériaux dans le cloud</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Invité</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Vous avez été déconnecté. Veuillez vous reconnecter.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Nouveau canevas</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Projet d'exemple</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Mes projets</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Aucun projet enregistré. Commencez avec un nouveau canevas.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Chargement des projets…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Réaliser</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Supprimer le projet</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>Supprimer « {name} » ? Cette action est irréversible.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Le projet n'a pas pu être chargé.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Créez votre design sur le canevas, puis appuyez sur Réaliser pour le découper.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Formes</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>Phrases</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Polices</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Carré</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Hexagone</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Étoile</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Cœur</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Bonjour</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>Joyeux anniversaire</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Ajout au canevas…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>Le contenu n'a pas pu être chargé.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Réaliser</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Ajoutez quelque chose au canevas pour le réaliser.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>Création IA</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Fermer Création IA</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Fermer le canevas ?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>La réalisation est en cours. Fermer le canevas et quitter la réalisation ?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>Le canevas contient des modifications non enregistrées. Le fermer quand même ?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Abandonner</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Remplacer le canevas ?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Le canevas contient un design. Le remplacer par le projet choisi ? Les modifications non enregistrées seront perdues.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Commencer un nouveau canevas ?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>Le canevas contient un design. Commencer un nouveau canevas vide ? Les modifications non enregistrées seront perdues.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Fermer Dorvik ?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>Le canevas contient des modifications non enregistrées. Les enregistrer avant de fermer ?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Quitter le tutoriel ?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Il ne reviendra plus de lui-même ; le bouton Tutoriels à côté des calques le relance.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Réaliser</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Découper</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Tapis : {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Outils : {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Outil : {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Choisir le matériau</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Aucun matériau pour l'instant. Ajoutez un matériau personnalisé.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Utilisés récemment</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Mes matériaux</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Suggérés</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Nouveau matériau</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Sélectionné : {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Chargez le tapis dans la machine.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>La machine est prête.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Tapis vérifié. Appuyez sur Démarrer pour découper.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Tapis vérifié. Imprimez la feuille et appuyez sur « Imprimé, continuer », puis sur Démarrer pour la découper.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Décharger le tapis</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Préparation de la découpe…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Découpe… {percent} %</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Placez le stylo {color} dans le porte-outil, puis appuyez sur Continuer.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Placez la lame dans le porte-outil, puis appuyez sur Continuer.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Ce tapis est terminé. Déchargez-le et chargez le tapis suivant.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Tout est terminé !</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Réaliser à nouveau</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Terminer</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Le tapis a été déchargé. Choisissez à nouveau le matériau pour continuer.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>La découpe a été arrêtée sur la machine.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>La machine a été déconnectée.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Imprimez sur {name} ({content}), puis découpez.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Imprimé, continuer</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Impression terminée. Chargez la feuille imprimée.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Imprimez d'abord cette feuille : « Imprimer » vous permet de choisir votre imprimante. Aucune imprimante dans la liste ? Ajoutez-en une dans les réglages d'impression de votre ordinateur, puis appuyez de nouveau sur « Imprimer ».</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Étalonnage terminé. Vous pouvez continuer la réalisation.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>L'étalonnage n'a pas été terminé : la machine conserve son étalonnage précédent.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Correction de pression : {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>La machine est connectée. Vous pouvez continuer.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Lame à pointe fine</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Lame ondulée</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Lame de perforation</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Gaufrage</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Outil de débossage</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Outil de gravure</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Outil de transfert de dorure – épais</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Outil de transfert de dorure - moyen</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Outil de transfert de dorure – fin</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Rainage</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>sans tapis</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>tapis pour cartes</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>tapis standard</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Aucun matériau choisi</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Thermocollant</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Changer d'avatar</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Aide et commentaires</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Aucune machine connectée</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, la plus récente</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} disponible</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>À propos de Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Le matériau n'a pas pu être enregistré sur cet ordinateur.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Choisissez une image ou un fichier SVG à côté de ce panneau. Une fois prêt, il est placé sur le canevas.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Maquettes produits</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Votre logo sur des produits</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Saisissez l'adresse web d'une image de logo et choisissez les produits : Dorvik montre le logo imprimé sur chacun d'eux.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Adresse du logo</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Produits</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Sac, gobelet, coussin, tee-shirt et coque de téléphone</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Carte, carnet, coussin, tee-shirt et coque de téléphone</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Carte et carnet</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Coque de téléphone et gobelet</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Afficher les maquettes</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Création des maquettes…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>Le logo n'a pas pu être récupéré. Vérifiez l'adresse et votre connexion réseau, puis réessayez.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>Aucune maquette n'a pu être créée : l'adresse ne mène pas à une image que Dorvik sait lire.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Saisissez l'adresse web du logo, commençant par https:// ou http://.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Gobelet</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Coussin</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Carnet</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Sac</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>Tee-shirt</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Carte</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Coque de téléphone</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Décharger</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Démarrer</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Calques</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Synchro des couleurs</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Faites glisser pour ajuster la couleur de l'élément</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Tutoriel pour débutants</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Tutoriels</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Supprimer le ou les calques sélectionnés</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Supprimer le ou les calques</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Fusionner plusieurs calques en un groupe de calques</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Restaurer plusieurs calques</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Dissocier</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Copier le ou les calques et les coller sur le canevas</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Annuler la dernière étape</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Rétablir la dernière étape</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Créer une ligne de tranchage dans la partie qui se chevauche et diviser les éléments le long de cette ligne</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Trancher</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Fusionner le calque contenant plusieurs éléments</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fusionner</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>Les calques sélectionnés seront fixés ensemble, et leurs positions relatives ne changeront pas lors de la découpe ou de l'impression.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Attacher</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>Les calques sélectionnés seront fixés, et leurs positions ne changeront pas lors de la découpe ou de l'impression.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Aplatir</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Souder</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Fusionner les éléments sélectionnés, supprimer le chevauchement et garder la couleur du calque du dessous</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniformiser</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Donner aux éléments le type d'opération et la couleur du premier élément sélectionné</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Soustraire</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Supprimer la partie qui chevauche le premier élément et garder la nouvelle forme</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersection</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Ne garder que le chevauchement, avec la couleur du premier élément</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Exclure</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Supprimer uniquement les parties qui se chevauchent dans le ou les éléments sélectionnés, avec la ou les couleurs du premier élément</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Annuler l'exclusion</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Annuler la fusion</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Fusionner les calques</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Annuler l'uniformisation</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Annuler la soustraction</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Annuler l'intersection</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Annuler plusieurs opérations</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Détacher</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Annuler l'aplatissement</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Faire glisser</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Problème</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Trop grand pour imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforer</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrer</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Graver</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transfert de dorure</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Rainage</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Trop grand</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Veuillez ajuster le ou les éléments à %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>Non disponible sur %1</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 et %2 sont incompatibles. Ajustez la machine ou le type d'opération.</translation>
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
            <translation>Changer de page</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Ajustement auto</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>Disposition</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>Opération</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Taille</translation>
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
            <translation>Moyen</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Extra-gras</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Moyen italique</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Gras italique</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Extra-gras italique</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 n'est pas disponible ici : le texte est dessiné en %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Rainage</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Aligner en bas</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Combiner plusieurs objets sélectionnés en un seul</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Tout désélectionner</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Dessiner</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Retourner</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Retourner horizontalement</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Retourner l'objet sélectionné dans différentes directions</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Retourner verticalement</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transfert de dorure</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Style de police</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Centré horizontalement</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Répartition horizontale</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Aligné à gauche</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Aligné à gauche</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Couleur du matériau</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Changer la couleur du matériau</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Modifier les propriétés du stylo</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Reculer l'objet sélectionné d'un niveau</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Mettre au premier plan</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Avancer l'objet sélectionné d'un niveau</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Multiple</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Les propriétés ne peuvent pas être réglées pour plusieurs objets à la fois.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Aucune propriété à régler pour cette opération</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Définir le type d'opération</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Aligné à droite</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Aligné à droite</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Tout sélectionner (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Mettre à l'arrière-plan</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Choisir le mode d'alignement</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Verrouiller</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Déverrouiller</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Épais</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Dissocier</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Répartition verticale</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Centré verticalement</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>Axe X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Axe Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Aligner en haut</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Gaufrer</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Découpe simple</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Tout désélectionner</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Courber</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Alignement</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Espacement des lettres</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Ligne guide</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforer</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Interligne</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Décalage</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Coupe ondulée</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Graver</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Débossage</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Déformer</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Découper</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Coins arrondis</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Souder le décalage</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Distance</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Opacité (pipette de couleur)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Couleur du matériau</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>Courbure</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Annuler la déformation</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Déformer</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Nom du projet</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Enregistrer dans</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Cet ordinateur</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Saisissez un nom de projet</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sans titre</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Remarque</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Un projet portant ce nom existe. Le remplacer ou enregistrer une copie ?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Enregistrer une copie</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Échec de l'enregistrement</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Le projet n'a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Enregistrer à nouveau</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Fermer quand même</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Langue du système</translation>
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
            <translation>Très lumineux</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Lumineux</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Modéré</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Très sombre</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Matériau personnalisé</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Choisir des images</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Fichiers image (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Non enregistré</translation>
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
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Nouvelle version disponible</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Plus tard</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Polices</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Polices</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Favoris</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Utilisés récemment</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filtrer</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Rechercher des polices</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Aucune police ici pour l'instant</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Problème de réseau. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Impossible de charger plus de polices. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Ajoutée aux favoris</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Retirée des favoris</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Impossible d'ajouter aux favoris</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Impossible de retirer des favoris</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>Les polices en ligne sont inaccessibles. Vérifiez la connexion Internet et réessayez, ou choisissez une police de cet ordinateur :</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Intégrée au programme</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filtrer</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Toutes</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Supprimer l'image</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Ajouter au canevas</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>ID d'image %1 copié</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Voir</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Fichiers image (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Importer des images</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Faites glisser l'image ici, ou</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>cliquez ici pour l'ajouter</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Vous avez choisi un type de fichier non pris en charge. Veuillez choisir un autre type de fichier, ou</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Types pris en charge : JPG, JPEG, PNG, GIF, SVG, HEIC et BMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Images importées</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Ajouté au canevas</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Échec de l'ajout. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Ce contenu ne pourra pas être récupéré après sa suppression. Le supprimer quand même ?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Suppression réussie</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Échec de la suppression. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problème de réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Échec de l'importation</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>L'image sélectionnée ne peut pas être importée en raison de problèmes de propriétés du fichier.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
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
            <translation>Veuillez saisir</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Nom de l'image</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>Le nom ne peut pas être vide.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>J'ai compris</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Échec de l'envoi. Réessayer</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Échec de la génération. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Image IA à découper</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Dessin IA au stylo</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Image IA à imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Découper</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Style inadapté</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Qualité médiocre</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Autres</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>Création IA</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Décrivez ce que vous voulez générer</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>images</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problème de réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Commencez à créer !</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Génération…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Régénérer</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Tous les styles</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimer puis découper</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Découper</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Ajouter au canevas</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Seuls les enregistrements des 60 derniers jours sont conservés</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Chargement</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Aller créer</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Échec de l'envoi</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problème de réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>La connexion n'a pas pu être vérifiée. Veuillez réessayer.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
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
            <translation>Double-cliquez pour saisir</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Redémarrez pour appliquer le changement de langue</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Redémarrer</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Fichiers image (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pouce</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>Vous utilisez la dernière version.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Demander à chaque fois</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Sur tapis pour cartes</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sans tapis</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Choisir des images</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>La mise à jour du pack de langue a échoué. Pour éviter des problèmes d'affichage, veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Erreur de mise à jour du pack de langue de la machine</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Tapis long</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Tapis standard</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Tapis court</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>La mise à jour de la langue a échoué. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Mettre à jour à nouveau</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Échec du chargement</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>Le centre d'aide s'ouvre dans votre navigateur web.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Aucun navigateur web n'a ouvert le centre d'aide. Son adresse est copiée : collez-la dans un navigateur.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Échec de la suppression. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Impossible de vérifier le micrologiciel.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Canevas</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Aucun canevas n'est ouvert</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Nouveau canevas</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Ouvrir un fichier d'étiquette</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Fermer Dorvik ?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Fermer le canevas ?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>Le canevas « %1 » contient des modifications non enregistrées. Les enregistrer avant de fermer ?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Canevas ouverts</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>Passer à %1 ?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Changer de machine redémarre Dorvik. Le canevas « %1 » contient des modifications non enregistrées. Les enregistrer avant le redémarrage ?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Brise d'été</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Connectée</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Non connectée</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Paramètres</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Envoi en cours…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Vous avez atteint la fin</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>Création IA</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Éléments</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Formes</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>Mes projets</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Modèles recommandés</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Modèles</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Arrière-plan</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Réaliser</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Vous pouvez ouvrir au plus %1 canevas</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Ouvert</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Impossible d'ouvrir le fichier</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Impossible d'enregistrer le fichier</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Envoyer une tâche depuis cet éditeur nécessite la connexion à la machine Z5, que cette version ne propose pas</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Fichiers d'étiquette</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Tous les fichiers</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Éléments</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Rechercher</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erreur réseau. Veuillez vérifier vos paramètres réseau.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Formes</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>Les modèles recommandés proviennent du serveur et ne peuvent pas être affichés pour le moment.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Contenu : %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Contenu provisoire</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>Panneau</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>Chargement…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Échec du chargement. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Aucune donnée</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Recharger</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Souligné</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Espacement</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Couleur</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Centrer verticalement</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Retourner verticalement</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Aligner en haut</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Aligner</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Aligner à gauche</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Aligner à droite</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Disposition</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Aligner en bas</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Centrer horizontalement</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Retourner horizontalement</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Retourner</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Verrouiller les proportions</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Utilisés récemment</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Couleur</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Importer une image</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Échec de l'importation</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Supprimer cette importation ?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Une importation supprimée ne peut pas être restaurée. La supprimer ?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Supprimé</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Aucune donnée</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Dissocier</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>L'image n'a pas pu être importée</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Rectangle arrondi</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Formes de base</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Vinyle</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Ce fichier n'est pas une image qui peut être ouverte. Il s'agit peut-être d'un dessin ou d'un autre type de fichier.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Cette image est trop grande pour être ouverte. Une image peut avoir au plus %1 pixels de côté et %2 mégapixels.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Cette image n'a pas pu être lue. Le fichier est peut-être endommagé ou incomplet.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Certaines images de ce fichier n'ont pas pu être affichées : elles dépassent %1 pixels de côté ou %2 mégapixels, sont endommagées ou ne sont pas des images.</translation>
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
            <translation>Message de la page web !</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Texte saisi depuis le web</translation>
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
            <translation>Pouce</translation>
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
