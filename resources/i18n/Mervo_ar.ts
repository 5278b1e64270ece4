<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
            <translation>جارٍ التحقق من التحديثات…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>الإصدار الحالي هو الأحدث.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>تسجيل الدخول غير متاح في هذا الإصدار بعد. تبقى مشاريعك وخاماتك على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>تعذّر التحقق من البرنامج الثابت.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>حاول مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>تعذّرت قراءة بيانات تسجيل دخولك من سلسلة مفاتيح النظام، فهي مقفلة أو لا تستجيب. يُرجى تسجيل الدخول مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>لحام</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>توحيد</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>طرح</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>تقاطع</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>الفرق</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>إرفاق</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>تسطيح</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>تشويه</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>مدمج</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>لا تُبقي هذه العملية أي شيء.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>نتيجة التقسيم</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>لا توجد نتائج للتقسيم. حاول تحريك طبقة واحدة أو أكثر.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>تعذّرت إزاحة أحد الخطوط الخارجية فلم تُنشأ له إزاحة. جرّب مسافة أصغر أو أشكالًا أقل.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>تأثير الإزاحة</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>قص متموج</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>رقائق</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>إرفاق</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>UISignalManager</name>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>قص</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>التالي</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>تخطٍّ</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>بحث</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>لا يمكن أن يتجاوز اسم المشروع %1 حرفًا.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>كل الخامات</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>متوافقة</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>البحث في الخامات</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>إعدادات الخامة</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>خامة مخصصة</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>لا توجد خامات مفضلة بعد.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>هذه الخامة غير متوافقة مع لوح القص والأدوات الحالية.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>يمكنك إضافة 10 خامات كحد أقصى إلى المفضلة.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>تعذّر حفظ الخامات على هذا الكمبيوتر.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>الآلة:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>الخامات المخصصة</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>إضافة خامة</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>الخامة</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>ضغط القص</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>عدد مرات القص</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>الأداة</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>خامة جديدة</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>تسمية الخامة</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>اسم الخامة</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>توجد خامة بهذا الاسم بالفعل.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>تعذّر حفظ الخامات على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>خامة مخصصة</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>الأداة</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>يؤدي تغيير عدد النسخ إلى إعادة ترتيب ألواح القص وإلغاء التغييرات التي أُجريت عليها (العكس والتحريك والإخفاء والتدوير). هل تريد المتابعة؟</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>انقطع اتصال الآلة</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>انقطع اتصال الآلة. أعد توصيلها لمتابعة القص.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>انقطع اتصال الآلة. أعد توصيلها لمتابعة الدليل التعليمي.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>الخروج من الدليل</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>معايرة ضغط الشفرة</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>لم تتم معايرة ضغط الشفرة لهذه الآلة بعد. المعايرة أولًا تمنحك قصًا أنظف على خامتك.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>قبل القص</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>لا تذكّرني مرة أخرى</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>مخفي</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>الألواح</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>النسخ</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>تخطي المعايرة</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>تحقق من ألواح القص، ثم انقر على "التالي"</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>الآلة غير متوافقة</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>يستخدم هذا التصميم أنواع عمليات لا تستطيع الآلة المتصلة تنفيذها. وصّل آلة تدعمها.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>إعدادات اللوح</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>اختيار الأدوات</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>لا يوجد على هذا اللوح ما يمكن لهذه الآلة قصه أو رسمه. اختر لعناصره نوع عملية تدعمه الآلة</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>جارٍ فحص اللوح…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>فشل القص. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>الخامة ليست في منتصف الآلة. ضعها في المنتصف ثم حمّلها مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>خطأ في الخامة</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>المتابعة على أي حال</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>إعادة التركيب</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>خطأ في محرك المحور X</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>يوجد عطل في الآلة ولا يمكنها العمل بشكل طبيعي. يُرجى التواصل مع خدمة العملاء. (خطأ: تجاوزت الشفرة حد المحور X في الاتجاه الموجب.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>خطأ في محرك المحور Y</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>أداة غير صحيحة</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>الأداة الموجودة في الحامل ليست الأداة التي يحتاجها هذا القص. ركّب %1، ثم اضغط "متابعة".</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>توقف القص لأن الأداة أُعيقت. أزل أي عائق وافحص الأداة، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>توقف القص لأن الخامة لم تتمكن من الحركة. افحص البكرات والخامة، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>الخامة لا تناسب الآلة. الحجم القابل للاستخدام لهذا اللوح هو %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>خطأ في القص</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>فشل فحص اللوح</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>لم يتم العثور على العلامات المطبوعة. ضع الورقة المطبوعة على اللوح كما هو موضح ثم حمّلها مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>لم يتم العثور على الورقة المطبوعة</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>لم يتم التعرف على أي أداة في الحامل. أعد تركيب الأداة، أو تابع دون فحص الأداة.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>لم يتم التعرف على الأداة</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>CToastWidget</name>
        <message>
            <source>cut_Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>لا يمكن استخدام الآلة</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>لا يملك Dorvik مفتاح الربط لهذه الآلة، لذا لا يمكنه التواصل معها. اضبط مفتاح ربط الآلة (الإعداد device/k7LinkKey في config.ini، ‏16 حرفًا) ثم اتصل مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>لا تستجيب الآلة لمفتاح ربط Dorvik (الإعداد device/k7LinkKey في config.ini). تحقق من المفتاح ثم اتصل مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>تم توصيل الآلة</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>انقطع اتصال الآلة</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>تحقق من ألواح القص، ثم انقر على "التالي"</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>اختر آلتك</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>الدخول إلى Dorvik</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>تدوير الرسومات</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>إخفاء الرسومات</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>تحريك الرسومات</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>عند قص الفينيل الحراري أو الجلد، فعّل العكس ليظهر التصميم بالاتجاه الصحيح بعد النقل.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>تعديل اللوح</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>اسحب الرسومات أو دوّرها لترتيبها على اللوح.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>اللوح %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>العملية</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>طريقة التحميل</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>حجم الخامة</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>عكس</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>بدون لوح</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>على لوح البطاقات</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>على اللوح</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>على اللوح القصير</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>على اللوح الطويل</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>قص متموج</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>خط إرشادي</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>رقائق</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>رفيع</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>،</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>MovePlateWidget</name>
        <message>
            <source>cut_MoveObjects</source>
            <translation>نقل إلى لوح</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>اختر اللوح الذي تريد نقل العنصر المحدد إليه، أو ضعه على لوح جديد.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>لوح جديد</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>اللوح الحالي</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>لا يمكن نقل العنصر إلى هذا اللوح.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>لا يمكن نقل العنصر إلى هذا اللوح.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>بدون لوح</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>ألواح متعددة</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>على اللوح</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>رفع عبارة</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>رفع مشروع</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>يُرجى إدخال اسم العبارة</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>يُرجى إدخال اسم المشروع</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>توصيل الآلة</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>تسجيل الدخول الآن</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>الدليل</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>تنفيذ</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>معاينة</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>اكتمل كل شيء</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>هل تريد إيقاف القص وإغلاق Dorvik؟</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>‏%1 في منتصف مهمة قص: تم قص %2 من %3 من الحصائر. إغلاق Dorvik يوقف المهمة وتخرج الحصيرة من الآلة، ولن تُقص الحصائر المتبقية.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>إيقاف وإغلاق</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>متابعة القص</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>توقفت الصفحة عن العمل. يُرجى إعادة تشغيل البرنامج.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>فشل التحميل</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>تنفيذ</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_ok</source>
            <translation>موافق</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>تنفيذ</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>انقر هنا لعرض الدليل التعليمي</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>بعد الانتهاء من التعديل، انقر على [تنفيذ].</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>اختر اللوح المناسب</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>انقر على [تأكيد] للانتقال إلى الخطوة التالية</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>تُفتح صفحة المساعدة في متصفح الويب.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>لم يفتح أي متصفح صفحة المساعدة. تم نسخ عنوانها: الصقه في متصفح.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>تفاصيل الآلة</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>اسم الآلة</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>عنوان MAC</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>إصدار البلوتوث</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>إصدار البرنامج الثابت</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>الرقم التسلسلي للآلة</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>قطع الاتصال</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>لا توجد آلة متصلة</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>البحث عن آلة</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>الاتصال عبر USB</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>جارٍ البحث عن آلة</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>فشل البحث</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>تأكد من تشغيل الآلة</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>اتصال USB</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>تأكد من توصيل الكمبيوتر بكابل USB</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>اتصال البلوتوث</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>تأكد من تشغيل البلوتوث في الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>تأكد من أن الكمبيوتر قريب من الآلة</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>عند الاتصال لأول مرة، اسمح بطلب الإقران على الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>إذا لم تنجح الحلول أعلاه</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>أعد تشغيل الآلة وحاول مرة أخرى. ألا تزال المشكلة قائمة؟ </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>اتصل بنا</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>لم يتم العثور على آلة قابلة للاتصال؟</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>البحث مرة أخرى</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>فشل الاتصال</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>تم العثور على الآلات التالية</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>البلوتوث متوقف</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>شغّل البلوتوث لتوصيل الآلة</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>انقطع اتصال الآلة</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>ستفقد التغييرات غير المحفوظة عند قطع اتصال الآلة. هل تريد قطع الاتصال على أي حال؟</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>قطع الاتصال</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>متابعة التنفيذ</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>توصيل الآلة</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>الآلة غير متوافقة</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>الآلة المتصلة هي %1، لكن آخر آلة متصلة كانت %2. تغيرت سلسلة الآلة ويلزم إجراء العملية من جديد. هل تريد إعادة التوصيل؟</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>الآلة المتصلة هي %1، لكن آخر آلة متصلة كانت %2. تغيرت سلسلة الآلة وقد يلزم إجراء العملية من جديد. هل تريد إعادة التوصيل؟</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>متابعة دون إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>الخروج من الدليل التعليمي</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>يؤدي تبديل الآلة إلى مقاطعة العملية الحالية. هل تريد التبديل على أي حال؟</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>تبديل</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>التبديل إلى آلة أخرى</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>تم اكتشاف آلة قص جديدة. هل تريد التبديل إليها؟</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>الآلة الحالية</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>الآلة الجديدة:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>أحدث إصدار</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>الترقية الآن</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>الترقية لاحقًا</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>يتوفر إصدار جديد من البرنامج الثابت لآلتك. تمنحك الترقية أحدث الإصلاحات والتحسينات.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>تحتاج آلتك إلى إصدار جديد من البرنامج الثابت لتستمر في العمل مع Dorvik. يُرجى الترقية الآن.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>ترقية البرنامج الثابت</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>جارٍ الترقية. لا تفصل الآلة ولا توقف تشغيلها.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>تمت الترقية بنجاح</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>تمت ترقية البرنامج الثابت. ستُعاد تشغيل الآلة؛ أعد توصيلها للمتابعة.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>فشلت الترقية</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>لم تكتمل الترقية. تحقق من الاتصال وحاول مرة أخرى، أو تفضّل بزيارة مركز المساعدة.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>إعادة المحاولة</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>تعذّر تحميل الصورة.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من الاتصال والمحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>فشل التحويل</translation>
        </message>
    </context>
    <context>
        <name>UploadCanvasView</name>
        <message>
            <source>cut_showOriginal</source>
            <translation>الأصل</translation>
        </message>
    </context>
    <context>
        <name>ClipItem</name>
        <message>
            <source>cut_Auto</source>
            <translation>إزالة الخلفية تلقائيًا</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>تحديد</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>ممحاة</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>استعادة</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>حر</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>إزالة الخلفية</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>اقتصاص</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>أزل الخلفية تلقائيًا بخطوة واحدة.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>انقر على منطقة لإزالتها.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>لوّن فوق المناطق التي تريد مسحها.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>لوّن فوق المناطق التي تريد استعادتها.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>حجم الفرشاة</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>استبدال الصورة</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>تعديل</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>تم تعديل الصورة. هل تريد استبدالها وفقدان التعديلات؟</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>جارٍ إنشاء التأثير…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>طبقة واحدة أو عدة طبقات</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>تُقسَّم الصورة إلى طبقات حسب اللون لقصها</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>صورة مسطحة</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>تبقى الصورة بألوانها الكاملة (طباعة ثم قص)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>اختر طريقة تحويل الصورة</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>تعذّر حفظ الصورة المحوّلة على هذا الكمبيوتر، لذا لم يُرفع أي شيء. تحقق من وجود مساحة فارغة على القرص وحاول مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>طبقة واحدة</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>طبقات متعددة</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>تعذّر حفظ الصورة المحوّلة على هذا الكمبيوتر، لذا لم يُرفع أي شيء. تحقق من وجود مساحة فارغة على القرص وحاول مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>تم تغيير الصورة الحالية ولا يمكن استعادتها بعد الخروج. هل تريد الخروج رغم ذلك؟</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>إعدادات الرفع</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>يُرجى اختيار مكان حفظ الصور المرفوعة. يمكنك تغيير ذلك في أي وقت من %1.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>الحفظ على هذا الجهاز (محليًا)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>الحفظ في السحابة (الوصول من أي جهاز)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>تم رفع الصورة بنجاح</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>فشل رفع الصورة</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>الرفع إلى السحابة</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>يتطلب حفظ المرفوعات في السحابة حسابًا. سجّل الدخول للرفع إلى السحابة، أو احتفظ بهذا الرفع على هذا الكمبيوتر. يمكنك تغيير مكان حفظ المرفوعات من %1.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>الاحتفاظ على هذا الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>تسجيل الدخول</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>ترقية وحدة البلوتوث</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>يتوفر إصدار جديد لوحدة البلوتوث في الآلة. تحسّن الترقية الاتصال اللاسلكي.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>الترقية الآن</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>الترقية لاحقًا</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>ترقية وحدة البلوتوث</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>جارٍ الترقية. لا تفصل الآلة ولا توقف تشغيلها.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>تمت الترقية بنجاح</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>تمت ترقية وحدة البلوتوث.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>فشلت الترقية</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>لم تكتمل الترقية. تحقق من الاتصال وحاول مرة أخرى، أو تفضّل بزيارة مركز المساعدة.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>إعادة المحاولة</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>الرسومات المخفية</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>حدد الرسومات وأظهرها</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>إظهار</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>مخفي</translation>
        </message>
    </context>
    <context>
        <name>MakeToolItem</name>
        <message>
            <source>cut_Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Base</source>
            <translation>شفرة دقيقة الرأس</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>قلم %1</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>الحجم: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>الخطوة: اختر طابعة، واطبع الصورة، ثم قصها</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>إرسال للطباعة</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>تمت الطباعة</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>إعدادات الخامة</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>الأكثر استخدامًا</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>كل الخامات</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>قيمة الضغط</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>تركيب الأدوات والخامات</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>تحميل الخامات في الآلة</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>اضغط زر البدء</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>اضغط زر البدء الوامض لضبط سرعة القص تلقائيًا</translation>
        </message>
        <message>
            <source>black</source>
            <translation>الأسود</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>الخامة المحددة: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>لا توجد خامات مفضلة بعد.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>ركّب %1 في المشبك</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>جاهز: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>ركّب القلم %1 في الحامل</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>MoveNewPlateWidget</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>لون الخامة</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>جديد</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>فشل رفع العبارة، يُرجى المحاولة مرة أخرى</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>تم حفظ المشروع على هذا الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>تم حفظ المشروع في السحابة</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>فشل حفظ المشروع</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>تعذّر حفظ صورة التصميم على هذا الكمبيوتر، لذلك لم يُرفع أي شيء.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>خطأ في الشبكة، يُرجى المحاولة مرة أخرى</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>جارٍ تحديث اللغة…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>لا يمكن تنفيذ هذا التصميم</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>لا يوجد على لوحة التصميم ما يمكن تنفيذه. أظهر الطبقات المخفية أو غيّر الخطوط الإرشادية إلى نوع عملية، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>التصميم كبير جدًا</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>التصميم أكبر مما يسمح به اللوح (%1). صغّره ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>أنواع عمليات غير مدعومة</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>لا تستطيع هذه الآلة تنفيذ بعض أنواع العمليات في التصميم. تابع لتُنفَّذ كقص أساسي، أو وصّل آلة أخرى.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>متابعة التنفيذ</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>التصميم أعرض من منطقة القص في هذا اللوح</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>التصميم أطول من منطقة القص في هذا اللوح</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>هذا اللوح أصغر من ورق الطباعة</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>التصميم أكبر من المنطقة القابلة للطباعة في هذه الورقة (%1): صغّره على لوحة التصميم</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>لا توجد منطقة قابلة للطباعة للورق المختار في هذه الورقة: اختر ورقًا آخر في الإعدادات</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>لا يمكن لهذا اللوح تنفيذ: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>قص متموج</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>رقائق</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>تعذّر رفع العبارة، يُرجى المحاولة مرة أخرى</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>تعذّر رفع المشروع، يُرجى المحاولة مرة أخرى</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>تم رفع العبارة</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>تم رفع المشروع</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>JxWarningWidget</name>
        <message>
            <source>cut_ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>هل تريد استبدال لوحة التصميم؟</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>في لوحة التصميم تغييرات غير محفوظة. هل تريد حفظها قبل استبدالها؟</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>النافذة الرئيسية</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>فشلت الإضافة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>إعادة تسمية الطبقة</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>تعديل النص</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>فك التجميع</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>نسخ ولصق</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>إحضار إلى المقدمة</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>تقديم</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>إرجاع</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>إرسال إلى الخلف</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>تقسيم</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>دمج</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>إرفاق</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>فصل</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>تسطيح</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>إلغاء التسطيح</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>لحام</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>دمج الرسومات المحددة وحذف التداخل، مع توحيد اللون مع الطبقة السفلية</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>توحيد</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>توحيد نوع العملية ولون الرسومات مع أول رسم محدد</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>طرح</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>حذف الجزء المتداخل من الرسم الأول والإبقاء على الشكل الجديد</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>تقاطع</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>الإبقاء على التداخل فقط مع توحيد اللون مع الرسم الأول</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>الفرق</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>حذف الأجزاء المتداخلة فقط من الرسومات المحددة، مع توحيد اللون مع الرسم الأول</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>التراجع عن الفرق</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>التراجع عن الدمج</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>دمج الطبقات</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>التراجع عن التوحيد</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>التراجع عن الطرح</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>التراجع عن التقاطع</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>التراجع عن عمليات متعددة</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>فشل الحفظ</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>فتح ملف…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>عدم الحفظ</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>تمت إعادة التسمية بنجاح</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>التعديل عبر شريط الأدوات</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>مشكلة في الشبكة. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>بطاقة هدية</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>قلب</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>نجمة</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>مشروع نموذجي</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>إطار</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>جديد</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>مشروع</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>شكل</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>عبارة</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>رفع</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>تمت إضافة علامات التسجيل</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>تمت إضافة علامات التسجيل حول تصميمك. اطبع الصفحة دون تغيير الحجم، ثم حمّل الورقة المطبوعة في الآلة.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>تمت إضافة إطار المحاذاة</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>توصيل طابعة</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>حجم الطباعة</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>النسخ</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>اختيار طابعة</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>جارٍ الطباعة</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>افحص الورقة المطبوعة</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>تأكد من طباعة كل علامات التسجيل بوضوح وبشكل كامل.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>تأكد مما يلي: 1. أربع علامات استشعار دائرية تحيط بالصورة؛ 2. علامة مثلثة في الأعلى، في المنتصف بين العلامتين العلويتين؛ 3. تبعد كل علامة 1.35 سم على الأقل عن حافة الخامة.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>تأكد مما يلي: 1. أربع علامات استشعار تحيط بالصورة؛ 2. سهم متجه لأعلى مطبوع في الزاوية العلوية اليسرى؛ 3. تبعد كل علامة 1.25 سم على الأقل عن حافة الخامة.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>تأكد من طباعة إطار المحاذاة وسهمه المتجه لأعلى بالكامل. اطوِ الورقة على طول خط القص المتقطع في المنتصف قبل القص.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>تأكد من طباعة إطار المحاذاة وسهمه المتجه لأعلى بالكامل.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>افحص الورقة المطبوعة</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>تمت إضافة إطار محاذاة بسهم متجه لأعلى وخط قص متقطع في المنتصف. اطبع الصفحة دون تغيير الحجم.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>تمت إضافة إطار محاذاة بسهم متجه لأعلى. اطبع الصفحة دون تغيير الحجم.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>إعادة الطباعة</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>توصيل طابعة</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>لم يتم العثور على طابعة</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>وصّل الطابعة عبر البلوتوث أو بكابل USB.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>البحث مرة أخرى</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>جارٍ البحث…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>كيفية توصيل طابعة</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>انضم إلى شبكة Wi-Fi الخاصة بالطابعة.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>وصّل الطابعة وهذا الجهاز بشبكة Wi-Fi نفسها.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>وصّل الطابعة بكابل USB.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>الصور (*.png *.jpg *.bmp);;كل الملفات (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>حفظ باسم</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>ملف جديد</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>فتح ملف…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>حفظ باسم</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>ملف جديد</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>عرض</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>فشل القص. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>حجم اللوح غير مناسب. يُرجى استبداله بلوح %1.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>خطأ في محرك المحور X</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>خطأ في محرك المحور Y</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>لا يمكن اكتشاف منتصف الخامة.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>لا يمكن اكتشاف الجانب الأيسر أو الأيمن من الخامة.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>يوجد عطل في الآلة ولا يمكنها العمل بشكل طبيعي. يُرجى التواصل مع خدمة العملاء. (خطأ: تجاوزت الشفرة حد المحور X في الاتجاه الموجب.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>خطأ غير معروف</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>JxMachineCalibration</name>
        <message>
            <source>cut_Calibrating</source>
            <translation>جارٍ المعايرة…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>فشلت المعايرة</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>اكتملت معايرة الطباعة ثم القص؛ وحُفظت الإعدادات الجديدة في آلتك.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>جارٍ فحص اللوح…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>اكتمل</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>معايرة الطباعة ثم القص</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>معايرة الشفرة</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>انقطع اتصال الآلة</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>أدخل القلم في مشبك التثبيت الأيسر</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>خطأ في اللوح</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>اضغط [زر الإيقاف المؤقت] للمتابعة</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>اضغط زر [بدء / إيقاف مؤقت] لمتابعة القص.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>اضغط زر [بدء / إيقاف مؤقت] لإيقاف القص مؤقتًا.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>إعادة التركيب</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>إعادة التنفيذ</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>بدء المعايرة</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>اضغط زر [بدء / إيقاف مؤقت].</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>يُرجى اختيار رقم الخط الذي حقق أفضل نتيجة قص</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>اختر أفضل خط</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>شفرة غير صحيحة</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>تحتاج المعايرة إلى %1. أدخلها في المشبك الأيمن وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>أُعيقت الشفرة. أفرغ منطقة القص واللوح، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>اضغط [بدء].</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>متابعة المعايرة</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>إعادة المعايرة</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>اكتملت معايرة الشفرة، وحُفظت الإعدادات الجديدة في آلتك.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>أدخل نتائج معايرة القص</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>اكتملت المعايرة</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>الآلة المتصلة من سلسلة %1؛ المعايرة متاحة لسلسلة %2 فقط.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>افحص خطوط قص المربع على ورقة المعايرة. هل أنت راضٍ عن القص؟</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>تأكد من وجود القلم في المشبك الأيسر ومن وضع الورقة البيضاء في الزاوية العلوية اليسرى من اللوح، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>أدخل الشفرة دقيقة الرأس في مشبك التثبيت</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>بعد طباعة صفحة المعايرة، انقر على "التالي".</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>تعذّر إكمال القص. افحص اللوح والشفرة، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>طول اللوح غير مطابق. استخدم لوحًا بطول %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>خطأ في القص</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>نعم، المحاذاة دقيقة.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>أدخل اللوح في فتحة التغذية اليدوية</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>التحضير قبل المعايرة</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>ضع لوح القص</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>انقطع اتصال الآلة. أعد توصيلها لمتابعة المعايرة.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>فشل فحص اللوح</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>تأكد من أن اللوح سليم ومُدخل بشكل مستقيم وفي الاتجاه الصحيح.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>المغادرة الآن توقف المعايرة وتُخرج اللوح. هل تريد الخروج على أي حال؟</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>لا، يلزم التعديل.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>لم يتم اكتشاف لوح</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>لا تخرج من التطبيق أثناء المعايرة</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>وظيفة المعايرة غير متوافقة مع هذه الآلة.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>ضع ورقة A4 بيضاء في الزاوية العلوية اليسرى من لوح القص</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>اضغط زر [تحميل/إخراج]</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>أدخل اللوح واضغط زر [تحميل/إخراج].</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>اضغط [زر الإيقاف المؤقت] للإيقاف المؤقت</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>ضع ورق Letter أو A4 أبيض في الطابعة، ثم اختر "إرسال إلى الطابعة".</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>طباعة صفحة المعايرة</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>انقر على "إرسال إلى الطابعة" لطباعة صفحة المعايرة.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>طبعت صفحة المعايرة</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>اختر حرف أفضل خط.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>إرسال إلى الطابعة</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>أدخل شفرة القص في المشبك الأيمن</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>ضع صفحة المعايرة A4 في الزاوية العلوية اليسرى من لوح القص</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>لم يتم التعرف على أي شفرة. أدخل الشفرة في المشبك الأيمن وأعد تركيبها.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>لم يتم التعرف على الشفرة</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>ضع ورقة المعايرة ذات الحجم الصحيح في الزاوية العلوية اليسرى من لوح القص.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>JxCalibraWarningWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>انقطع اتصال الآلة</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>اللوح غير مناسب. يُرجى تحميل لوح بمساحة قابلة للاستخدام قدرها %1.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>خطأ في الخامة</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>إعادة التوصيل</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>أبلغ محرك المحور X عن خطأ. يُرجى إعادة تشغيل الآلة.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>تجاوز المحور X حده. يُرجى فحص اللوح والمحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>أبلغ محرك المحور Y عن خطأ. يُرجى إعادة تشغيل الآلة.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>انقطع اتصال الآلة أثناء المعايرة. أعد توصيلها للمتابعة.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>هل تريد مغادرة معايرة ضغط الشفرة؟ لم تكتمل المعايرة بعد.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>لم يكتشف المستشعر الأوسط أي لوح. يُرجى تحميل اللوح مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>متابعة المعايرة</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>خطأ في الآلة</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>الآلة %1 لا تدعم معايرة ضغط الشفرة.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>الآلة غير مدعومة</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>اكتشفت المستشعرات الجانبية أن اللوح في غير موضعه. يُرجى تحميل اللوح بشكل مستقيم.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>فشل فحص اللوح</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>هل تريد تخطي إطار المحاذاة؟ يمكنك قصه لاحقًا من إعدادات اللوح.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>تخطي إطار المحاذاة</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
    </context>
    <context>
        <name>I18n</name>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>معايرة ضغط الشفرة</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>جارٍ المعايرة…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>لا يمكن استخدام هذه الخامة مع اللوح المختار.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>تحتاج هذه الخامة إلى لوح.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>ضغط القص</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>ارفع الضغط إذا لم تُقص الخامة بالكامل، واخفضه إذا قُص اللوح.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>لم يتم العثور على خامة</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>نقل الرقائق (عريض)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>نقل الرقائق (متوسط)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>نقل الرقائق (رفيع)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>فشل التحميل. يُرجى التحقق من الشبكة.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>قبل المعايرة</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>ضع الخامة على لوح قياسي.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>حمّل اللوح في الآلة.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>اختيار خامة أخرى</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>إعادة التحميل</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>إخراج اللوح</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>العودة إلى التنفيذ</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>بدء المعايرة</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>الأداة</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>تمت المعايرة</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>ثبّت اللوح.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>لا تغادر أثناء قيام الآلة بالقص.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>اكتمل القص</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>شفرة دقيقة الرأس</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>شفرة عميقة الرأس</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>شفرة السكين</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>شفرة دوّارة</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>شفرة متموجة</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>شفرة التثقيب</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>أداة الحفر</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>عجلة تحزيز مفردة</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>عجلة تحزيز مزدوجة</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>أداة النقش الغائر</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>أداة نقل الرقائق – عريضة</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>أداة نقل الرقائق - متوسطة</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>أداة نقل الرقائق – رفيعة</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>قالب النقش البارز</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>جارٍ القص…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>لا تغادر أثناء المعايرة.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>تم حفظ أفضل ضغط لهذه الخامة.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>ألصق الخامة على اللوح.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>افحص المربعات المقصوصة</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>اختر رقم المربع ذي أفضل قص</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>كيف أختار أفضل مربع؟</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>حمّل اللوح في الآلة.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>الاستعداد للقص</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>أخرج اللوح وانزع الجزء الأوسط المقصوص.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>قص متموج</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>البحث عن اسم الخامة</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>إطار المحاذاة</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>بدء القص</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>لا توجد خامة مناسبة؟</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>اختيار لوح</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>اختر اللوح المناسب للخامة التي ستقصها.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>بدون لوح</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>للخامات الذكية التي تُغذّى بدون لوح فقط</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>على لوح البطاقات</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>للبطاقات المثبتة في لوح البطاقات</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>على اللوح</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>على اللوح القصير</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>على اللوح الطويل</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>مناسب لجميع الخامات</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>عدة ألواح</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>اختيار لوح كل جزء أثناء التنفيذ</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>تذكّر هذا الاختيار</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>يصبح اللوح المختار الافتراضي لسلسلة الآلات هذه.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>أنشئ إطار محاذاة على الورقة المطبوعة لتتمكن الآلة من العثور على المطبوع: ضع الورقة على اللوح كما هو موضح، ثم أنشئ الإطار.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>تخطٍّ</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>إنشاء إطار المحاذاة</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>بالمتابعة، فإنك توافق على</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>و</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>ربط بريد إلكتروني</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>تأكيد</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>البريد الإلكتروني أو رقم الهاتف</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>نسيت كلمة المرور؟</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>إعادة التعيين عبر البريد الإلكتروني</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>إعادة التعيين عبر رقم الهاتف</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>الحساب أو كلمة المرور غير صحيحة</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>المتابعة باستخدام Apple</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>إنشاء حساب</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>إرسال الرمز مرة أخرى</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>المتابعة بالبريد الإلكتروني أو الهاتف</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>رقم الهاتف غير مسجّل</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>المتابعة باستخدام Facebook</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>المتابعة باستخدام Google</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>رقم الهاتف مسجّل بالفعل</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>التسجيل</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>لا توجد بيانات</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>كلمة المرور</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>تأكيد كلمة المرور</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>رقم الهاتف</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>سياسة الخصوصية</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>كلمتا المرور غير متطابقتين</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>التسجيل بالبريد الإلكتروني</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>التسجيل برقم الهاتف</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>تحقق من مجلد الرسائل غير المرغوب فيها، أو حاول مرة أخرى بعد قليل.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>رمز غير صالح</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>لم يصلك الرمز؟</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>من 6 إلى 20 حرفًا: أحرف وأرقام ورموز، بدون مسافات</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>تعذّر الوصول. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>لقد أجريت محاولات كثيرة جدًا. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>أدخل عنوان بريد إلكتروني صالحًا</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>أدخل رقم هاتف صالحًا</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>إعادة تعيين</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>إعادة تعيين كلمة المرور</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>البحث عن دولة أو منطقة</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>إنشاء حساب</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>لم يصلك الرمز؟</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>اتفاقية المستخدم</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>انتهت صلاحية الرمز. اطلب رمزًا جديدًا</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>رمز التحقق</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>هذا البريد الإلكتروني غير مسجّل</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>هذا البريد الإلكتروني مسجّل بالفعل</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>أو</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>تم إرسال رمز التحقق.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>إرسال مرة أخرى</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>إنشاء حساب في Dorvik</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>تسجيل الدخول إلى Dorvik</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>حول Dorvik</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>سطوع الشاشة</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>المعايرة</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>تغيير الصورة الرمزية</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>التحقق من التحديثات</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>السحابة</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>المستهلكات</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>حذف الحساب</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>هل تريد حذف هذا الحساب وكل ما فيه؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>فقدان التفاصيل</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>فشل التنزيل</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>لا يمكن التحقق من هذا التحديث (لا تتضمن معلومات الإصدار مجموع التحقق الخاص به)، لذا لم يتم تنزيله. نزّل الإصدار الجديد من الموقع الرسمي.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>التحديث الذي تم تنزيله ليس التحديث المُعلن (مجموع التحقق مختلف)، لذا لم يتم تثبيته. حاول مرة أخرى، أو نزّل الإصدار الجديد من الموقع الرسمي.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>البريد الإلكتروني</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>الموقع الرسمي</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>خروج</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>تحديث البرنامج الثابت</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>المساعدة والملاحظات</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>مركز المساعدة</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>قص الحدود الداخلية</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>تسجيل الدخول الآن</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>الآلة</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>لغة عرض الآلة</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>دليل الآلة</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>اللوح</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>اسم الخامة</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>تمزقت الخامة أثناء القص</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>مشكلة في الشبكة. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>خامة جديدة</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>تعذّر تحميل قائمة الخامات (لا يوجد اتصال). تحقق من الشبكة، ثم افتح "المستهلكات" مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>الاسم المستعار</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>جارٍ التحقق</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>هامش الحد الخارجي (سم)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>هامش الحد الخارجي (بوصة)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>ورق الطباعة ثم القص</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>الضغط</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>معايرة الطباعة ثم القص</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>سياسة الخصوصية</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>تم التحديث. أعد تشغيل التطبيق الآن</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>لم يُحفظ</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>تم الحفظ</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>إرسال</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>هذا الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>معايرة الشفرة</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>الوحدة</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>فشل التحديث</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>تعذّرت إضافة الصورة.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>حفظ المرفوعات في</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>اتفاقية المستخدم</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>التحديث إلى </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>الإصدار الحالي هو الأحدث.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>تحديث الإصدار</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>جارٍ التنزيل</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>أو نزّله من الموقع الرسمي.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>جارٍ التحديث</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>سيتوقف التحديث إذا خرجت. هل تريد الخروج رغم ذلك؟</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>قص غير محاذٍ</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>لم يُقص بالكامل</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>قص عميق جدًا</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>الملاحظات</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>ما المشكلة؟</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>أخبرنا بالمزيد (اختياري)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>بريدك الإلكتروني، إذا كنت تريد ردًا</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>أخرى</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>طباعة غير كاملة لإطار المحاذاة</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>مشكلة في تغيير حجم الطباعة</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>تعذّر الإرسال. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>شكرًا لك على ملاحظاتك.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>إعدادات الآلة</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>تم تغيير الاسم المستعار</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>تم تغيير الصورة الرمزية</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>تعذّر حذف الحساب. تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>اضبط طريقة قص الأدوات لهذه الخامة. تنطبق التغييرات على عمليات القص الخاصة بك فقط.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>حفظ كخامتي</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>لم تُحفظ التغييرات على هذه الخامة. هل تريد المغادرة دون حفظها؟</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>متابعة التعديل</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>المغادرة دون حفظ</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>تعذّر التحقق من التحديثات (لا يوجد اتصال). انقر للمحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>لم يفتح أي متصفح هذه الصفحة. عنوانها:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>فشل الحذف. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>اختر لغة للتحديث</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>هذه الخامة تدعم فقط: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>تصغير</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>ملء الشاشة</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>استعادة</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>عاد تصميمك غير المحفوظ إلى لوحة التصميم.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>استورد صورة (PNG أو JPEG أو BMP أو GIF أو HEIC) أو ملف SVG</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>اكتب نصك الآن: سيُضاف إلى لوحة التصميم. انقر نقرًا مزدوجًا على أي نص لتغييره.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>هذه آلتك. عندما تكون موصولة، اتصل بها من هنا.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>انقر على "لوحة تصميم جديدة" لبدء تصميمك الأول.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>اختر شكلًا: سيُضاف إلى لوحة التصميم.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>أضف نصًا خاصًا بك، أو ارفع صورة أو ملف SVG.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>عندما يصبح تصميمك جاهزًا، انقر على "تنفيذ" لقصه.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>مستطيل</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>شكل بيضاوي</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>مضلع</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>خط</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>توجد خامة مخصصة بهذا الاسم بالفعل.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>صمّمه، ثم قصّه.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>لم يتم اختيار آلة</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>متصل</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>غير متصل</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>وصّل آلة قص عبر USB</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>سجّل الدخول للاحتفاظ بمشاريعك وخاماتك في السحابة</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>الحساب</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>ضيف</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>تم تسجيل خروجك. يُرجى تسجيل الدخول مرة أخرى.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>لوحة تصميم جديدة</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>مشروع نموذجي</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>مساعدة</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>مشاريعي</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>لا توجد مشاريع محفوظة بعد. ابدأ بلوحة تصميم جديدة.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>جارٍ تحميل المشاريع…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>تنفيذ</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>حذف المشروع</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>هل تريد حذف "{name}"؟ لا يمكن التراجع عن ذلك.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>تعذّر تحميل المشروع.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>صمّم على لوحة التصميم، ثم اضغط "تنفيذ" لقصه.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>المكتبة</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>الأشكال</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>العبارات</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>الخطوط</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>دائرة</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>مربع</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>مثلث</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>مسدس</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>نجمة</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>قلب</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>مرحبًا</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>عيد ميلاد سعيد</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>غير مذيّل</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>جارٍ الإضافة إلى لوحة التصميم…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>تعذّر تحميل المحتوى.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>تنفيذ</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>أضف شيئًا إلى لوحة التصميم لتنفيذه.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>الإنشاء بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>إغلاق الإنشاء بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>هل تريد إغلاق لوحة التصميم؟</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>التنفيذ جارٍ. هل تريد إغلاق لوحة التصميم ومغادرة التنفيذ؟</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>في لوحة التصميم تغييرات غير محفوظة. هل تريد إغلاقها على أي حال؟</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>هل تريد استبدال لوحة التصميم؟</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>تحتوي لوحة التصميم على تصميم. هل تريد استبداله بالمشروع الذي اخترته؟ ستُفقد التغييرات غير المحفوظة.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>هل تريد بدء لوحة تصميم جديدة؟</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>تحتوي لوحة التصميم على تصميم. هل تريد بدء لوحة تصميم جديدة فارغة؟ ستُفقد التغييرات غير المحفوظة.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>هل تريد إغلاق Dorvik؟</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>في لوحة التصميم تغييرات غير محفوظة. هل تريد حفظها قبل الإغلاق؟</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>هل تريد مغادرة الدليل التعليمي؟</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>لن يظهر مرة أخرى من تلقاء نفسه؛ يمكنك تشغيله من جديد عبر "الأدلة التعليمية" بجانب الطبقات.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>مغادرة</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>تنفيذ</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>الخامة</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>اللوح: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>الأدوات: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>الأداة: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>اختر الخامة</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>لا توجد خامات بعد. أضف خامة مخصصة.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>المستخدمة مؤخرًا</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>خاماتي</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>مقترحة</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>خامة جديدة</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>المحدد: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>حمّل اللوح في الآلة.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>الآلة جاهزة.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>تم فحص اللوح. اضغط "بدء" للقص.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>تم فحص اللوح. اطبع الورقة واضغط "تمت الطباعة، متابعة"، ثم "بدء" لقصها.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>استئناف</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>إخراج اللوح</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>جارٍ تحضير القص…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>جارٍ القص… {percent}%</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>ضع القلم {color} في حامل الأداة، ثم اضغط "متابعة".</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>ضع الشفرة في حامل الأداة، ثم اضغط "متابعة".</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>انتهى هذا اللوح. أخرجه وحمّل اللوح التالي.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>اكتمل كل شيء!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>التنفيذ مرة أخرى</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>إنهاء</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>تم إخراج اللوح. اختر الخامة مرة أخرى للمتابعة.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>تم إيقاف القص من الآلة.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>انقطع اتصال الآلة.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>اطبع على {name}، {content}، ثم قص.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>طباعة</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>تمت الطباعة، متابعة</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>اكتملت الطباعة. حمّل الورقة المطبوعة.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>اطبع هذه الورقة أولاً: يتيح لك "طباعة" اختيار الطابعة. لا توجد طابعة في القائمة؟ أضف طابعة من إعدادات الطابعات في حاسوبك، ثم اضغط "طباعة" مرة أخرى.</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>اكتملت المعايرة. يمكنك متابعة التنفيذ.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>لم تكتمل المعايرة: تحتفظ الآلة بمعايرتها السابقة.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>تعديل الضغط: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>الآلة متصلة. يمكنك المتابعة.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>شفرة دقيقة الرأس</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>شفرة متموجة</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>شفرة التثقيب</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>أداة النقش الغائر</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>أداة الحفر</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>أداة نقل الرقائق – عريضة</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>أداة نقل الرقائق - متوسطة</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>أداة نقل الرقائق – رفيعة</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>بدون لوح</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>لوح البطاقات</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>لوح قياسي</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>الخامة</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>لم يتم اختيار خامة</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>كي حراري</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>تسجيل الدخول</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>تغيير الصورة الرمزية</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>المساعدة والملاحظات</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>تحديث البرنامج الثابت</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>لا توجد آلة متصلة</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}، الأحدث</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} متاح</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>حول Dorvik</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>جديد</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>التحقق من التحديثات</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>تعذّر حفظ الخامة على هذا الكمبيوتر.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>اختر صورة أو ملف SVG بجانب هذه اللوحة. عندما يصبح جاهزًا، يوضع على لوحة التصميم.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>نماذج المنتجات</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>شعارك على المنتجات</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>أدخل عنوان الويب لصورة الشعار واختر المنتجات: يعرض Dorvik الشعار مطبوعًا على كل منها.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>عنوان الشعار</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>المنتجات</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>حقيبة وكوب حراري ووسادة وقميص وغطاء هاتف</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>بطاقة ودفتر ووسادة وقميص وغطاء هاتف</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>بطاقة ودفتر</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>غطاء هاتف وكوب حراري</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>عرض النماذج</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>جارٍ إنشاء النماذج…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>تعذّر جلب الشعار. تحقّق من العنوان ومن اتصالك بالشبكة، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>تعذّر إنشاء أي نموذج: العنوان لا يؤدي إلى صورة يستطيع Dorvik قراءتها.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>أدخل عنوان الويب للشعار، بدءًا بـ https://‎ أو http://‎.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>كوب حراري</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>وسادة</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>دفتر</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>حقيبة</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>قميص</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>بطاقة</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>غطاء هاتف</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>إخراج</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>بدء</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>تم</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>إطار</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>مزامنة الألوان</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>اسحب لضبط لون الرسم</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>دليل المبتدئين</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>الأدلة التعليمية</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>حذف الطبقات المحددة</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>حذف الطبقات</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>دمج عدة طبقات في مجموعة طبقات</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>استعادة الطبقات المتعددة</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>فك التجميع</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>نسخ الطبقات ولصقها على لوحة التصميم</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>نسخ ولصق</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>التراجع عن الخطوة الأخيرة</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>إعادة الخطوة الأخيرة</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>إعادة</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>إنشاء خط تقسيم في الجزء المتداخل وتقسيم الرسومات على طوله</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>تقسيم</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>دمج الطبقة التي تحتوي على عدة رسومات</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>دمج</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>سيتم تثبيت الطبقات المحددة معًا، ولن تتغير مواضعها النسبية عند القص أو الطباعة.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>إرفاق</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>سيتم تثبيت الطبقات المحددة، ولن تتغير مواضعها أثناء القص أو الطباعة.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>تسطيح</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>لحام</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>دمج الرسومات المحددة وحذف التداخل، مع توحيد اللون مع الطبقة السفلية</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>توحيد</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>توحيد نوع العملية ولون الرسومات مع أول رسم محدد</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>طرح</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>حذف الجزء المتداخل من الرسم الأول والإبقاء على الشكل الجديد</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>تقاطع</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>الإبقاء على التداخل فقط مع توحيد اللون مع الرسم الأول</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>الفرق</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>حذف الأجزاء المتداخلة فقط من الرسومات المحددة، مع توحيد اللون مع الرسم الأول</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>التراجع عن الفرق</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>التراجع عن الدمج</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>دمج الطبقات</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>التراجع عن التوحيد</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>التراجع عن الطرح</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>التراجع عن التقاطع</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>التراجع عن عمليات متعددة</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>فصل</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>إلغاء التسطيح</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>إخفاء</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>إظهار</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>سحب</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>خلل</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>أكبر من أن يُطبع ثم يُقص</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>تموج</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>نقل الرقائق</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>حجم زائد</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>يُرجى ضبط الرسومات إلى %1</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>غير متاح على %1</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 و%2 غير متوافقين. اضبط الآلة أو نوع العملية.</translation>
        </message>
        <message>
            <source>cut_ListSeparator</source>
            <translation>، </translation>
        </message>
    </context>
    <context>
        <name>ItemWarnFrame</name>
        <message>
            <source>cut_ChangePage</source>
            <translation>تغيير الصفحة</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>ضبط تلقائي</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>التخطيط</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>العملية</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>الحجم</translation>
        </message>
    </context>
    <context>
        <name>ToolBarItem</name>
        <message>
            <source>cut_FaceRegular</source>
            <translation>عادي</translation>
        </message>
        <message>
            <source>cut_FaceMedium</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>عريض جدًا</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>مائل</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>متوسط مائل</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>عريض مائل</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>عريض جدًا مائل</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>الخط %1 غير متاح هنا: يُعرض النص بالخط %2</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>تحزيز</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>محاذاة للأسفل</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>دمج العناصر المحددة في عنصر واحد</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>إلغاء تحديد الكل</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>رسم</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>رفيع</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>قلب</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>قلب أفقي</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>قلب العنصر المحدد في اتجاهات مختلفة</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>قلب رأسي</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>نقل الرقائق</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>حجم الخط</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>نمط الخط</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>توسيط أفقي</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>توزيع أفقي</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>محاذاة لليسار</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>محاذاة لليسار</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>توسيط</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>لون الخامة</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>تغيير لون الخامة</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>تغيير خصائص القلم</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>إرجاع</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>إرجاع خطوة</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>إرجاع العنصر المحدد إلى الخلف</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>إحضار إلى المقدمة</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>تقديم</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>تقديم خطوة</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>تقديم العنصر المحدد إلى الأمام</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>متعددة</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>لا يمكن ضبط الخصائص لعناصر ذات أنواع عمليات متعددة.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>لا توجد خصائص قابلة للضبط للعملية الحالية</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>تعيين نوع العملية</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>محاذاة لليمين</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>محاذاة لليمين</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>تحديد الكل (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>إرسال إلى الخلف</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>اختر طريقة المحاذاة</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>تحديد الكل</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>التبديل إلى القفل</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>التبديل إلى إلغاء القفل</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>فك التجميع</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>توزيع رأسي</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>توسيط رأسي</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>المحور X</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>المحور Y</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>محاذاة للأعلى</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>نقش بارز</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>أساسي</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>توسيط</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>إلغاء تحديد الكل</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>انحناء</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>المحاذاة</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>تباعد الأحرف</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>خط إرشادي</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>تثقيب</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>تباعد الأسطر</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>تأثير الإزاحة</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>تموج</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>تدوير</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>حفر</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>نقش غائر</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>تشويه</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>قص</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>تطبيق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>زوايا مستديرة</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>إزاحة ملحومة</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>المسافة</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>العتامة (منتقي الألوان)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>لون الخامة</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>تطبيق</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>قيمة الانحناء</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>ضبط</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>التراجع عن التشويه</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>تشويه</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>اسم المشروع</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>الحفظ في</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>السحابة</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>هذا الكمبيوتر</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>أدخل اسم المشروع</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>ملاحظة</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>يوجد مشروع بهذا الاسم. هل تريد استبداله أم حفظ نسخة؟</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>حفظ نسخة</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>فشل الحفظ</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>تعذّر حفظ المشروع.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>الحفظ مرة أخرى</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>الإغلاق على أي حال</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>حسب النظام</translation>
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
            <translation>الأكثر سطوعًا</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>ساطع</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>داكن</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>الأكثر قتامة</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>خامة مخصصة</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>تم الحفظ</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>اختيار صور</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>الصور (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>لم يُحفظ</translation>
        </message>
        <message>
            <source>cut_Mm</source>
            <translation>مم</translation>
        </message>
    </context>
    <context>
        <name>UpdateDescriptionView</name>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>يتوفر إصدار جديد</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>الترقية الآن</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>الترقية لاحقًا</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>الخطوط</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>الخطوط</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>الكل</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>المفضلة</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>المستخدمة مؤخرًا</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>تصفية</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>البحث في الخطوط</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>لا توجد خطوط هنا بعد</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>فشل التحميل</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>مشكلة في الشبكة. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>حاول مرة أخرى</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>تعذّر تحميل المزيد من الخطوط. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>تمت الإضافة إلى المفضلة</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>تمت الإزالة من المفضلة</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>تعذّرت الإضافة إلى المفضلة</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>تعذّرت الإزالة من المفضلة</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>لا يمكن الوصول إلى الخطوط عبر الإنترنت. تحقق من الاتصال بالإنترنت وحاول مرة أخرى، أو اختر خطًا من هذا الكمبيوتر:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>مضمّن في البرنامج</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>تصفية</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>إعادة تعيين</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>النوع</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>الكل</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>حذف الصورة</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>إضافة إلى لوحة التصميم</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>تم نسخ معرّف الصورة %1</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>عرض</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>الصور (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>رفع الصور</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>اسحب الصورة إلى هنا، أو</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>انقر هنا للإضافة</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>لقد اخترت نوع ملف غير متوافق. يُرجى اختيار نوع ملف آخر، أو</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>الأنواع المتوافقة: JPG وJPEG وPNG وGIF وSVG وHEIC وBMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>محلي</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>السحابة</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>الصور المرفوعة</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>لا توجد بيانات</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>تمت الإضافة إلى لوحة التصميم</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>فشلت الإضافة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>لا يمكن استعادة هذا المحتوى بعد حذفه. هل تريد حذفه رغم ذلك؟</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>تم الحذف بنجاح</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>فشل الحذف. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>مشكلة في الشبكة. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>فشل الرفع</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>لا يمكن رفع الصورة المحددة بسبب مشكلات في خصائص الملف.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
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
            <translation>يُرجى الإدخال</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>اسم الصورة</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>لا يمكن أن يكون الاسم فارغًا.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>حسنًا</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>فشل الإرسال. أعد المحاولة</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>فشل الإنشاء. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>صورة قص بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>رسم بالقلم بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>صورة طباعة ثم قص بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>النمط غير مطابق</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>جودة النتيجة ضعيفة</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>أخرى</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>الإنشاء بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>صف ما تريد إنشاءه</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>مشكلة في الشبكة. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>ابدأ الإنشاء!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>جارٍ الإنشاء…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>فشل التحميل</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>إعادة الإنشاء</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>كل الأنماط</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>قلم</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>طباعة ثم قص</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>إضافة إلى لوحة التصميم</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>السجل</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>يُحتفظ بالسجلات لآخر 60 يومًا فقط</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>انتقل إلى الإنشاء</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>فشل الإرسال</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>إعادة المحاولة</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>مشكلة في الشبكة. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>تعذّر التحقق من تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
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
            <translation>انقر نقرًا مزدوجًا للكتابة</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>أعد التشغيل لتطبيق تغيير اللغة</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>تنبيه</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>إعادة التشغيل</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>الصور (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>بوصة</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>الإصدار الحالي هو الأحدث.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>السؤال في كل مرة</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>على لوح البطاقات</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>بدون لوح</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>اختيار صور</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>فشل تحديث حزمة اللغة. لتجنب مشكلات العرض، يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>خطأ في تحديث حزمة لغة الآلة</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>لوح طويل</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>لوح قياسي</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>لوح قصير</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>فشل تحديث اللغة. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>التحديث مرة أخرى</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>فشل التحميل</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>يُفتح مركز المساعدة في متصفح الويب.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>لم يفتح أي متصفح مركز المساعدة. تم نسخ عنوانه: الصقه في متصفح.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>فشل الحذف. يُرجى المحاولة مرة أخرى.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>تعذّر التحقق من البرنامج الثابت.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>حاول مرة أخرى</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>لوحة التصميم</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>لا توجد لوحة تصميم مفتوحة</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>لوحة تصميم جديدة</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>فتح ملف ملصق</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>هل تريد إغلاق Dorvik؟</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>هل تريد إغلاق لوحة التصميم؟</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>في لوحة التصميم «%1» تغييرات غير محفوظة. هل تريد حفظها قبل الإغلاق؟</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>لوحات التصميم المفتوحة</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>هل تريد التبديل إلى %1؟</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>تبديل الآلة يعيد تشغيل Dorvik. في لوحة التصميم «%1» تغييرات غير محفوظة. هل تريد حفظها قبل إعادة التشغيل؟</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>عدم الحفظ</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>نسيم الصيف</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>الرئيسية</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>متصل</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>غير متصل</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>الإعدادات</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>جارٍ الرفع…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>وصلت إلى النهاية</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>الإنشاء بالذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>العناصر</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>الأشكال</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>مشاريعي</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>القوالب المقترحة</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>القوالب</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>الخلفية</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>تنفيذ</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>ملف</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>جديد</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>إعادة</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>يمكن فتح %1 لوحات تصميم كحد أقصى</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>تم الفتح</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>تعذّر فتح الملف</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>تم الحفظ</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>تعذّر حفظ الملف</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>يتطلب إرسال مهمة من هذا المحرر الاتصال بآلة Z5، وهو غير متاح في هذا الإصدار</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>ملفات الملصقات</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>كل الملفات</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>العناصر</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>بحث</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>خطأ في الشبكة. يُرجى التحقق من إعدادات الشبكة.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>الأشكال</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>تأتي القوالب المقترحة من الخادم ولا يمكن عرضها الآن.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>محتوى %1</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>محتوى مؤقت</translation>
        </message>
        <message>
            <source>面板</source>
            <translation>اللوحة</translation>
        </message>
    </context>
    <context>
        <name>StateView</name>
        <message>
            <source>加载中...</source>
            <translation>جارٍ التحميل…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>فشل التحميل. يُرجى المحاولة لاحقًا.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>لا توجد بيانات</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>إعادة التحميل</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>تسطير</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>مائل</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>الخط</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>حجم الخط</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>التباعد</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>اللون</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>توسيط رأسي</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>قلب رأسي</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>محاذاة للأعلى</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>محاذاة</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>محاذاة لليسار</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>محاذاة لليمين</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>التخطيط</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>محاذاة للأسفل</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>توسيط أفقي</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>قلب أفقي</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>قلب</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>قفل النسبة</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>المستخدمة مؤخرًا</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>اللون</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>رفع صورة</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>فشل الرفع</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>هل تريد حذف هذا الملف المرفوع؟</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>لا يمكن استعادة الملف المرفوع بعد حذفه. هل تريد حذفه؟</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>تم الحذف</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>لا توجد بيانات</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>قص</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>تجميع</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>فك التجميع</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>تعذّر استيراد الصورة</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>مستطيل</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>مستطيل بزوايا مستديرة</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>شكل بيضاوي</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>مثلث</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>خط</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>الأشكال الأساسية</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>فينيل</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>هذا الملف ليس صورة يمكن فتحها. قد يكون رسمًا أو نوعًا آخر من الملفات.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>هذه الصورة أكبر من أن تُفتح. يمكن أن تصل الصورة إلى %1 بكسل لكل ضلع و%2 ميغابكسل كحد أقصى.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>تعذرت قراءة هذه الصورة. قد يكون الملف تالفًا أو غير مكتمل.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>تعذر عرض بعض الصور في هذا الملف: فهي تتجاوز %1 بكسل لكل ضلع أو %2 ميغابكسل، أو تالفة، أو ليست صورًا.</translation>
        </message>
    </context>
    <context>
        <name>CWebInteractionContext</name>
        <message>
            <source>cut_webTestTitle</source>
            <translation>اختبار</translation>
        </message>
        <message>
            <source>cut_webTestText</source>
            <translation>رسالة من صفحة الويب!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>نص مُدخل من الويب</translation>
        </message>
    </context>
    <context>
        <name>NumberText</name>
        <message>
            <source>cut_cm</source>
            <translation>سم</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>بوصة</translation>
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
