<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
            <translation>Проверка обновлений…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>У вас установлена последняя версия.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Вход</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>Вход в аккаунт пока недоступен в этой версии. Ваши проекты и материалы хранятся на этом компьютере.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Не удалось проверить прошивку.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Вход</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Не удалось прочитать данные для входа из системной связки ключей: она заблокирована или не отвечает. Войдите снова.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Сварка</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Объединение</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Вычитание</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Пересечение</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Исключение</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Прикрепление</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Сведение</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Деформация</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Слияние</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>После этой операции ничего не остаётся.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Результат разрезания</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Разрезание не дало результата. Попробуйте сдвинуть один или несколько слоёв.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Один из контуров не удалось сместить, поэтому у него нет смещения. Уменьшите расстояние или число фигур.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Смещение контура</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Печать и резка</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Фольга</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Биговка</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Прикрепление</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>UISignalManager</name>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Резка</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>Далее</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Пропустить</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Поиск</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>Название проекта может содержать не более %1 символов.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Все материалы</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Закладки</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Совместимые</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Поиск материалов</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Настройки материала</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Свой материал</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>В закладках пока нет материалов.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Этот материал несовместим с текущим ковриком и инструментами.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>В закладки можно добавить не более 10 материалов.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Не удалось сохранить материалы на этом компьютере.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Плоттер:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Свои материалы</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Добавить материал</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Материал</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Давление резки</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Проходы</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Инструмент</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Новый материал</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Назовите материал</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Название материала</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Материал с таким названием уже существует.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Не удалось сохранить материалы на этом компьютере.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Свой материал</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Инструмент</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>При изменении числа копий раскладка по коврикам будет выполнена заново, а изменения на них (отражение, перемещение, скрытие и поворот) будут отменены. Продолжить?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Плоттер отключён</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Плоттер отключён. Подключите его снова, чтобы продолжить резку.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Переподключить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>Плоттер отключён. Подключите его снова, чтобы продолжить обучение.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Выйти из обучения</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Калибровка давления ножа</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>Давление ножа на этом плоттере ещё не откалибровано. Калибровка позволит получить более чистый рез на вашем материале.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Перед резкой</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Больше не напоминать</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Скрытые</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Коврики</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Копии</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Пропустить калибровку</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Проверьте коврики и нажмите «Далее»</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Плоттер несовместим</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>В этом дизайне есть типы резки, которые подключённый плоттер не умеет выполнять. Подключите плоттер, который их поддерживает.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Настройки коврика</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Выбор инструментов</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>На этом коврике нет ничего, что этот плоттер может вырезать или нарисовать. Назначьте элементам тип резки, который плоттер поддерживает</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Проверка коврика…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>Ошибка резки. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>Материал лежит не по центру плоттера. Положите его по центру и загрузите снова.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Ошибка материала</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Всё равно продолжить</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Переустановить</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Ошибка двигателя оси X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Неисправность плоттера, нормальная работа невозможна. Обратитесь в службу поддержки. (Ошибка: нож вышел за предел по оси X в положительном направлении.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Ошибка двигателя оси Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Не тот инструмент</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>В держателе не тот инструмент, который нужен для этой резки. Установите инструмент «%1» и нажмите «Продолжить».</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Резка остановлена: инструмент заблокирован. Уберите препятствие, проверьте инструмент и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Резка остановлена: материал не смог продвинуться. Проверьте ролики и материал и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Материал не подходит для плоттера. Рабочий размер этого коврика: %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Ошибка резки</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Ошибка проверки коврика</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>Напечатанные метки не найдены. Положите напечатанный лист на коврик, как показано, и загрузите его снова.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Напечатанный лист не найден</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Инструмент в держателе не распознан. Переустановите инструмент или продолжите без проверки инструмента.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Инструмент не распознан</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>CToastWidget</name>
        <message>
            <source>cut_Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Назад</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>Плоттер нельзя использовать</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>У Dorvik нет ключа связи для этого плоттера, поэтому связаться с ним невозможно. Укажите ключ связи плоттера (параметр device/k7LinkKey в config.ini, 16 символов) и подключитесь снова.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>Плоттер не принимает ключ связи Dorvik (параметр device/k7LinkKey в config.ini). Проверьте ключ и подключитесь снова.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Плоттер подключён</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Плоттер отключён</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Проверьте коврики и нажмите «Далее»</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Выберите плоттер</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Перейти в Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Повернуть объекты</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Скрыть объекты</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Переместить объекты</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>При резке термотрансферного винила или кожи включите зеркальное отражение, чтобы после переноса дизайн читался правильно.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Изменить коврик</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Перетащите или поверните объекты, чтобы разместить их на коврике.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Коврик %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>Операция</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Размер материала</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Зеркально</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Без коврика</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>На коврике для открыток</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>На коврике</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>На коротком коврике</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>На длинном коврике</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Направляющая линия</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Фольга</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>тонкая</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>средняя</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>толстая</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Биговка</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>MovePlateWidget</name>
        <message>
            <source>cut_MoveObjects</source>
            <translation>Перенести на коврик</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Выберите коврик, на который нужно перенести выбранный объект, или поместите его на новый коврик.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Новый коврик</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Текущий коврик</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Объект нельзя перенести на этот коврик.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Объект нельзя перенести на этот коврик.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Без коврика</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Несколько ковриков</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>На коврике</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>Загрузить фразу</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Загрузить проект</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Введите название фразы</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Введите название проекта</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Войти сейчас</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Руководство</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Изготовить</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Всё готово</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>Остановить резку и закрыть Dorvik?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 выполняет задание резки: вырезано ковриков — %2 из %3. При закрытии Dorvik задание остановится, а коврик выйдет из машины; оставшиеся коврики не будут вырезаны.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Остановить и закрыть</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Продолжить резку</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>Страница перестала работать. Перезапустите программу.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Не удалось загрузить</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Изготовить</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_ok</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>Изготовить</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Нажмите здесь, чтобы открыть обучение</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Закончив редактирование, нажмите [Изготовить].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Выберите подходящий коврик</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Нажмите [Подтвердить], чтобы перейти к следующему шагу</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>Страница справки откроется в веб-браузере.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Веб-браузер не открыл страницу справки. Её адрес скопирован: вставьте его в браузер.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Сведения о плоттере</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Имя плоттера</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>MAC-адрес</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Версия Bluetooth</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Версия прошивки</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Серийный номер плоттера</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Плоттер не подключён</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Найти плоттер</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>Подключение по USB</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Поиск плоттера</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Поиск не удался</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Убедитесь, что плоттер включён</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>Подключение по USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>Убедитесь, что USB-кабель подключён к компьютеру</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Подключение по Bluetooth</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Убедитесь, что Bluetooth на компьютере включён</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Убедитесь, что компьютер находится рядом с плоттером</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>При первом подключении разрешите запрос на сопряжение на компьютере</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Если эти советы не помогли</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Перезапустите плоттер и повторите попытку. Всё ещё не работает? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Свяжитесь с нами</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Не найдено доступных плоттеров?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Искать снова</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Не удалось подключиться</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Найдены плоттеры</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>Bluetooth выключен</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Включите Bluetooth, чтобы подключить плоттер</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Плоттер отключён</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>При отключении плоттера несохранённые изменения будут потеряны. Всё равно отключить?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Продолжить изготовление</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Переподключить</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Плоттер несовместим</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>Подключён %1, но в прошлый раз был подключён %2. Серия плоттера изменилась, нужно выполнить операцию заново. Переподключить?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>Подключён %1, но в прошлый раз был подключён %2. Серия плоттера изменилась, возможно, нужно выполнить операцию заново. Переподключить?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Не переподключать, продолжить</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Выйти из обучения</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Смена плоттера прервёт текущую операцию. Всё равно сменить?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Сменить</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Сменить плоттер</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Обнаружен новый режущий плоттер. Переключиться на него?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Текущий плоттер</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Новый плоттер:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>Последняя версия</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Обновить сейчас</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Обновить позже</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Для вашего плоттера доступна новая версия прошивки. Обновление содержит последние исправления и улучшения.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>Чтобы плоттер продолжал работать с Dorvik, нужна новая версия прошивки. Обновите её сейчас.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Обновление прошивки</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Идёт обновление. Не отключайте и не выключайте плоттер.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Обновление выполнено</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>Прошивка обновлена. Плоттер перезапускается; подключите его снова, чтобы продолжить.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Обновление не завершено. Проверьте подключение и повторите попытку или обратитесь в справочный центр.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>Не удалось загрузить изображение.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Ошибка сети. Проверьте подключение и повторите попытку.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Ошибка преобразования</translation>
        </message>
    </context>
    <context>
        <name>UploadCanvasView</name>
        <message>
            <source>cut_showOriginal</source>
            <translation>Оригинал</translation>
        </message>
    </context>
    <context>
        <name>ClipItem</name>
        <message>
            <source>cut_Auto</source>
            <translation>Удалить фон</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Выбор</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Ластик</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Восста­новить</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Свободно</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Удаление фона</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Обрезка</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Автоматически удалить фон одним действием.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Нажмите на область, чтобы удалить её.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Закрасьте области, которые нужно стереть.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Закрасьте области, которые нужно вернуть.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Размер кисти</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Заменить изображение</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>Изображение было изменено. Заменить его и потерять изменения?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Создание эффекта…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Один или несколько слоёв</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Изображение разделяется на цветовые слои для резки</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Плоское изображение</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>Изображение остаётся полноцветным (печать и резка)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Выберите способ преобразования изображения</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Не удалось сохранить преобразованное изображение на этом компьютере, поэтому ничего не загружено. Проверьте, есть ли свободное место на диске, и повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Один слой</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Несколько слоёв</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Слои</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Не удалось сохранить преобразованное изображение на этом компьютере, поэтому ничего не загружено. Проверьте, есть ли свободное место на диске, и повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>Текущее изображение изменено, после выхода изменения нельзя будет восстановить. Всё равно выйти?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Настройки загрузки</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Выберите, где хранить загруженные изображения. Это можно изменить в любой момент в разделе «%1».</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Сохранять на этом устройстве (локально)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Сохранять в облаке (доступ с любых устройств)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Изображение загружено</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Не удалось загрузить изображение</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>Загрузка в облако</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Для хранения загрузок в облаке нужна учётная запись. Войдите, чтобы загрузить в облако, или оставьте эту загрузку на этом компьютере. Место хранения загрузок можно изменить в разделе «%1».</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Оставить на компьютере</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Войти</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Обновление модуля Bluetooth</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Доступна новая версия модуля Bluetooth плоттера. Обновление улучшает беспроводное соединение.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Обновить сейчас</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Обновить позже</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Обновление модуля Bluetooth</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Идёт обновление. Не отключайте и не выключайте плоттер.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Обновление выполнено</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>Модуль Bluetooth обновлён.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Обновление не завершено. Проверьте подключение и повторите попытку или обратитесь в справочный центр.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Скрытые объекты</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Выберите объекты, чтобы снова их показать</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Показать</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Скрытые</translation>
        </message>
    </context>
    <context>
        <name>MakeToolItem</name>
        <message>
            <source>cut_Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Base</source>
            <translation>Тонкий нож</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>Ручка (%1)</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Размер: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Шаг: выберите принтер, напечатайте изображение, а затем вырежьте его</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Отправить на печать</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Я напечатал(а)</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Настройки материала</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Закладки</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Популярные</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Все материалы</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Давление</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Установка инструментов и материалов</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Загрузите материал в плоттер</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Нажмите кнопку «Пуск»</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Нажмите мигающую кнопку «Пуск», и скорость резки будет задана автоматически</translation>
        </message>
        <message>
            <source>black</source>
            <translation>чёрного цвета</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Выбран материал: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>В закладках пока нет материалов.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>Установите в зажим: %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Подготовлено: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Установите ручку цвета «%1» в держатель</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>MoveNewPlateWidget</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Цвет материала</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Создать</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>Не удалось загрузить фразу, повторите попытку</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Проект сохранён на этом компьютере</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Проект сохранён в облаке</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Не удалось сохранить проект</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>Не удалось сохранить изображение дизайна на этом компьютере, поэтому ничего не загружено.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Ошибка сети, повторите попытку</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Обновление языка…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Этот дизайн нельзя изготовить</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>На холсте нет ничего, что можно изготовить. Покажите скрытые слои или смените тип направляющих линий на тип резки и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Дизайн слишком большой</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Дизайн больше, чем допускает коврик (%1). Уменьшите его и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Неподдерживаемые типы операций</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Этот плоттер не умеет выполнять некоторые типы операций из дизайна. Продолжите, и они будут выполнены как обычная резка, или подключите другой плоттер.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Продолжить изготовление</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Переподключить</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>Дизайн шире области резки этого коврика</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>Дизайн длиннее области резки этого коврика</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Этот коврик меньше бумаги для печати</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>Дизайн больше области печати этого листа (%1): уменьшите его на холсте</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>У выбранной бумаги нет области печати на этом листе: выберите другую бумагу в настройках</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>На этом коврике нельзя выполнить: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Печать и резка</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Фольга</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Биговка</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>Не удалось отправить фразу, повторите попытку</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>Не удалось отправить проект, повторите попытку</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>Фраза отправлена</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Проект отправлен</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>JxWarningWidget</name>
        <message>
            <source>cut_ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>Заменить холст?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>На холсте есть несохранённые изменения. Сохранить их перед заменой?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Главное окно</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Не удалось добавить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Переименовать слой</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Изменить текст</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Группировка</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Разгруппировать</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Копировать и вставить</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>На передний план</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Переместить вперёд</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Переместить назад</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>На задний план</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Разрезать</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Слить</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Прикрепить</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Разъединить</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Свести</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Отменить сведение</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Сварить</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Объединяет выбранные объекты, удаляет перекрытие и сохраняет цвет нижнего слоя</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Унифицировать</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Применяет к объектам тип операции и цвет первого выбранного объекта</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Вычесть</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Удаляет перекрывающуюся часть из первого объекта и оставляет новую форму</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Пересечь</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Оставляет только перекрытие и сохраняет цвет первого объекта</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Исключить</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Удаляет только перекрывающиеся части выбранных объектов, сохраняя цвет первого объекта</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Отменить исключение</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Отменить слияние</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Объединить слои</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Отменить унификацию</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Отменить вычитание</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Отменить пересечение</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Отменить несколько операций</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Открыть файл…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Переименовано</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Редактируйте с помощью панели инструментов</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Сбой сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Подарочная бирка</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Сердце</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Звезда</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Пример проекта</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Проект</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>Фраза</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Загрузить</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Метки совмещения добавлены</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Вокруг дизайна добавлены метки совмещения. Напечатайте страницу без масштабирования, затем загрузите напечатанный лист в плоттер.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Рамка выравнивания добавлена</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Подключите принтер</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Размер печати</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Копии</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Выберите принтер</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Проверьте напечатанный лист</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Убедитесь, что все метки совмещения напечатаны чётко и полностью.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Убедитесь, что: 1. изображение окружают четыре круглые метки для датчика; 2. сверху, по центру между двумя верхними метками, есть треугольная метка; 3. каждая метка находится не ближе 1,35 см от края материала.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Убедитесь, что: 1. изображение окружают четыре метки для датчика; 2. в левом верхнем углу напечатана стрелка вверх; 3. каждая метка находится не ближе 1,25 см от края материала.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Убедитесь, что рамка выравнивания и её стрелка вверх напечатаны полностью. Перед резкой сложите лист по пунктирной центральной линии реза.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Убедитесь, что рамка выравнивания и её стрелка вверх напечатаны полностью.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Проверьте напечатанный лист</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Добавлены рамка выравнивания со стрелкой вверх и пунктирная центральная линия реза. Напечатайте страницу без масштабирования.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Добавлена рамка выравнивания со стрелкой вверх. Напечатайте страницу без масштабирования.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Напечатать снова</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Подключите принтер</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Принтер не найден</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Подключите принтер по Bluetooth или USB-кабелем.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Искать снова</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Поиск…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Как подключить принтер</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Подключитесь к сети Wi-Fi принтера.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Подключите принтер и это устройство к одной сети Wi-Fi.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Подключите принтер USB-кабелем.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Изображения (*.png *.jpg *.bmp);;Все файлы (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Новый файл</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Открыть файл…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Новый файл</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Посмотреть</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>Ошибка резки. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Неподходящий размер коврика. Замените его ковриком %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Ошибка двигателя оси X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Ошибка двигателя оси Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Не удаётся определить центр материала.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Не удаётся определить левый или правый край материала.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Неисправность плоттера, нормальная работа невозможна. Обратитесь в службу поддержки. (Ошибка: нож вышел за предел по оси X в положительном направлении.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>JxMachineCalibration</name>
        <message>
            <source>cut_Calibrating</source>
            <translation>Калибровка…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Ошибка калибровки</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>Калибровка печати и резки завершена, новые настройки сохранены в плоттере.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Проверка коврика…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Завершить</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Калибровка резки после печати</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Калибровка ножа</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Плоттер отключён</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Вставьте ручку в левый зажим</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Ошибка коврика</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Нажмите [Пауза], чтобы продолжить</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Нажмите кнопку [Пуск / Пауза], чтобы продолжить резку.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Нажмите кнопку [Пуск / Пауза], чтобы приостановить резку.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Переподключить</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Установить заново</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Изготовить заново</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Начать калибровку</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>Нажмите кнопку [Пуск / Пауза].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Выберите номер линии с лучшим результатом резки</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>Выберите лучшую линию</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Не тот нож</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Для калибровки нужен инструмент «%1». Вставьте его в правый зажим и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Нож заблокирован. Освободите область резки и коврик и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>Нажмите [Пуск].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Продолжить калибровку</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Откалибровать заново</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>Калибровка ножа завершена, новые настройки сохранены в плоттере.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Введите результаты калибровки резки</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Калибровка завершена</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>Подключён плоттер серии %1; калибровка доступна только для серии %2.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Проверьте линии реза квадрата на калибровочном листе. Вас устраивает результат?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Убедитесь, что ручка находится в левом зажиме, а чистый лист лежит в левом верхнем углу коврика, и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Вставьте тонкий нож в зажим</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Когда калибровочная страница будет напечатана, нажмите «Далее».</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Не удалось завершить резку. Проверьте коврик и нож и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Длина коврика не подходит. Используйте коврик %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Ошибка резки</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Да, совмещено точно.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Вставьте коврик в щель ручной подачи</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Подготовка к калибровке</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Положите коврик для резки</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Плоттер отключён. Подключите его снова, чтобы продолжить калибровку.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Ошибка проверки коврика</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Убедитесь, что коврик не повреждён и вставлен ровно и правильной стороной.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Если выйти сейчас, калибровка остановится и коврик будет выгружен. Всё равно выйти?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>Нет, нужна настройка.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Коврик не обнаружен</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Не закрывайте программу во время калибровки</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>Функция калибровки несовместима с этим плоттером.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Положите чистый лист бумаги A4 в левый верхний угол коврика для резки</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>Нажмите кнопку [Загрузка/Выгрузка]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Вставьте коврик и нажмите кнопку [Загрузка/Выгрузка].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Нажмите [Пауза], чтобы приостановить работу</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Загрузите в принтер белую бумагу Letter или A4, затем выберите «Отправить на принтер».</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Печать калибровочной страницы</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Нажмите «Отправить на принтер», чтобы напечатать калибровочную страницу.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Я напечатал(а) калибровочную страницу</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>Выберите букву лучшей линии.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Отправить на принтер</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Вставьте режущий нож в правый зажим</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>Положите калибровочную страницу A4 в левый верхний угол коврика для резки</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Нож не распознан. Вставьте нож в правый зажим и установите его заново.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Нож не распознан</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Положите калибровочный лист нужного размера в левый верхний угол коврика для резки.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>JxCalibraWarningWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Плоттер отключён</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Коврик не подходит. Загрузите коврик с рабочей областью %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Ошибка материала</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Переподключить</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>Двигатель оси X сообщил об ошибке. Перезапустите плоттер.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Ось X вышла за свой предел. Проверьте коврик и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Двигатель оси Y сообщил об ошибке. Перезапустите плоттер.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>Плоттер отключился во время калибровки. Подключите его снова, чтобы продолжить.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Прервать калибровку давления ножа? Калибровка ещё не завершена.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Средний датчик не обнаружил коврик. Загрузите коврик снова.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Продолжить калибровку</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Ошибка плоттера</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>Плоттер %1 не поддерживает калибровку давления ножа.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Плоттер не поддерживается</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Боковые датчики обнаружили, что коврик лежит неправильно. Загрузите коврик ровно.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Ошибка проверки коврика</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Пропустить рамку выравнивания? Её можно вырезать позже в настройках коврика.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Пропустить рамку выравнивания</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
    </context>
    <context>
        <name>I18n</name>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Калибровка давления ножа</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Калибровка…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Этот материал нельзя использовать с выбранным ковриком.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Для этого материала нужен коврик.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Свой</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Давление резки</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Увеличьте давление, если материал не прорезается; уменьшите, если прорезается коврик.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Материалы не найдены</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Фольгирование (толстое)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Фольгирование (среднее)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Фольгирование (тонкое)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Не удалось загрузить. Проверьте подключение к сети.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Перед калибровкой</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Положите материал на стандартный коврик.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Загрузите коврик в плоттер.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Выбрать другой материал</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Перезагрузить</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Выгрузите коврик</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Вернуться к изготовлению</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Биговка</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Начать калибровку</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Инструмент</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Калибровка выполнена</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Зафиксируйте коврик.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Не уходите, пока плоттер режет.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Резка завершена</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>Тонкий нож</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Нож для глубокой резки</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Нож-скальпель</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Роликовый нож</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Волнистый нож</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Перфорирующий нож</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Инструмент для гравировки</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Одинарный биговальный ролик</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Двойной биговальный ролик</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Инструмент для дебоссинга</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Инструмент для фольги – толстый</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Инструмент для фольги - средний</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Инструмент для фольги – тонкий</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Штамп для эмбоссинга</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Резка…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Не уходите во время калибровки.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>Оптимальное давление для этого материала сохранено.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Приклейте материал к коврику.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Проверьте вырезанные квадраты</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>Выберите номер лучше всего вырезанного квадрата</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>Как выбрать лучший квадрат?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Печать и резка</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Загрузите коврик в плоттер.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Подготовка к резке</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Выгрузите коврик и удалите вырезанную середину.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Поиск по названию материала</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Рамка выравнивания</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Начать резку</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Нет подходящего материала?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Выберите коврик</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Выберите коврик для материала, который будете резать.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Без коврика</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Только для смарт-материалов, которые подаются без коврика</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>На коврике для открыток</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Для открыток, закреплённых на коврике для открыток</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>На коврике</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>На коротком коврике</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>На длинном коврике</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Подходит для всех материалов</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Несколько ковриков</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Выбирать коврик для каждой части во время изготовления</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Запомнить выбор</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>Выбранный коврик станет ковриком по умолчанию для этой серии плоттеров.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Создайте на напечатанном листе рамку выравнивания, чтобы плоттер нашёл отпечаток: положите лист на коврик, как показано, и создайте рамку.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Создать рамку выравнивания</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Продолжая, вы принимаете:</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>и</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>Привязать адрес эл. почты</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>Эл. почта или номер телефона</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Забыли пароль?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>Сбросить по эл. почте</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Сбросить по номеру телефона</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Неверный аккаунт или пароль</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Продолжить с Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Создать аккаунт</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Отправить код ещё раз</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>Продолжить с эл. почтой или телефоном</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>Этот номер телефона не зарегистрирован</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Продолжить с Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Продолжить с Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>Этот номер телефона уже зарегистрирован</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Зарегистрироваться</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>войти</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Подтвердите пароль</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Номер телефона</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Пароли не совпадают</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>Регистрация по эл. почте</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Регистрация по номеру телефона</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>Проверьте папку «Спам» или повторите попытку чуть позже.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Неверный код</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Не получили код?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>От 6 до 20 символов: буквы, цифры и знаки, без пробелов</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Нет доступа. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Слишком много попыток. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Введите действительный адрес эл. почты</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Введите действительный номер телефона</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Сбросить пароль</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Поиск страны или региона</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Отправить</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Зарегистрироваться</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Не получили код?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Пользовательское соглашение</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>Срок действия кода истёк. Запросите новый код</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Код подтверждения</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Этот адрес эл. почты не зарегистрирован</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Этот адрес эл. почты уже зарегистрирован</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>или</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Код подтверждения отправлен.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Отправить ещё раз</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Регистрация в Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Вход в Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>О программе Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Аккаунт</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Яркость экрана</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Калибровка</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Сменить аватар</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Проверка обновлений</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Материалы</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Удалить аккаунт</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Удалить этот аккаунт и всё его содержимое? Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Потеря деталей</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>Ошибка скачивания</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Это обновление невозможно проверить (в сведениях о версии нет его контрольной суммы), поэтому оно не скачано. Скачайте новую версию с официального сайта.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>Скачанное обновление не совпадает с объявленным (контрольная сумма отличается), поэтому оно не установлено. Повторите попытку или скачайте новую версию с официального сайта.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Официальный сайт</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Обновление прошивки</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Справка и отзывы</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Справочный центр</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>Вырезать внутренние контуры</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Войти сейчас</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Плоттер</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Язык экрана плоттера</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Руководство к плоттеру</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Коврик</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Название материала</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Материал порвался при резке</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Сбой сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Новый материал</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>Не удалось загрузить список материалов (нет подключения). Проверьте сеть и снова откройте раздел «Материалы».</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Псевдоним</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Проверка</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Отступ контура (см)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Отступ контура (дюйм)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Бумага для печати и резки</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Давление</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Калибровка резки после печати</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Обновлено. Перезапустите программу</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Не сохранено</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Отправить</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Этот компьютер</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Калибровка ножа</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Не удалось добавить изображение.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Хранить загрузки</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Пользовательское соглашение</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Обновить до </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>У вас установлена последняя версия.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Обновление версии</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>Скачивание</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>или скачайте её на официальном сайте.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Обновление</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>Если выйти, обновление будет остановлено. Всё равно выйти?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Рез со смещением</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Не прорезано</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Слишком глубокий рез</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Обратная связь</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>Что пошло не так?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Расскажите подробнее (необязательно)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Ваш адрес эл. почты, если хотите получить ответ</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Другое</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Рамка выравнивания напечатана не полностью</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Проблема с масштабом печати</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Не удалось отправить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Спасибо за отзыв!</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Настройки плоттера</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Псевдоним изменён</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Аватар изменён</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Не удалось удалить аккаунт. Проверьте подключение к интернету и повторите попытку.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Настройте, как инструменты режут этот материал. Изменения действуют только для вашей резки.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Сохранить как мой материал</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Изменения этого материала не сохранены. Уйти, не сохраняя их?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Продолжить правку</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Уйти без сохранения</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Не удалось проверить обновления (нет подключения). Нажмите, чтобы повторить.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Веб-браузер не открыл эту страницу. Её адрес:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Не удалось удалить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Выберите язык для обновления</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Этот материал поддерживает только: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Во весь экран</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Восстановить</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Ваш несохранённый дизайн снова на холсте.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Добавьте изображение (PNG, JPEG, BMP, GIF, HEIC) или файл SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Введите текст: он появится на холсте. Чтобы изменить текст, дважды щёлкните по нему.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Это ваш плоттер. Когда он подсоединён к компьютеру, подключите его здесь.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>Нажмите «Новый холст», чтобы начать первый дизайн.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Выберите фигуру: она появится на холсте.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Добавьте свой текст или загрузите изображение или файл SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Когда дизайн будет готов, нажмите «Изготовить», чтобы вырезать его.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Эллипс</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Многоугольник</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Линия</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Свой материал с таким названием уже существует.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Создайте дизайн — вырежьте его.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Плоттер не выбран</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Не подключено</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Подключите режущий плоттер по USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Войдите, чтобы хранить проекты и материалы в облаке</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Аккаунт</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Гость</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Вы вышли из аккаунта. Войдите снова.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Новый холст</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Пример проекта</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Мои проекты</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Сохранённых проектов пока нет. Начните с нового холста.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Загрузка проектов…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Изготовить</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Удалить проект</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>Удалить «{name}»? Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Не удалось загрузить проект.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Создайте дизайн на холсте, затем нажмите «Изготовить», чтобы вырезать его.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Библиотека</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Фигуры</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>Фразы</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Шрифты</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Круг</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Квадрат</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Треугольник</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Шестиугольник</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Звезда</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Сердце</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Привет</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>С днём рождения</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Без засечек</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Добавление на холст…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>Не удалось загрузить содержимое.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Изготовить</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Добавьте что-нибудь на холст, чтобы изготовить.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>ИИ-творчество</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Закрыть ИИ-творчество</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Закрыть холст?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>Идёт изготовление. Закрыть холст и прервать изготовление?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>На холсте есть несохранённые изменения. Всё равно закрыть?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Заменить холст?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>На холсте есть дизайн. Заменить его выбранным проектом? Несохранённые изменения будут потеряны.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Начать новый холст?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>На холсте есть дизайн. Начать новый пустой холст? Несохранённые изменения будут потеряны.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Закрыть Dorvik?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>На холсте есть несохранённые изменения. Сохранить их перед закрытием?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Выйти из обучения?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Само оно больше не появится; снова запустить его можно кнопкой «Обучение» рядом со слоями.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Изготовить</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Материал</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Коврик: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Инструменты: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Инструмент: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Выберите материал</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Материалов пока нет. Добавьте свой материал.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Мои материалы</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Рекомендуемые</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Новый материал</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Выбрано: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Загрузите коврик в плоттер.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>Плоттер готов.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Коврик проверен. Нажмите «Пуск», чтобы начать резку.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Коврик проверен. Напечатайте лист, нажмите «Напечатано, далее», затем «Пуск», чтобы вырезать его.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Пуск</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Выгрузить коврик</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Подготовка к резке…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Резка… {percent}%</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>Установите ручку {color} в держатель инструмента и нажмите «Продолжить».</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Установите нож в держатель инструмента и нажмите «Продолжить».</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Этот коврик готов. Выгрузите его и загрузите следующий коврик.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Всё готово!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Изготовить снова</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Завершить</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Коврик выгружен. Чтобы продолжить, снова выберите материал.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>Резка остановлена на плоттере.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>Плоттер отключён.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>Печать на бумаге {name}, {content}, затем резка.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Напечатано, далее</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Печать завершена. Загрузите напечатанный лист.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Сначала напечатайте этот лист: в «Печать» выбирается принтер. Принтера нет в списке? Добавьте его в настройках принтеров компьютера и снова нажмите «Печать».</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Калибровка завершена. Можно продолжить изготовление.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>Калибровка не завершена: плоттер сохраняет прежнюю калибровку.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Смещение давления: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>Плоттер подключён. Можно продолжать.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>Тонкий нож</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Печать и резка</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Волнистый нож</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Перфорирующий нож</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Инструмент для дебоссинга</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Инструмент для гравировки</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Инструмент для фольги – толстый</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Инструмент для фольги - средний</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Инструмент для фольги – тонкий</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Биговка</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>без коврика</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>коврик для открыток</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>стандартный коврик</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Материал</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Материал не выбран</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Термотрансфер</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Сменить аватар</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Справка и отзывы</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Обновление прошивки</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Плоттер не подключён</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, последняя</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>Доступна V{version}</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>О программе Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Новое</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Не удалось сохранить материал на этом компьютере.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Выберите изображение или файл SVG рядом с этой панелью. Когда он будет готов, он появится на холсте.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Макеты товаров</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Ваш логотип на товарах</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Введите веб-адрес изображения логотипа и выберите товары: Dorvik покажет логотип, напечатанный на каждом из них.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Адрес логотипа</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Товары</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Сумка, термокружка, подушка, футболка и чехол для телефона</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Открытка, блокнот, подушка, футболка и чехол для телефона</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Открытка и блокнот</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Чехол для телефона и термокружка</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Показать макеты</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Создание макетов…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>Не удалось получить логотип. Проверьте адрес и подключение к сети, затем повторите попытку.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>Не удалось создать макеты: по этому адресу нет изображения, которое Dorvik может прочитать.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Введите веб-адрес логотипа, начинающийся с https:// или http://.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Термокружка</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Подушка</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Блокнот</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Сумка</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>Футболка</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Открытка</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Чехол для телефона</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Выгрузить</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Пуск</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Слои</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Синхронизация цвета</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Перетащите, чтобы изменить цвет объекта</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Обучение для начинающих</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Обучение</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Удалить выбранные слои</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Удалить слои</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Объединить несколько слоёв в группу</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Сгруппировать</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Восстановить несколько слоёв</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>разгруппировать</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Копировать слои и вставить их на холст</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Копировать и вставить</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Отменить последнее действие</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>отменить</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Повторить отменённое действие</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>повторить</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Создаёт линию разреза в области перекрытия и делит объекты по этой линии</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Разрезать</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Объединяет слой, содержащий несколько объектов</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Слить</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>Выбранные слои будут скреплены вместе, и их взаимное расположение не изменится при резке или печати.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>Прикрепить</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>Выбранные слои будут зафиксированы, и их положение не изменится при резке или печати.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Свести</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Сварить</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Объединяет выбранные объекты, удаляет перекрытие и сохраняет цвет нижнего слоя</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Унифицировать</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Применяет к объектам тип операции и цвет первого выбранного объекта</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Вычесть</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>Удаляет перекрывающуюся часть из первого объекта и оставляет новую форму</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Пересечь</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Оставляет только перекрытие и сохраняет цвет первого объекта</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Исключить</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Удаляет только перекрывающиеся части выбранных объектов, сохраняя цвет первого объекта</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Отменить исключение</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Отменить слияние</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Объединить слои</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Отменить унификацию</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Отменить вычитание</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Отменить пересечение</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Отменить несколько операций</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Разъединить</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Отменить сведение</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Перетащить</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Проблема</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Слишком большой для печати и резки</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Фольгирование</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Биговка</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Слишком большой</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Измените размер объектов до %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>Недоступно для %1</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 и %2 не совпадают. Измените плоттер или тип операции.</translation>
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
            <translation>Сменить страницу</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Автоподгонка</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>Расположение</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>Операция</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Положение</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Размер</translation>
        </message>
    </context>
    <context>
        <name>ToolBarItem</name>
        <message>
            <source>cut_FaceRegular</source>
            <translation>Обычный</translation>
        </message>
        <message>
            <source>cut_FaceMedium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Жирный</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Сверхжирный</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>Курсив</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Средний курсив</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Жирный курсив</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Сверхжирный курсив</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>Шрифт %1 здесь недоступен: текст отображается шрифтом %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Биговка</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>По нижнему краю</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Группировка</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Объединить несколько выбранных объектов в один</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>копировать</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Снять выделение</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Рисование</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>Тонкая</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Отразить</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Отразить по горизонтали</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Отразить выбранный объект в разных направлениях</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Отразить по вертикали</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Фольгирование</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Начертание</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>По центру по горизонтали</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Распределить по горизонтали</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>По левому краю</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>По левому краю</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Цвет материала</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Изменить цвет материала</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Изменить свойства ручки</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Переместить назад</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Ниже</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Переместить выбранный объект на слой назад</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>На передний план</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Переместить вперёд</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Выше</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Переместить выбранный объект на слой вперёд</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Несколько</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Для нескольких объектов с разными операциями свойства задать нельзя.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Для текущей операции нет настраиваемых свойств</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>Задать тип операции</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>вставить</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>По правому краю</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>По правому краю</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Выделить всё (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>На задний план</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Выберите способ выравнивания</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Выделить всё</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Заблокировать</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Разблокировать</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Толстая</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>разгруппировать</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Распределить по вертикали</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>По центру по вертикали</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>Ось X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Ось Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>По верхнему краю</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Эмбоссинг</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Снять выделение</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Изгиб</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Выравнивание</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Интервал букв</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Направляющая</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Перфорация</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Интервал строк</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Средняя</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Смещение контура</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Волнистый рез</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Повернуть</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Гравировка</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Дебоссинг</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Деформация</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Резка</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Скруглённые углы</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Сварить контуры</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Расстояние</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Непрозрачность (пипетка)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Цвет материала</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>Степень изгиба</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Отменить деформацию</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Деформация</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Название проекта</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Сохранить в</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Этот компьютер</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Введите название проекта</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Без названия</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Проект с таким названием уже существует. Заменить его или сохранить копию?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Сохранить копию</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Ошибка сохранения</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Не удалось сохранить проект.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Сохранить снова</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Всё равно закрыть</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Как в системе</translation>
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
            <translation>Максимальная</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Высокая</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Средняя</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Низкая</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>Минимальная</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Свой материал</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Выберите изображения</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Изображения (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Не сохранено</translation>
        </message>
        <message>
            <source>cut_Mm</source>
            <translation>мм</translation>
        </message>
    </context>
    <context>
        <name>UpdateDescriptionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Доступна новая версия</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Обновить сейчас</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Обновить позже</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Шрифты</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Шрифты</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Избранное</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Фильтр</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Поиск шрифтов</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Здесь пока нет шрифтов</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Не удалось загрузить</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Проблема с сетью. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Не удалось загрузить другие шрифты. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Добавлено в избранное</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Удалено из избранного</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Не удалось добавить в избранное</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Не удалось удалить из избранного</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>Онлайн-шрифты недоступны. Проверьте подключение к интернету и повторите попытку или выберите шрифт, установленный на этом компьютере:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Встроен в программу</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Фильтр</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Все</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Удалить изображение</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Добавить на холст</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>ID изображения %1 скопирован</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Посмотреть</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Изображения (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Загрузить изображения</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Перетащите изображение сюда или</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>нажмите здесь, чтобы добавить</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Выбран несовместимый тип файла. Выберите файл другого типа или</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Поддерживаемые типы: JPG, JPEG, PNG, GIF, SVG, HEIC и BMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>Локально</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Загруженные изображения</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Добавлено на холст</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Не удалось добавить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>После удаления это содержимое нельзя восстановить. Всё равно удалить?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Удалено</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Не удалось удалить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Сбой сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Ошибка загрузки</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>Выбранное изображение нельзя загрузить из-за проблем со свойствами файла.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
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
            <translation>Введите</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Название изображения</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>Название не может быть пустым.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Понятно</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Ошибка отправки. Повторить</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Не удалось создать. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>ИИ-картинка для резки</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>ИИ-рисунок ручкой</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>ИИ-картинка для печати и резки</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Не тот стиль</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Низкое качество результата</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Другое</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>ИИ-творчество</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Опишите, что нужно создать</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>изобр.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Сбой сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Начните творить!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Создание…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Не удалось загрузить</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Создать заново</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Все стили</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Ручка</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Резка после печати</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Резка</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Добавить на холст</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>История</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Хранятся записи только за последние 60 дней</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Перейти к созданию</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Ошибка отправки</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Сбой сети. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>Не удалось подтвердить вход. Повторите попытку.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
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
            <translation>Дважды щёлкните, чтобы ввести текст</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Перезапустите программу, чтобы сменить язык</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Перезапустить</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>У вас установлена последняя версия.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Спрашивать каждый раз</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>На коврике для открыток</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Без коврика</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Выберите изображения</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>Не удалось обновить языковой пакет. Повторите попытку, чтобы избежать проблем с отображением.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Ошибка обновления языкового пакета плоттера</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Длинный коврик</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Стандартный коврик</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Короткий коврик</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>Не удалось обновить язык. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Обновить снова</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Не удалось загрузить</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>Справочный центр откроется в веб-браузере.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Веб-браузер не открыл справочный центр. Его адрес скопирован: вставьте его в браузер.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Не удалось удалить. Повторите попытку.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Не удалось проверить прошивку.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Повторить</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Холст</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Нет открытых холстов</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Новый холст</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Открыть файл этикетки</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Закрыть Dorvik?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Закрыть холст?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>На холсте «%1» есть несохранённые изменения. Сохранить их перед закрытием?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Открытые холсты</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>Перейти на %1?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>При смене машины Dorvik перезапустится. На холсте «%1» есть несохранённые изменения. Сохранить их перед перезапуском?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Летний бриз</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Не подключено</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Настройки</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Загрузка…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Больше ничего нет</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>ИИ-творчество</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Элементы</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Фигуры</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>Мои проекты</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Рекомендуемые шаблоны</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Шаблоны</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Фон</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Изготовить</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>Можно открыть не более %1 холстов</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Открыто</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Не удалось открыть файл</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Не удалось сохранить файл</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Для отправки задания из этого редактора нужно подключение к плоттеру Z5, но эта версия его не поддерживает</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Файлы этикеток</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Все файлы</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Элементы</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Поиск</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ошибка сети. Проверьте сетевые настройки.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Фигуры</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>Рекомендуемые шаблоны загружаются с сервера и сейчас не могут быть показаны.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>Содержимое раздела «%1»</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Временное содержимое</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>Панель</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Не удалось загрузить. Повторите попытку позже.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Перезагрузить</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Подчёркнутый</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>Курсив</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Жирный</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Интервал</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Цвет</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>По центру по вертикали</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Отразить по вертикали</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>По верхнему краю</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Выравнивание</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>По левому краю</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>По правому краю</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Расположение</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>По нижнему краю</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>По центру по горизонтали</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Отразить по горизонтали</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Отразить</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Сохранять пропорции</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Цвет</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Загрузить изображение</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Ошибка загрузки</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Удалить эту загрузку?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Удалённую загрузку нельзя восстановить. Удалить её?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Удалено</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Нет данных</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Сгруппировать</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Разгруппировать</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>Не удалось импортировать изображение</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Эллипс</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Треугольник</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Линия</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Базовые фигуры</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Винил</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Этот файл не является изображением, которое можно открыть. Возможно, это рисунок или файл другого типа.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Это изображение слишком большое, его нельзя открыть. Изображение может иметь не более %1 пикселей по стороне и %2 мегапикселей.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Не удалось прочитать это изображение. Возможно, файл повреждён или неполон.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Некоторые изображения этого файла не удалось показать: они больше %1 пикселей по стороне или %2 мегапикселей, повреждены или не являются изображениями.</translation>
        </message>
    </context>
    <context>
        <name>CWebInteractionContext</name>
        <message>
            <source>cut_webTestTitle</source>
            <translation>Тест</translation>
        </message>
        <message>
            <source>cut_webTestText</source>
            <translation>Сообщение с веб-страницы!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Текст, введённый на веб-странице</translation>
        </message>
    </context>
    <context>
        <name>NumberText</name>
        <message>
            <source>cut_cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>дюйм</translation>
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
