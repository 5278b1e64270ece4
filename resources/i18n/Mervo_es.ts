<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
            <translation>Buscando actualizaciones…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>Tiene la versión más reciente.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>El inicio de sesión aún no está disponible en esta versión. Sus proyectos y materiales se quedan en este equipo.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>No se pudo comprobar el firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>No se pudo leer su sesión del llavero del sistema, que está bloqueado o no responde. Inicie sesión de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Soldadura</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Unión</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Resta</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersección</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Exclusión</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Adjunto</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Aplanado</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformación</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Combinado</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>La operación no deja nada que conservar.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Resultado de la división</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>No hay resultados de la división. Pruebe a mover una o varias capas.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>No se pudo desfasar un contorno, por lo que no tiene desfase. Pruebe con una distancia menor o con menos formas.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Desfase</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforar</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferencia de lámina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Marcar</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Adjunto</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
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
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Cortar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>Siguiente</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Omitir</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Buscar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>El nombre del proyecto no puede tener más de %1 caracteres.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Todos los materiales</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Compatibles</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Buscar materiales</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Ajustes del material</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Material personalizado</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Aún no tiene materiales favoritos.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Este material no es compatible con el tapete y las herramientas actuales.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>Puede marcar hasta 10 materiales como favoritos.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>No se pudieron guardar los materiales en este equipo.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Máquina:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Materiales personalizados</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Añadir un material</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Presión de corte</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Pasadas</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Herramienta</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Nuevo material</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Nombrar el material</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Nombre del material</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Ya existe un material con este nombre.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>No se pudieron guardar los materiales en este equipo.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Material personalizado</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Herramienta</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>Un nuevo número de copias vuelve a distribuir los tapetes y deshace los cambios hechos en ellos (reflejar, mover, ocultar y girar). ¿Continuar?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La máquina está desconectada. Vuelva a conectarla para seguir cortando.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>La máquina está desconectada. Vuelva a conectarla para seguir con el tutorial.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Salir del tutorial</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Calibrar la presión de la cuchilla</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>La presión de la cuchilla de esta máquina aún no se ha calibrado. Si la calibra antes, los cortes en su material serán más limpios.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Antes de cortar</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>No volver a recordar</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Oculto</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Tapetes</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Omitir calibración</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Revise los tapetes y haga clic en Siguiente</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Máquina no compatible</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Este diseño usa tipos de corte que la máquina conectada no puede hacer. Conecte una máquina que los admita.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Ajustes del tapete</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Elegir herramientas</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Esta máquina no puede cortar ni dibujar nada de este tapete. Asigne a sus elementos un tipo de corte que la máquina admita</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Comprobando el tapete…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>Error al cortar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>El material no está en el centro de la máquina. Colóquelo en el centro y vuelva a cargarlo.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Error de material</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Continuar de todos modos</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Recolocar</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Error del motor del eje X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La máquina tiene una avería y no puede funcionar con normalidad. Póngase en contacto con el servicio de atención al cliente. (Error: la cuchilla ha superado el límite del eje X en sentido positivo).</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Error del motor del eje Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Herramienta incorrecta</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>La herramienta del portaherramientas no es la que necesita este corte. Coloque la herramienta «%1» y pulse Continuar.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>El corte se detuvo porque la herramienta estaba bloqueada. Retire cualquier obstáculo, revise la herramienta e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>El corte se detuvo porque el material no podía avanzar. Revise los rodillos y el material e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>El material no cabe en la máquina. El tamaño útil de este tapete es %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Error de corte</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Error al comprobar el tapete</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>No se encontraron las marcas impresas. Coloque la hoja impresa en el tapete como se muestra y vuelva a cargarla.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>No se encontró la hoja impresa</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>No se reconoció ninguna herramienta en el portaherramientas. Recoloque la herramienta o continúe sin comprobarla.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Herramienta no reconocida</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pulgada</translation>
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
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Maximizar</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>No se puede usar la máquina</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>Dorvik no tiene clave de enlace para esta máquina, así que no puede comunicarse con ella. Configure la clave de enlace de la máquina (el ajuste device/k7LinkKey en config.ini, 16 caracteres) y vuelva a conectarla.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>La máquina no acepta la clave de enlace de Dorvik (el ajuste device/k7LinkKey en config.ini). Revise la clave y vuelva a conectarla.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Máquina conectada</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Revise los tapetes y haga clic en Siguiente</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Elija su máquina</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Entrar en Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Girar gráficos</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Ocultar gráficos</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Mover gráficos</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>Al cortar vinilo textil o cuero, active el reflejo para que el diseño se lea bien después de transferirlo.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Editar tapete</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Arrastre o gire los gráficos para colocarlos en el tapete.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Tapete %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Carga</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Tamaño del material</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Reflejar</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Sin tapete</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>En tapete para tarjetas</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>En tapete</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>En tapete corto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>En tapete largo</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforar</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Línea guía</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferencia de lámina</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fino</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Grueso</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Marcar</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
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
            <translation>Mover a un tapete</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Elija el tapete al que mover el objeto seleccionado, o póngalo en un tapete nuevo.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Tapete nuevo</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Tapete actual</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>El objeto no se puede mover a este tapete.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>El objeto no se puede mover a este tapete.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sin tapete</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Varios tapetes</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>En tapete</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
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
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>Subir frase</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Subir proyecto</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Introduzca un nombre para la frase</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Introduzca un nombre de proyecto</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Conectar máquina</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Iniciar sesión ahora</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Fabricar</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Todo listo</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>¿Detener el corte y cerrar Dorvik?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 está en medio de un trabajo de corte: %2 de sus %3 tapetes están cortados. Al cerrar Dorvik se detiene el trabajo y el tapete sale de la máquina; los tapetes restantes no se cortan.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Detener y cerrar</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Seguir cortando</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>La página dejó de funcionar. Reinicie el programa.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Error al cargar</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Fabricar</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_ok</source>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>Fabricar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Haga clic aquí para ver el tutorial</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Cuando termine de editar, haga clic en [Fabricar].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Seleccione el tapete correspondiente</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Haga clic en [Confirmar] para pasar al siguiente paso</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>La página de ayuda se abre en su navegador web.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Ningún navegador web abrió la página de ayuda. Se copió su dirección: péguela en un navegador.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Detalles de la máquina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Nombre de la máquina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Versión de Bluetooth</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Versión del firmware</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Número de serie de la máquina</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Ninguna máquina conectada</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Buscar máquina</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Conectar por USB</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Buscando una máquina</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Error en la búsqueda</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Asegúrese de que la máquina está encendida</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>Conexión USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Asegúrese de que el cable USB está conectado al equipo</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Conexión Bluetooth</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Asegúrese de que el Bluetooth del equipo está activado</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Asegúrese de que el equipo está cerca de la máquina</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>La primera vez que conecte, acepte la solicitud de emparejamiento en el equipo</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Si las soluciones anteriores no funcionaron</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Reinicie la máquina e inténtelo de nuevo. ¿Sigue sin funcionar? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>¿No se encuentra ninguna máquina conectable?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Buscar de nuevo</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Error de conexión</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Se encontraron estas máquinas</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>El Bluetooth está desactivado</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Active el Bluetooth para conectar la máquina</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>Los cambios no guardados se perderán al desconectar la máquina. ¿Desconectar de todos modos?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Seguir fabricando</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Conectar máquina</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Máquina incompatible</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 está conectada, pero la última vez se conectó %2. La serie de máquina ha cambiado y se necesita una nueva operación. ¿Reconectar?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 está conectada, pero la última vez se conectó %2. La serie de máquina ha cambiado y puede necesitarse una nueva operación. ¿Reconectar?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>No reconectar. Continuar</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Salir del tutorial</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Cambiar de máquina interrumpe la operación actual. ¿Cambiar de todos modos?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Cambiar</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Cambiar a otra máquina</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Se detectó una nueva máquina de corte. ¿Cambiar a ella?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Máquina actual</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Nueva máquina:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Versión más reciente</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Actualizar ahora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Actualizar más tarde</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Hay una nueva versión del firmware para su máquina. La actualización trae las últimas correcciones y mejoras.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>Su máquina necesita una nueva versión del firmware para seguir funcionando con Dorvik. Actualice ahora.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Actualización del firmware</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Actualizando. No desconecte ni apague la máquina.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Actualización correcta</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>El firmware se actualizó. La máquina se reinicia; vuelva a conectarla para continuar.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>La actualización no se completó. Revise la conexión e inténtelo de nuevo, o visite el centro de ayuda.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>No se pudo cargar la imagen.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Error de red. Revise su conexión e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Error de conversión</translation>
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
            <translation>Recorte automático</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Seleccionar</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Borrador</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Libre</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Recortar fondo</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Quitar el fondo automáticamente en un solo paso.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Haga clic en una zona para quitarla.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Pinte sobre las zonas que quiera borrar.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Pinte sobre las zonas que quiera recuperar.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Tamaño del pincel</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Reemplazar imagen</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>La imagen se ha editado. ¿Reemplazarla y perder los cambios?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Generando el efecto…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Una o varias capas</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>La imagen se separa en capas de color para cortar</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Imagen plana</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>La imagen se mantiene a todo color (imprimir y cortar)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Elija cómo convertir la imagen</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>No se pudo guardar la imagen convertida en este equipo, así que no se subió nada. Compruebe que hay espacio libre en el disco e inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Una capa</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Varias capas</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Capas</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>No se pudo guardar la imagen convertida en este equipo, así que no se subió nada. Compruebe que hay espacio libre en el disco e inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>La imagen actual se ha modificado y no se podrá recuperar después de salir. ¿Salir de todos modos?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Ajustes de subida</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Elija dónde se guardan las imágenes subidas. Puede cambiarlo en cualquier momento en %1.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Guardar en este dispositivo (local)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Guardar en la nube (acceso desde todos los dispositivos)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Imagen subida correctamente</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Error al subir la imagen</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>Subir a la nube</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Guardar las subidas en la nube requiere una cuenta. Inicie sesión para subir a la nube o conserve esta subida en este equipo. Puede cambiar dónde van las subidas en %1.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Guardar en este equipo</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Iniciar sesión</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Actualización del módulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Hay una nueva versión del módulo Bluetooth de la máquina. La actualización mejora la conexión inalámbrica.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Actualizar ahora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Actualizar más tarde</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Actualización del módulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Actualizando. No desconecte ni apague la máquina.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Actualización correcta</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>El módulo Bluetooth se actualizó.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>La actualización no se completó. Revise la conexión e inténtelo de nuevo, o visite el centro de ayuda.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Gráfico(s) oculto(s)</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Seleccione gráficos para mostrarlos</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Mostrar</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Oculto</translation>
        </message>
    </context>
    <context>
        <name>MakeToolItem</name>
        <message>
            <source>cut_Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Base</source>
            <translation>Cuchilla de punta fina</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>%1 (bolígrafo)</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Tamaño: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Paso: seleccione una impresora, imprima la imagen y luego córtela</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Enviar a imprimir</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Ya he impreso</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Ajustes del material</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Populares</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Todos los materiales</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Valor de presión</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Colocación de herramientas y material</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Carga del material en la máquina</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Pulse el botón de inicio</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Pulse el botón de inicio parpadeante para ajustar automáticamente la velocidad de corte</translation>
        </message>
        <message>
            <source>black</source>
            <translation>negro</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Material elegido: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Aún no tiene materiales favoritos.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>Coloque en la pinza: %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Preparado: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Coloque el bolígrafo de color %1 en la abrazadera</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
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
            <translation>Color del material</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nuevo</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>Error al subir la frase, inténtelo de nuevo</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Proyecto guardado en este equipo</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Proyecto guardado en la nube</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Error al guardar el proyecto</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>No se pudo guardar la imagen del diseño en este equipo, por lo que no se ha subido nada.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Error de red, inténtelo de nuevo</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Actualizando el idioma…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>No se puede fabricar este diseño</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>No hay nada en el lienzo que se pueda fabricar. Muestre las capas ocultas o cambie las líneas guía a un tipo de corte e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Diseño demasiado grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>El diseño es más grande de lo que permite el tapete (%1). Redúzcalo e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Tipos de operación no admitidos</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Esta máquina no puede hacer algunos de los tipos de operación del diseño. Continúe y se harán como cortes básicos, o conecte otra máquina.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Seguir fabricando</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>El diseño es más ancho que el área de corte de este tapete</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>El diseño es más largo que el área de corte de este tapete</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Este tapete es más pequeño que el papel de impresión</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>El diseño es más grande que el área imprimible de esta hoja (%1): redúzcalo en el lienzo</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>El papel elegido no tiene área imprimible en esta hoja: elija otro papel en Ajustes</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Este tapete no permite: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferencia de lámina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Marcar</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>No se pudo subir la frase, inténtelo de nuevo</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>No se pudo subir el proyecto, inténtelo de nuevo</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>Frase subida</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Proyecto subido</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pulgada</translation>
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
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>¿Reemplazar el lienzo?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>El lienzo tiene cambios sin guardar. ¿Guardarlos antes de reemplazarlo?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Ventana principal</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Error al añadir. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Cambiar nombre de la capa</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Editar texto</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Desagrupar</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Traer al frente</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Enviar atrás</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Enviar al fondo</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dividir</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Adjuntar</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Separar</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Aplanar</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Deshacer aplanado</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Soldar</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Combinar los gráficos seleccionados, quitar la superposición y mantener el color de la capa inferior</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Igualar</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Igualar el tipo de operación y el color de los gráficos con los del primer gráfico seleccionado</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Restar</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Quitar la parte superpuesta del primer gráfico y mantener la nueva forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersecar</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Conservar solo la superposición y mantener el color del primer gráfico</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Quitar solo las partes superpuestas de los gráficos seleccionados, con el color o los colores del primer gráfico</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Deshacer exclusión</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Deshacer combinación</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Combinar capas</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Deshacer igualación</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Deshacer resta</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Deshacer intersección</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Deshacer varias operaciones</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Error al guardar</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Abrir archivo…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>No guardar</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Nombre cambiado correctamente</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Editar con la barra de herramientas</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de red. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Etiqueta de regalo</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Corazón</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Estrella</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Proyecto de ejemplo</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Marco</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>Frase</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Subir</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Marcas de registro añadidas</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Se han añadido marcas de registro alrededor de su diseño. Imprima la página sin escalar y luego cargue la hoja impresa en la máquina.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Marco de alineación añadido</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Conectar una impresora</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Tamaño de impresión</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Seleccionar una impresora</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Imprimiendo</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Revisar la hoja impresa</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Asegúrese de que todas las marcas de registro se imprimieron de forma clara y completa.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Asegúrese de que: 1. cuatro marcas redondas del sensor rodean la imagen; 2. hay una marca triangular arriba, centrada entre las dos marcas superiores; 3. cada marca está al menos a 1,35 cm del borde del material.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Asegúrese de que: 1. cuatro marcas del sensor rodean la imagen; 2. hay una flecha hacia arriba impresa en la esquina superior izquierda; 3. cada marca está al menos a 1,25 cm del borde del material.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Asegúrese de que el marco de alineación y su flecha hacia arriba se imprimieron completos. Doble la hoja por la línea de corte central discontinua antes de cortar.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Asegúrese de que el marco de alineación y su flecha hacia arriba se imprimieron completos.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Revisar la hoja impresa</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Se han añadido un marco de alineación con una flecha hacia arriba y una línea de corte central discontinua. Imprima la página sin escalar.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Se ha añadido un marco de alineación con una flecha hacia arriba. Imprima la página sin escalar.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Reimprimir</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Conectar una impresora</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>No se encontró ninguna impresora</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Conecte la impresora por Bluetooth o con un cable USB.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Buscar de nuevo</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Buscando…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Cómo conectar una impresora</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Conéctese a la red wifi de la impresora.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Conecte la impresora y este dispositivo a la misma red wifi.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Conecte la impresora con un cable USB.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Imágenes (*.png *.jpg *.bmp);;Todos los archivos (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Archivo nuevo</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Abrir archivo…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Archivo nuevo</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Predeterminada</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Ver</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>Error al cortar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>El tamaño del tapete no es adecuado. Cámbielo por un tapete de %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Error del motor del eje X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Error del motor del eje Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>No se detecta el centro del material.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>No se detecta el borde izquierdo o derecho del material.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>La máquina tiene una avería y no puede funcionar con normalidad. Póngase en contacto con el servicio de atención al cliente. (Error: la cuchilla ha superado el límite del eje X en sentido positivo).</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Error desconocido</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pulgada</translation>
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
            <translation>Calibrando…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Error de calibración</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>La calibración de imprimir y cortar se completó; los nuevos ajustes se guardaron en su máquina.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Comprobando el tapete…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Finalizar</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Calibración de imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Calibración de la cuchilla</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Coloque el bolígrafo en la abrazadera izquierda</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Error del tapete</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Pulse [Pausa] para continuar</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Pulse el botón [Inicio / Pausa] para seguir cortando.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Pulse el botón [Inicio / Pausa] para pausar el corte.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Volver a colocar</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Fabricar de nuevo</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Iniciar calibración</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Pulse el botón [Inicio / Pausa].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Seleccione el número de la línea con el mejor resultado de corte</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Seleccionar la mejor línea</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Cuchilla incorrecta</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>La calibración necesita la herramienta «%1». Colóquela en la abrazadera derecha e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>La cuchilla se bloqueó. Despeje el área de corte y el tapete e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Pulse [Inicio].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Seguir calibrando</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Volver a calibrar</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>La calibración de la cuchilla se completó y los nuevos ajustes se guardaron en su máquina.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Introducir los resultados de la calibración de corte</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibración completada</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>La máquina conectada es de la serie %1; la calibración solo está disponible para la serie %2.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Revise las líneas de corte del cuadrado en la hoja de calibración. ¿Está satisfecho con el corte?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Compruebe que el bolígrafo está en la abrazadera izquierda y que la hoja en blanco está en la esquina superior izquierda del tapete, e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Coloque la cuchilla de punta fina en la abrazadera</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Cuando la página de calibración esté impresa, haga clic en Siguiente.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>No se pudo terminar el corte. Revise el tapete y la cuchilla e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>La longitud del tapete no coincide. Use un tapete de %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Error de corte</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Sí, bien alineado.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Introduzca el tapete en la ranura de alimentación manual</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Preparación antes de la calibración</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Colocar el tapete de corte</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>La máquina está desconectada. Vuelva a conectarla para seguir calibrando.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Error al comprobar el tapete</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Compruebe que el tapete está intacto e introducido recto y en el sentido correcto.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Si sale ahora, la calibración se detiene y se descarga el tapete. ¿Salir de todos modos?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>No, hay que ajustarlo.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>No se detecta ningún tapete</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>No salga de la aplicación durante la calibración</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>La función de calibración no es compatible con esta máquina.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Coloque una hoja A4 en blanco en la esquina superior izquierda del tapete de corte</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Pulse el botón [Cargar/Descargar]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Introduzca el tapete y pulse el botón [Cargar/Descargar].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Pulse [Pausa] para pausar el diseño</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Cargue papel blanco Carta o A4 en la impresora y elija Enviar a la impresora.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Imprimir página de calibración</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Haga clic en Enviar a la impresora para imprimir la página de calibración.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Ya he impreso la página de calibración</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Seleccione la letra de la mejor línea.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Enviar a la impresora</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Coloque la cuchilla de corte en la abrazadera derecha</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Coloque la página de calibración A4 en la esquina superior izquierda del tapete de corte</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>No se reconoció ninguna cuchilla. Coloque la cuchilla en la abrazadera derecha y vuelva a instalarla.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Cuchilla no reconocida</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Coloque la hoja de calibración del tamaño correcto en la esquina superior izquierda del tapete de corte.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pulgada</translation>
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
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>El tapete no es adecuado. Cargue un tapete con un área útil de %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Error de material</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>El motor del eje X informó de un error. Reinicie la máquina.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>El eje X superó su límite. Revise el tapete e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>El motor del eje Y informó de un error. Reinicie la máquina.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>La máquina se desconectó durante la calibración. Vuelva a conectarla para continuar.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>¿Salir de la calibración de la presión de la cuchilla? La calibración aún no ha terminado.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>El sensor central no encontró ningún tapete. Vuelva a cargar el tapete.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Continuar la calibración</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Error de la máquina</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>La máquina %1 no admite la calibración de la presión de la cuchilla.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Máquina no admitida</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Los sensores laterales detectaron el tapete mal colocado. Cargue el tapete recto.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Error al comprobar el tapete</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>¿Omitir el marco de alineación? Puede cortarlo más tarde desde los ajustes del tapete.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Omitir el marco de alineación</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Pulgada</translation>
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
            <translation>Calibración de la presión de la cuchilla</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Calibrando…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Este material no se puede usar con el tapete elegido.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Este material necesita un tapete.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Presión de corte</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Suba la presión si el material no se corta del todo; bájela si se corta el tapete.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>No se encontró ningún material</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Transferencia de lámina (gruesa)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Transferencia de lámina (media)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Transferencia de lámina (fina)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Error al cargar. Revise la red.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Antes de la calibración</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Coloque el material en un tapete estándar.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Cargue el tapete en la máquina.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Elegir otro material</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Recargar</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Descargar el tapete</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Volver a fabricar</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Marcado</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Iniciar calibración</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Herramienta</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibración hecha</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Sujete el tapete.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>No salga mientras la máquina corta.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Corte completado</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Cuchilla de punta fina</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Cuchilla de punta profunda</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Cuchilla tipo cúter</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Cuchilla rotativa</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Cuchilla ondulada</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Cuchilla de perforación</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Herramienta de grabado</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Rueda de marcado simple</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Rueda de marcado doble</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Herramienta de grabado en hueco</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Herramienta de transferencia de lámina – gruesa</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Herramienta de transferencia de lámina - media</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Herramienta de transferencia de lámina – fina</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Troquel de relieve</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforación</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Cortando…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>No salga durante la calibración.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>Se guardó la mejor presión para este material.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Pegue el material en el tapete.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Revisar los cuadrados cortados</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Elija el número del cuadrado mejor cortado</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>¿Cómo elijo el mejor cuadrado?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Cargue el tapete en la máquina.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Prepárese para cortar</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Descargue el tapete y retire el centro cortado.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabado</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Buscar nombre de material</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Marco de alineación</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Empezar a cortar</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>¿No hay un material adecuado?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Elegir un tapete</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Elija el tapete para el material que va a cortar.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Sin tapete</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Solo para materiales inteligentes que entran sin tapete</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>En tapete para tarjetas</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Para tarjetas sujetas en el tapete para tarjetas</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>En el tapete</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>En el tapete corto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>En el tapete largo</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Apto para todos los materiales</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Varios tapetes</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Elegir el tapete de cada parte durante la fabricación</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Recordar esta opción</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>El tapete elegido pasa a ser el predeterminado para esta serie de máquinas.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Cree un marco de alineación en la hoja impresa para que la máquina encuentre la impresión: coloque la hoja en el tapete como se muestra y luego cree el marco.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Crear marco de alineación</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Al continuar, acepta el</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>y</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>Vincular una dirección de correo</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>Correo electrónico o número de teléfono</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>¿Ha olvidado la contraseña?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Restablecer por correo</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Restablecer por teléfono</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Cuenta o contraseña incorrectas</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Continuar con Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Crear una cuenta</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Volver a enviar el código</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Continuar con correo o teléfono</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>El número de teléfono no está registrado</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Continuar con Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Continuar con Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>El número de teléfono ya está registrado</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Registrarse</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>iniciar sesión</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Sin datos</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Confirmar contraseña</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Número de teléfono</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Las contraseñas no coinciden</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>Registrarse con correo</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Registrarse con número de teléfono</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Revise la carpeta de correo no deseado o inténtelo de nuevo en un momento.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Código no válido</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>¿No ha recibido el código?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>De 6 a 20 caracteres: letras, números y símbolos, sin espacios</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Error de acceso. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Ha hecho demasiados intentos. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Introduzca un correo electrónico válido</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Introduzca un número de teléfono válido</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Restablecer contraseña</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Buscar país o región</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Registrarse</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>¿No ha recibido el código?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Acuerdo de usuario</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>El código ha caducado. Solicite uno nuevo</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Código de verificación</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Este correo no está registrado</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Este correo ya está registrado</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>o</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Se ha enviado el código de verificación.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Volver a enviar</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Registrarse en Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Iniciar sesión en Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>Acerca de Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Brillo de la pantalla</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Calibración</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Cambiar avatar</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Nube</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Consumibles</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Eliminar cuenta</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>¿Eliminar esta cuenta y todo su contenido? No se puede deshacer.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Pérdida de detalle</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>Error de descarga</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Esta actualización no se puede verificar (la información de versión no indica su suma de comprobación), así que no se descargó. Descargue la nueva versión desde el sitio web oficial.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>La actualización descargada no es la anunciada (su suma de comprobación no coincide), así que no se instaló. Inténtelo de nuevo o descargue la nueva versión desde el sitio web oficial.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Sitio web oficial</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Actualización del firmware</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Ayuda y comentarios</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Centro de ayuda</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>Cortar contornos interiores</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Iniciar sesión ahora</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Idioma de la pantalla de la máquina</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Manual de la máquina</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Tapete</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Nombre del material</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Material roto durante el corte</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de red. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Nuevo material</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>No se pudo cargar la lista de materiales (sin conexión). Revise la red y vuelva a abrir Consumibles.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Apodo</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Comprobando</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Margen del contorno (cm)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Margen del contorno (pulg.)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Papel para imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Presión</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Calibración de imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Actualizado. Reinicie la aplicación ahora</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>No guardado</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Este equipo</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Calibración de la cuchilla</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Unidad</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>No se pudo añadir la imagen.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Guardar lo subido en</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Acuerdo de usuario</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Actualizar a </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>Tiene la versión más reciente.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Actualización de versión</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>Descargando</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>o descárguela desde el sitio web oficial.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Actualizando</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>La actualización se detendrá si sale. ¿Salir de todos modos?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Corte desalineado</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>No corta del todo</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Corte demasiado profundo</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Comentarios</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>¿Qué ha fallado?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Cuéntenos más (opcional)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Su correo electrónico, si desea una respuesta</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Otros</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Marco de alineación impreso incompleto</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Problema de escala de impresión</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>No se pudo enviar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Gracias por sus comentarios.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Ajustes de la máquina</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Apodo cambiado</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Avatar cambiado</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>No se pudo eliminar la cuenta. Revise su conexión a Internet e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Ajuste cómo cortan este material las herramientas. Los cambios solo se aplican a sus cortes.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Guardar como mi material</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Los cambios de este material no están guardados. ¿Salir sin guardarlos?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Seguir editando</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Salir sin guardar</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>No se pudieron buscar actualizaciones (sin conexión). Haga clic para reintentar.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Ningún navegador web abrió esta página. Su dirección:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Error al eliminar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Elija un idioma para actualizar</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Este material solo admite: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Restaurar</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Su diseño sin guardar vuelve a estar en el lienzo.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Traer una imagen (PNG, JPEG, BMP, GIF, HEIC) o un archivo SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Escriba su texto ahora: irá al lienzo. Haga doble clic en un texto para cambiarlo.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Esta es su máquina. Cuando esté enchufada, conéctela aquí.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Haga clic en Lienzo nuevo para empezar su primer diseño.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Elija una forma: irá al lienzo.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Añada su propio texto, o suba una imagen o un archivo SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Cuando su diseño esté listo, haga clic en Fabricar para cortarlo.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Rectángulo</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Polígono</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Ya existe un material personalizado con este nombre.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Diséñalo, córtalo.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Ninguna máquina elegida</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Conectada</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>No conectada</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Conecte una máquina de corte por USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Inicie sesión para guardar sus proyectos y materiales en la nube</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Invitado</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Se cerró su sesión. Vuelva a iniciar sesión.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Lienzo nuevo</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Proyecto de ejemplo</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Mis proyectos</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Aún no hay proyectos guardados. Empiece con un lienzo nuevo.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Cargando proyectos…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Fabricar</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Eliminar proyecto</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>¿Eliminar «{name}»? No se puede deshacer.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>No se pudo cargar el proyecto.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Cargando…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Diseñe en el lienzo y pulse Fabricar para cortarlo.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Formas</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>Frases</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Cuadrado</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Triángulo</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Hexágono</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Estrella</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Corazón</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Hola</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>Feliz cumpleaños</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Añadiendo al lienzo…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>No se pudo cargar el contenido.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Fabricar</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Añada algo al lienzo para fabricarlo.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>Creación con IA</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Cerrar Creación con IA</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>¿Cerrar el lienzo?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>La fabricación está en curso. ¿Cerrar el lienzo y salir de la fabricación?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>El lienzo tiene cambios sin guardar. ¿Cerrarlo de todos modos?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>¿Reemplazar el lienzo?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>El lienzo contiene un diseño. ¿Reemplazarlo por el proyecto elegido? Se perderán los cambios sin guardar.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>¿Empezar un lienzo nuevo?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>El lienzo contiene un diseño. ¿Empezar un lienzo nuevo y vacío? Se perderán los cambios sin guardar.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>¿Cerrar Dorvik?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>El lienzo tiene cambios sin guardar. ¿Guardarlos antes de cerrar?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>¿Salir del tutorial?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>No volverá a aparecer por sí solo; Tutoriales, junto a las capas, lo inicia de nuevo.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Fabricar</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Tapete: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Herramientas: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Herramienta: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Elegir el material</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Aún no hay materiales. Añada un material personalizado.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Usados recientemente</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Mis materiales</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Sugeridos</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Nuevo material</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Seleccionado: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Cargue el tapete en la máquina.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>La máquina está lista.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Tapete comprobado. Pulse Iniciar para cortar.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Tapete comprobado. Imprima la hoja y pulse «Impreso, continuar»; después pulse Iniciar para cortarla.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Reanudar</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Descargar tapete</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Preparando el corte…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Cortando… {percent} %</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Coloque el bolígrafo {color} en el portaherramientas y pulse Continuar.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Coloque la cuchilla en el portaherramientas y pulse Continuar.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Este tapete está terminado. Descárguelo y cargue el siguiente tapete.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>¡Todo listo!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Fabricar de nuevo</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Se descargó el tapete. Vuelva a elegir el material para continuar.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>El corte se detuvo en la máquina.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>La máquina se desconectó.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Imprima en {name} ({content}) y luego corte.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Impreso, continuar</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Impresión terminada. Cargue la hoja impresa.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Imprima primero esta hoja: «Imprimir» le permite elegir la impresora. ¿No aparece ninguna impresora? Configure una en los ajustes de impresoras del ordenador y vuelva a pulsar «Imprimir».</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Calibración terminada. Puede seguir fabricando.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>La calibración no se terminó: la máquina conserva su calibración anterior.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Corrección de presión: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>La máquina está conectada. Puede continuar.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Cuchilla de punta fina</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Cuchilla ondulada</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Cuchilla de perforación</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Herramienta de grabado en hueco</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Herramienta de grabado</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Herramienta de transferencia de lámina – gruesa</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Herramienta de transferencia de lámina - media</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Herramienta de transferencia de lámina – fina</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Marcado</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>sin tapete</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>tapete para tarjetas</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>tapete estándar</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Ningún material elegido</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Termoadhesivo</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Cambiar avatar</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Ayuda y comentarios</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Actualización del firmware</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Ninguna máquina conectada</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, la más reciente</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} disponible</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>Acerca de Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>No se pudo guardar el material en este equipo.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Elija una imagen o un archivo SVG junto a este panel. Cuando esté listo, pasará al lienzo.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Maquetas de productos</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Su logotipo en productos</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Introduzca la dirección web de una imagen de logotipo y elija los productos: Dorvik muestra el logotipo impreso en cada uno.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Dirección del logotipo</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Productos</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Bolsa, vaso, cojín, camiseta y funda de móvil</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Tarjeta, cuaderno, cojín, camiseta y funda de móvil</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Tarjeta y cuaderno</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Funda de móvil y vaso</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Mostrar maquetas</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Creando las maquetas…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>No se pudo obtener el logotipo. Compruebe la dirección y su conexión de red y vuelva a intentarlo.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>No se pudo crear ninguna maqueta: la dirección no lleva a una imagen que Dorvik pueda leer.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Introduzca la dirección web del logotipo, que empiece por https:// o http://.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Vaso</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Cojín</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Cuaderno</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Bolsa</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>Camiseta</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Tarjeta</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Funda de móvil</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Iniciar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Marco</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Capas</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Sincronizar color</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Arrastre para ajustar el color del gráfico</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Tutorial para principiantes</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Tutoriales</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Eliminar las capas seleccionadas</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Eliminar las capas</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Combinar varias capas en un grupo de capas</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Restaurar varias capas</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Desagrupar</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Copiar las capas y pegarlas en el lienzo</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Deshacer el último paso</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Rehacer el último paso deshecho</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Generar una línea de división en la parte superpuesta y dividir los gráficos por esa línea</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dividir</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Combinar la capa que contiene varios gráficos</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>Las capas seleccionadas se fijarán entre sí y sus posiciones relativas no cambiarán al cortar o imprimir.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Adjuntar</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>Las capas seleccionadas se fijarán y sus posiciones no cambiarán al cortar o imprimir.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Aplanar</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Soldar</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Combinar los gráficos seleccionados, quitar la superposición y mantener el color de la capa inferior</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Igualar</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Igualar el tipo de operación y el color de los gráficos con los del primer gráfico seleccionado</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Restar</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Quitar la parte superpuesta del primer gráfico y mantener la nueva forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersecar</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Conservar solo la superposición y mantener el color del primer gráfico</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Quitar solo las partes superpuestas de los gráficos seleccionados, con el color o los colores del primer gráfico</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Deshacer exclusión</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Deshacer combinación</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Combinar capas</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Deshacer igualación</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Deshacer resta</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Deshacer intersección</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Deshacer varias operaciones</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Separar</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Deshacer aplanado</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Arrastrar</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Problema</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Demasiado grande para imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferencia de lámina</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Marcado</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Demasiado grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Ajuste los gráficos a %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>No disponible en %1</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 y %2 no coinciden. Ajuste la máquina o el tipo de operación.</translation>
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
            <translation>Cambiar de página</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Ajuste automático</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>Disposición</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>Operación</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Ubicación</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Tamaño</translation>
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
            <translation>Media</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Extranegrita</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Media cursiva</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Negrita cursiva</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Extranegrita cursiva</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 no está disponible aquí: el texto se dibuja en %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Marcado</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Alinear abajo</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Combinar varios objetos seleccionados en uno solo</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Deseleccionar todo</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Dibujar</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fino</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Voltear</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Voltear horizontalmente</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Voltear el objeto seleccionado en distintas direcciones</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Voltear verticalmente</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferencia de lámina</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Estilo de fuente</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Centrado horizontal</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Distribución horizontal</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Alineado a la izquierda</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Alineado a la izquierda</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Centrado</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Color del material</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Cambiar el color del material</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Cambiar las propiedades del bolígrafo</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Enviar atrás</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Enviar atrás</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Enviar atrás un nivel el objeto seleccionado</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Traer al frente</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Traer adelante un nivel el objeto seleccionado</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Varios</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>No se pueden ajustar propiedades de varios objetos a la vez.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>No hay propiedades que ajustar para esta operación</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Definir el tipo de operación</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Alineado a la derecha</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Alineado a la derecha</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Seleccionar todo (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Enviar al fondo</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Elegir el modo de alineación</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Bloquear</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Desbloquear</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Grueso</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Desagrupar</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Distribución vertical</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Centrado vertical</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>Eje X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Eje Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Alinear arriba</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relieve</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Corte básico</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Centrado</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Deseleccionar todo</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Curvar</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Alineación</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Espaciado de letras</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Línea guía</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforar</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Interlineado</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Desfase</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Girar</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Grabado en hueco</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformar</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Cortar</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Esquinas redondeadas</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Soldar el desfase</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Distancia</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Opacidad (selector de color)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Color del material</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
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
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Deshacer deformación</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformar</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Nombre del proyecto</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Guardar en</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Nube</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Este equipo</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Introduzca un nombre de proyecto</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sin título</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Ya existe un proyecto con este nombre. ¿Reemplazarlo o guardar una copia?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Guardar una copia</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Error al guardar</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>No se pudo guardar el proyecto.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Guardar de nuevo</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Cerrar de todos modos</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Idioma del sistema</translation>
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
            <translation>Muy brillante</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Brillante</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Moderado</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Muy oscuro</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Material personalizado</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Seleccionar imágenes</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Imágenes (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>No guardado</translation>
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
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Nueva versión disponible</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Actualizar ahora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Actualizar más tarde</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Favoritas</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Usados recientemente</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Buscar fuentes</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Aún no hay fuentes aquí</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Error al cargar</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Problema de red. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>No se pudieron cargar más fuentes. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Añadida a favoritas</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Quitada de favoritas</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>No se pudo añadir a favoritas</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>No se pudo quitar de favoritas</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>No se puede acceder a las fuentes en línea. Revise la conexión a Internet e inténtelo de nuevo, o elija una fuente de este equipo:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Incluida en el programa</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Todas</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Eliminar la imagen</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Añadir al lienzo</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>ID de imagen %1 copiado</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Ver</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Imágenes (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Subir imágenes</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Arrastre la imagen aquí, o</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>haga clic aquí para añadirla</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Ha seleccionado un tipo de archivo no compatible. Seleccione otro tipo de archivo, o</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Tipos compatibles: JPG, JPEG, PNG, GIF, SVG, HEIC y BMP</translation>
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
            <translation>Nube</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Imágenes subidas</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Sin datos</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Añadido al lienzo</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Error al añadir. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Este contenido no se podrá recuperar después de eliminarlo. ¿Eliminarlo de todos modos?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Eliminado correctamente</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Error al eliminar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de red. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Error al subir</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>La imagen seleccionada no se puede subir por problemas con las propiedades del archivo.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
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
            <translation>Introduzca</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Nombre de la imagen</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>El nombre no puede estar vacío.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Error al enviar. Reintentar</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Error al generar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Imagen IA para cortar</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Dibujo IA con bolígrafo</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imagen IA para imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Estilo no adecuado</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Calidad deficiente</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Otros</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>Creación con IA</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Describa lo que quiere generar</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>imágenes</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de red. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>¡Empiece a crear!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Generando…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Error al cargar</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Regenerar</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Todos los estilos</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Bolígrafo</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Imprimir y cortar</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Añadir al lienzo</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Historial</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Solo se conservan los registros de los últimos 60 días</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Cargando</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Ir a crear</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Error al enviar</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de red. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>No se pudo verificar el inicio de sesión. Inténtelo de nuevo.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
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
            <translation>Doble clic para escribir</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Reinicie para aplicar el cambio de idioma</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Reiniciar</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Pulgada</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>Tiene la versión más reciente.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Preguntar cada vez</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>En tapete para tarjetas</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sin tapete</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Elegir imágenes</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>Error al actualizar el paquete de idioma. Para evitar problemas de visualización, inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Error al actualizar el paquete de idioma de la máquina</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Tapete largo</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Tapete estándar</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Tapete corto</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>Error al actualizar el idioma. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Actualizar de nuevo</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Error al cargar</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>El centro de ayuda se abre en su navegador web.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Ningún navegador web abrió el centro de ayuda. Se copió su dirección: péguela en un navegador.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Error al eliminar. Inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>No se pudo comprobar el firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Reintentar</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Lienzo</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>No hay ningún lienzo abierto</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Lienzo nuevo</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Abrir un archivo de etiqueta</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>¿Cerrar Dorvik?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>¿Cerrar el lienzo?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>El lienzo «%1» tiene cambios sin guardar. ¿Guardarlos antes de cerrar?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Lienzos abiertos</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>¿Cambiar a %1?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Al cambiar de máquina, Dorvik se reinicia. El lienzo «%1» tiene cambios sin guardar. ¿Guardarlos antes de reiniciar?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>No guardar</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Brisa de verano</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Conectada</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>No conectada</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Subiendo…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Ha llegado al final</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>Creación con IA</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Elementos</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Formas</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>Mis proyectos</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Plantillas recomendadas</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Plantillas</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Fondo</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Fabricar</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Se pueden abrir como máximo %1 lienzos</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Abierto</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>No se pudo abrir el archivo</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>No se pudo guardar el archivo</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Enviar un trabajo desde este editor requiere la conexión con la máquina Z5, que esta versión no ofrece</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Archivos de etiqueta</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Todos los archivos</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Elementos</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Buscar</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Error de red. Revise la configuración de red.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Formas</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>Las plantillas recomendadas vienen del servidor y no se pueden mostrar ahora.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Contenido: %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Contenido de ejemplo</translation>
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
            <translation>Cargando…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Error al cargar. Inténtelo de nuevo más tarde.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Sin datos</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Recargar</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Subrayado</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Espaciado</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Color</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Centrar verticalmente</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Voltear verticalmente</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Alinear arriba</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Alinear</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Alinear a la izquierda</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Alinear a la derecha</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Disposición</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Alinear abajo</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Centrar horizontalmente</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Voltear horizontalmente</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Voltear</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Bloquear proporción</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Usados recientemente</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Color</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Subir una imagen</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Error al subir</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>¿Eliminar esta subida?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Una subida eliminada no se puede restaurar. ¿Eliminarla?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Eliminado</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Sin datos</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Desagrupar</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>No se pudo importar la imagen</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Rectángulo</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Rectángulo redondeado</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Triángulo</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Formas básicas</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Vinilo</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Este archivo no es una imagen que se pueda abrir. Puede ser un dibujo u otro tipo de archivo.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Esta imagen es demasiado grande para abrirla. Las imágenes pueden tener como máximo %1 píxeles por lado y %2 megapíxeles.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>No se pudo leer esta imagen. Puede que el archivo esté dañado o incompleto.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Algunas imágenes de este archivo no se pudieron mostrar: superan los %1 píxeles por lado o los %2 megapíxeles, están dañadas o no son imágenes.</translation>
        </message>
    </context>
    <context>
        <name>CWebInteractionContext</name>
        <message>
            <source>cut_webTestTitle</source>
            <translation>Prueba</translation>
        </message>
        <message>
            <source>cut_webTestText</source>
            <translation>¡Mensaje de la página web!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Texto introducido desde la web</translation>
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
            <translation>Pulgada</translation>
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
