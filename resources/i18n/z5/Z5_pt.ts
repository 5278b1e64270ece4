<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
            <translation>A verificar atualizações...</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>A versão atual é a mais recente.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Início de sessão</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>O início de sessão ainda não está disponível nesta versão. Os seus projetos e materiais ficam neste computador.</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Não foi possível verificar o firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Tentar novamente</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Início de sessão</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Não foi possível ler o seu início de sessão no porta-chaves do sistema, que está bloqueado ou não responde. Inicie sessão novamente.</translation>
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
            <translation>União</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtração</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Interseção</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Exclusão</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anexo</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Achatamento</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformação</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fundido</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>A operação não deixa nada para manter.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Resultado do corte em fatias</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Sem resultados do corte em fatias. Experimente mover uma ou mais camadas.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Não foi possível deslocar um contorno, que ficou sem deslocamento. Experimente uma distância menor ou menos formas.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Efeito de deslocamento</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Grupo</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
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
            <translation>Perfurar</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Baixo-relevo</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folha metalizada</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Vincar</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anexo</translation>
        </message>
    </context>
    <context>
        <name>UISignalManager</name>
        <message>
            <source>cut_Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Cortar após imprimir</translation>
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
            <translation>Seguinte</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>A carregar...</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Ignorar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Pesquisar</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>O nome do projeto não pode ter mais de %1 caracteres.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Todos os materiais</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Marcados</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Compatíveis</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Pesquisar materiais</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Definições do material</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Material personalizado</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Ainda não há materiais marcados.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Este material não é compatível com o tapete e as ferramentas atuais.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>Pode marcar até 10 materiais.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Não foi possível guardar os materiais neste computador.</translation>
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
            <translation>Materiais personalizados</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Adicionar um material</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pressão de corte</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Passagens</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Ferramenta</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Novo material</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Dê um nome ao material</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Nome do material</translation>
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
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Já existe um material com este nome.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Não foi possível guardar os materiais neste computador.</translation>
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
            <translation>Ferramenta</translation>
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
        <message>
            <source>Base</source>
            <translation>Lâmina padrão</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Caneta</translation>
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
            <translation>Um novo número de cópias volta a distribuir os tapetes e anula as alterações feitas neles (espelhar, mover, ocultar e rodar). Continuar?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Máquina desconectada</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>A máquina está desconectada. Volte a conectá-la para continuar a cortar.</translation>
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
            <translation>A máquina está desconectada. Volte a conectá-la para continuar o tutorial.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Sair do tutorial</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Calibrar a pressão da lâmina</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>A pressão da lâmina desta máquina ainda não foi calibrada. Calibrá-la primeiro dá cortes mais limpos no seu material.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Antes de cortar</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Não voltar a lembrar</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Ocultos</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Tapetes</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Ignorar calibração</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Verifique os tapetes e clique em Seguinte</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Máquina não compatível</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Este design usa tipos de corte que a máquina conectada não consegue fazer. Conecte uma máquina que os suporte.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Definições do tapete</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Selecionar ferramentas</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Nada neste tapete pode ser cortado ou desenhado por esta máquina. Atribua aos elementos um tipo de corte que a máquina suporte</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>A verificar o tapete...</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>O corte falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>O material não está no centro da máquina. Coloque-o ao centro e carregue-o novamente.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erro de material</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Continuar mesmo assim</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Reposicionar</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Erro do motor do eixo X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>A máquina tem uma avaria e não consegue funcionar normalmente. Contacte o apoio ao cliente. (Erro: a lâmina ultrapassou o limite positivo do eixo X.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Erro do motor do eixo Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Ferramenta errada</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>A ferramenta no suporte não é a que este corte precisa. Coloque a ferramenta «%1» e prima Continuar.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>O corte parou porque a ferramenta ficou bloqueada. Retire o obstáculo e verifique a ferramenta; depois tente novamente.</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>O corte parou porque o material não conseguiu avançar. Verifique os rolos e o material; depois tente novamente.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>O material não cabe na máquina. O tamanho útil deste tapete é %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erro de corte</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>A verificação do tapete falhou</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>As marcas impressas não foram encontradas. Coloque a folha impressa no tapete como indicado e carregue-a novamente.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Folha impressa não encontrada</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Nenhuma ferramenta reconhecida no suporte. Reposicione a ferramenta ou continue sem a verificação da ferramenta.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Ferramenta não reconhecida</translation>
        </message>
        <message>
            <source>cut_FinePointBlade</source>
            <translation>Lâmina de ponta fina</translation>
        </message>
        <message>
            <source>cut_DeepPointBlade</source>
            <translation>Lâmina de ponta profunda</translation>
        </message>
        <message>
            <source>cut_KnifeBlade</source>
            <translation>Lâmina de faca</translation>
        </message>
        <message>
            <source>cut_RotaryBlade</source>
            <translation>Lâmina rotativa</translation>
        </message>
        <message>
            <source>cut_WavyBlade</source>
            <translation>Lâmina ondulada</translation>
        </message>
        <message>
            <source>cut_PerforationBlade</source>
            <translation>Lâmina de perfuração</translation>
        </message>
        <message>
            <source>cut_SingleScoringWheel</source>
            <translation>Roda de vincar simples</translation>
        </message>
        <message>
            <source>cut_DoubleScoringWheel</source>
            <translation>Roda de vincar dupla</translation>
        </message>
        <message>
            <source>cut_EngraveTool</source>
            <translation>Ferramenta de gravação</translation>
        </message>
        <message>
            <source>cut_DebossTool</source>
            <translation>Ferramenta de baixo-relevo</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Voltar</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>Não é possível usar a máquina</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>O Dorvik não tem a chave de ligação desta máquina e não consegue comunicar com ela. Defina a chave de ligação da máquina (a definição device/k7LinkKey em config.ini, 16 caracteres) e conecte novamente.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>A máquina não responde à chave de ligação do Dorvik (a definição device/k7LinkKey em config.ini). Verifique a chave e conecte novamente.</translation>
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
            <translation>Verifique os tapetes e clique em Seguinte</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Escolha a sua máquina</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Entrar no Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Rodar gráficos</translation>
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
            <translation>Ao cortar vinil termocolante ou couro, ative o espelhamento para que o design fique legível após a transferência.</translation>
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
            <translation>Arraste ou rode os gráficos para os dispor no tapete.</translation>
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
            <translation>Operação</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Carregamento</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Tamanho do material</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Espelhar</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Sem tapete</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>No tapete de cartões</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>No tapete</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>No tapete curto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>No tapete longo</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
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
            <translation>Perfurar</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Desenhar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Baixo-relevo</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Cortar após imprimir</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Linha-guia</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folha metalizada</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>fina</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>média</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>grossa</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Vincar</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
    </context>
    <context>
        <name>MovePlateWidget</name>
        <message>
            <source>cut_MoveObjects</source>
            <translation>Mover para tapete</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Escolha o tapete para onde mover o objeto selecionado ou coloque-o num novo tapete.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Novo tapete</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Tapete atual</translation>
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
            <translation>Não é possível mover o objeto para este tapete.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Não é possível mover o objeto para este tapete.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sem tapete</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Vários tapetes</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>No tapete</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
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
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>Enviar frase</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Enviar projeto</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Introduza um nome para a frase</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Introduza um nome para o projeto</translation>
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
            <translation>Início</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Conectar dispositivo</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Iniciar sessão agora</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Produzir</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Pré-visualizar</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Tudo concluído</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>A página deixou de funcionar. Reinicie o programa.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Falha ao carregar</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Produzir</translation>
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
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>Produzir</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Clique aqui para ver o tutorial</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Quando terminar a edição, clique em [Produzir].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Selecione o tapete de suporte correspondente</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Clique em [Confirmar] para avançar para o passo seguinte</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Detalhes da máquina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Nome da máquina</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>Endereço MAC</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Versão do Bluetooth</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Versão do firmware</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Número de série da máquina</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Nenhuma máquina conectada</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Procurar máquina</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Conecte por USB ou Bluetooth</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>A procurar uma máquina</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>A pesquisa falhou</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Certifique-se de que a máquina está ligada</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>Ligação USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Certifique-se de que o cabo USB está ligado ao computador</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Ligação Bluetooth</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Certifique-se de que o Bluetooth do computador está ativado</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Certifique-se de que o computador está perto da máquina</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>Na primeira ligação, aceite o pedido de emparelhamento no computador</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Se as soluções acima não resultaram</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Reinicie a máquina e tente novamente. Continua sem funcionar? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Contacte-nos</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Nenhum dispositivo encontrado?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Procurar novamente</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>A ligação falhou</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Foram encontradas as seguintes máquinas</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>O Bluetooth está desativado</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Ative o Bluetooth para conectar a máquina</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>As alterações não guardadas perdem-se ao desconectar a máquina. Desconectar mesmo assim?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continuar a produzir</translation>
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
            <translation>Máquina incompatível</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 está conectada, mas a última ligação foi a %2. A série da máquina mudou e é necessária uma nova operação. Reconectar?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 está conectada, mas a última ligação foi a %2. A série da máquina mudou e pode ser necessária uma nova operação. Reconectar?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Não reconectar. Continuar</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Sair do tutorial</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Mudar de máquina interrompe a operação atual. Mudar mesmo assim?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Mudar</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Mudar para outra máquina</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Foi detetada uma nova máquina de corte. Mudar para ela?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Máquina atual</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Nova máquina:</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Versão mais recente</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Atualizar agora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Atualizar mais tarde</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Está disponível uma nova versão do firmware para a sua máquina. A atualização traz as correções e melhorias mais recentes.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>A sua máquina precisa de uma nova versão do firmware para continuar a funcionar com o Dorvik. Atualize agora.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Atualização do firmware</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>A atualizar. Não desconecte nem desligue a máquina.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Atualização concluída</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>O firmware foi atualizado. A máquina vai reiniciar; conecte-a novamente para continuar.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>A atualização falhou</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>A atualização não foi concluída. Verifique a ligação e tente novamente, ou visite o centro de ajuda.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Repetir</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>Não foi possível carregar a imagem.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Erro de rede. Verifique a ligação e tente novamente.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>A conversão falhou</translation>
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
            <translation>Selecionar</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Borracha</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Livre</translation>
        </message>
        <message>
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <source>2:3</source>
            <translation>2:3</translation>
        </message>
        <message>
            <source>3:2</source>
            <translation>3:2</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Remover fundo</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Remova o fundo automaticamente num só passo.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Clique numa área para a remover.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Pinte as áreas a apagar.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Pinte as áreas a recuperar.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Tamanho do pincel</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Substituir imagem</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>A imagem foi editada. Substituí-la e perder as edições?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>A gerar o efeito...</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Uma ou várias camadas</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>A imagem é dividida em camadas de cor para cortar</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Imagem plana</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>A imagem mantém todas as cores (imprimir e cortar)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Escolha como converter a imagem</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Não foi possível guardar a imagem convertida neste computador, por isso nada foi enviado. Verifique se o disco tem espaço livre e tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Camada única</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Várias camadas</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Camadas</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>A carregar...</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Não foi possível guardar a imagem convertida neste computador, por isso nada foi enviado. Verifique se o disco tem espaço livre e tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>A imagem atual foi alterada e não pode ser recuperada depois de sair. Sair mesmo assim?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Definições de envio</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Escolha onde guardar as imagens enviadas. Pode alterar isto a qualquer momento em Definições &gt; Definições de envio.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Guardar neste dispositivo (local)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Guardar na nuvem (acesso em todos os dispositivos)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Imagem enviada com êxito</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>O envio da imagem falhou</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Atualização do módulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Está disponível uma nova versão do módulo Bluetooth da máquina. A atualização melhora a ligação sem fios.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Atualizar agora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Atualizar mais tarde</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Atualização do módulo Bluetooth</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>A atualizar. Não desconecte nem desligue a máquina.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Atualização concluída</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>O módulo Bluetooth foi atualizado.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>A atualização falhou</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>A atualização não foi concluída. Verifique a ligação e tente novamente, ou visite o centro de ajuda.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Repetir</translation>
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
            <translation>Selecione gráficos para os mostrar</translation>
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
            <translation>Ocultos</translation>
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
            <translation>Lâmina de ponta fina</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation> Caneta</translation>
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
            <translation>Tamanho: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Passo: selecione uma impressora, imprima a imagem e depois corte-a</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Enviar para impressão</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Já imprimi</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Definições do material</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Marcados</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Populares</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Todos os materiais</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Valor da pressão</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>A carregar ferramentas e materiais</translation>
        </message>
        <message>
            <source>Loading fine cutting heads in the clamp</source>
            <translation>Coloque a lâmina de ponta fina no grampo</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Coloque o material na máquina</translation>
        </message>
        <message>
            <source>Prepared: Fine blade</source>
            <translation>Preparada: lâmina de ponta fina</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Prima o botão de início</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Prima o botão de início intermitente para definir automaticamente a velocidade de corte</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>black</source>
            <translation>preta</translation>
        </message>
        <message>
            <source>Load </source>
            <translation>Coloque a caneta </translation>
        </message>
        <message>
            <source> brush in folder</source>
            <translation> no suporte</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Material definido: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Ainda não há materiais marcados.</translation>
        </message>
    </context>
    <context>
        <name>MoveNewPlateWidget</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Cor do material</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Novo</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>O envio da frase falhou; tente novamente</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Projeto guardado neste computador</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Projeto guardado na nuvem</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Não foi possível guardar o projeto</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Erro de rede; tente novamente</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>A carregar...</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>A atualizar o idioma...</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Não é possível produzir este design</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>Não há nada na tela que possa ser produzido. Mostre as camadas ocultas ou mude as linhas-guia para um tipo de corte e tente novamente.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Design demasiado grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>O design é maior do que o tapete permite (%1). Reduza-o e tente novamente.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Tipos de operação não suportados</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Esta máquina não consegue fazer alguns dos tipos de operação do design. Continue e serão feitos como cortes básicos, ou conecte outra máquina.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Continuar a produzir</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>O design é mais largo do que a área de corte deste tapete</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>O design é mais comprido do que a área de corte deste tapete</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Este tapete é menor do que o papel de impressão</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>O design é maior do que a área imprimível desta folha (%1): reduza-o na tela</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>O papel escolhido não tem área imprimível nesta folha: escolha outro papel nas Definições</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Este tapete não permite: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfurar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Baixo-relevo</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folha metalizada</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Vincar</translation>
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
            <source>MainWindow</source>
            <translation>MainWindow</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Não foi possível adicionar. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Mudar o nome da camada</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Editar texto</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Agrupamento</translation>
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
            <translation>Colar</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Copiar e colar</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Descer</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Enviar para trás</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Fatiar</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fundir</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anexar</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Separar</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Achatar</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Anular achatamento</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Soldar</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Funde os gráficos selecionados, elimina a sobreposição e mantém a cor da camada inferior</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniformizar</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Aplica aos gráficos o tipo de operação e a cor do primeiro gráfico selecionado</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtrair</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Elimina a parte sobreposta do primeiro gráfico e mantém a nova forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersetar</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Mantém só a sobreposição, com a cor do primeiro gráfico</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Elimina só as partes sobrepostas dos gráficos selecionados, mantendo a cor do primeiro gráfico</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Anular exclusão</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Anular fusão</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Fundir camadas</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Anular uniformização</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Anular subtração</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Anular interseção</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Anular várias operações</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Falha ao guardar</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Abrir ficheiro...</translation>
        </message>
        <message>
            <source>新建文件</source>
            <translation>Novo ficheiro</translation>
        </message>
        <message>
            <source>警告</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>文件已经修改,是否保存?</source>
            <translation> foi alterado. Guardar?</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Não guardar</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Nome alterado com êxito</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Edite através da barra de ferramentas</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de rede. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Moldura</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Imagem</translation>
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
            <translation>Enviar</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Marcas de registo adicionadas</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Foram adicionadas marcas de registo à volta do design. Imprima a página sem ajuste de escala e depois carregue a folha impressa na máquina.</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Conectar uma impressora</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Tamanho de impressão</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Selecionar uma impressora</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>A imprimir</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Verifique a folha impressa</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Certifique-se de que todas as marcas de registo foram impressas de forma nítida e completa.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Certifique-se de que: 1. quatro marcas redondas do sensor rodeiam a imagem; 2. uma marca triangular está no topo, centrada entre as duas marcas superiores; 3. cada marca está a pelo menos 1,35 cm da margem do material.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Certifique-se de que: 1. quatro marcas do sensor rodeiam a imagem; 2. uma seta para cima está impressa no canto superior esquerdo; 3. cada marca está a pelo menos 1,25 cm da margem do material.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Certifique-se de que a moldura de alinhamento e a sua seta para cima foram impressas por completo. Dobre a folha pela linha de corte central tracejada antes de cortar.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Certifique-se de que a moldura de alinhamento e a sua seta para cima foram impressas por completo.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Verifique a folha impressa</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Foram adicionadas uma moldura de alinhamento com seta para cima e uma linha de corte central tracejada. Imprima a página sem ajuste de escala.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Foi adicionada uma moldura de alinhamento com seta para cima. Imprima a página sem ajuste de escala.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Reimprimir</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Concluído</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Nenhuma impressora encontrada</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Conecte a impressora por Bluetooth ou com um cabo USB.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Procurar novamente</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>A procurar...</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Como conectar uma impressora</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Ligue-se à rede Wi-Fi da impressora.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Ligue a impressora e este dispositivo à mesma rede Wi-Fi.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Ligue a impressora com um cabo USB.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Imagens (*.png *.jpg *.bmp);;Todos os ficheiros (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Novo ficheiro</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Abrir ficheiro...</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Novo ficheiro</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Predefinição</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Concluído</translation>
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
            <translation>O corte falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>O tamanho do tapete não é adequado. Substitua-o por um tapete de %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Erro do motor do eixo X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Erro do motor do eixo Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Não é possível detetar o centro do material.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Não é possível detetar o lado esquerdo ou direito do material.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>A máquina tem uma avaria e não consegue funcionar normalmente. Contacte o apoio ao cliente. (Erro: a lâmina ultrapassou o limite positivo do eixo X.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Erro desconhecido</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>Polegada</translation>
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
            <translation>A calibrar...</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>A calibração falhou</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>A calibração de imprimir e cortar está concluída; as novas definições foram guardadas na máquina.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>A verificar o tapete...</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Concluir</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Calibração do corte após impressão</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Calibração da lâmina</translation>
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
            <translation>Coloque a caneta no grampo de fixação esquerdo</translation>
        </message>
        <message>
            <source>cut_KnifeBlade</source>
            <translation>Lâmina de ponta fina</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erro do tapete</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Prima o [botão de pausa] para continuar</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Prima o botão [Iniciar / Pausa] para continuar a cortar.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Prima o botão [Iniciar / Pausa] para pausar o corte.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Reconectar</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Instalar novamente</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Produzir novamente</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Iniciar calibração</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Prima o botão [Iniciar / Pausa].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Em pausa</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Selecione o número da linha com o melhor resultado de corte</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Selecione a melhor linha</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Lâmina errada</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>A calibração precisa da ferramenta «%1». Coloque-a no grampo direito e tente novamente.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>A lâmina ficou bloqueada. Desimpeça a área de corte e o tapete e tente novamente.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Prima [Iniciar].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Continuar a calibrar</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Recalibrar</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>A calibração da lâmina está concluída e as novas definições foram guardadas na máquina.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Introduza os resultados da calibração de corte</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibração concluída</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>A máquina conectada é da série %1; a calibração só está disponível para a série %2.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Verifique as linhas de corte do quadrado na folha de calibração. Está satisfeito com o corte?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Verifique se a caneta está no grampo esquerdo e a folha em branco no canto superior esquerdo do tapete; depois tente novamente.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Coloque a lâmina de ponta fina no grampo de fixação</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Quando a página de calibração estiver impressa, clique em Seguinte.</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Não foi possível concluir o corte. Verifique o tapete e a lâmina e tente novamente.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>O comprimento do tapete não corresponde. Use um tapete de %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erro de corte</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Sim, alinhado com precisão.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Introduza o tapete na ranhura de alimentação manual</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Preparação antes da calibração</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Coloque o tapete de corte</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>A máquina está desconectada. Volte a conectá-la para continuar a calibração.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>A verificação do tapete falhou</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Verifique se o tapete está intacto e introduzido a direito, no sentido correto.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Sair agora interrompe a calibração e descarrega o tapete. Sair mesmo assim?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>Não, é preciso ajustar.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Nenhum tapete detetado</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Não saia da aplicação durante a calibração</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>A função de calibração não é compatível com este dispositivo.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Coloque uma folha A4 em branco no canto superior esquerdo do tapete de corte</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Prima o botão [Carregar/Descarregar]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Introduza o tapete e prima o botão [Carregar/Descarregar].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Prima o [botão de pausa] para pausar o design</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Coloque papel branco Letter ou A4 na impressora e escolha Enviar para a impressora.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Imprimir página de calibração</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Clique em Enviar para a impressora para imprimir a página de calibração.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Já imprimi a página de calibração</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Selecione a letra da melhor linha.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Enviar para a impressora</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Coloque a lâmina de corte no grampo direito</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Coloque a página de calibração A4 no canto superior esquerdo do tapete de corte</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Topo</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Nenhuma lâmina reconhecida. Coloque a lâmina no grampo direito e instale-a novamente.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Lâmina não reconhecida</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Coloque a folha de calibração do tamanho correto no canto superior esquerdo do tapete de corte.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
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
            <translation>Sair</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>O tapete não cabe. Carregue um tapete com uma área útil de %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Erro de material</translation>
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
            <translation>O motor do eixo X comunicou um erro. Reinicie a máquina.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>O eixo X ultrapassou o seu limite. Verifique o tapete e tente novamente.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>O motor do eixo Y comunicou um erro. Reinicie a máquina.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>A máquina foi desconectada durante a calibração. Volte a conectá-la para continuar.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Sair da calibração da pressão da lâmina? A calibração ainda não terminou.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>O sensor central não encontrou o tapete. Carregue o tapete novamente.</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Continuar a calibração</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Erro da máquina</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>pol.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>A máquina %1 não suporta a calibração da pressão da lâmina.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Máquina não suportada</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Os sensores laterais detetaram o tapete fora do lugar. Carregue o tapete a direito.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>A verificação do tapete falhou</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Ignorar a moldura de alinhamento? Pode cortá-la mais tarde nas definições do tapete.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Ignorar a moldura de alinhamento</translation>
        </message>
    </context>
    <context>
        <name>I18n</name>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Calibração da pressão da lâmina</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>A calibrar...</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Este material não pode ser usado com o tapete escolhido.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Este material precisa de um tapete.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Pressão de corte</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Aumente a pressão quando o material não for cortado por completo; diminua-a quando o tapete for cortado.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Nenhum material encontrado</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Transferência de folha (grossa)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Transferência de folha (média)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Transferência de folha (fina)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Falha ao carregar. Verifique a rede.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Seguinte</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Antes da calibração</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Coloque o material num tapete padrão.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Carregue o tapete na máquina.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Escolher outro material</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Recarregar</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Descarregar o tapete</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Voltar à produção</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Vinco</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Iniciar calibração</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Ferramenta</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Calibração concluída</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Prenda o tapete.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Não saia enquanto a máquina corta.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Corte concluído</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Lâmina de ponta fina</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Lâmina de ponta profunda</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Lâmina de faca</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Lâmina rotativa</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Lâmina ondulada</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Lâmina de perfuração</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Ferramenta de gravação</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Roda de vincar simples</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Roda de vincar dupla</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Ferramenta de baixo-relevo</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Ferramenta de folha – Grossa</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Ferramenta de folha - Média</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Ferramenta de folha – Fina</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Matriz de relevo</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfuração</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>A cortar...</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Não saia durante a calibração.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>A melhor pressão para este material foi guardada.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Cole o material no tapete.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Verifique os quadrados cortados</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Escolha o número do quadrado com o melhor corte</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>Como escolho o melhor quadrado?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Carregue o tapete na máquina.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Prepare-se para cortar</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Descarregue o tapete e retire o centro cortado.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Corte ondulado</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravação</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Pesquisar nome do material</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Moldura de alinhamento</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Iniciar corte</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Nenhum material adequado?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Baixo-relevo</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Escolha um tapete</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Escolha o tapete para o material que vai cortar.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Sem tapete</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Apenas para materiais inteligentes que entram sem tapete</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>No tapete de cartões</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Para cartões presos no tapete de cartões</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>No tapete</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>No tapete curto</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>No tapete longo</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Adequado a todos os materiais</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Vários tapetes</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Escolha o tapete de cada parte durante a produção</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Lembrar esta escolha</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>O tapete escolhido passa a ser o predefinido para esta série de máquinas.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Crie uma moldura de alinhamento na folha impressa para que a máquina encontre a impressão: coloque a folha no tapete como indicado e depois crie a moldura.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Criar moldura de alinhamento</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Ao continuar, aceita:</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>Associar um endereço de e-mail</translation>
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
            <translation>E-mail</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>E-mail ou número de telefone</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Esqueceu-se da palavra-passe?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Repor com o e-mail</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Repor com o número de telefone</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Conta ou palavra-passe incorreta</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Carregamento</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Continuar com a Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Criar uma conta</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Enviar o código novamente</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Continuar com e-mail ou telefone</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>O número de telefone não está registado</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Continuar com o Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Continuar com o Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>O número de telefone já está registado</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Registar-se</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>iniciar sessão</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Confirmar palavra-passe</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Número de telefone</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Política de Privacidade</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>As palavras-passe não coincidem</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>Registar-se com e-mail</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Registar-se com número de telefone</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Verifique a pasta de spam ou tente novamente daqui a pouco.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Código inválido</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Não recebeu o código?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>6 a 20 caracteres: letras, algarismos e símbolos, sem espaços</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Falha no acesso. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Fez demasiadas tentativas. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Introduza um endereço de e-mail válido</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Introduza um número de telefone válido</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Repor</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Repor palavra-passe</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Pesquisar país ou região</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Registar-se</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Não recebeu o código?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Contrato de Utilizador</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>O código expirou. Peça um novo</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Código de verificação</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Este e-mail não está registado</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Este e-mail já está registado</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>ou</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>O código de verificação foi enviado.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Enviar novamente</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Registe-se no Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Inicie sessão no Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>Acerca do Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Brilho do ecrã</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Calibração</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Alterar avatar</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Verificação de atualizações</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Nuvem</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Consumíveis</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Eliminar conta</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Eliminar esta conta e tudo o que contém? Esta ação não pode ser anulada.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Perda de detalhe</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>A transferência falhou</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Não é possível verificar esta atualização (as informações da versão não indicam a sua soma de verificação), por isso não foi transferida. Transfira a nova versão a partir do site oficial.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>A atualização transferida não é a anunciada (a soma de verificação é diferente), por isso não foi instalada. Tente novamente ou transfira a nova versão a partir do site oficial.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Site oficial</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Atualização do firmware</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Ajuda e comentários</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Centro de ajuda</translation>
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
            <translation>Iniciar sessão agora</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Terminar sessão</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Máquina</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Idioma do ecrã da máquina</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Manual da máquina</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Tapete</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Nome do material</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Material rasgado durante o corte</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de rede. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Novo material</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>Não foi possível carregar a lista de materiais (sem ligação). Verifique a rede e abra novamente Consumíveis.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Alcunha</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>A verificar</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Margem do contorno (mm)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Papel para imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Pressão</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Calibração de imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Política de Privacidade</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Atualizado. Reinicie a aplicação agora</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Não guardado</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Submeter</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Este computador</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Calibração da ferramenta de corte</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Unidade</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>A atualização falhou</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Não foi possível adicionar a imagem.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Guardar envios em</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Contrato de Utilizador</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Atualizar para </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>A versão atual é a mais recente.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Atualização de versão</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>A transferir</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>ou transfira-a no site oficial.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>A atualizar</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>Se sair, a atualização será interrompida. Sair mesmo assim?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Corte desalinhado</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Não cortou por completo</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Corte demasiado profundo</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Comentários</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>O que correu mal?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Conte-nos mais (opcional)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>O seu endereço de e-mail, se quiser uma resposta</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Outros</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Moldura de alinhamento impressa de forma incompleta</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Problema de escala na impressão</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Não foi possível submeter. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Obrigado pelos seus comentários.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Definições da máquina</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Alcunha alterada</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Avatar alterado</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Não foi possível eliminar a conta. Verifique a ligação à Internet e tente novamente.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Ajuste a forma como as ferramentas cortam este material. As alterações aplicam-se apenas aos seus cortes.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Guardar como o meu material</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>As alterações a este material não estão guardadas. Sair sem as guardar?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Continuar a editar</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Sair sem guardar</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Não foi possível verificar se há atualizações (sem ligação). Clique para tentar novamente.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Nenhum navegador abriu esta página. O endereço é:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>A eliminação falhou. Tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Este material só suporta: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Ecrã inteiro</translation>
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
            <translation>O seu design que não estava guardado voltou à tela.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Importe uma imagem (PNG, JPEG, BMP, GIF, HEIC) ou um ficheiro SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Escreva agora o seu texto: vai para a tela. Faça duplo clique num texto para o alterar.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Esta é a sua máquina. Quando estiver ligada ao computador, conecte-a aqui.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Clique em Nova tela para começar o seu primeiro design.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Escolha uma forma: vai para a tela.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Adicione um texto seu ou envie uma imagem ou um ficheiro SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Quando o design estiver pronto, clique em Produzir para o cortar.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Retângulo</translation>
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
            <translation>Linha</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Já existe um material personalizado com este nome.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Desenhe e corte.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Nenhuma máquina escolhida</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Conecte uma máquina de corte por USB ou Bluetooth</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Inicie sessão para guardar os seus projetos e materiais na nuvem</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Convidado</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>A sua sessão foi terminada. Inicie sessão novamente.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Nova tela</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Projeto de exemplo</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Os meus projetos</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Ainda não há projetos guardados. Comece com uma nova tela.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>A carregar projetos…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Produzir</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Eliminar projeto</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>Eliminar "{name}"? Esta ação não pode ser anulada.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Não foi possível carregar o projeto.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>A carregar…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Crie o design na tela e depois prima Produzir para o cortar.</translation>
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
            <translation>Tipos de letra</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Quadrado</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Triângulo</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Hexágono</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Estrela</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Coração</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Olá</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>Parabéns</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Sem serifa</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>A adicionar à tela…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>Não foi possível carregar o conteúdo.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Produzir</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Adicione algo à tela para o produzir.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>Criação com IA</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Fechar Criação com IA</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Fechar a tela?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>A produção está em curso. Fechar a tela e sair da produção?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>A tela tem alterações não guardadas. Fechar mesmo assim?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Substituir</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Substituir a tela?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>A tela contém um design. Substituí-lo pelo projeto que escolheu? As alterações não guardadas perdem-se.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Começar uma nova tela?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>A tela contém um design. Começar uma tela nova e vazia? As alterações não guardadas perdem-se.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Fechar o Dorvik?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>A tela tem alterações não guardadas. Guardá-las antes de fechar?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Sair do tutorial?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Não voltará a aparecer sozinho; Tutoriais, junto às camadas, volta a abri-lo.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Produzir</translation>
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
            <translation>Concluído</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Tapete: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Ferramentas: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Escolha o material</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Ainda não há materiais. Adicione um material personalizado.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Usados recentemente</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Os meus materiais</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Sugeridos</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Novo material</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Selecionado: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Carregue o tapete na máquina.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>A máquina está pronta.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Tapete verificado. Prima Iniciar para cortar.</translation>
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
            <translation>Retomar</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Descarregar tapete</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>A preparar o corte…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>A cortar… {percent}%</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Coloque a caneta {color} no suporte de ferramentas e prima Continuar.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Coloque a lâmina no suporte de ferramentas e prima Continuar.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Este tapete está concluído. Descarregue-o e carregue o tapete seguinte.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Tudo concluído!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Produzir novamente</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Terminar</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>O tapete foi descarregado. Escolha o material novamente para continuar.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>O corte foi parado na máquina.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>A máquina foi desconectada.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Imprima em {name}, {content}, e depois corte.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Impresso, continuar</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Impressão concluída. Carregue a folha impressa.</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Calibração concluída. Pode continuar a produzir.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>A calibração não foi concluída: a máquina mantém a calibração anterior.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Ajuste de pressão: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>A máquina está conectada. Pode continuar.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Lâmina de ponta fina</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Imprimir e cortar</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Lâmina ondulada</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Perfuração</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Baixo-relevo</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Gravação</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Transferência de folha (grossa)</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Transferência de folha (média)</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Transferência de folha (fina)</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Vinco</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>sem tapete</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>tapete de cartões</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>tapete padrão</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Nenhum material escolhido</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Termocolante</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Alterar avatar</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Ajuda e comentários</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Atualização do firmware</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Nenhuma máquina conectada</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, a mais recente</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} disponível</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>Acerca do Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Nova</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Verificar atualizações</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Terminar sessão</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Não foi possível guardar o material neste computador.</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Descarregar</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Concluído</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Moldura</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Camadas</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Sincronizar cor</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Arraste para ajustar a cor do gráfico</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Tutorial para principiantes</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Tutoriais</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Eliminar a(s) camada(s) selecionada(s)</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Eliminar a(s) camada(s)</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Fundir várias camadas num grupo de camadas</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Restaurar várias camadas</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>desagrupar</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Copiar a(s) camada(s) e colá-la(s) na tela</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Copiar e colar</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Anular o último passo</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>anular</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Refazer o último passo anulado</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>refazer</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Gera uma linha de corte na parte sobreposta e divide os gráficos ao longo dessa linha</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Fatiar</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Funde a camada que contém vários gráficos</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Fundir</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>As camadas selecionadas ficam fixas entre si e as suas posições relativas não mudam ao cortar ou imprimir.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Anexar</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>As camadas selecionadas ficam fixas e as suas posições não mudam durante o corte ou a impressão.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Achatar</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Soldar</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Funde os gráficos selecionados, elimina a sobreposição e mantém a cor da camada inferior</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Uniformizar</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Aplica aos gráficos o tipo de operação e a cor do primeiro gráfico selecionado</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Subtrair</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Elimina a parte sobreposta do primeiro gráfico e mantém a nova forma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Intersetar</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Mantém só a sobreposição, com a cor do primeiro gráfico</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Elimina só as partes sobrepostas dos gráficos selecionados, mantendo a cor do primeiro gráfico</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Anular exclusão</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Anular fusão</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Fundir camadas</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Anular uniformização</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Anular subtração</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Anular interseção</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Anular várias operações</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Separar</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Anular achatamento</translation>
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
            <translation>Arrastar</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Anomalia</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Cortar após imprimir</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Ondulado</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfurar</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Textura rebaixada</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferência de folha</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Vinco</translation>
        </message>
        <message>
            <source>cut_NoSupported</source>
            <translation>Indisponível</translation>
        </message>
        <message>
            <source>cut_And</source>
            <translation>e</translation>
        </message>
        <message>
            <source>cut_NotMatch</source>
            <translation>Incompatível: ajuste a máquina ou o tipo de operação.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Demasiado grande</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Ajuste o(s) gráfico(s) para %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Polegada</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
    </context>
    <context>
        <name>ItemWarnFrame</name>
        <message>
            <source>cut_ChangePage</source>
            <translation>Mudar de página</translation>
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
            <translation>Disposição</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>Operação</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Posição</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Tamanho</translation>
        </message>
    </context>
    <context>
        <name>ToolBarItem</name>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 não está disponível aqui: o texto é desenhado em %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Vinco</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Alinhar em baixo</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Agrupamento</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Juntar vários objetos selecionados num só</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>copiar</translation>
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
            <translation>Desmarcar tudo</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Desenhar</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Fina</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Inverter</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Inverter na horizontal</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Inverter o objeto selecionado em diferentes direções</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Inverter na vertical</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Transferência de folha</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Estilo do tipo de letra</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Centrar na horizontal</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Distribuir na horizontal</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Polegada</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Alinhar à esquerda</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Alinhar à esquerda</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Centrado</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Cor do material</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Alterar a cor do material</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Alterar as propriedades da caneta</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Descer</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Descer</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Mover o objeto selecionado para baixo</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Mover o objeto selecionado para cima</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Vários</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Não é possível definir propriedades para vários objetos de operação.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Sem propriedades a definir para a operação atual</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Definir o tipo de operação</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>colar</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Cortar após imprimir</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Alinhar à direita</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Alinhar à direita</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Selecionar tudo (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>Enviar para trás</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Selecione o modo de alinhamento</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Selecionar tudo</translation>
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
            <translation>Grossa</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>desagrupar</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Distribuir na vertical</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Centrar na vertical</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>Eixo X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Eixo Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Alinhar em cima</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Relevo</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Básico</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Centrado</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Desmarcar tudo</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Curva</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Alinhamento</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Espaçamento entre letras</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perfurar</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Espaçamento entre linhas</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Média</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Efeito de deslocamento</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Ondulado</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Rodar</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Textura rebaixada</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Deformar</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Largura</translation>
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
            <translation>Cantos arredondados</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Soldar deslocamento</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Distância</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>HEX</source>
            <translation>HEX</translation>
        </message>
        <message>
            <source>cut_Opacity</source>
            <translation>Opacidade (conta-gotas)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Cor do material</translation>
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
            <translation>Valor da curva</translation>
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
            <translation>Anular deformação</translation>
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
            <translation>Nome do projeto</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Guardar em</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Nuvem</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Este computador</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Introduza um nome para o projeto</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Sem título</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Já existe um projeto com este nome. Substituí-lo ou guardar uma cópia?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Guardar uma cópia</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Falha ao guardar</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Não foi possível guardar o projeto.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Guardar novamente</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Fechar mesmo assim</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Seguir o sistema</translation>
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
            <translation>Máximo</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Moderado</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Baixo</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Mínimo</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>pol.</translation>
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
            <translation>Selecionar imagens</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Imagens (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Não guardado</translation>
        </message>
        <message>
            <source>cut_Mm</source>
            <translation>mm</translation>
        </message>
    </context>
    <context>
        <name>UpdateDescriptionView</name>
        <message>
            <source>Form</source>
            <translation>Formulário</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Nova versão disponível</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Atualizar agora</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Atualizar mais tarde</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Tipos de letra</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Tipos de letra</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Favoritos</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Usados recentemente</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Pesquisar tipos de letra</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Ainda não há tipos de letra aqui</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>A carregar...</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Problema de rede. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Não foi possível carregar mais tipos de letra. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Adicionado aos favoritos</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Removido dos favoritos</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Não foi possível adicionar aos favoritos</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Não foi possível remover dos favoritos</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>Não é possível aceder aos tipos de letra online. Verifique a ligação à Internet e tente novamente, ou escolha um tipo de letra deste computador:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Incorporado no programa</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Repor</translation>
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
            <translation>Idioma</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Todos</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Eliminar a(s) camada(s)</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Adicionar à tela</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>ID da imagem %1 copiado</translation>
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
            <source>cut_UploadImage</source>
            <translation>Enviar imagem(ns)</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Arraste a imagem para aqui ou</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>clique aqui para adicionar</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Selecionou um tipo de ficheiro incompatível. Selecione outro tipo de ficheiro ou</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Tipos compatíveis: JPG, JPEG, PNG, GIF, SVG, HEIC e BMP</translation>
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
            <translation>Nuvem</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Imagens enviadas</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Adicionado à tela</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Não foi possível adicionar. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Este conteúdo não pode ser recuperado depois de eliminado. Eliminar mesmo assim?</translation>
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
            <translation>Eliminado com êxito</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>A eliminação falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de rede. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>O envio falhou</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>A imagem selecionada não pode ser enviada devido a problemas nas propriedades do ficheiro.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>UploadSavePageView</name>
        <message>
            <source>cut_PleaseEnter</source>
            <translation>Introduza</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Nome da imagem</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>O nome não pode estar vazio.</translation>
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
            <translation>O envio falhou. Repetir</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>A geração falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Imagem de corte com IA</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Desenho a caneta com IA</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Imagem de imprimir e cortar com IA</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Cortar após imprimir</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Estilo incorreto</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Fraca qualidade do resultado</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Outros</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>Criação com IA</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Descreva o que quer gerar</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>imagens</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de rede. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Comece a criar!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>A gerar…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Gerar novamente</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Todos os estilos</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Cortar após imprimir</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Adicionar à tela</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Só são mantidos os registos dos últimos 60 dias</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Carregamento</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Ir criar</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>O envio falhou</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Repetir</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Problema de rede. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>Não foi possível verificar o início de sessão. Tente novamente.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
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
            <translation>Faça duplo clique para escrever</translation>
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
            <translation>Reinicie para aplicar a mudança de idioma</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Fechar</translation>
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
            <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>Polegada</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>A versão atual é a mais recente.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Sem tapete</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>No tapete de cartões</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Repetir</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Sem tapete</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Escolher imagens</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>A atualização do pacote de idioma falhou. Para evitar problemas de apresentação, tente novamente.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Erro na atualização do pacote de idioma da máquina</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Tapete longo</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Tapete padrão</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Tapete curto</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>A atualização do idioma falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Atualizar novamente</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>O centro de ajuda abre no seu navegador.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Nenhum navegador abriu o centro de ajuda. O endereço foi copiado: cole-o num navegador.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>A eliminação falhou. Tente novamente.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Não foi possível verificar o firmware.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Tentar novamente</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Nenhuma tela aberta</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Nova tela</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Abrir um ficheiro de etiqueta</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Fechar o Dorvik?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Fechar a tela?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>A tela «%1» tem alterações não guardadas. Guardá-las antes de fechar?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Telas abertas</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>Mudar para %1?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Mudar de máquina reinicia o Dorvik. A tela «%1» tem alterações não guardadas. Guardá-las antes de reiniciar?</translation>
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
            <translation>Não guardar</translation>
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
            <translation>Brisa de verão</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Definições</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>A enviar...</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Chegou ao fim</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>Criação com IA</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Enviar</translation>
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
            <translation>Os meus projetos</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Modelos recomendados</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Modelos</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Fundo</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Produzir</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Anular</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Ficheiro</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Só é possível abrir %1 telas no máximo</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Aberto</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Não foi possível abrir o ficheiro</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Não foi possível guardar o ficheiro</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Enviar um trabalho a partir deste editor requer a ligação à máquina Z5, que esta versão não oferece</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Ficheiros de etiqueta</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Todos os ficheiros</translation>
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
            <translation>Pesquisar</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Erro de rede. Verifique as definições de rede.</translation>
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
            <translation>Os modelos recomendados vêm do servidor e não podem ser mostrados agora.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Conteúdo de %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Conteúdo provisório</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>Painel</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>A carregar...</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Falha ao carregar. Tente novamente mais tarde.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Sem dados</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Recarregar</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Sublinhado</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Itálico</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Tipo de letra</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Espaçamento</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Cor</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Centrar na vertical</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Inverter na vertical</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Alinhar em cima</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Alinhar</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Alinhar à esquerda</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Alinhar à direita</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Disposição</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Alinhar em baixo</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Centrar na horizontal</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Inverter na horizontal</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Inverter</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Bloquear proporção</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Usados recentemente</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Cor</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Enviar uma imagem</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>O envio falhou</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Eliminar este envio?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Um envio eliminado não pode ser restaurado. Eliminar?</translation>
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
            <translation>Sem dados</translation>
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
            <translation>Colar</translation>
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
            <translation>Não foi possível importar a imagem</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Retângulo</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Retângulo arredondado</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Triângulo</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Linha</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Formas básicas</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Este arquivo não é uma imagem que possa ser aberta. Pode ser um desenho ou outro tipo de arquivo.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Esta imagem é grande demais para ser aberta. As imagens podem ter no máximo %1 pixels por lado e %2 megapixels.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Não foi possível ler esta imagem. O arquivo pode estar danificado ou incompleto.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Algumas imagens deste arquivo não puderam ser mostradas: têm mais de %1 pixels por lado ou %2 megapixels, estão danificadas ou não são imagens.</translation>
        </message>
    </context>
</TS>
