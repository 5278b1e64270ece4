<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<!-- English texts of the translation keys. Every language without a text of
     its own for a key shows the English one (the language manager installs
     this translation beneath the chosen one). Components add their keys here,
     under the class that shows the text. -->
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
        <translation>Checking for updates...</translation>
    </message>
</context>
<context>
    <name>JxMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>The current version is the latest one.</translation>
    </message>
    <message>
        <source>cut_SignInUnavailable_title</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>cut_SignInUnavailable</source>
        <translation>Logging in is not available in this version yet. Your projects and materials stay on this computer.</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>The firmware could not be checked.</translation>
    </message>
    <message>
        <source>cut_TryAgain</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>JxLoginMgr</name>
    <message>
        <source>cut_RememberedSignInUnreadable_title</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>cut_RememberedSignInUnreadable</source>
        <translation>Your login could not be read from the system keyring, which is locked or not answering. Please log in again.</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Unite</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Difference set</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_Flatten</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merged</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>The operation leaves nothing to keep.</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_sliceResult</source>
        <translation>Slicing result</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>No slicing results. Please try to move one or more layers.</translation>
    </message>
    <message>
        <source>cut_offset_outline_left_out</source>
        <translation>An outline could not be offset and has no offset. Try a smaller distance or fewer shapes.</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Offset effect</translation>
    </message>
    <message>
        <source>cut_group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wave cut</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforate</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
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
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cut</translation>
    </message>
</context>
<context>
    <name>Jxen::JxBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>JxLoadingWidget</name>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>Jxen::JxMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>Jxen::JxLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>Jxen::JxLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>The project name cannot contain more than %1 character.</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>All materials</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Search materials</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Material settings</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Custom material</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>There are no bookmarked materials yet.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>This material is not compatible with the current mat and tools.</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>You can bookmark up to 10 materials.</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>The materials could not be saved on this computer.</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Machine:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Custom materials</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Add a material</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Cutting pressure</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Name the material</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>A material with this name already exists.</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>The materials could not be saved on this computer.</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Custom material</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>A new number of copies lays the mats out again and undoes the changes made on them (mirroring, moving, hiding and rotating). Go on?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Machine disconnected</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>The machine is disconnected. Reconnect it to go on cutting.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>The machine is disconnected. Reconnect it to go on with the tutorial.</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Exit tutorial</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Calibrate blade pressure</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>The blade pressure of this machine has not been calibrated yet. Calibrating it first gives cleaner cuts on your material.</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Before you cut</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Don&apos;t remind me again</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Mats</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Skip calibration</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Check the mats, then click Next</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Machine not compatible</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>This design uses cut types that the connected machine cannot make. Connect a machine that supports them.</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Mat settings</translation>
    </message>
    <message>
        <source>Select Tools</source>
        <translation>Select tools</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Nothing on this mat can be cut or drawn by this machine. Give its elements a cut type the machine supports</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Checking the mat...</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_CutFailed</source>
        <translation>Cutting failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>The material is not in the middle of the machine. Place it in the centre and load it again.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Material error</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Continue anyway</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Reposition</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-axis motor error</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The machine is malfunctioning and cannot operate normally. Please contact customer service. (Error: Positive blade X-axis has exceeds the limit.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-axis motor error</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Wrong tool</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>The tool in the holder is not the one this cut needs. Please put in the %1, then press Continue.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>The cut stopped because the tool was blocked. Remove any obstacle and check the tool, then try again.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>The cut stopped because the material could not move. Check the rollers and the material, then try again.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>The material does not fit the machine. The usable size of this mat is %1.</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Cutting error</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Mat check failed</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>The printed marks were not found. Place the printed sheet on the mat as shown and load it again.</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Printed sheet not found</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>No tool was recognised in the holder. Reposition the tool, or continue without the tool check.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Tool not recognised</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>JxDeviceMgr</name>
    <message>
        <source>cut_K7LinkKey_title</source>
        <translation>The machine cannot be used</translation>
    </message>
    <message>
        <source>cut_K7LinkKeyMissing</source>
        <translation>Dorvik has no link key for this machine, so it cannot talk to it. Set the machine&apos;s link key (the setting device/k7LinkKey in config.ini, 16 characters) and connect again.</translation>
    </message>
    <message>
        <source>cut_K7LinkKeyRefused</source>
        <translation>The machine does not answer to Dorvik&apos;s link key (the setting device/k7LinkKey in config.ini). Check the key and connect again.</translation>
    </message>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Machine connected</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Machine disconnected</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Check the mats, then click Next</translation>
    </message>
</context>
<context>
    <name>JxDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Choose your machine</translation>
    </message>
    <message>
        <source>cut_enter_dorvik</source>
        <translation>Enter Dorvik</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Rotate Graphics</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Hide Graphics</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Move Graphics</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>When you cut iron-on vinyl or leather, turn on mirroring so the design reads correctly after transfer.</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Edit Mat</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Drag or rotate the graphics to arrange them on the mat.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MaterSetWidget</name>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Mat %1</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Material size</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>cut_onMatNone</source>
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>On card mat</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>On mat</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>On short mat</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>On long mat</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wave cut</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforate</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Guide line</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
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
        <translation>Move to Mat</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Choose the mat to move the selected object to, or put it on a new mat.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>New mat</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Current mat</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>The object cannot be moved to this mat.</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>The object cannot be moved to this mat.</translation>
    </message>
</context>
<context>
    <name>MaterTypeSetItemWidget</name>
    <message>
        <source>cut_WithoutMat</source>
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_MultipleMat</source>
        <translation>Multiple mats</translation>
    </message>
    <message>
        <source>cut_OnMat</source>
        <translation>On mat</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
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
        <translation>Cancel</translation>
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
        <translation>Upload Phrase</translation>
    </message>
    <message>
        <source>cut_UploadProject</source>
        <translation>Upload Project</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Please enter a phrase name</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Please enter a project name</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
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
        <translation>Connect machine</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Log in now</translation>
    </message>
    <message>
        <source>操作成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>All done</translation>
    </message>
    <message>
        <source>cut_CloseDuringCut</source>
        <translation>Stop the cut and close Dorvik?</translation>
    </message>
    <message>
        <source>cut_CloseDuringCutText</source>
        <translation>%1 is in the middle of a cut job (mats cut: %2 of %3). Closing Dorvik stops the job and the mat comes out of the machine; the mats left are not cut.</translation>
    </message>
    <message>
        <source>cut_StopAndClose</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>cut_KeepCutting</source>
        <translation>Keep cutting</translation>
    </message>
</context>
<context>
    <name>JxErrorPopup</name>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>页面异常，请刷新软件！</source>
        <translation>The page stopped working. Please restart the program.</translation>
    </message>
</context>
<context>
    <name>jxSubWinManager</name>
    <message>
        <source>cut_FailToLoad</source>
        <translation>Failed to load</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Make</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Make</translation>
    </message>
</context>
<context>
    <name>Jxen::JxBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Click here to view the tutorial</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>After the editing, click [Make].</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Select the corresponding backing plate</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Click [Confirm] to go to the next step</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_HelpPageOpening</source>
        <translation>The help page opens in your web browser.</translation>
    </message>
    <message>
        <source>cut_HelpPageNotOpened</source>
        <translation>No web browser opened the help page. Its address is copied: paste it into a browser.</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Machine Details</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Machine Name</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Bluetooth Version</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Machine Serial Number</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>No machine connected</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Search for machine</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Connect by USB</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Searching for a machine</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Search failed</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Ensure the machine is turned on</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>USB Connection</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Ensure the computer is connected to the USB cable</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Bluetooth Connection</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Ensure the computer Bluetooth is on</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Ensure that the computer is near the machine</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>When connecting for the first time, allow the pairing request on the computer</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>If above solutions didn&apos;t work</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Restart the machine and try again. Still not working? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>No connectable device found?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Found the following machine(s)</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Bluetooth is turned off</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Turn on Bluetooth to connect the machine</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Machine disconnected</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Unsaved changes will be lost when you disconnect the machine. Disconnect anyway?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continue making</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>Connect machine</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>Machine incompatible</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>%1 is connected, but %2 was connected last. The machine series has changed and a new operation is required. Reconnect?</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>%1 is connected, but %2 was connected last. The machine series has changed and a new operation may be required. Reconnect?</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Do not reconnect. Continue</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Exit the tutorial</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Switching machines interrupts the current operation. Switch anyway?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Switch to another machine</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>New cutting machine detected. Switch to it?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Current Machine</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>New Machine:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Upgrade now</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Upgrade later</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>A new firmware version is available for your machine. Upgrading brings the latest fixes and improvements.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>A new firmware version is required for your machine to keep working with Dorvik. Please upgrade now.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Upgrading. Do not disconnect or turn off the machine.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_upgrade_success</source>
        <translation>Upgrade successful</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>The firmware was upgraded. The machine restarts; connect it again to continue.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>The upgrade did not complete. Check the connection and try again, or visit the help centre.</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ImageProcess</name>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>The picture could not be loaded.</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Network error. Please check your connection and try again.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversion failed</translation>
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
        <translation>Auto cut-out</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>cut_out</source>
        <translation>Cut out</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>cut_quickbackground</source>
        <translation>Remove the background automatically in one step.</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Click an area to remove it.</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Paint over the areas to erase.</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Paint over the areas to bring back.</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Brush size</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Replace picture</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>The picture was edited. Replace it and lose the edits?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Generating the effect...</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Single or multiple layers</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>The picture is split into colour layers to cut</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Flat image</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>The picture stays in full colour (print then cut)</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Choose how to convert the picture</translation>
    </message>
    <message>
        <source>cut_UploadFileNotWritten</source>
        <translation>The converted picture could not be saved on this computer, so nothing was uploaded. Check that the disk has free space and try again.</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Single layer</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Multiple layers</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>cut_UploadFileNotWritten</source>
        <translation>The converted picture could not be saved on this computer, so nothing was uploaded. Check that the disk has free space and try again.</translation>
    </message>
</context>
<context>
    <name>UploadPageWindow</name>
    <message>
        <source>cut_Pre</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>cut_Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>The current image has been changed and cannot be recovered after exiting. Still exit?</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Upload Settings</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Please choose where uploaded images are saved. You can change this anytime in %1.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>Save to This Device (Local)</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>Save to Cloud (Access Across Devices)</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>Image uploaded</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>Image upload failed</translation>
    </message>
    <message>
        <source>cut_CloudUploadTitle</source>
        <translation>Upload to the cloud</translation>
    </message>
    <message>
        <source>cut_CloudNeedsLogin</source>
        <translation>Keeping uploads in the cloud needs an account. Log in to upload to the cloud, or keep this upload on this computer. You can change where uploads go in %1.</translation>
    </message>
    <message>
        <source>cut_KeepUploadHere</source>
        <translation>Keep on this computer</translation>
    </message>
    <message>
        <source>cut_LogInForCloud</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth module upgrade</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>A new version of the machine&apos;s Bluetooth module is available. Upgrading improves the wireless connection.</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Upgrade now</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Upgrade later</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth module upgrade</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Upgrading. Do not disconnect or turn off the machine.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_aboutdorvik_upgrade_success</source>
        <translation>Upgrade successful</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>The Bluetooth module was upgraded.</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>The upgrade did not complete. Check the connection and try again, or visit the help centre.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Graphic(s) hidden</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Select graphics and unhide them</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Unhide</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>cut_Hidden</source>
        <translation>Hidden</translation>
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
        <translation>Fine-Point Blade</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_ColourPen</source>
        <translation>%1 Pen</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Step: Select a printer, print the image, and then cut it</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Send to print</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>I have printed</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Material settings</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>All materials</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Pressure Value</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Loading tools and materials</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Adding materials to the machine</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Press the start button</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Automatically set the cutting speed by pressing the flashing start button</translation>
    </message>
    <message>
        <source>black</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Material set to: </translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>There are no bookmarked materials yet.</translation>
    </message>
    <message>
        <source>cut_LoadToolInClamp</source>
        <translation>Put the %1 into the clamp</translation>
    </message>
    <message>
        <source>cut_PreparedTool</source>
        <translation>Prepared: %1</translation>
    </message>
    <message>
        <source>cut_LoadPenInClamp</source>
        <translation>Put the %1 pen into the holder</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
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
        <translation>Material color</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>JxCanvasMgr</name>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Uploading the phrase failed, please try again</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Project saved on this computer</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Project saved to the cloud</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Saving the project failed</translation>
    </message>
    <message>
        <source>cut_CanvasPictureNotSaved</source>
        <translation>The design&apos;s picture could not be saved on this computer, so nothing was uploaded.</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Network error, please try again</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Updating the language...</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Cannot make this design</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Nothing on the canvas can be made. Show hidden layers or change guide lines to a cut type, then try again.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Design too large</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>The design is larger than the mat allows (%1). Make it smaller and try again.</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Unsupported operation types</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>This machine cannot do some of the operation types in the design. Continue, and they are made as basic cuts, or reconnect another machine.</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continue making</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>The design is wider than the cutting area of this mat</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>The design is longer than the cutting area of this mat</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>This mat is smaller than the print paper</translation>
    </message>
    <message>
        <source>cut_PrintAreaExceeds</source>
        <translation>The design is larger than the printable area of this sheet (%1): make it smaller on the canvas</translation>
    </message>
    <message>
        <source>cut_NoPrintArea</source>
        <translation>The chosen paper has no printable area on this sheet: choose another paper in Settings</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>This mat cannot do: %1</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wave cut</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforate</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>The phrase could not be uploaded, please try again</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>The project could not be uploaded, please try again</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Phrase uploaded</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Project uploaded</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidgetK7</name>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>replace_title</source>
        <translation>Replace the canvas?</translation>
    </message>
    <message>
        <source>replace_text</source>
        <translation>The canvas has unsaved changes. Save them before it is replaced?</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Add failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Rename the layer</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Copy and paste</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Move it to the top</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Move upward</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Move downward</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Move it to the bottom</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Undo flattening</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Merge the selected graphics, delete the overlap, and keep the color consistent with the bottom layer</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Unify the operation type and color of the graphics with the first selected graphic&apos;s</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Delete the overlapping part in the first graphic and keep the new pattern</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Reserve the overlap only and keep the color consistent with the first graphic</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Difference set</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Only delete the overlapping part of the selected graphic(s) with the color(s) consistent with that of the first graphic</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Undo difference set</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Undo merging</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Merge layers</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Undo unifying</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Undo subtracting</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Undo intersecting</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Undo multiple operations</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Renamed successfully</translation>
    </message>
    <message>
        <source>cut_begindesign</source>
        <translation>Edit via the toolbar</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network problem. Please try again later.</translation>
    </message>
    <message>
        <source>sample_tag</source>
        <translation>Gift tag</translation>
    </message>
    <message>
        <source>sample_heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>sample_star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>sample_group</source>
        <translation>Sample project</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Shape</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Upload</translation>
    </message>
</context>
<context>
    <name>JxK7PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Registration marks added</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>Registration marks have been added around your design. Print the page without scaling, then load the printed sheet into the machine.</translation>
    </message>
    <message>
        <source>cut_AlignFrameAdded</source>
        <translation>Alignment frame added</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Connect a printer</translation>
    </message>
    <message>
        <source>cut_print_size</source>
        <translation>Print size</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Select a printer</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Check the printed sheet</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Make sure every registration mark was printed clearly and completely.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescK7</source>
        <translation>Make sure that: 1. four round sensor marks surround the image; 2. a triangular mark sits at the top, centred between the two upper marks; 3. every mark is at least 1.35 cm from the edge of the material.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescK8</source>
        <translation>Make sure that: 1. four sensor marks surround the image; 2. an upward arrow is printed in the top-left corner; 3. every mark is at least 1.25 cm from the edge of the material.</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Make sure the alignment frame and its upward arrow were printed completely. Fold the sheet along the dashed centre cutting line before cutting.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Make sure the alignment frame and its upward arrow were printed completely.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Check the printed sheet</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>An alignment frame with an upward arrow and a dashed centre cutting line have been added. Print the page without scaling.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>An alignment frame with an upward arrow has been added. Print the page without scaling.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Connect a printer</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>No printer found</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Connect the printer by Bluetooth or with a USB cable.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Searching...</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>How to connect a printer</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Join the printer&apos;s Wi-Fi network.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Connect the printer and this device to the same Wi-Fi network.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Connect the printer with a USB cable.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Images (*.png *.jpg *.bmp);;All files (*.*)</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>New file</translation>
    </message>
</context>
<context>
    <name>JxFontCard</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>Jxen::JxMsgBox</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>Jxen::JxToast</name>
    <message>
        <source>check</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Cutting failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>The mat size is unsuitable. Please replace it with a %1 mat.</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-axis motor error</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-axis motor error</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>The material center cannot be detected.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>The material left or right cannot be detected.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The machine is malfunctioning and cannot operate normally. Please contact customer service. (Error: Positive blade X-axis has exceeds the limit.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Unknow Error</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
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
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Print-then-cut Calibration is completed; the new settings are saved in your machine.</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Checking the mat...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Post-print Cutting Calibration</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Blade Calibration</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Machine disconnected</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Insert the pen into the left fixing clamp</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Mat error</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Press [Pause Button] to continue</translation>
    </message>
    <message>
        <source>cut_PressK8</source>
        <translation>Press the [Start / Pause] button to continue cutting.</translation>
    </message>
    <message>
        <source>cut_PresscontinueK8</source>
        <translation>Press the [Start / Pause] button to pause cutting.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Install again</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Remake</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>cut_StartCal_K8</source>
        <translation>Press the [Start / Pause] button.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Please select the number of the line with the best cutting result</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Select the best line</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Wrong blade</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>Calibration needs the %1. Insert it into the right clamp and try again.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>The blade was blocked. Clear the cutting area and the mat, then try again.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Press the [Start].</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Continue calibrating</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Recalibrate</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>The blade calibration is completed, and the new settings are saved in your machine.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Fill in cutting calibration results</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibration completed</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>The connected machine is from the %1 series; calibration is only available for the %2 series.</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Check the cut lines of the square on the calibration sheet. Are you satisfied with the cut?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Check that the pen is in the left clamp and the blank sheet lies at the top left corner of the mat, then try again.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Insert the fine-point blade into the fixing clamp</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Once the calibration page is printed, click Next.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>The cut could not be finished. Check the mat and the blade, then try again.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>The mat length does not match. Use a mat of %1.</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Cutting error</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Yes, accurately aligned.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Insert the mat into the Manual Feed Slot</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Preparation Before Calibration</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Place the cutting mat</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>The machine is disconnected. Reconnect it to go on calibrating.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Mat check failed</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Check that the mat is intact and inserted straight, in the right direction.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>Leaving now stops the calibration and unloads the mat. Exit anyway?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>No, adjustment needed.</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>No mat detected</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Do not exit the app during calibration</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>The calibration function is not compatible with this device.</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Place a piece of blank A4 paper at the top left corner of the cutting mat</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Press the [Load/Unload] button</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>Insert the mat and press the [Load/Unload] button.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Press [Pause Button] to pause design</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Load white Letter or A4 paper into the printer, then choose Send to Printer.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Print Calibration Page</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Click Send to Printer to print the calibration page.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>I have printed the calibration page</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Select the best line letter.</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Send to Printer</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Insert the cutting blade into the right clamp</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Place the A4 calibration page at the upper left corner of the cutting mat</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>No blade was recognised. Insert the blade into the right clamp and install it again.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Blade not recognised</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Place the calibration sheet for the correct size on the top-left corner of the cutting mat.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Machine disconnected</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>The mat does not fit. Please load a mat with a usable area of %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Material error</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>The X axis motor reported an error. Please restart the machine.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The X axis went beyond its limit. Please check the mat and try again.</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>The Y axis motor reported an error. Please restart the machine.</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>The machine was disconnected during the calibration. Reconnect it to go on.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>Leave the blade pressure calibration? The calibration is not finished yet.</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>The middle sensor found no mat. Please load the mat again.</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Continue calibration</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Machine error</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>The machine %1 does not support the blade pressure calibration.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Machine not supported</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>The side sensors found the mat out of place. Please load the mat straight.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Mat check failed</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Skip the alignment frame? You can cut it later from the mat settings.</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Skip the alignment frame</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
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
        <translation>Blade pressure calibration</translation>
    </message>
    <message>
        <source>cut_Calibrating</source>
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>cut_ConsumableNotPads</source>
        <translation>This material cannot be used with the chosen mat.</translation>
    </message>
    <message>
        <source>cut_ConsumablePads</source>
        <translation>This material needs a mat.</translation>
    </message>
    <message>
        <source>cut_Customize</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Cutting pressure</translation>
    </message>
    <message>
        <source>cut_CuttingPressureTips</source>
        <translation>Raise the pressure when the material is not cut through; lower it when the mat is cut.</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>No material found</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_FoilTransferBig</source>
        <translation>Foil transfer (large)</translation>
    </message>
    <message>
        <source>cut_FoilTransferMid</source>
        <translation>Foil transfer (medium)</translation>
    </message>
    <message>
        <source>cut_FoilTransferMin</source>
        <translation>Foil transfer (small)</translation>
    </message>
    <message>
        <source>cut_NetworkError_loaderror</source>
        <translation>Loading failed. Please check the network.</translation>
    </message>
    <message>
        <source>cut_NextStep</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_Pre_Calibration</source>
        <translation>Before the calibration</translation>
    </message>
    <message>
        <source>cut_Pre_Calibration_card1</source>
        <translation>Put the material on a General mat.</translation>
    </message>
    <message>
        <source>cut_Pre_Calibration_card2</source>
        <translation>Load the mat into the machine.</translation>
    </message>
    <message>
        <source>cut_PreviousStep</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>cut_ReSelectConsumables</source>
        <translation>Choose another material</translation>
    </message>
    <message>
        <source>cut_Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>cut_Removemat</source>
        <translation>Unload the mat</translation>
    </message>
    <message>
        <source>cut_Return_to_continue</source>
        <translation>Back to making</translation>
    </message>
    <message>
        <source>cut_Scoring</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibration done</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Clamp the mat.</translation>
    </message>
    <message>
        <source>cut_cutting_not_exit</source>
        <translation>Do not leave while the machine cuts.</translation>
    </message>
    <message>
        <source>cut_cuttingcomplete</source>
        <translation>Cutting complete</translation>
    </message>
    <message>
        <source>cut_fine_blade</source>
        <translation>Fine-Point Blade</translation>
    </message>
    <message>
        <source>deep_cut_blade</source>
        <translation>Deep-Point Blade</translation>
    </message>
    <message>
        <source>trimming_blade</source>
        <translation>Knife Blade</translation>
    </message>
    <message>
        <source>round_blade</source>
        <translation>Rotary Blade</translation>
    </message>
    <message>
        <source>wavy_blade</source>
        <translation>Wavy Blade</translation>
    </message>
    <message>
        <source>piercing_blade</source>
        <translation>Perforation Blade</translation>
    </message>
    <message>
        <source>engraving_tool</source>
        <translation>Engrave Tool</translation>
    </message>
    <message>
        <source>single_texture_roller</source>
        <translation>Single Scoring Wheel</translation>
    </message>
    <message>
        <source>double_texture_roller</source>
        <translation>Double Scoring Wheel</translation>
    </message>
    <message>
        <source>indented_texture_tool</source>
        <translation>Deboss Tool</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>foil_transfer_big</source>
        <translation>Foil Transfer Tool – Thick</translation>
    </message>
    <message>
        <source>foil_transfer_mid</source>
        <translation>Foil Transfer Tool - Medium</translation>
    </message>
    <message>
        <source>foil_transfer_min</source>
        <translation>Foil Transfer Tool – Fine</translation>
    </message>
    <message>
        <source>embossing_blade</source>
        <translation>Embossing die</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Hole punch</translation>
    </message>
    <message>
        <source>cut_material_cut_stop</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>cut_material_cutting</source>
        <translation>Cutting...</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Do not leave during the calibration.</translation>
    </message>
    <message>
        <source>cut_optima_value</source>
        <translation>The best pressure for this material has been saved.</translation>
    </message>
    <message>
        <source>cut_pastMaterialDesc</source>
        <translation>Stick the material onto the mat.</translation>
    </message>
    <message>
        <source>cut_pressure_results</source>
        <translation>Check the cut squares</translation>
    </message>
    <message>
        <source>cut_pressure_results2</source>
        <translation>Choose the number of the square that cut best</translation>
    </message>
    <message>
        <source>cut_pressure_results4</source>
        <translation>How do I pick the best square?</translation>
    </message>
    <message>
        <source>cut_printThenCut</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>cut_putMatDesc</source>
        <translation>Load the mat into the machine.</translation>
    </message>
    <message>
        <source>cut_readyBeforeCut</source>
        <translation>Get ready to cut</translation>
    </message>
    <message>
        <source>cut_removeCutCenter</source>
        <translation>Unload the mat and remove the cut centre.</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wave cut</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engraving</translation>
    </message>
    <message>
        <source>cut_search_material_name</source>
        <translation>Search material name</translation>
    </message>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Alignment frame</translation>
    </message>
    <message>
        <source>cut_start_cut</source>
        <translation>Start cutting</translation>
    </message>
    <message>
        <source>cut_suitable_smaterial</source>
        <translation>No suitable material?</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_PadSelection</source>
        <translation>Choose a mat</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Choose the mat for the material you will cut.</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Only for smart materials that feed without a mat</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>On card mat</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>For cards held in the card mat</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>On the mat</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>On the short mat</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>On the long mat</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Suitable for all materials</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Several mats</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Choose the mat of each part while making</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Remember this choice</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>The chosen mat becomes the default for this machine series.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Create an alignment frame on the printed sheet so the machine can find the print: place the sheet on the mat as shown, then create the frame.</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Create alignment frame</translation>
    </message>
    <message>
        <source>cut_Agreement</source>
        <translation>By continuing you agree to the</translation>
    </message>
    <message>
        <source>cut_AgreementAnd</source>
        <translation>and</translation>
    </message>
    <message>
        <source>cut_BindEmail</source>
        <translation>Bind an email address</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_Email1</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>cut_Email_PhoneNumber</source>
        <translation>Email or phone number</translation>
    </message>
    <message>
        <source>cut_ForgetPassword</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>cut_ForgetPasswordUsingEmail</source>
        <translation>Reset with email</translation>
    </message>
    <message>
        <source>cut_ForgetPasswordUsingPhone</source>
        <translation>Reset with phone number</translation>
    </message>
    <message>
        <source>cut_Incorrect_Account_Password</source>
        <translation>Incorrect account or password</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>cut_Login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>cut_Login_Apple</source>
        <translation>Continue with Apple</translation>
    </message>
    <message>
        <source>cut_Login_Create</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>cut_Login_Email_coderetry</source>
        <translation>Send the code again</translation>
    </message>
    <message>
        <source>cut_Login_Emailphone</source>
        <translation>Continue with email or phone</translation>
    </message>
    <message>
        <source>cut_Login_EnterPhoneNumTitle</source>
        <translation>The phone number is not registered</translation>
    </message>
    <message>
        <source>cut_Login_Facebook</source>
        <translation>Continue with Facebook</translation>
    </message>
    <message>
        <source>cut_Login_Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message>
        <source>cut_Login_Phone_registered</source>
        <translation>The phone number has been registered</translation>
    </message>
    <message>
        <source>cut_Login_Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>cut_Login_gologin</source>
        <translation>log in</translation>
    </message>
    <message>
        <source>cut_NoData</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>cut_Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>cut_Password_confirm</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>cut_Phone1</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>cut_PrivacyPolicy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>cut_Pw_inconsistency</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>cut_RegisterUsingEmail</source>
        <translation>Sign up with email</translation>
    </message>
    <message>
        <source>cut_RegisterUsingPhone</source>
        <translation>Sign up with phone number</translation>
    </message>
    <message>
        <source>cut_Register_Email1_didnotreceive2</source>
        <translation>Check your spam folder, or try again in a moment.</translation>
    </message>
    <message>
        <source>cut_Register_Email_codewrong</source>
        <translation>Invalid code</translation>
    </message>
    <message>
        <source>cut_Register_Email_didnotreceive1</source>
        <translation>Didn&apos;t receive the code?</translation>
    </message>
    <message>
        <source>cut_Register_Email_enterpwtips2</source>
        <translation>6 to 20 characters: letters, digits and symbols, no spaces</translation>
    </message>
    <message>
        <source>cut_Register_Email_error</source>
        <translation>Failed to access. Please try again later.</translation>
    </message>
    <message>
        <source>cut_Register_Email_frequent</source>
        <translation>You have made too many attempts. Please try again later.</translation>
    </message>
    <message>
        <source>cut_Register_Email_tips1</source>
        <translation>Enter a valid email address</translation>
    </message>
    <message>
        <source>cut_Register_phone_tips1</source>
        <translation>Enter a valid phone number</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>cut_Restorepw</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>cut_Search_country</source>
        <translation>Search country or region</translation>
    </message>
    <message>
        <source>cut_Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>cut_SignUp</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>cut_UnableVerificationCode</source>
        <translation>Didn&apos;t receive the code?</translation>
    </message>
    <message>
        <source>cut_UserAgreement</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>cut_Verification_invalid</source>
        <translation>The code has expired. Request a new one</translation>
    </message>
    <message>
        <source>cut_codeEnter</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>cut_email_noregistered</source>
        <translation>This email is not registered</translation>
    </message>
    <message>
        <source>cut_email_registered</source>
        <translation>This email has been registered</translation>
    </message>
    <message>
        <source>cut_or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>cut_sentcode</source>
        <translation>Verification code has been sent.</translation>
    </message>
    <message>
        <source>cut_verify_again</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>cut_welcomeSigned</source>
        <translation>Sign up for Dorvik</translation>
    </message>
    <message>
        <source>cut_welcomelogin</source>
        <translation>Log in to Dorvik</translation>
    </message>
    <message>
        <source>cut_AboutDorvik</source>
        <translation>About Dorvik</translation>
    </message>
    <message>
        <source>cut_Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>cut_Brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>cut_Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>cut_ChangeAvatar</source>
        <translation>Change avatar</translation>
    </message>
    <message>
        <source>cut_CheckForUpdates</source>
        <translation>Upgrade detection</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Consumables</source>
        <translation>Consumables</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_DeleteAccount</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>cut_DeleteAccountConfirm</source>
        <translation>Delete this account and everything in it? This cannot be undone.</translation>
    </message>
    <message>
        <source>cut_DetailLoss</source>
        <translation>Detail loss</translation>
    </message>
    <message>
        <source>cut_Download_failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>cut_Update_unverified</source>
        <translation>This update cannot be checked (the version information gives no checksum of it), so it was not downloaded. Download the new version from the official website.</translation>
    </message>
    <message>
        <source>cut_Update_checksum_mismatch</source>
        <translation>The downloaded update is not the one announced (its checksum differs), so it was not installed. Try again, or download the new version from the official website.</translation>
    </message>
    <message>
        <source>cut_Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>cut_EnterOfficial</source>
        <translation>Official website</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_FirmwareUpdate</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>cut_General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>cut_HelpAndFeedback</source>
        <translation>Help &amp; Feedback</translation>
    </message>
    <message>
        <source>cut_HelpCenter</source>
        <translation>Help Center</translation>
    </message>
    <message>
        <source>cut_InnerOutline</source>
        <translation>Cut inner outlines</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Log in now</translation>
    </message>
    <message>
        <source>cut_Logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>cut_Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>cut_MachineLanguage</source>
        <translation>Machine display language</translation>
    </message>
    <message>
        <source>cut_Manual2</source>
        <translation>Machine Manual</translation>
    </message>
    <message>
        <source>cut_MatSize</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>cut_MaterialName</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>cut_MaterialTorn</source>
        <translation>Material torn during cutting</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network problem. Please try again later.</translation>
    </message>
    <message>
        <source>cut_NewMaterial</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>cut_MaterialListNotLoaded</source>
        <translation>The material list could not be loaded (no connection). Check the network, then open Consumables again.</translation>
    </message>
    <message>
        <source>cut_Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>cut_OnExamination</source>
        <translation>Detecting</translation>
    </message>
    <message>
        <source>cut_OutlineMargin</source>
        <translation>Outline margin (cm)</translation>
    </message>
    <message>
        <source>cut_OutlineMarginInch</source>
        <translation>Outline margin (in)</translation>
    </message>
    <message>
        <source>cut_PaperSize</source>
        <translation>Print then cut paper</translation>
    </message>
    <message>
        <source>cut_Pressure</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>cut_PrintCalibration</source>
        <translation>Post-print cutting calibration</translation>
    </message>
    <message>
        <source>cut_PrivacyPolicy2</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>cut_Restart</source>
        <translation>Updated. Restart the app now</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>cut_Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>cut_SignIn2</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>cut_Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>cut_Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>cut_ThisComputer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>cut_ToolCalibration</source>
        <translation>Blade calibration</translation>
    </message>
    <message>
        <source>cut_Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>cut_Update_failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>The picture could not be added.</translation>
    </message>
    <message>
        <source>cut_UploadTo</source>
        <translation>Keep uploads on</translation>
    </message>
    <message>
        <source>cut_UserAgreement2</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>cut_VersionDetected</source>
        <translation>Update to </translation>
    </message>
    <message>
        <source>cut_VersionLatest</source>
        <translation>The current version is the latest one.</translation>
    </message>
    <message>
        <source>cut_Version_Update</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_enter_officialwebsite_download</source>
        <translation>or download it on the official website.</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_upgrading</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_upgrading_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>cut_aboutdorvik_upgrading_quit_confirm</source>
        <translation>Updating will stop if you exit. Still exit?</translation>
    </message>
    <message>
        <source>cut_cutMisaligned</source>
        <translation>Misaligned cut</translation>
    </message>
    <message>
        <source>cut_cutNotThrough</source>
        <translation>Not cut through</translation>
    </message>
    <message>
        <source>cut_cutOverThrough</source>
        <translation>Cut too deep</translation>
    </message>
    <message>
        <source>cut_feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>cut_feedback2</source>
        <translation>What went wrong?</translation>
    </message>
    <message>
        <source>cut_feedbackHint1</source>
        <translation>Tell us more about it (optional)</translation>
    </message>
    <message>
        <source>cut_inputEmailAddr</source>
        <translation>Your email address, if you would like an answer</translation>
    </message>
    <message>
        <source>cut_others1</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>cut_printLocNotFull</source>
        <translation>Incomplete alignment frame print</translation>
    </message>
    <message>
        <source>cut_printScalingIssus</source>
        <translation>Print scaling issue</translation>
    </message>
    <message>
        <source>cut_set_up</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>cut_submitFail</source>
        <translation>Could not submit. Please try again.</translation>
    </message>
    <message>
        <source>cut_submitSuccess</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message>
        <source>cut_MachineSettings</source>
        <translation>Machine settings</translation>
    </message>
    <message>
        <source>cut_NicknameModifiedSuccessfully</source>
        <translation>Nickname changed</translation>
    </message>
    <message>
        <source>cut_editavatar_success</source>
        <translation>Avatar changed</translation>
    </message>
    <message>
        <source>cut_DeleteAccountFailed</source>
        <translation>The account could not be deleted. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>cut_StandardMaterialTools</source>
        <translation>Adjust how the tools cut this material. The changes apply to your cuts only.</translation>
    </message>
    <message>
        <source>cut_SaveAsMyMaterial</source>
        <translation>Save as my material</translation>
    </message>
    <message>
        <source>cut_MaterialNotSavedPrompt</source>
        <translation>The changes to this material are not saved. Leave without saving them?</translation>
    </message>
    <message>
        <source>cut_KeepEditing</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>cut_LeaveWithoutSaving</source>
        <translation>Leave without saving</translation>
    </message>
    <message>
        <source>cut_VersionCheckFailed</source>
        <translation>Could not check for updates (no connection). Click to try again.</translation>
    </message>
    <message>
        <source>cut_LinkNotOpened</source>
        <translation>No web browser opened this page. Its address:</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Deletion failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_langError_toUpdate</source>
        <translation>Choose a language to update</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>This material only supports: %1</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>cut_window_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_window_minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>cut_window_fullscreen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>cut_window_restore</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>canvas_restored</source>
        <translation>Your design that was not saved is back on the canvas.</translation>
    </message>
    <message>
        <source>add_title</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>add_text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>add_upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>tip_upload</source>
        <translation>Bring in a picture (PNG, JPEG, BMP, GIF, HEIC) or an SVG file</translation>
    </message>
    <message>
        <source>add_text_hint</source>
        <translation>Type your text now: it goes onto the canvas. Double-click a text to change it.</translation>
    </message>
    <message>
        <source>guide_step_machine</source>
        <translation>This is your machine. When it is plugged in, connect it here.</translation>
    </message>
    <message>
        <source>guide_step_canvas</source>
        <translation>Click New canvas to start your first design.</translation>
    </message>
    <message>
        <source>guide_step_shape</source>
        <translation>Pick a shape: it goes onto the canvas.</translation>
    </message>
    <message>
        <source>guide_step_add</source>
        <translation>Add a text of your own, or upload a picture or an SVG file.</translation>
    </message>
    <message>
        <source>guide_step_make</source>
        <translation>When your design is ready, click Make to cut it.</translation>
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
        <translation>Polygon</translation>
    </message>
    <message>
        <source>library_line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>make_material_name_taken</source>
        <translation>A custom material with this name exists already.</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>Dorvik</translation>
    </message>
    <message>
        <source>app_tagline</source>
        <translation>Design it, cut it.</translation>
    </message>
    <message>
        <source>device_none</source>
        <translation>No machine chosen</translation>
    </message>
    <message>
        <source>device_connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>device_disconnected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>device_connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>user_login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>tip_connect</source>
        <translation>Connect a cutting machine by USB</translation>
    </message>
    <message>
        <source>tip_login</source>
        <translation>Log in to keep your projects and materials in the cloud</translation>
    </message>
    <message>
        <source>user_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>user_guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>user_signed_out</source>
        <translation>You were logged out. Please log in again.</translation>
    </message>
    <message>
        <source>home_new_canvas</source>
        <translation>New canvas</translation>
    </message>
    <message>
        <source>home_sample</source>
        <translation>Sample project</translation>
    </message>
    <message>
        <source>home_about</source>
        <translation>About</translation>
    </message>
    <message>
        <source>home_help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>home_projects</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>home_no_projects</source>
        <translation>No saved projects yet. Start with a new canvas.</translation>
    </message>
    <message>
        <source>home_loading_projects</source>
        <translation>Loading projects…</translation>
    </message>
    <message>
        <source>project_open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>project_make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>project_delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>project_untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>project_delete_title</source>
        <translation>Delete project</translation>
    </message>
    <message>
        <source>project_delete_text</source>
        <translation>Delete "{name}"? This cannot be undone.</translation>
    </message>
    <message>
        <source>project_load_failed</source>
        <translation>The project could not be loaded.</translation>
    </message>
    <message>
        <source>project_loading</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>canvas_hint</source>
        <translation>Design on the canvas, then press Make to cut it.</translation>
    </message>
    <message>
        <source>library_title</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>library_shapes</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>library_phrases</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>library_fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>library_circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>library_square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>library_triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>library_hexagon</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>library_star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>library_heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>library_hello</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>library_birthday</source>
        <translation>Happy Birthday</translation>
    </message>
    <message>
        <source>library_font_sans</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>library_adding</source>
        <translation>Adding to the canvas…</translation>
    </message>
    <message>
        <source>library_failed</source>
        <translation>The content could not be loaded.</translation>
    </message>
    <message>
        <source>canvas_make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>canvas_make_disabled</source>
        <translation>Add something to the canvas to make it.</translation>
    </message>
    <message>
        <source>canvas_home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>canvas_ai</source>
        <translation>AI Creation</translation>
    </message>
    <message>
        <source>canvas_ai_close</source>
        <translation>Close AI Creation</translation>
    </message>
    <message>
        <source>canvas_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>canvas_close_title</source>
        <translation>Close the canvas?</translation>
    </message>
    <message>
        <source>canvas_close_make</source>
        <translation>Making is in progress. Close the canvas and leave making?</translation>
    </message>
    <message>
        <source>canvas_close_unsaved</source>
        <translation>The canvas has unsaved changes. Close it anyway?</translation>
    </message>
    <message>
        <source>box_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>box_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>box_replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>box_discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>box_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>box_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>replace_title</source>
        <translation>Replace the canvas?</translation>
    </message>
    <message>
        <source>replace_text</source>
        <translation>The canvas holds a design. Replace it with the project you chose? Unsaved changes are lost.</translation>
    </message>
    <message>
        <source>new_canvas_title</source>
        <translation>Start a new canvas?</translation>
    </message>
    <message>
        <source>new_canvas_text</source>
        <translation>The canvas holds a design. Start a new, empty canvas? Unsaved changes are lost.</translation>
    </message>
    <message>
        <source>close_title</source>
        <translation>Close Dorvik?</translation>
    </message>
    <message>
        <source>close_text</source>
        <translation>The canvas has unsaved changes. Save them before closing?</translation>
    </message>
    <message>
        <source>guide_leave_title</source>
        <translation>Leave the tutorial?</translation>
    </message>
    <message>
        <source>guide_leave_text</source>
        <translation>It will not come again by itself; Tutorials beside the layers runs it again.</translation>
    </message>
    <message>
        <source>guide_leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>make_title</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>make_step_material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>make_step_cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>make_step_done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>make_plate</source>
        <translation>Mat: {plate}</translation>
    </message>
    <message>
        <source>make_tools</source>
        <translation>Tools: {tools}</translation>
    </message>
    <message>
        <source>make_tool</source>
        <translation>Tool: {tools}</translation>
    </message>
    <message>
        <source>make_choose_material</source>
        <translation>Choose the material</translation>
    </message>
    <message>
        <source>make_no_materials</source>
        <translation>No materials yet. Add a custom material.</translation>
    </message>
    <message>
        <source>make_recent</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>make_custom</source>
        <translation>My materials</translation>
    </message>
    <message>
        <source>make_suggested</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>make_add_material</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>make_selected</source>
        <translation>Selected: {name}</translation>
    </message>
    <message>
        <source>make_load_mat</source>
        <translation>Load the mat into the machine.</translation>
    </message>
    <message>
        <source>make_machine_ready</source>
        <translation>The machine is ready.</translation>
    </message>
    <message>
        <source>make_mat_checked</source>
        <translation>Mat checked. Press Start to cut.</translation>
    </message>
    <message>
        <source>make_mat_checked_print</source>
        <translation>Mat checked. Print the sheet and press Printed, go on; then Start cuts it.</translation>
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
        <translation>Resume</translation>
    </message>
    <message>
        <source>make_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>make_unload</source>
        <translation>Unload mat</translation>
    </message>
    <message>
        <source>make_back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>make_preparing</source>
        <translation>Preparing the cut…</translation>
    </message>
    <message>
        <source>make_cutting</source>
        <translation>Cutting… {percent}%</translation>
    </message>
    <message>
        <source>make_tool_pen</source>
        <translation>Put the pen {color} into the tool holder, then press Continue.</translation>
    </message>
    <message>
        <source>make_tool_blade</source>
        <translation>Put the blade into the tool holder, then press Continue.</translation>
    </message>
    <message>
        <source>make_mat_finished</source>
        <translation>This mat is done. Unload it and load the next mat.</translation>
    </message>
    <message>
        <source>make_all_done</source>
        <translation>All done!</translation>
    </message>
    <message>
        <source>make_again</source>
        <translation>Make again</translation>
    </message>
    <message>
        <source>make_finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>make_unloaded</source>
        <translation>The mat was unloaded. Choose the material again to go on.</translation>
    </message>
    <message>
        <source>make_cancelled</source>
        <translation>The cut was stopped on the machine.</translation>
    </message>
    <message>
        <source>make_disconnected</source>
        <translation>The machine was disconnected.</translation>
    </message>
    <message>
        <source>make_print_size</source>
        <translation>Print on {name}, {content}, then cut.</translation>
    </message>
    <message>
        <source>make_print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>make_printed</source>
        <translation>Printed, go on</translation>
    </message>
    <message>
        <source>make_print_done</source>
        <translation>Printing finished. Load the printed sheet.</translation>
    </message>
    <message>
        <source>make_print_first</source>
        <translation>Print this sheet first: Print lets you choose your printer. No printer listed? Set one up in your computer's printer settings, then press Print again.</translation>
    </message>
    <message>
        <source>make_calibration_back</source>
        <translation>Calibration finished. You can go on making.</translation>
    </message>
    <message>
        <source>make_calibration_unfinished</source>
        <translation>The calibration was not finished: the machine keeps its former calibration.</translation>
    </message>
    <message>
        <source>make_pressure</source>
        <translation>Pressure offset: {value}</translation>
    </message>
    <message>
        <source>make_k7_connected</source>
        <translation>The machine is connected. You can go on.</translation>
    </message>
    <message>
        <source>cut_type__ct_jc</source>
        <translation>Fine-Point Blade</translation>
    </message>
    <message>
        <source>cut_type__ct_hb</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_type__ct_pc</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>cut_type__ct_bw</source>
        <translation>Wavy Blade</translation>
    </message>
    <message>
        <source>cut_type__ct_ck</source>
        <translation>Perforation Blade</translation>
    </message>
    <message>
        <source>cut_type__ct_yw</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>cut_type__ct_ax</source>
        <translation>Deboss Tool</translation>
    </message>
    <message>
        <source>cut_type__ct_dk</source>
        <translation>Engrave Tool</translation>
    </message>
    <message>
        <source>cut_type_FoilTransferBig</source>
        <translation>Foil Transfer Tool – Thick</translation>
    </message>
    <message>
        <source>cut_type_FoilTransferMid</source>
        <translation>Foil Transfer Tool - Medium</translation>
    </message>
    <message>
        <source>cut_type_FoilTransferMin</source>
        <translation>Foil Transfer Tool – Fine</translation>
    </message>
    <message>
        <source>cut_type__ct_kh</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>plate_NoneBasePlate</source>
        <translation>no mat</translation>
    </message>
    <message>
        <source>plate_CardBasePlate</source>
        <translation>card mat</translation>
    </message>
    <message>
        <source>plate_GeneralBasePlate</source>
        <translation>standard mat</translation>
    </message>
    <message>
        <source>material_title</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>material_none</source>
        <translation>No material chosen</translation>
    </message>
    <message>
        <source>material_ironable</source>
        <translation>Iron-on</translation>
    </message>
    <message>
        <source>notice_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>userinfo_signin</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>userinfo_change_avatar</source>
        <translation>Change avatar</translation>
    </message>
    <message>
        <source>userinfo_settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>userinfo_help</source>
        <translation>Help &amp; Feedback</translation>
    </message>
    <message>
        <source>userinfo_firmware</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>userinfo_firmware_none</source>
        <translation>No machine connected</translation>
    </message>
    <message>
        <source>userinfo_firmware_latest</source>
        <translation>V{version}, the latest</translation>
    </message>
    <message>
        <source>userinfo_firmware_new</source>
        <translation>V{version} available</translation>
    </message>
    <message>
        <source>userinfo_about</source>
        <translation>About Dorvik</translation>
    </message>
    <message>
        <source>userinfo_new</source>
        <translation>New</translation>
    </message>
    <message>
        <source>userinfo_check_update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>userinfo_logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>make_material_save_failed</source>
        <translation>The material could not be saved on this computer.</translation>
    </message>
    <message>
        <source>upload_side_title</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>upload_side_hint</source>
        <translation>Choose a picture or an SVG file beside this panel. Once it is ready, it goes onto the canvas.</translation>
    </message>
    <message>
        <source>mockup_open</source>
        <translation>Product mock-ups</translation>
    </message>
    <message>
        <source>mockup_title</source>
        <translation>Your logo on products</translation>
    </message>
    <message>
        <source>mockup_text</source>
        <translation>Enter the web address of a logo picture and choose the products: Dorvik shows the logo printed on each of them.</translation>
    </message>
    <message>
        <source>mockup_address</source>
        <translation>Logo address</translation>
    </message>
    <message>
        <source>mockup_products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>mockup_set_38</source>
        <translation>Bag, tumbler, pillow, T-shirt and phone case</translation>
    </message>
    <message>
        <source>mockup_set_39</source>
        <translation>Card, notebook, pillow, T-shirt and phone case</translation>
    </message>
    <message>
        <source>mockup_set_40</source>
        <translation>Card and notebook</translation>
    </message>
    <message>
        <source>mockup_set_41</source>
        <translation>Phone case and tumbler</translation>
    </message>
    <message>
        <source>mockup_show</source>
        <translation>Show mock-ups</translation>
    </message>
    <message>
        <source>mockup_making</source>
        <translation>Making the mock-ups…</translation>
    </message>
    <message>
        <source>mockup_fetch_failed</source>
        <translation>The logo could not be fetched. Check the address and your network connection, then try again.</translation>
    </message>
    <message>
        <source>mockup_none</source>
        <translation>No mock-ups could be made: the address does not lead to a picture Dorvik can read.</translation>
    </message>
    <message>
        <source>mockup_bad_address</source>
        <translation>Enter the logo's web address, starting with https:// or http://.</translation>
    </message>
    <message>
        <source>mockup_product_tumbler</source>
        <translation>Tumbler</translation>
    </message>
    <message>
        <source>mockup_product_pillow</source>
        <translation>Pillow</translation>
    </message>
    <message>
        <source>mockup_product_notebook</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>mockup_product_bag</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>mockup_product_clothing</source>
        <translation>T-shirt</translation>
    </message>
    <message>
        <source>mockup_product_card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>mockup_product_phone</source>
        <translation>Phone case</translation>
    </message>
</context>
<context>
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Unload</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Color sync</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Drag to adjust the graphic color</translation>
    </message>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Beginner&apos;s Tutorial</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Delete the selected layers</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Delete the layers</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Merge multiple layers into a layer group</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Restore multiple layers</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>ungroup</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Copy the layers and paste them on the canvas</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Copy and paste</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Reverse the last step</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>redo</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Generate a slice line in the overlapping part and divide the graphics along the line</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Merge the layer containing multiple graphics</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>The selected layers will be fixed together, and the relative positions between the layers will not change when cutting or printing.</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>The selected layers will be fixed, and their positions will not change during cutting or printing.</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Merge the selected graphics, delete the overlap, and keep the color consistent with the bottom layer</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Unify the operation type and color of the graphics with the first selected graphic&apos;s</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Delete the overlapping part in the first graphic and keep the new pattern</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Reserve the overlap only and keep the color consistent with the first graphic</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Difference set</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Only delete the overlapping part of the selected graphic(s) with the color(s) consistent with that of the first graphic</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Undo difference set</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Undo merging</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Merge layers</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Undo unifying</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Undo subtracting</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Undolntersect</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Undo multiple operations</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Undo flattening</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Unhide</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Anomaly</translation>
    </message>
    <message>
        <source>cut_PrintCutTooLarge</source>
        <translation>Too large to print then cut</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforate</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil Transfer</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>​Scoring</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Oversize</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Please adjust the graphic(s) to %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_NotAvailableOn</source>
        <translation>Not available on %1</translation>
    </message>
    <message>
        <source>cut_CutTypesMismatch</source>
        <translation>%1 and %2 do not match. Change the machine or the operation type.</translation>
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
        <translation>Change page</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Auto adjust</translation>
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
        <translation>Operation</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_FaceRegular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>cut_FaceMedium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>cut_FaceBold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>cut_FaceBlack</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>cut_FaceItalic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>cut_FaceMediumItalic</source>
        <translation>Medium Italic</translation>
    </message>
    <message>
        <source>cut_FaceBoldItalic</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>cut_FaceBlackItalic</source>
        <translation>Black Italic</translation>
    </message>
    <message>
        <source>cut_FontDrawnInstead</source>
        <translation>%1 is not available here: the text is drawn in %2</translation>
    </message>
    <message>
        <source>​cut_Scoring</source>
        <translation>​Scoring</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Align-bottom</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Merge multiple selected objects into a single one</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Flip the selected object in different directions</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil Transfer</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Font Style</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Horizontally centered</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Horizontally distributed</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Left-aligned</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Left-aligned</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Material color</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Change material color</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Change pen properties</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Move downward</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Move the selected object downward</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Move it to the top</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Move upward</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Move the selected object upward</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>It doesn&apos;t support property settings on multiple operation objects.</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>No set properties for the current operation</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Set operation type</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Right-aligned</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Right-aligned</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Select All (Ctrl + A)</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Move it to the bottom</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Select the alignment mode</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Switch to locking</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Switch to unlocking</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>ungroup</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Vertically distributed</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Vertically Centered</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>X-axis</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Y-axis</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Align-top</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Emboss</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Letterspacing</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforate</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Line Spacing</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Offset effect</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Recessed texture</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>cut_CutHeading</source>
        <translation>Cut</translation>
    </message>
</context>
<context>
    <name>offestoolWidget</name>
    <message>
        <source>cut_Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Rounded Corners</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Welding Offset</translation>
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
        <translation>Opacity (Color picker function)</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Material color</translation>
    </message>
</context>
<context>
    <name>TextCurvePopup</name>
    <message>
        <source>cut_Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_curveValue</source>
        <translation>Curve Value</translation>
    </message>
</context>
<context>
    <name>ElementDistortionPopup</name>
    <message>
        <source>cut_Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>cut_unwarp</source>
        <translation>Undo Warp</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Warp</translation>
    </message>
</context>
<context>
    <name>JxSaveDialog</name>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Enter a project name</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>JxSaveTipDialog</name>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>A project of this name exists. Replace it or save a copy?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Save a copy</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Save again</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Close anyway</translation>
    </message>
</context>
<context>
    <name>JxSetting</name>
    <message>
        <source>cut_FollowSystem</source>
        <translation>Follow system</translation>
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
        <translation>Brightest</translation>
    </message>
    <message>
        <source>cut_bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>cut_moderate</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>cut_dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>cut_Darkest</source>
        <translation>Darkest</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Custom material</translation>
    </message>
    <message>
        <source>cut_Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Images (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Not saved</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Upgrade now</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Upgrade later</translation>
    </message>
</context>
<context>
    <name>JxFontWidget</name>
    <message>
        <source>Form</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Search fonts</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>No fonts here yet</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Network problem. </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Could not load more fonts. </translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Added to favorites</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Removed from favorites</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Could not add to favorites</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Could not remove from favorites</translation>
    </message>
    <message>
        <source>cut_FontCatalogueUnavailable</source>
        <translation>The online fonts cannot be reached. Check the internet connection and try again, or choose a font of this computer:</translation>
    </message>
    <message>
        <source>cut_BuiltInFont</source>
        <translation>Built into the program</translation>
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
        <translation>Reset</translation>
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
        <translation>Language</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Delete the picture</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Add to canvas</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>lmage lD %1 copied</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>cut_UploadImage</source>
        <translation>Upload image(s)</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Drag the image here, or</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>click here to add</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>You have selected an incompatible file type. Please select another file type, or</translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Types compatible:JPG, JPEG, PNG, GIF, SVG, HEIC, and BMP</translation>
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
        <translation>Uploaded images</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Added to canvas</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Add failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>This content cannot be recovered after deletion. Still delete it?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Deletion Successful</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Deletion failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network problem. Please try again later.</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>The selected image cannot be uploaded due to file property issues.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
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
        <translation>Please enter</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>The name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>UploadWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Send failed. Retry</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Generation failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>AI cut picture</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>AI pen drawing</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>AI print then cut picture</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Style Mismatch</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Poor Output Quality</translation>
    </message>
    <message>
        <source>cut_others1</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>AIChatPanel</name>
    <message>
        <source>cut_AICreation</source>
        <translation>AI Creation</translation>
    </message>
    <message>
        <source>cut_Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>cut_more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>cut_Describe</source>
        <translation>Describe what you want to generate</translation>
    </message>
    <message>
        <source>cut_images</source>
        <translation>images</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network problem. Please try again later.</translation>
    </message>
    <message>
        <source>cut_Reload</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>cut_Startcrating</source>
        <translation>Start Creating!</translation>
    </message>
    <message>
        <source>cut_Generating</source>
        <translation>Generating…</translation>
    </message>
    <message>
        <source>cut_FailToLoad</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>cut_Regenerate</source>
        <translation>Regenerate</translation>
    </message>
    <message>
        <source>cut_All_Styles</source>
        <translation>All Styles</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Cut after printing</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Add to canvas</translation>
    </message>
    <message>
        <source>cut_History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>cut_record</source>
        <translation>Only keep records from the last 60 days</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>cut_GoCreate</source>
        <translation>Go to Create</translation>
    </message>
    <message>
        <source>cut_SendFailed</source>
        <translation>Send failed</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network problem. Please try again later.</translation>
    </message>
    <message>
        <source>cut_ExternalSignInRefused</source>
        <translation>The login could not be verified. Please try again.</translation>
    </message>
</context>
<context>
    <name>ElementFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ElementMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ShapeFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ShapeMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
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
        <translation>Double-click to type</translation>
    </message>
</context>
<context>
    <name>JxSwitchLangView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>Restart to apply language change</translation>
    </message>
    <message>
        <source>cut_ChangeLanguagePrompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>JxUserInfoViewMgr</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>The current version is the latest one.</translation>
    </message>
    <message>
        <source>cut_None</source>
        <translation>Ask each time</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>On card mat</translation>
    </message>
    <message>
        <source>cut_ReTry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>cut_WithoutMat</source>
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_langPack_exception</source>
        <translation>Language pack update failed. To avoid display issues, please try again.</translation>
    </message>
    <message>
        <source>cut_langPack_update_exception</source>
        <translation>Machine language pack update error</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Long mat</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Standard mat</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Short mat</translation>
    </message>
    <message>
        <source>cut_tryAgain_language</source>
        <translation>Language update failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_update_again</source>
        <translation>Update Again</translation>
    </message>
    <message>
        <source>cut_FailToLoad</source>
        <translation>Failed to load</translation>
    </message>
    <message>
        <source>cut_HelpCenterOpening</source>
        <translation>The help centre opens in your web browser.</translation>
    </message>
    <message>
        <source>cut_HelpCenterNotOpened</source>
        <translation>No web browser opened the help centre. Its address is copied: paste it into a browser.</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Deletion failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>The firmware could not be checked.</translation>
    </message>
    <message>
        <source>cut_TryAgain</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>没有打开的画布</source>
        <translation>No canvas is open</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>New canvas</translation>
    </message>
    <message>
        <source>打开标签文件</source>
        <translation>Open a label file</translation>
    </message>
    <message>
        <source>关闭 Dorvik？</source>
        <translation>Close Dorvik?</translation>
    </message>
    <message>
        <source>关闭画布？</source>
        <translation>Close the canvas?</translation>
    </message>
    <message>
        <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
        <translation>The canvas “%1” has unsaved changes. Save them before closing?</translation>
    </message>
    <message>
        <source>打开的画布</source>
        <translation>Open canvases</translation>
    </message>
    <message>
        <source>切换到 %1？</source>
        <translation>Switch to %1?</translation>
    </message>
    <message>
        <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
        <translation>Switching the machine restarts Dorvik. The canvas “%1” has unsaved changes. Save them before the restart?</translation>
    </message>
</context>
<context>
    <name>Z5UnsavedQuestion</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Z5TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Summer Breeze</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Z5LoadingMask</name>
    <message>
        <source>上传中...</source>
        <translation>Uploading...</translation>
    </message>
</context>
<context>
    <name>Z5LanguageHelper</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ElementPickerViewModel</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>ShapePickerViewModel</name>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
</context>
<context>
    <name>AssetList</name>
    <message>
        <source>到底了</source>
        <translation>You have reached the end</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>AI创作</source>
        <translation>AI Creation</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>推荐模版</source>
        <translation>Recommended templates</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
</context>
<context>
    <name>EditorTopBar</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>最多只能打开%1个画布</source>
        <translation>At most %1 canvases can be open</translation>
    </message>
    <message>
        <source>打开成功</source>
        <translation>Opened</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Could not open the file</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Could not save the file</translation>
    </message>
    <message>
        <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
        <translation>Sending a job from this editor needs the connection to the Z5 machine, which this version does not offer</translation>
    </message>
    <message>
        <source>标签文件</source>
        <translation>Label files</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>ElementPanel</name>
    <message>
        <source>元素</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Please check your network settings.</translation>
    </message>
</context>
<context>
    <name>ShapePanel</name>
    <message>
        <source>形状</source>
        <translation>Shapes</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>推荐模版需要连接服务器，当前无法显示。</source>
        <translation>The recommended templates come from the server and cannot be shown now.</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>%1 content</translation>
    </message>
    <message>
        <source>占位内容</source>
        <translation>Placeholder content</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panel</translation>
    </message>
</context>
<context>
    <name>StateView</name>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Please try again later.</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>TextPropertyPanel</name>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>倾斜</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>LayoutPropertyPanel</name>
    <message>
        <source>垂直居中</source>
        <translation>Align middle</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip vertical</translation>
    </message>
    <message>
        <source>顶部对齐</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>底部对齐</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Align centre</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontal</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>锁定比例</source>
        <translation>Lock ratio</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>UploadImagePanel</name>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上传图片</source>
        <translation>Upload a picture</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除上传记录？</source>
        <translation>Delete this upload?</translation>
    </message>
    <message>
        <source>删除后记录将无法恢复，确定要删除吗？</source>
        <translation>A deleted upload cannot be restored. Delete it?</translation>
    </message>
    <message>
        <source>删除成功</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>CanvasWorkspace</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>图片导入失败</source>
        <translation>The picture could not be imported</translation>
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
        <translation>Rounded rectangle</translation>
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
        <translation>Line</translation>
    </message>
    <message>
        <source>基础形状</source>
        <translation>Basic shapes</translation>
    </message>
</context>
<context>
    <name>GuideMaterial</name>
    <message>
        <source>cut_GuideMaterialVinyl</source>
        <translation>Vinyl</translation>
    </message>
</context>
<context>
    <name>ImgLoader</name>
    <message>
        <source>cut_PictureNotAPicture</source>
        <translation>This file is not a picture that can be opened. It may be a drawing or another kind of file.</translation>
    </message>
    <message>
        <source>cut_PictureTooLarge</source>
        <translation>This picture is too large to open. Pictures may have up to %1 pixels a side and %2 megapixels.</translation>
    </message>
    <message>
        <source>cut_PictureUnreadable</source>
        <translation>This picture could not be read. The file may be damaged or incomplete.</translation>
    </message>
    <message>
        <source>cut_PicturesInFileRefused</source>
        <translation>Some pictures in this file could not be shown: they have more than %1 pixels a side or %2 megapixels, are damaged, or are not pictures.</translation>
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
            <translation>Message from web page!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Input text from web</translation>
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
            <translation>Inch</translation>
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
