<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
            <translation>Güncellemeler denetleniyor…</translation>
        </message>
    </context>
    <context>
        <name>JxMainFrame</name>
        <message>
            <source>cut_LatestVer</source>
            <translation>Kullandığınız sürüm en son sürümdür.</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable_title</source>
            <translation>Giriş</translation>
        </message>
        <message>
            <source>cut_SignInUnavailable</source>
            <translation>Giriş yapma bu sürümde henüz kullanılamıyor. Projeleriniz ve malzemeleriniz bu bilgisayarda kalır.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Donanım yazılımı denetlenemedi.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Tekrar dene</translation>
        </message>
    </context>
    <context>
        <name>JxLoginMgr</name>
        <message>
            <source>cut_RememberedSignInUnreadable_title</source>
            <translation>Giriş</translation>
        </message>
        <message>
            <source>cut_RememberedSignInUnreadable</source>
            <translation>Giriş bilgileriniz sistem anahtarlığından okunamadı; anahtarlık kilitli veya yanıt vermiyor. Lütfen yeniden giriş yapın.</translation>
        </message>
    </context>
    <context>
        <name>CSVGParse</name>
        <message>
            <source>cut_group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>cut_weldResult</source>
            <translation>Kaynak</translation>
        </message>
        <message>
            <source>cut_Unify</source>
            <translation>Birleşim</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Çıkarma</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Kesişim</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Dışlama</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>İliştirme</translation>
        </message>
        <message>
            <source>cut_Flatten</source>
            <translation>Düzleştirme</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Çarpıtma</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Birleştirilmiş</translation>
        </message>
        <message>
            <source>cut_group_noresult</source>
            <translation>Bu işlemden geriye hiçbir şey kalmıyor.</translation>
        </message>
    </context>
    <context>
        <name>CSVGDocument</name>
        <message>
            <source>cut_sliceResult</source>
            <translation>Dilimleme sonucu</translation>
        </message>
        <message>
            <source>cut_canvas_slice_result_null</source>
            <translation>Dilimleme sonuç vermedi. Lütfen bir veya daha fazla katmanı taşımayı deneyin.</translation>
        </message>
        <message>
            <source>cut_offset_outline_left_out</source>
            <translation>Bir kontur kaydırılamadı ve ofseti yok. Daha küçük bir mesafe veya daha az şekil deneyin.</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Ofset efekti</translation>
        </message>
        <message>
            <source>cut_group</source>
            <translation>Grup</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Yazdır ve kes</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folyo</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Kırım</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>İliştirme</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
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
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Kes</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBubbleWidget</name>
        <message>
            <source>cut_Next</source>
            <translation>İleri</translation>
        </message>
    </context>
    <context>
        <name>JxLoadingWidget</name>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleniyor…</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskWidgetBase</name>
        <message>
            <source>cut_skip</source>
            <translation>Atla</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditSearch</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Temizle</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Ara</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxLineEditInputName</name>
        <message>
            <source>cut_CommClear</source>
            <translation>Temizle</translation>
        </message>
        <message>
            <source>cut_CProjectNameLimit</source>
            <translation>Proje adı en fazla %1 karakter içerebilir.</translation>
        </message>
    </context>
    <context>
        <name>MakeAllMaterSet</name>
        <message>
            <source>cut_AllMater</source>
            <translation>Tüm malzemeler</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Yer imleri</translation>
        </message>
        <message>
            <source>cut_Compatible</source>
            <translation>Uyumlu</translation>
        </message>
        <message>
            <source>cut_SearchContent</source>
            <translation>Malzeme ara</translation>
        </message>
        <message>
            <source>cut_Search</source>
            <translation>Ara</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Malzeme ayarları</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Özel malzeme</translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Henüz yer imlerine eklenmiş malzeme yok.</translation>
        </message>
        <message>
            <source>cut_ThisMaterialIsNotCompatible</source>
            <translation>Bu malzeme geçerli mat ve aletlerle uyumlu değil.</translation>
        </message>
        <message>
            <source>cut_YouCanCollectUpTo10Materials</source>
            <translation>En fazla 10 malzemeyi yer imlerine ekleyebilirsiniz.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Malzemeler bu bilgisayara kaydedilemedi.</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterWidget</name>
        <message>
            <source>cut_MachineConnection</source>
            <translation>Makine:</translation>
        </message>
        <message>
            <source>cut_CustomMaterials</source>
            <translation>Özel malzemeler</translation>
        </message>
        <message>
            <source>cut_AddNewMater</source>
            <translation>Malzeme ekle</translation>
        </message>
        <message>
            <source>cut_MaterName</source>
            <translation>Malzeme</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Kesim basıncı</translation>
        </message>
        <message>
            <source>cut_MultipleCuts</source>
            <translation>Geçişler</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Alet</translation>
        </message>
        <message>
            <source>cut_NewMater</source>
            <translation>Yeni malzeme</translation>
        </message>
        <message>
            <source>cut_DefineTheMaterialName</source>
            <translation>Malzemeye ad verin</translation>
        </message>
        <message>
            <source>cut_EnterMaterialName</source>
            <translation>Malzeme adı</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_NamingDuplicates</source>
            <translation>Bu adda bir malzeme zaten var.</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Malzemeler bu bilgisayara kaydedilemedi.</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Özel malzeme</translation>
        </message>
    </context>
    <context>
        <name>MakeCustomMaterItem</name>
        <message>
            <source>cut_Brush</source>
            <translation>Alet</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
    </context>
    <context>
        <name>MakePageWindow</name>
        <message>
            <source>cut_ConfirmAction</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_UndoOperation</source>
            <translation>Kopya sayısını değiştirmek matları yeniden düzenler ve matlarda yapılan değişiklikleri (aynalama, taşıma, gizleme ve döndürme) geri alır. Devam edilsin mi?</translation>
        </message>
        <message>
            <source>cut_acknowledge</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Makine bağlantısı kesildi</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Makinenin bağlantısı kesildi. Kesime devam etmek için yeniden bağlayın.</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_NewBeginTip_DeviceDisconnect</source>
            <translation>Makinenin bağlantısı kesildi. Eğitime devam etmek için yeniden bağlayın.</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Eğitimden çık</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>cut_Blade_pressure</source>
            <translation>Bıçak basıncını kalibre et</translation>
        </message>
        <message>
            <source>cut_Cutting_Content</source>
            <translation>Bu makinenin bıçak basıncı henüz kalibre edilmedi. Önce kalibre etmek, malzemenizde daha temiz kesimler sağlar.</translation>
        </message>
        <message>
            <source>cut_Cutting_Tips</source>
            <translation>Kesmeden önce</translation>
        </message>
        <message>
            <source>cut_DontTip</source>
            <translation>Bir daha hatırlatma</translation>
        </message>
        <message>
            <source>cut_Hidden</source>
            <translation>Gizli</translation>
        </message>
        <message>
            <source>cut_MatCount</source>
            <translation>Matlar</translation>
        </message>
        <message>
            <source>cut_NumberOfMake</source>
            <translation>Kopya</translation>
        </message>
        <message>
            <source>cut_Skip_Calibration</source>
            <translation>Kalibrasyonu atla</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Matları kontrol edin, ardından İleri'ye tıklayın</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible</source>
            <translation>Makine uyumlu değil</translation>
        </message>
        <message>
            <source>cut_machine_notcompatible_explain</source>
            <translation>Bu tasarım, bağlı makinenin yapamadığı kesim türleri içeriyor. Bunları destekleyen bir makine bağlayın.</translation>
        </message>
        <message>
            <source>cut_mat_Pad_settings</source>
            <translation>Mat ayarları</translation>
        </message>
        <message>
            <source>Select Tools</source>
            <translation>Aletleri seçin</translation>
        </message>
        <message>
            <source>cut_NothingToCut</source>
            <translation>Bu mattaki hiçbir şey bu makine tarafından kesilemez veya çizilemez. Öğelerine makinenin desteklediği bir kesim türü verin</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Mat kontrol ediliyor…</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_CutFailed</source>
            <translation>Kesim başarısız oldu. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
        <message>
            <source>cut_MaterialMissCentre</source>
            <translation>Malzeme makinenin ortasında değil. Ortaya yerleştirip yeniden yükleyin.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Malzeme hatası</translation>
        </message>
        <message>
            <source>cut_Presscontinue</source>
            <translation>Yine de devam et</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Yeniden yerleştir</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>X ekseni motor hatası</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Makine arızalı ve normal çalışamıyor. Lütfen müşteri hizmetleriyle iletişime geçin. (Hata: Bıçak X ekseninde pozitif yönde sınırı aştı.)</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Y ekseni motor hatası</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Yanlış alet</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Tutucudaki alet bu kesim için gereken alet değil. Lütfen şu aleti takın: %1. Ardından Devam düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Alet engellendiği için kesim durdu. Engeli kaldırıp aleti kontrol edin, ardından tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Malzeme hareket edemediği için kesim durdu. Silindirleri ve malzemeyi kontrol edin, ardından tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Malzeme makineye uymuyor. Bu matın kullanılabilir boyutu: %1.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Kesim hatası</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mat kontrolü başarısız</translation>
        </message>
        <message>
            <source>cut_unplaced_printpaper</source>
            <translation>Yazdırılmış işaretler bulunamadı. Yazdırılmış sayfayı gösterildiği gibi mata yerleştirip yeniden yükleyin.</translation>
        </message>
        <message>
            <source>cut_unplaced_title</source>
            <translation>Yazdırılmış sayfa bulunamadı</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Tutucuda alet algılanmadı. Aleti yeniden yerleştirin veya alet kontrolü olmadan devam edin.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Alet algılanmadı</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>İnç</translation>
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
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>Dll_Dialog</name>
        <message>
            <source>最小化</source>
            <translation>Simge durumuna küçült</translation>
        </message>
        <message>
            <source>最大化</source>
            <translation>Ekranı kapla</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>Geri</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceMgr</name>
        <message>
            <source>cut_K7LinkKey_title</source>
            <translation>Makine kullanılamıyor</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyMissing</source>
            <translation>Dorvik'in bu makine için bağlantı anahtarı yok, bu yüzden makineyle iletişim kuramıyor. Makinenin bağlantı anahtarını ayarlayın (config.ini içindeki device/k7LinkKey ayarı, 16 karakter) ve yeniden bağlanın.</translation>
        </message>
        <message>
            <source>cut_K7LinkKeyRefused</source>
            <translation>Makine, Dorvik'in bağlantı anahtarına yanıt vermiyor (config.ini içindeki device/k7LinkKey ayarı). Anahtarı kontrol edip yeniden bağlanın.</translation>
        </message>
        <message>
            <source>cut_DeviceConnected</source>
            <translation>Makine bağlandı</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnected</source>
            <translation>Makine bağlantısı kesildi</translation>
        </message>
        <message>
            <source>cut_confirmmat_click</source>
            <translation>Matları kontrol edin, ardından İleri'ye tıklayın</translation>
        </message>
    </context>
    <context>
        <name>JxDeviceSelection</name>
        <message>
            <source>cut_choose_machine</source>
            <translation>Makinenizi seçin</translation>
        </message>
        <message>
            <source>cut_enter_dorvik</source>
            <translation>Dorvik'e gir</translation>
        </message>
    </context>
    <context>
        <name>ShadowLabel</name>
        <message>
            <source>cut_RotateLayer</source>
            <translation>Grafikleri döndür</translation>
        </message>
        <message>
            <source>cut_HideLayer</source>
            <translation>Grafikleri gizle</translation>
        </message>
        <message>
            <source>cut_MoveLayer</source>
            <translation>Grafikleri taşı</translation>
        </message>
    </context>
    <context>
        <name>MakeMirrorTipFrame</name>
        <message>
            <source>cut_OpenMirror</source>
            <translation>Ütüyle yapıştırılan vinil veya deri keserken, tasarımın aktarımdan sonra doğru okunması için aynalamayı açın.</translation>
        </message>
    </context>
    <context>
        <name>MakeEditPlateWidget</name>
        <message>
            <source>cut_EditMat</source>
            <translation>Matı düzenle</translation>
        </message>
        <message>
            <source>cut_EditMaterial</source>
            <translation>Grafikleri matta düzenlemek için sürükleyin veya döndürün.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
    </context>
    <context>
        <name>MaterSetWidget</name>
        <message>
            <source>cut_mat_stepnumber</source>
            <translation>Kesim matı %1</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>cut_OperationType</source>
            <translation>İşlem</translation>
        </message>
        <message>
            <source>cut_LoadType</source>
            <translation>Yükleme</translation>
        </message>
        <message>
            <source>cut_MatSize2</source>
            <translation>Malzeme boyutu</translation>
        </message>
        <message>
            <source>cut_MirrorImage</source>
            <translation>Ayna</translation>
        </message>
        <message>
            <source>cut_onMatNone</source>
            <translation>Matsız</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Kart matında</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Matta</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Kısa matta</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Uzun matta</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Kılavuz çizgi</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folyo</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>İnce</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Kalın</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Kırım</translation>
        </message>
        <message>
            <source>cut_symbolComma</source>
            <translation>,</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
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
            <translation>Kesim matına taşı</translation>
        </message>
        <message>
            <source>cut_MoveObjects_guide</source>
            <translation>Seçili nesnenin taşınacağı matı seçin veya nesneyi yeni bir mata koyun.</translation>
        </message>
        <message>
            <source>cut_NewPlateColor</source>
            <translation>Yeni mat</translation>
        </message>
        <message>
            <source>cut_Current_pad</source>
            <translation>Geçerli mat</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Nesne bu mata taşınamaz.</translation>
        </message>
    </context>
    <context>
        <name>PlateItem</name>
        <message>
            <source>cut_UnableMoveToPlate</source>
            <translation>Nesne bu mata taşınamaz.</translation>
        </message>
    </context>
    <context>
        <name>MaterTypeSetItemWidget</name>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Matsız</translation>
        </message>
        <message>
            <source>cut_MultipleMat</source>
            <translation>Birden fazla mat</translation>
        </message>
        <message>
            <source>cut_OnMat</source>
            <translation>Matta</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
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
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>CNameSaveDialog</name>
        <message>
            <source>cut_UploadPhrase</source>
            <translation>İfadeyi yükle</translation>
        </message>
        <message>
            <source>cut_UploadProject</source>
            <translation>Projeyi yükle</translation>
        </message>
        <message>
            <source>cut_PleaseInputPhraseName</source>
            <translation>Lütfen bir ifade adı girin</translation>
        </message>
        <message>
            <source>cut_PleaseInputProjectName</source>
            <translation>Lütfen bir proje adı girin</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
    </context>
    <context>
        <name>JxMainWindow</name>
        <message>
            <source>cut_Home</source>
            <translation>Ana sayfa</translation>
        </message>
        <message>
            <source>cut_ConnectedDevice</source>
            <translation>Makine bağla</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Şimdi giriş yap</translation>
        </message>
        <message>
            <source>操作成功</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>cut_Manual</source>
            <translation>Kılavuz</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Üret</translation>
        </message>
        <message>
            <source>cut_Preview</source>
            <translation>Önizleme</translation>
        </message>
        <message>
            <source>cut_AllCompleted</source>
            <translation>Tümü tamamlandı</translation>
        </message>
        <message>
            <source>cut_CloseDuringCut</source>
            <translation>Kesim durdurulup Dorvik kapatılsın mı?</translation>
        </message>
        <message>
            <source>cut_CloseDuringCutText</source>
            <translation>%1 bir kesim işinin ortasında: %3 matın %2 tanesi kesildi. Dorvik'i kapatmak işi durdurur ve mat makineden çıkar; kalan matlar kesilmez.</translation>
        </message>
        <message>
            <source>cut_StopAndClose</source>
            <translation>Durdur ve kapat</translation>
        </message>
        <message>
            <source>cut_KeepCutting</source>
            <translation>Kesmeye devam et</translation>
        </message>
    </context>
    <context>
        <name>JxErrorPopup</name>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Yenile</translation>
        </message>
        <message>
            <source>页面异常，请刷新软件！</source>
            <translation>Sayfa çalışmayı durdurdu. Lütfen programı yeniden başlatın.</translation>
        </message>
    </context>
    <context>
        <name>jxSubWinManager</name>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Yüklenemedi</translation>
        </message>
    </context>
    <context>
        <name>UpperBar</name>
        <message>
            <source>cut_Untitled</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>cut_Make</source>
            <translation>Üret</translation>
        </message>
    </context>
    <context>
        <name>CutLayerWarnWidget</name>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_ok</source>
            <translation>Tamam</translation>
        </message>
    </context>
    <context>
        <name>JxMakeToolTips</name>
        <message>
            <source>cut_Make</source>
            <translation>Üret</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxBeginner</name>
        <message>
            <source>cut_viewtutorials_entrance</source>
            <translation>Eğitimi görmek için buraya tıklayın</translation>
        </message>
        <message>
            <source>cut_finishdesign_clickmake</source>
            <translation>Düzenlemeyi bitirince [Üret] düğmesine tıklayın.</translation>
        </message>
        <message>
            <source>cut_SelectPlate_guide</source>
            <translation>Uygun taşıyıcı matı seçin</translation>
        </message>
        <message>
            <source>cut_clikeconfirm_nextstep</source>
            <translation>Sonraki adıma geçmek için [Onayla] düğmesine tıklayın</translation>
        </message>
    </context>
    <context>
        <name>DeviceConnectionView</name>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_HelpPageOpening</source>
            <translation>Yardım sayfası web tarayıcınızda açılır.</translation>
        </message>
        <message>
            <source>cut_HelpPageNotOpened</source>
            <translation>Yardım sayfası hiçbir web tarayıcısında açılmadı. Adresi kopyalandı: bir tarayıcıya yapıştırın.</translation>
        </message>
        <message>
            <source>cut_CurrentMachineDetails</source>
            <translation>Makine Ayrıntıları</translation>
        </message>
        <message>
            <source>cut_CurrentMachineName</source>
            <translation>Makine Adı</translation>
        </message>
        <message>
            <source>cut_CurrentMachineMac</source>
            <translation>MAC Adresi</translation>
        </message>
        <message>
            <source>cut_btFwVersion</source>
            <translation>Bluetooth Sürümü</translation>
        </message>
        <message>
            <source>cut_CurrentMachineFirmwareVer</source>
            <translation>Donanım Yazılımı Sürümü</translation>
        </message>
        <message>
            <source>cut_CurrentMachineSN</source>
            <translation>Makine Seri Numarası</translation>
        </message>
        <message>
            <source>cut_DisconnectMachine</source>
            <translation>Bağlantıyı kes</translation>
        </message>
        <message>
            <source>cut_NoConnectedMachine</source>
            <translation>Bağlı makine yok</translation>
        </message>
        <message>
            <source>cut_SearchDevice</source>
            <translation>Makine ara</translation>
        </message>
        <message>
            <source>cut_ConnectByUSBOrBth</source>
            <translation>USB ile bağlanın</translation>
        </message>
        <message>
            <source>cut_SearchingDevice</source>
            <translation>Makine aranıyor</translation>
        </message>
        <message>
            <source>cut_SearchFailed</source>
            <translation>Arama başarısız</translation>
        </message>
        <message>
            <source>cut_MakeSurePowerOn</source>
            <translation>Makinenin açık olduğundan emin olun</translation>
        </message>
        <message>
            <source>cut_USBConnect</source>
            <translation>USB Bağlantısı</translation>
        </message>
        <message>
            <source>cut_MakeSureConnectLine</source>
            <translation>USB kablosunun bilgisayara bağlı olduğundan emin olun</translation>
        </message>
        <message>
            <source>cut_BluetoothConnect</source>
            <translation>Bluetooth Bağlantısı</translation>
        </message>
        <message>
            <source>cut_MakeSureTurnOnBth</source>
            <translation>Bilgisayarın Bluetooth'unun açık olduğundan emin olun</translation>
        </message>
        <message>
            <source>cut_MakeSureVeryClose</source>
            <translation>Bilgisayarın makineye yakın olduğundan emin olun</translation>
        </message>
        <message>
            <source>cut_DeviceMatch</source>
            <translation>İlk kez bağlanırken bilgisayardaki eşleştirme isteğine izin verin</translation>
        </message>
        <message>
            <source>cut_NotWorkAbove</source>
            <translation>Yukarıdaki çözümler işe yaramadıysa</translation>
        </message>
        <message>
            <source>cut_NeedHelp</source>
            <translation>Makineyi yeniden başlatıp tekrar deneyin. Hâlâ çalışmıyor mu? </translation>
        </message>
        <message>
            <source>cut_ContactUS</source>
            <translation>Bize Ulaşın</translation>
        </message>
        <message>
            <source>cut_noDeviceConnect</source>
            <translation>Bağlanabilir makine bulunamadı mı?</translation>
        </message>
        <message>
            <source>cut_Research</source>
            <translation>Yeniden ara</translation>
        </message>
        <message>
            <source>cut_ConnectFailed</source>
            <translation>Bağlantı başarısız</translation>
        </message>
        <message>
            <source>cut_FoundDevices</source>
            <translation>Şu makineler bulundu</translation>
        </message>
        <message>
            <source>cut_BluetoothNotOpen</source>
            <translation>Bluetooth kapalı</translation>
        </message>
        <message>
            <source>cut_TurnOnBluetooth</source>
            <translation>Makineyi bağlamak için Bluetooth'u açın</translation>
        </message>
    </context>
    <context>
        <name>DeviceStatusTipsView</name>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Makine bağlantısı kesildi</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_machine_disconnection_confirm</source>
            <translation>Makinenin bağlantısını keserseniz kaydedilmemiş değişiklikler kaybolur. Yine de bağlantı kesilsin mi?</translation>
        </message>
        <message>
            <source>cut_ConfirmDisconnect</source>
            <translation>Bağlantıyı kes</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Üretmeye devam et</translation>
        </message>
        <message>
            <source>cut_connect_device</source>
            <translation>Makine bağla</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
        <message>
            <source>cut_machine_incompatible</source>
            <translation>Makine uyumsuz</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible</source>
            <translation>%1 bağlı, ancak en son %2 bağlanmıştı. Makine serisi değişti ve yeni bir işlem gerekiyor. Yeniden bağlanılsın mı?</translation>
        </message>
        <message>
            <source>cut_newmachine_incompatible2</source>
            <translation>%1 bağlı, ancak en son %2 bağlanmıştı. Makine serisi değişti ve yeni bir işlem gerekebilir. Yeniden bağlanılsın mı?</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_not_reconnect</source>
            <translation>Yeniden bağlanma, devam et</translation>
        </message>
        <message>
            <source>cut_exittutorial</source>
            <translation>Eğitimden çık</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_ChangeDeviceMake</source>
            <translation>Makine değiştirmek geçerli işlemi yarıda keser. Yine de değiştirilsin mi?</translation>
        </message>
        <message>
            <source>cut_ConfirmChange</source>
            <translation>Değiştir</translation>
        </message>
    </context>
    <context>
        <name>NewDeviceTipsView</name>
        <message>
            <source>cut_ChangeDevice</source>
            <translation>Başka makineye geç</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_NewDevice</source>
            <translation>Yeni bir kesim makinesi algılandı. Ona geçilsin mi?</translation>
        </message>
        <message>
            <source>cut_ChangeMachineCurrent</source>
            <translation>Geçerli Makine</translation>
        </message>
        <message>
            <source>cut_ChangeMachineNew</source>
            <translation>Yeni Makine:</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpgradeView</name>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_LatestVersion</source>
            <translation>En son sürüm</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Şimdi yükselt</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Daha sonra yükselt</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareOptional</source>
            <translation>Makineniz için yeni bir donanım yazılımı sürümü var. Yükseltme, en son düzeltmeleri ve iyileştirmeleri getirir.</translation>
        </message>
        <message>
            <source>cut_FoundFirmwareForce</source>
            <translation>Makinenizin Dorvik ile çalışmaya devam etmesi için yeni bir donanım yazılımı sürümü gerekiyor. Lütfen şimdi yükseltin.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcessView</name>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_FirmwareUpgrade</source>
            <translation>Donanım yazılımı yükseltme</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Yükseltiliyor. Makinenin bağlantısını kesmeyin veya makineyi kapatmayın.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Yükseltme başarılı</translation>
        </message>
        <message>
            <source>cut_firmware_upgrade_success</source>
            <translation>Donanım yazılımı yükseltildi. Makine yeniden başlıyor; devam etmek için yeniden bağlayın.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Yükseltme başarısız</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Yükseltme tamamlanmadı. Bağlantıyı kontrol edip tekrar deneyin veya yardım merkezini ziyaret edin.</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Yeniden dene</translation>
        </message>
    </context>
    <context>
        <name>ImageProcess</name>
        <message>
            <source>cut_LoadingImgFailed</source>
            <translation>Resim yüklenemedi.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Ağ hatası. Lütfen bağlantınızı kontrol edip tekrar deneyin.</translation>
        </message>
        <message>
            <source>Conversion failed</source>
            <translation>Dönüştürme başarısız</translation>
        </message>
    </context>
    <context>
        <name>UploadCanvasView</name>
        <message>
            <source>cut_showOriginal</source>
            <translation>Orijinal</translation>
        </message>
    </context>
    <context>
        <name>ClipItem</name>
        <message>
            <source>cut_Auto</source>
            <translation>Otomatik kesip çıkar</translation>
        </message>
        <message>
            <source>cut_EditPick</source>
            <translation>Seç</translation>
        </message>
        <message>
            <source>cut_Erase</source>
            <translation>Silgi</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Geri yükle</translation>
        </message>
        <message>
            <source>cut_Freestyle</source>
            <translation>Serbest</translation>
        </message>
        <message>
            <source>cut_out</source>
            <translation>Kesip çıkar</translation>
        </message>
        <message>
            <source>cut_tailor</source>
            <translation>Kırp</translation>
        </message>
        <message>
            <source>cut_quickbackground</source>
            <translation>Arka planı tek adımda otomatik olarak kaldırın.</translation>
        </message>
        <message>
            <source>cut_area_remove</source>
            <translation>Kaldırmak için bir alana tıklayın.</translation>
        </message>
        <message>
            <source>cut_area_delete</source>
            <translation>Silinecek alanları boyayın.</translation>
        </message>
        <message>
            <source>cut_area_restore</source>
            <translation>Geri getirilecek alanları boyayın.</translation>
        </message>
        <message>
            <source>cut_Erasersize</source>
            <translation>Fırça boyutu</translation>
        </message>
    </context>
    <context>
        <name>ImageEditPageView</name>
        <message>
            <source>cut_ReplaceImage</source>
            <translation>Resmi değiştir</translation>
        </message>
        <message>
            <source>cut_Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Not</translation>
        </message>
        <message>
            <source>cut_ReplaceModifiedImage</source>
            <translation>Resim düzenlendi. Değiştirilsin ve düzenlemeler kaybolsun mu?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>cut_EffectGenerating</source>
            <translation>Efekt oluşturuluyor…</translation>
        </message>
    </context>
    <context>
        <name>ConverItem</name>
        <message>
            <source>cut_SingleMulti</source>
            <translation>Tek veya çok katman</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Resim, kesilecek renk katmanlarına ayrılır</translation>
        </message>
        <message>
            <source>cut_Flat_image</source>
            <translation>Düz resim</translation>
        </message>
        <message>
            <source>cut_full_color</source>
            <translation>Resim tam renkli kalır (yazdır ve kes)</translation>
        </message>
    </context>
    <context>
        <name>ChoseConverPageView</name>
        <message>
            <source>cut_convert</source>
            <translation>Resmin nasıl dönüştürüleceğini seçin</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Dönüştürülen resim bu bilgisayara kaydedilemedi, bu yüzden hiçbir şey yüklenmedi. Diskte boş alan olduğunu kontrol edip tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>UploadLayerPageView</name>
        <message>
            <source>cut_Single</source>
            <translation>Tek katman</translation>
        </message>
        <message>
            <source>cut_Multi</source>
            <translation>Çok katman</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Katmanlar</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleniyor…</translation>
        </message>
        <message>
            <source>cut_UploadFileNotWritten</source>
            <translation>Dönüştürülen resim bu bilgisayara kaydedilemedi, bu yüzden hiçbir şey yüklenmedi. Diskte boş alan olduğunu kontrol edip tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>UploadPageWindow</name>
        <message>
            <source>cut_Pre</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>cut_Continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>cut_upload</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Return</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_ImageMode</source>
            <translation>Geçerli resim değiştirildi ve çıktıktan sonra geri alınamaz. Yine de çıkılsın mı?</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>cut_UploadSettings</source>
            <translation>Yükleme Ayarları</translation>
        </message>
        <message>
            <source>cut_UploadSettingsCtx</source>
            <translation>Lütfen yüklenen resimlerin nereye kaydedileceğini seçin. Bunu istediğiniz zaman %1 bölümünden değiştirebilirsiniz.</translation>
        </message>
        <message>
            <source>cut_SaveDevice</source>
            <translation>Bu Cihaza Kaydet (Yerel)</translation>
        </message>
        <message>
            <source>cut_SaveCloud</source>
            <translation>Buluta Kaydet (Tüm Cihazlardan Erişim)</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_UploadImageSuccess</source>
            <translation>Resim yüklendi</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Resim yüklenemedi</translation>
        </message>
        <message>
            <source>cut_CloudUploadTitle</source>
            <translation>Buluta yükle</translation>
        </message>
        <message>
            <source>cut_CloudNeedsLogin</source>
            <translation>Yüklemeleri bulutta tutmak için bir hesap gerekir. Buluta yüklemek için giriş yapın veya bu yüklemeyi bu bilgisayarda tutun. Yüklemelerin nereye gideceğini %1 bölümünden değiştirebilirsiniz.</translation>
        </message>
        <message>
            <source>cut_KeepUploadHere</source>
            <translation>Bu bilgisayarda tut</translation>
        </message>
        <message>
            <source>cut_LogInForCloud</source>
            <translation>Giriş yap</translation>
        </message>
    </context>
    <context>
        <name>Upgrade</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Bluetooth modülü yükseltme</translation>
        </message>
        <message>
            <source>cut_btFwUpdateDesc</source>
            <translation>Makinenin Bluetooth modülü için yeni bir sürüm var. Yükseltme, kablosuz bağlantıyı iyileştirir.</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Şimdi yükselt</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Daha sonra yükselt</translation>
        </message>
    </context>
    <context>
        <name>UpgradeProcess</name>
        <message>
            <source>cut_btFwUpdate</source>
            <translation>Bluetooth modülü yükseltme</translation>
        </message>
        <message>
            <source>cut_DonotDisconnect</source>
            <translation>Yükseltiliyor. Makinenin bağlantısını kesmeyin veya makineyi kapatmayın.</translation>
        </message>
    </context>
    <context>
        <name>UpgradeMsgBox</name>
        <message>
            <source>cut_aboutdorvik_upgrade_success</source>
            <translation>Yükseltme başarılı</translation>
        </message>
        <message>
            <source>cut_btFwUpdateComplete</source>
            <translation>Bluetooth modülü yükseltildi.</translation>
        </message>
        <message>
            <source>cut_UpdateFailedTitle</source>
            <translation>Yükseltme başarısız</translation>
        </message>
        <message>
            <source>cut_UpgradeFailed</source>
            <translation>Yükseltme tamamlanmadı. Bağlantıyı kontrol edip tekrar deneyin veya yardım merkezini ziyaret edin.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
        <message>
            <source>cut_Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Yeniden dene</translation>
        </message>
    </context>
    <context>
        <name>MakeHideElementListFrame</name>
        <message>
            <source>cut_HideMaterial</source>
            <translation>Gizlenen grafikler</translation>
        </message>
        <message>
            <source>cut_SelectHideMaterial</source>
            <translation>Grafikleri seçip yeniden gösterin</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Göster</translation>
        </message>
    </context>
    <context>
        <name>QWidget</name>
        <message>
            <source>cut_Hidden</source>
            <translation>Gizli</translation>
        </message>
    </context>
    <context>
        <name>MakeToolItem</name>
        <message>
            <source>cut_Ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Base</source>
            <translation>İnce Uçlu Bıçak</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_ColourPen</source>
            <translation>%1 Kalem</translation>
        </message>
    </context>
    <context>
        <name>MakeExecItem</name>
        <message>
            <source>cut_Print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>Size: </source>
            <translation>Boyut: </translation>
        </message>
        <message>
            <source>Step: Select a printer, print the image, and then cut it</source>
            <translation>Adım: Bir yazıcı seçin, resmi yazdırın ve ardından kesin</translation>
        </message>
        <message>
            <source>Send to print</source>
            <translation>Yazdırmaya gönder</translation>
        </message>
        <message>
            <source>I have printed</source>
            <translation>Yazdırdım</translation>
        </message>
        <message>
            <source>cut_MaterSet</source>
            <translation>Malzeme ayarları</translation>
        </message>
        <message>
            <source>cut_Bookmarked</source>
            <translation>Yer imleri</translation>
        </message>
        <message>
            <source>Popular</source>
            <translation>Popüler</translation>
        </message>
        <message>
            <source>cut_AllMater</source>
            <translation>Tüm malzemeler</translation>
        </message>
        <message>
            <source>Pressure Value</source>
            <translation>Basınç Değeri</translation>
        </message>
        <message>
            <source>Loading tools and materials</source>
            <translation>Aletler ve malzemeler yükleniyor</translation>
        </message>
        <message>
            <source>Adding materials to the machine</source>
            <translation>Malzemeyi makineye yükleyin</translation>
        </message>
        <message>
            <source>Press the start button</source>
            <translation>Başlat düğmesine basın</translation>
        </message>
        <message>
            <source>Automatically set the cutting speed by pressing the flashing start button</source>
            <translation>Yanıp sönen başlat düğmesine basarak kesim hızını otomatik olarak ayarlayın</translation>
        </message>
        <message>
            <source>black</source>
            <translation>siyah</translation>
        </message>
        <message>
            <source>Material set to: </source>
            <translation>Malzeme ayarlandı: </translation>
        </message>
        <message>
            <source>cut_ThereAreCurrentlyNoCollection</source>
            <translation>Henüz yer imlerine eklenmiş malzeme yok.</translation>
        </message>
        <message>
            <source>cut_LoadToolInClamp</source>
            <translation>Kıskaca takın: %1</translation>
        </message>
        <message>
            <source>cut_PreparedTool</source>
            <translation>Hazır: %1</translation>
        </message>
        <message>
            <source>cut_LoadPenInClamp</source>
            <translation>Tutucuya %1 kalemi takın</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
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
            <translation>Malzeme rengi</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Yeni</translation>
        </message>
    </context>
    <context>
        <name>JxCanvasMgr</name>
        <message>
            <source>上传短语失败，请重试</source>
            <translation>İfade yüklenemedi, lütfen tekrar deneyin</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToLocal</source>
            <translation>Proje bu bilgisayara kaydedildi</translation>
        </message>
        <message>
            <source>cut_ProjectSaveToCloud</source>
            <translation>Proje buluta kaydedildi</translation>
        </message>
        <message>
            <source>cut_ProjectSaveFailed</source>
            <translation>Proje kaydedilemedi</translation>
        </message>
        <message>
            <source>cut_CanvasPictureNotSaved</source>
            <translation>Tasarımın resmi bu bilgisayara kaydedilemediği için hiçbir şey yüklenmedi.</translation>
        </message>
        <message>
            <source>cut_NetworkAbnormality</source>
            <translation>Ağ hatası, lütfen tekrar deneyin</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleniyor…</translation>
        </message>
        <message>
            <source>语言更新中...</source>
            <translation>Dil güncelleniyor…</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>cut_NotDeal</source>
            <translation>Bu tasarım üretilemiyor</translation>
        </message>
        <message>
            <source>cut_checkProject</source>
            <translation>Tuvalde üretilebilecek bir şey yok. Gizli katmanları gösterin veya kılavuz çizgileri bir kesim türüne çevirin, ardından tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Tasarım çok büyük</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Tasarım, matın izin verdiğinden büyük (%1). Küçültüp tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTitle</source>
            <translation>Desteklenmeyen işlem türleri</translation>
        </message>
        <message>
            <source>cut_UnSupTypeTips</source>
            <translation>Bu makine tasarımdaki bazı işlem türlerini yapamıyor. Devam ederseniz bunlar temel kesim olarak yapılır; isterseniz başka bir makine bağlayın.</translation>
        </message>
        <message>
            <source>cut_ContinueToMake</source>
            <translation>Üretmeye devam et</translation>
        </message>
        <message>
            <source>cut_UpgradeReconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
        <message>
            <source>cut_WidthExceeds</source>
            <translation>Tasarım bu matın kesim alanından daha geniş</translation>
        </message>
        <message>
            <source>cut_LengthExceeds</source>
            <translation>Tasarım bu matın kesim alanından daha uzun</translation>
        </message>
        <message>
            <source>cut_print_mat_size</source>
            <translation>Bu mat, yazdırma kâğıdından küçük</translation>
        </message>
        <message>
            <source>cut_PrintAreaExceeds</source>
            <translation>Tasarım bu sayfanın yazdırılabilir alanından büyük (%1): tuvalde küçültün</translation>
        </message>
        <message>
            <source>cut_NoPrintArea</source>
            <translation>Seçilen kâğıdın bu sayfada yazdırılabilir alanı yok: Ayarlar'dan başka bir kâğıt seçin</translation>
        </message>
        <message>
            <source>cut_ErrOperType</source>
            <translation>Bu mat şunu yapamaz: %1</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Yazdır ve kes</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folyo</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>Kırım</translation>
        </message>
        <message>
            <source>短语上传失败，请重试</source>
            <translation>İfade yüklenemedi, lütfen tekrar deneyin</translation>
        </message>
        <message>
            <source>项目上传失败，请重试</source>
            <translation>Proje yüklenemedi, lütfen tekrar deneyin</translation>
        </message>
        <message>
            <source>短语上传成功</source>
            <translation>İfade yüklendi</translation>
        </message>
        <message>
            <source>项目上传成功</source>
            <translation>Proje yüklendi</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>İnç</translation>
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
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidgetK7</name>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
    </context>
    <context>
        <name>MakeWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
    </context>
    <context>
        <name>View_MainWindow</name>
        <message>
            <source>replace_title</source>
            <translation>Tuval değiştirilsin mi?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Tuvalde kaydedilmemiş değişiklikler var. Değiştirmeden önce kaydedilsin mi?</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>Ana pencere</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Eklenemedi. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_RenameLayer</source>
            <translation>Katmanı yeniden adlandır</translation>
        </message>
        <message>
            <source>cut_EditText</source>
            <translation>Metni düzenle</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Gruplama</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>Grubu çöz</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>Yapıştır</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Kopyala ve yapıştır</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>En üste taşı</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>En alta taşı</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dilimle</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Birleştir</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>İliştir</translation>
        </message>
        <message>
            <source>cut_unAttach</source>
            <translation>Ayır</translation>
        </message>
        <message>
            <source>cut_flatten</source>
            <translation>Düzleştir</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Düzleştirmeyi geri al</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Kaynakla</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Seçili grafikleri birleştirir, çakışan kısmı siler ve rengi alttaki katmanla aynı tutar</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Eşitle</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Grafiklerin işlem türünü ve rengini ilk seçilen grafiğinkiyle eşitler</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Çıkar</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>İlk grafikteki çakışan kısmı siler ve yeni deseni korur</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Kesiştir</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Yalnızca çakışan kısmı bırakır ve rengi ilk grafikle aynı tutar</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Dışla</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Seçili grafiklerin yalnızca çakışan kısımlarını siler; renkler ilk grafiğinkiyle aynı kalır</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Dışlamayı geri al</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Birleştirmeyi geri al</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Katmanları birleştir</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Eşitlemeyi geri al</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Çıkarmayı geri al</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Kesiştirmeyi geri al</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Birden çok işlemi geri al</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Kaydetme başarısız</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Dosya aç…</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Kaydetme</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_RenameSuccess</source>
            <translation>Yeniden adlandırıldı</translation>
        </message>
        <message>
            <source>cut_begindesign</source>
            <translation>Araç çubuğuyla düzenleyin</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Ağ sorunu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>sample_tag</source>
            <translation>Hediye etiketi</translation>
        </message>
        <message>
            <source>sample_heart</source>
            <translation>Kalp</translation>
        </message>
        <message>
            <source>sample_star</source>
            <translation>Yıldız</translation>
        </message>
        <message>
            <source>sample_group</source>
            <translation>Örnek proje</translation>
        </message>
    </context>
    <context>
        <name>View_Menu_Frame</name>
        <message>
            <source>Frame</source>
            <translation>Çerçeve</translation>
        </message>
        <message>
            <source>cut_New</source>
            <translation>Yeni</translation>
        </message>
        <message>
            <source>cut_Project</source>
            <translation>Proje</translation>
        </message>
        <message>
            <source>cut_Shape</source>
            <translation>Şekil</translation>
        </message>
        <message>
            <source>cut_Image</source>
            <translation>Resim</translation>
        </message>
        <message>
            <source>cut_Phrase</source>
            <translation>İfade</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>cut_Upload</source>
            <translation>Yükle</translation>
        </message>
    </context>
    <context>
        <name>JxK7PrintView</name>
        <message>
            <source>cut_Print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_TagAdded</source>
            <translation>Hizalama işaretleri eklendi</translation>
        </message>
        <message>
            <source>cut_TagAddedDesc</source>
            <translation>Tasarımınızın çevresine hizalama işaretleri eklendi. Sayfayı ölçeklendirmeden yazdırın, ardından yazdırılan sayfayı makineye yükleyin.</translation>
        </message>
        <message>
            <source>cut_AlignFrameAdded</source>
            <translation>Hizalama çerçevesi eklendi</translation>
        </message>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Yazıcı bağla</translation>
        </message>
        <message>
            <source>cut_print_size</source>
            <translation>Yazdırma boyutu</translation>
        </message>
        <message>
            <source>cut_Copies</source>
            <translation>Kopya</translation>
        </message>
        <message>
            <source>cut_SelectPrinter</source>
            <translation>Yazıcı seçin</translation>
        </message>
        <message>
            <source>cut_Printing</source>
            <translation>Yazdırılıyor</translation>
        </message>
        <message>
            <source>cut_PrintCheck</source>
            <translation>Yazdırılan sayfayı kontrol edin</translation>
        </message>
        <message>
            <source>cut_PrintCheckDesc</source>
            <translation>Tüm hizalama işaretlerinin net ve eksiksiz yazdırıldığından emin olun.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK7</source>
            <translation>Şunlardan emin olun: 1. resmin çevresinde dört yuvarlak sensör işareti var; 2. üstte, iki üst işaretin ortasında üçgen bir işaret var; 3. her işaret malzemenin kenarından en az 1,35 cm uzakta.</translation>
        </message>
        <message>
            <source>cut_PrintCheckDescK8</source>
            <translation>Şunlardan emin olun: 1. resmin çevresinde dört sensör işareti var; 2. sol üst köşede yukarı bakan bir ok yazdırılmış; 3. her işaret malzemenin kenarından en az 1,25 cm uzakta.</translation>
        </message>
        <message>
            <source>cut_printedDesc1</source>
            <translation>Hizalama çerçevesinin ve yukarı okunun eksiksiz yazdırıldığından emin olun. Kesmeden önce sayfayı kesik çizgili orta kesim çizgisi boyunca katlayın.</translation>
        </message>
        <message>
            <source>cut_printedDesc2</source>
            <translation>Hizalama çerçevesinin ve yukarı okunun eksiksiz yazdırıldığından emin olun.</translation>
        </message>
        <message>
            <source>cut_printedDesc3</source>
            <translation>Yazdırılan sayfayı kontrol edin</translation>
        </message>
        <message>
            <source>cut_printedTips</source>
            <translation>Yukarı oklu bir hizalama çerçevesi ve kesik çizgili bir orta kesim çizgisi eklendi. Sayfayı ölçeklendirmeden yazdırın.</translation>
        </message>
        <message>
            <source>cut_printedTips1</source>
            <translation>Yukarı oklu bir hizalama çerçevesi eklendi. Sayfayı ölçeklendirmeden yazdırın.</translation>
        </message>
        <message>
            <source>cut_Reprint</source>
            <translation>Yeniden yazdır</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Bitti</translation>
        </message>
    </context>
    <context>
        <name>FoundPrinterView</name>
        <message>
            <source>cut_ConnectPrinter</source>
            <translation>Yazıcı bağla</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterTitle</source>
            <translation>Yazıcı bulunamadı</translation>
        </message>
        <message>
            <source>cut_NotFoundPrinterDesc</source>
            <translation>Yazıcıyı Bluetooth ile veya USB kablosuyla bağlayın.</translation>
        </message>
        <message>
            <source>cut_searchAgain</source>
            <translation>Yeniden ara</translation>
        </message>
        <message>
            <source>cut_connectprinter_searching</source>
            <translation>Aranıyor…</translation>
        </message>
    </context>
    <context>
        <name>ConnectPrinterTipsView</name>
        <message>
            <source>cut_howtoconnect_title</source>
            <translation>Yazıcı nasıl bağlanır</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide1</source>
            <translation>Yazıcının Wi-Fi ağına katılın.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide2</source>
            <translation>Yazıcıyı ve bu cihazı aynı Wi-Fi ağına bağlayın.</translation>
        </message>
        <message>
            <source>cut_howtoconnect_guide3</source>
            <translation>Yazıcıyı USB kablosuyla bağlayın.</translation>
        </message>
    </context>
    <context>
        <name>EditorView</name>
        <message>
            <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
            <translation>Resimler (*.png *.jpg *.bmp);;Tüm dosyalar (*.*)</translation>
        </message>
        <message>
            <source>save as</source>
            <translation>Farklı kaydet</translation>
        </message>
        <message>
            <source>new file</source>
            <translation>Yeni dosya</translation>
        </message>
        <message>
            <source>打开文件...</source>
            <translation>Dosya aç…</translation>
        </message>
        <message>
            <source>另存为</source>
            <translation>Farklı kaydet</translation>
        </message>
        <message>
            <source>新文件</source>
            <translation>Yeni dosya</translation>
        </message>
    </context>
    <context>
        <name>JxFontCard</name>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMsgBox</name>
        <message>
            <source>Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxToast</name>
        <message>
            <source>check</source>
            <translation>Görüntüle</translation>
        </message>
    </context>
    <context>
        <name>PLT_Manager</name>
        <message>
            <source>cut_CutFailed</source>
            <translation>Kesim başarısız oldu. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Mat boyutu uygun değil. Lütfen %1 boyutunda bir mat kullanın.</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>X ekseni motor hatası</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Y ekseni motor hatası</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Malzemenin ortası algılanamıyor.</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Malzemenin sol veya sağ kenarı algılanamıyor.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>Makine arızalı ve normal çalışamıyor. Lütfen müşteri hizmetleriyle iletişime geçin. (Hata: Bıçak X ekseninde pozitif yönde sınırı aştı.)</translation>
        </message>
        <message>
            <source>cut_otherError</source>
            <translation>Bilinmeyen hata</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>İnç</translation>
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
            <translation>Kalibre ediliyor…</translation>
        </message>
        <message>
            <source>cut_Calibration_failed</source>
            <translation>Kalibrasyon başarısız</translation>
        </message>
        <message>
            <source>cut_Calibrationsave</source>
            <translation>Yazdır ve kes kalibrasyonu tamamlandı; yeni ayarlar makinenize kaydedildi.</translation>
        </message>
        <message>
            <source>cut_CheckMat</source>
            <translation>Mat kontrol ediliyor…</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Tamamla</translation>
        </message>
        <message>
            <source>cut_CutAfterPrintCal</source>
            <translation>Yazdırma Sonrası Kesim Kalibrasyonu</translation>
        </message>
        <message>
            <source>cut_CuttingToolCal</source>
            <translation>Bıçak Kalibrasyonu</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Makine bağlantısı kesildi</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
        <message>
            <source>cut_Insert_pen</source>
            <translation>Kalemi sol sabitleme kıskacına takın</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Mat hatası</translation>
        </message>
        <message>
            <source>cut_Next</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>cut_Ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Press</source>
            <translation>Devam etmek için [Duraklat düğmesine] basın</translation>
        </message>
        <message>
            <source>cut_PressK8</source>
            <translation>Kesime devam etmek için [Başlat / Duraklat] düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_PresscontinueK8</source>
            <translation>Kesimi duraklatmak için [Başlat / Duraklat] düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
        <message>
            <source>cut_Reposition</source>
            <translation>Yeniden takın</translation>
        </message>
        <message>
            <source>cut_ReturnToProject</source>
            <translation>Yeniden üret</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Kalibrasyonu başlat</translation>
        </message>
        <message>
            <source>cut_StartCal_K8</source>
            <translation>[Başlat / Duraklat] düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Duraklatıldı</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_best_line1</source>
            <translation>Lütfen en iyi kesim sonucunu veren çizginin numarasını seçin</translation>
        </message>
        <message>
            <source>cut_best_line2</source>
            <translation>En iyi çizgiyi seçin</translation>
        </message>
        <message>
            <source>cut_blade_seterror</source>
            <translation>Yanlış bıçak</translation>
        </message>
        <message>
            <source>cut_blade_seterror_guide</source>
            <translation>Kalibrasyon için şu alet gerekiyor: %1. Aleti sağ kıskaca takıp tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_bladeobstacles</source>
            <translation>Bıçak engellendi. Kesim alanını ve matı boşaltıp tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_btnclick_start</source>
            <translation>[Başlat] düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_calibration</source>
            <translation>Kalibrasyona devam et</translation>
        </message>
        <message>
            <source>cut_calibration_again</source>
            <translation>Yeniden kalibre et</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_done_guide</source>
            <translation>Bıçak kalibrasyonu tamamlandı ve yeni ayarlar makinenize kaydedildi.</translation>
        </message>
        <message>
            <source>cut_calibration_cropblade_enterresult</source>
            <translation>Kesim kalibrasyonu sonuçlarını girin</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Kalibrasyon tamamlandı</translation>
        </message>
        <message>
            <source>cut_calibration_supported</source>
            <translation>Bağlı makine %1 serisinden; kalibrasyon yalnızca %2 serisi için kullanılabilir.</translation>
        </message>
        <message>
            <source>cut_check_calibration_result</source>
            <translation>Kalibrasyon sayfasındaki karenin kesim çizgilerini kontrol edin. Kesimden memnun musunuz?</translation>
        </message>
        <message>
            <source>cut_check_if</source>
            <translation>Kalemin sol kıskaçta olduğunu ve boş sayfanın matın sol üst köşesinde durduğunu kontrol edip tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>İnce uçlu bıçağı sabitleme kıskacına takın</translation>
        </message>
        <message>
            <source>cut_click_next</source>
            <translation>Kalibrasyon sayfası yazdırıldığında İleri'ye tıklayın.</translation>
        </message>
        <message>
            <source>cut_cutError</source>
            <translation>Kesim tamamlanamadı. Matı ve bıçağı kontrol edip tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_cutError1</source>
            <translation>Mat uzunluğu uyuşmuyor. %1 boyutunda bir mat kullanın.</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Kesim hatası</translation>
        </message>
        <message>
            <source>cut_cutting_aligned</source>
            <translation>Evet, tam hizalı.</translation>
        </message>
        <message>
            <source>cut_exit</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>cut_feedslot</source>
            <translation>Matı elle besleme yuvasına takın</translation>
        </message>
        <message>
            <source>cut_guide_title2</source>
            <translation>Kalibrasyon Öncesi Hazırlık</translation>
        </message>
        <message>
            <source>cut_guide_title3</source>
            <translation>Kesim matını yerleştirin</translation>
        </message>
        <message>
            <source>cut_machine_disconnected</source>
            <translation>Makinenin bağlantısı kesildi. Kalibrasyona devam etmek için yeniden bağlayın.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mat kontrolü başarısız</translation>
        </message>
        <message>
            <source>cut_mat_intact_dir</source>
            <translation>Matın sağlam olduğunu ve doğru yönde, düz takıldığını kontrol edin.</translation>
        </message>
        <message>
            <source>cut_material_error_card</source>
            <translation>Şimdi çıkarsanız kalibrasyon durur ve mat çıkarılır. Yine de çıkılsın mı?</translation>
        </message>
        <message>
            <source>cut_needed</source>
            <translation>Hayır, ayar gerekiyor.</translation>
        </message>
        <message>
            <source>cut_not_detected</source>
            <translation>Mat algılanmadı</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Kalibrasyon sırasında uygulamadan çıkmayın</translation>
        </message>
        <message>
            <source>cut_not_supported</source>
            <translation>Kalibrasyon işlevi bu makineyle uyumlu değil.</translation>
        </message>
        <message>
            <source>cut_place_A4</source>
            <translation>Kesim matının sol üst köşesine boş bir A4 kâğıt yerleştirin</translation>
        </message>
        <message>
            <source>cut_press_load</source>
            <translation>[Yükle/Çıkar] düğmesine basın</translation>
        </message>
        <message>
            <source>cut_press_load2</source>
            <translation>Matı takın ve [Yükle/Çıkar] düğmesine basın.</translation>
        </message>
        <message>
            <source>cut_pressbtn_pause</source>
            <translation>Tasarımı duraklatmak için [Duraklat düğmesine] basın</translation>
        </message>
        <message>
            <source>cut_printDesc</source>
            <translation>Yazıcıya beyaz Letter veya A4 kâğıt yükleyin, ardından Yazıcıya Gönder'i seçin.</translation>
        </message>
        <message>
            <source>cut_print_calibration</source>
            <translation>Kalibrasyon Sayfasını Yazdır</translation>
        </message>
        <message>
            <source>cut_print_send</source>
            <translation>Kalibrasyon sayfasını yazdırmak için Yazıcıya Gönder'e tıklayın.</translation>
        </message>
        <message>
            <source>cut_printed_calibration</source>
            <translation>Kalibrasyon sayfasını yazdırdım</translation>
        </message>
        <message>
            <source>cut_right</source>
            <translation>Sağ</translation>
        </message>
        <message>
            <source>cut_selectBestLetter</source>
            <translation>En iyi çizginin harfini seçin.</translation>
        </message>
        <message>
            <source>cut_send</source>
            <translation>Yazıcıya Gönder</translation>
        </message>
        <message>
            <source>cut_setblader1</source>
            <translation>Kesim bıçağını sağ kıskaca takın</translation>
        </message>
        <message>
            <source>cut_setblader2</source>
            <translation>A4 kalibrasyon sayfasını kesim matının sol üst köşesine yerleştirin</translation>
        </message>
        <message>
            <source>cut_top</source>
            <translation>Üst</translation>
        </message>
        <message>
            <source>cut_unrecognized</source>
            <translation>Bıçak algılanmadı. Bıçağı sağ kıskaca takıp yeniden yerleştirin.</translation>
        </message>
        <message>
            <source>cut_unrecognized_title</source>
            <translation>Bıçak algılanmadı</translation>
        </message>
        <message>
            <source>cut_upperleft_calibration_table</source>
            <translation>Doğru boyuttaki kalibrasyon sayfasını kesim matının sol üst köşesine yerleştirin.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>İnç</translation>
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
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
    </context>
    <context>
        <name>CaliBridge</name>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_DeviceDisconnect</source>
            <translation>Makine bağlantısı kesildi</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>cut_MatLengthError</source>
            <translation>Mat uymuyor. Lütfen kullanılabilir alanı %1 olan bir mat yükleyin.</translation>
        </message>
        <message>
            <source>cut_Material_Error</source>
            <translation>Malzeme hatası</translation>
        </message>
        <message>
            <source>cut_Prompt</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_Reconnect</source>
            <translation>Yeniden bağlan</translation>
        </message>
        <message>
            <source>cut_XaxisError</source>
            <translation>X ekseni motoru hata bildirdi. Lütfen makineyi yeniden başlatın.</translation>
        </message>
        <message>
            <source>cut_XthanError</source>
            <translation>X ekseni sınırını aştı. Lütfen matı kontrol edip tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_YaxisError</source>
            <translation>Y ekseni motoru hata bildirdi. Lütfen makineyi yeniden başlatın.</translation>
        </message>
        <message>
            <source>cut_calibration_disconnect</source>
            <translation>Kalibrasyon sırasında makinenin bağlantısı kesildi. Devam etmek için yeniden bağlayın.</translation>
        </message>
        <message>
            <source>cut_calibration_exit_prompt</source>
            <translation>Bıçak basıncı kalibrasyonundan çıkılsın mı? Kalibrasyon henüz bitmedi.</translation>
        </message>
        <message>
            <source>cut_centerError</source>
            <translation>Orta sensör mat bulamadı. Lütfen matı yeniden yükleyin.</translation>
        </message>
        <message>
            <source>cut_continueAlign</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>cut_continue_calibration</source>
            <translation>Kalibrasyona devam et</translation>
        </message>
        <message>
            <source>cut_cutError_title</source>
            <translation>Makine hatası</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration</source>
            <translation>%1 makinesi bıçak basıncı kalibrasyonunu desteklemiyor.</translation>
        </message>
        <message>
            <source>cut_incompatible_calibration_title</source>
            <translation>Makine desteklenmiyor</translation>
        </message>
        <message>
            <source>cut_leftRightError</source>
            <translation>Yan sensörler matın yerinde olmadığını algıladı. Lütfen matı düz yükleyin.</translation>
        </message>
        <message>
            <source>cut_make_checking_fail2</source>
            <translation>Mat kontrolü başarısız</translation>
        </message>
        <message>
            <source>cut_skipAlign_content</source>
            <translation>Hizalama çerçevesi atlansın mı? Daha sonra mat ayarlarından kesebilirsiniz.</translation>
        </message>
        <message>
            <source>cut_skipAlign_title</source>
            <translation>Hizalama çerçevesini atla</translation>
        </message>
        <message>
            <source>cut_inch</source>
            <translation>İnç</translation>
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
            <translation>Bıçak basıncı kalibrasyonu</translation>
        </message>
        <message>
            <source>cut_Calibrating</source>
            <translation>Kalibre ediliyor…</translation>
        </message>
        <message>
            <source>cut_ConsumableNotPads</source>
            <translation>Bu malzeme seçilen matla kullanılamaz.</translation>
        </message>
        <message>
            <source>cut_ConsumablePads</source>
            <translation>Bu malzeme için mat gerekir.</translation>
        </message>
        <message>
            <source>cut_Customize</source>
            <translation>Özel</translation>
        </message>
        <message>
            <source>cut_CuttingPressure</source>
            <translation>Kesim basıncı</translation>
        </message>
        <message>
            <source>cut_CuttingPressureTips</source>
            <translation>Malzeme kesilmiyorsa basıncı artırın; mat kesiliyorsa azaltın.</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Malzeme bulunamadı</translation>
        </message>
        <message>
            <source>cut_Done</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_FoilTransferBig</source>
            <translation>Folyo transferi (kalın)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMid</source>
            <translation>Folyo transferi (orta)</translation>
        </message>
        <message>
            <source>cut_FoilTransferMin</source>
            <translation>Folyo transferi (ince)</translation>
        </message>
        <message>
            <source>cut_NetworkError_loaderror</source>
            <translation>Yükleme başarısız. Lütfen ağı kontrol edin.</translation>
        </message>
        <message>
            <source>cut_NextStep</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>cut_OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration</source>
            <translation>Kalibrasyondan önce</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card1</source>
            <translation>Malzemeyi standart bir mata yerleştirin.</translation>
        </message>
        <message>
            <source>cut_Pre_Calibration_card2</source>
            <translation>Matı makineye yükleyin.</translation>
        </message>
        <message>
            <source>cut_PreviousStep</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>cut_ReSelectConsumables</source>
            <translation>Başka bir malzeme seç</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Yeniden yükle</translation>
        </message>
        <message>
            <source>cut_Removemat</source>
            <translation>Matı çıkarın</translation>
        </message>
        <message>
            <source>cut_Return_to_continue</source>
            <translation>Üretime dön</translation>
        </message>
        <message>
            <source>cut_Scoring</source>
            <translation>Kırım</translation>
        </message>
        <message>
            <source>cut_StartCal</source>
            <translation>Kalibrasyonu başlat</translation>
        </message>
        <message>
            <source>cut_ToolType</source>
            <translation>Alet</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>cut_calibration_done</source>
            <translation>Kalibrasyon tamamlandı</translation>
        </message>
        <message>
            <source>cut_clamp</source>
            <translation>Matı sabitleyin.</translation>
        </message>
        <message>
            <source>cut_cutting_not_exit</source>
            <translation>Makine keserken ayrılmayın.</translation>
        </message>
        <message>
            <source>cut_cuttingcomplete</source>
            <translation>Kesim tamamlandı</translation>
        </message>
        <message>
            <source>cut_fine_blade</source>
            <translation>İnce Uçlu Bıçak</translation>
        </message>
        <message>
            <source>deep_cut_blade</source>
            <translation>Derin Uçlu Bıçak</translation>
        </message>
        <message>
            <source>trimming_blade</source>
            <translation>Maket Bıçağı</translation>
        </message>
        <message>
            <source>round_blade</source>
            <translation>Döner Bıçak</translation>
        </message>
        <message>
            <source>wavy_blade</source>
            <translation>Dalgalı Bıçak</translation>
        </message>
        <message>
            <source>piercing_blade</source>
            <translation>Perforasyon Bıçağı</translation>
        </message>
        <message>
            <source>engraving_tool</source>
            <translation>Gravür Aleti</translation>
        </message>
        <message>
            <source>single_texture_roller</source>
            <translation>Tekli Kırım Tekerleği</translation>
        </message>
        <message>
            <source>double_texture_roller</source>
            <translation>Çiftli Kırım Tekerleği</translation>
        </message>
        <message>
            <source>indented_texture_tool</source>
            <translation>Gömme Baskı Aleti</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>foil_transfer_big</source>
            <translation>Folyo Transfer Aleti – Kalın</translation>
        </message>
        <message>
            <source>foil_transfer_mid</source>
            <translation>Folyo Transfer Aleti - Orta</translation>
        </message>
        <message>
            <source>foil_transfer_min</source>
            <translation>Folyo Transfer Aleti – İnce</translation>
        </message>
        <message>
            <source>embossing_blade</source>
            <translation>Kabartma kalıbı</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_material_cut_stop</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>cut_material_cutting</source>
            <translation>Kesiliyor…</translation>
        </message>
        <message>
            <source>cut_not_exit</source>
            <translation>Kalibrasyon sırasında ayrılmayın.</translation>
        </message>
        <message>
            <source>cut_optima_value</source>
            <translation>Bu malzeme için en iyi basınç kaydedildi.</translation>
        </message>
        <message>
            <source>cut_pastMaterialDesc</source>
            <translation>Malzemeyi mata yapıştırın.</translation>
        </message>
        <message>
            <source>cut_pressure_results</source>
            <translation>Kesilen kareleri kontrol edin</translation>
        </message>
        <message>
            <source>cut_pressure_results2</source>
            <translation>En iyi kesilen karenin numarasını seçin</translation>
        </message>
        <message>
            <source>cut_pressure_results4</source>
            <translation>En iyi kareyi nasıl seçerim?</translation>
        </message>
        <message>
            <source>cut_printThenCut</source>
            <translation>Yazdır ve kes</translation>
        </message>
        <message>
            <source>cut_putMatDesc</source>
            <translation>Matı makineye yükleyin.</translation>
        </message>
        <message>
            <source>cut_readyBeforeCut</source>
            <translation>Kesime hazırlanın</translation>
        </message>
        <message>
            <source>cut_removeCutCenter</source>
            <translation>Matı çıkarın ve kesilen ortayı çıkarın.</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_search_material_name</source>
            <translation>Malzeme adı ara</translation>
        </message>
        <message>
            <source>cut_setAlignFrame</source>
            <translation>Hizalama çerçevesi</translation>
        </message>
        <message>
            <source>cut_start_cut</source>
            <translation>Kesimi başlat</translation>
        </message>
        <message>
            <source>cut_suitable_smaterial</source>
            <translation>Uygun malzeme yok mu?</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_PadSelection</source>
            <translation>Mat seçin</translation>
        </message>
        <message>
            <source>cut_ChoosePadConsumable</source>
            <translation>Keseceğiniz malzeme için matı seçin.</translation>
        </message>
        <message>
            <source>cut_NoCushionPlate</source>
            <translation>Matsız</translation>
        </message>
        <message>
            <source>cut_OnlySmartConsumables</source>
            <translation>Yalnızca matsız beslenen akıllı malzemeler için</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Kart matında</translation>
        </message>
        <message>
            <source>cut_cardPadSelect</source>
            <translation>Kart matında tutulan kartlar için</translation>
        </message>
        <message>
            <source>cut_onMat</source>
            <translation>Matta</translation>
        </message>
        <message>
            <source>cut_OnShortPad</source>
            <translation>Kısa matta</translation>
        </message>
        <message>
            <source>cut_OnLongPad</source>
            <translation>Uzun matta</translation>
        </message>
        <message>
            <source>cut_SuitableAllConsumables</source>
            <translation>Tüm malzemeler için uygun</translation>
        </message>
        <message>
            <source>cut_MultipleStyles</source>
            <translation>Birden fazla mat</translation>
        </message>
        <message>
            <source>cut_ManuallySelectDuring</source>
            <translation>Üretim sırasında her parçanın matını seçin</translation>
        </message>
        <message>
            <source>cut_RecordThisOption</source>
            <translation>Bu seçimi hatırla</translation>
        </message>
        <message>
            <source>cut_RecordConsumablesTips</source>
            <translation>Seçilen mat, bu makine serisi için varsayılan olur.</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_setAlignFrameDesc</source>
            <translation>Makinenin baskıyı bulabilmesi için yazdırılan sayfada bir hizalama çerçevesi oluşturun: sayfayı gösterildiği gibi mata yerleştirin, ardından çerçeveyi oluşturun.</translation>
        </message>
        <message>
            <source>cut_skip</source>
            <translation>Atla</translation>
        </message>
        <message>
            <source>cut_createAlignFrame</source>
            <translation>Hizalama çerçevesi oluştur</translation>
        </message>
        <message>
            <source>cut_Agreement</source>
            <translation>Devam ederek şunları kabul etmiş olursunuz:</translation>
        </message>
        <message>
            <source>cut_AgreementAnd</source>
            <translation>ve</translation>
        </message>
        <message>
            <source>cut_BindEmail</source>
            <translation>E-posta adresi bağla</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Confirm</source>
            <translation>Onayla</translation>
        </message>
        <message>
            <source>cut_Email1</source>
            <translation>E-posta</translation>
        </message>
        <message>
            <source>cut_Email_PhoneNumber</source>
            <translation>E-posta veya telefon numarası</translation>
        </message>
        <message>
            <source>cut_ForgetPassword</source>
            <translation>Şifrenizi mi unuttunuz?</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingEmail</source>
            <translation>E-postayla sıfırla</translation>
        </message>
        <message>
            <source>cut_ForgetPasswordUsingPhone</source>
            <translation>Telefon numarasıyla sıfırla</translation>
        </message>
        <message>
            <source>cut_Incorrect_Account_Password</source>
            <translation>Hesap veya şifre yanlış</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleme</translation>
        </message>
        <message>
            <source>cut_Login</source>
            <translation>Giriş yap</translation>
        </message>
        <message>
            <source>cut_Login_Apple</source>
            <translation>Apple ile devam et</translation>
        </message>
        <message>
            <source>cut_Login_Create</source>
            <translation>Hesap oluştur</translation>
        </message>
        <message>
            <source>cut_Login_Email_coderetry</source>
            <translation>Kodu yeniden gönder</translation>
        </message>
        <message>
            <source>cut_Login_Emailphone</source>
            <translation>E-posta veya telefonla devam et</translation>
        </message>
        <message>
            <source>cut_Login_EnterPhoneNumTitle</source>
            <translation>Bu telefon numarası kayıtlı değil</translation>
        </message>
        <message>
            <source>cut_Login_Facebook</source>
            <translation>Facebook ile devam et</translation>
        </message>
        <message>
            <source>cut_Login_Google</source>
            <translation>Google ile devam et</translation>
        </message>
        <message>
            <source>cut_Login_Phone_registered</source>
            <translation>Bu telefon numarası zaten kayıtlı</translation>
        </message>
        <message>
            <source>cut_Login_Register</source>
            <translation>Kaydol</translation>
        </message>
        <message>
            <source>cut_Login_gologin</source>
            <translation>giriş yap</translation>
        </message>
        <message>
            <source>cut_NoData</source>
            <translation>Veri yok</translation>
        </message>
        <message>
            <source>cut_Password</source>
            <translation>Şifre</translation>
        </message>
        <message>
            <source>cut_Password_confirm</source>
            <translation>Şifreyi onayla</translation>
        </message>
        <message>
            <source>cut_Phone1</source>
            <translation>Telefon numarası</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy</source>
            <translation>Gizlilik Politikası</translation>
        </message>
        <message>
            <source>cut_Pw_inconsistency</source>
            <translation>Şifreler eşleşmiyor</translation>
        </message>
        <message>
            <source>cut_RegisterUsingEmail</source>
            <translation>E-postayla kaydol</translation>
        </message>
        <message>
            <source>cut_RegisterUsingPhone</source>
            <translation>Telefon numarasıyla kaydol</translation>
        </message>
        <message>
            <source>cut_Register_Email1_didnotreceive2</source>
            <translation>İstenmeyen e-posta klasörünüzü kontrol edin veya biraz sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Register_Email_codewrong</source>
            <translation>Geçersiz kod</translation>
        </message>
        <message>
            <source>cut_Register_Email_didnotreceive1</source>
            <translation>Kodu almadınız mı?</translation>
        </message>
        <message>
            <source>cut_Register_Email_enterpwtips2</source>
            <translation>6 ila 20 karakter: harf, rakam ve simge; boşluk yok</translation>
        </message>
        <message>
            <source>cut_Register_Email_error</source>
            <translation>Erişilemedi. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Register_Email_frequent</source>
            <translation>Çok fazla deneme yaptınız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Register_Email_tips1</source>
            <translation>Geçerli bir e-posta adresi girin</translation>
        </message>
        <message>
            <source>cut_Register_phone_tips1</source>
            <translation>Geçerli bir telefon numarası girin</translation>
        </message>
        <message>
            <source>cut_Restore</source>
            <translation>Sıfırla</translation>
        </message>
        <message>
            <source>cut_Restorepw</source>
            <translation>Şifreyi sıfırla</translation>
        </message>
        <message>
            <source>cut_Search_country</source>
            <translation>Ülke veya bölge ara</translation>
        </message>
        <message>
            <source>cut_Send</source>
            <translation>Gönder</translation>
        </message>
        <message>
            <source>cut_SignUp</source>
            <translation>Kaydol</translation>
        </message>
        <message>
            <source>cut_UnableVerificationCode</source>
            <translation>Kodu almadınız mı?</translation>
        </message>
        <message>
            <source>cut_UserAgreement</source>
            <translation>Kullanıcı Sözleşmesi</translation>
        </message>
        <message>
            <source>cut_Verification_invalid</source>
            <translation>Kodun süresi doldu. Yeni bir kod isteyin</translation>
        </message>
        <message>
            <source>cut_codeEnter</source>
            <translation>Doğrulama kodu</translation>
        </message>
        <message>
            <source>cut_email_noregistered</source>
            <translation>Bu e-posta kayıtlı değil</translation>
        </message>
        <message>
            <source>cut_email_registered</source>
            <translation>Bu e-posta zaten kayıtlı</translation>
        </message>
        <message>
            <source>cut_or</source>
            <translation>veya</translation>
        </message>
        <message>
            <source>cut_sentcode</source>
            <translation>Doğrulama kodu gönderildi.</translation>
        </message>
        <message>
            <source>cut_verify_again</source>
            <translation>Yeniden gönder</translation>
        </message>
        <message>
            <source>cut_welcomeSigned</source>
            <translation>Dorvik'e kaydol</translation>
        </message>
        <message>
            <source>cut_welcomelogin</source>
            <translation>Dorvik'e giriş yap</translation>
        </message>
        <message>
            <source>cut_AboutDorvik</source>
            <translation>Dorvik hakkında</translation>
        </message>
        <message>
            <source>cut_Account</source>
            <translation>Hesap</translation>
        </message>
        <message>
            <source>cut_Brightness</source>
            <translation>Ekran parlaklığı</translation>
        </message>
        <message>
            <source>cut_Calibration</source>
            <translation>Kalibrasyon</translation>
        </message>
        <message>
            <source>cut_ChangeAvatar</source>
            <translation>Profil resmini değiştir</translation>
        </message>
        <message>
            <source>cut_CheckForUpdates</source>
            <translation>Güncelleme denetimi</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Bulut</translation>
        </message>
        <message>
            <source>cut_Consumables</source>
            <translation>Sarf malzemeleri</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>cut_DeleteAccount</source>
            <translation>Hesabı sil</translation>
        </message>
        <message>
            <source>cut_DeleteAccountConfirm</source>
            <translation>Bu hesap ve içindeki her şey silinsin mi? Bu işlem geri alınamaz.</translation>
        </message>
        <message>
            <source>cut_DetailLoss</source>
            <translation>Ayrıntı kaybı</translation>
        </message>
        <message>
            <source>cut_Download_failed</source>
            <translation>İndirme başarısız</translation>
        </message>
        <message>
            <source>cut_Update_unverified</source>
            <translation>Bu güncelleme doğrulanamıyor (sürüm bilgisi sağlama toplamını içermiyor), bu yüzden indirilmedi. Yeni sürümü resmi web sitesinden indirin.</translation>
        </message>
        <message>
            <source>cut_Update_checksum_mismatch</source>
            <translation>İndirilen güncelleme duyurulan güncelleme değil (sağlama toplamı farklı), bu yüzden yüklenmedi. Tekrar deneyin veya yeni sürümü resmi web sitesinden indirin.</translation>
        </message>
        <message>
            <source>cut_Email</source>
            <translation>E-posta</translation>
        </message>
        <message>
            <source>cut_EnterOfficial</source>
            <translation>Resmi web sitesi</translation>
        </message>
        <message>
            <source>cut_Exit</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>cut_FirmwareUpdate</source>
            <translation>Donanım yazılımı güncellemesi</translation>
        </message>
        <message>
            <source>cut_General</source>
            <translation>Genel</translation>
        </message>
        <message>
            <source>cut_HelpAndFeedback</source>
            <translation>Yardım ve Geri Bildirim</translation>
        </message>
        <message>
            <source>cut_HelpCenter</source>
            <translation>Yardım Merkezi</translation>
        </message>
        <message>
            <source>cut_InnerOutline</source>
            <translation>İç konturları kes</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>cut_LoginNow</source>
            <translation>Şimdi giriş yap</translation>
        </message>
        <message>
            <source>cut_Logout</source>
            <translation>Çıkış yap</translation>
        </message>
        <message>
            <source>cut_Machine</source>
            <translation>Makine</translation>
        </message>
        <message>
            <source>cut_MachineLanguage</source>
            <translation>Makine ekran dili</translation>
        </message>
        <message>
            <source>cut_Manual2</source>
            <translation>Makine Kılavuzu</translation>
        </message>
        <message>
            <source>cut_MatSize</source>
            <translation>Kesim matı</translation>
        </message>
        <message>
            <source>cut_MaterialName</source>
            <translation>Malzeme adı</translation>
        </message>
        <message>
            <source>cut_MaterialTorn</source>
            <translation>Malzeme kesim sırasında yırtıldı</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Ağ sorunu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_NewMaterial</source>
            <translation>Yeni malzeme</translation>
        </message>
        <message>
            <source>cut_MaterialListNotLoaded</source>
            <translation>Malzeme listesi yüklenemedi (bağlantı yok). Ağı kontrol edin, ardından Sarf malzemeleri'ni yeniden açın.</translation>
        </message>
        <message>
            <source>cut_Nickname</source>
            <translation>Takma ad</translation>
        </message>
        <message>
            <source>cut_OnExamination</source>
            <translation>Denetleniyor</translation>
        </message>
        <message>
            <source>cut_OutlineMargin</source>
            <translation>Kontur payı (cm)</translation>
        </message>
        <message>
            <source>cut_OutlineMarginInch</source>
            <translation>Kontur payı (inç)</translation>
        </message>
        <message>
            <source>cut_PaperSize</source>
            <translation>Yazdır ve kes kâğıdı</translation>
        </message>
        <message>
            <source>cut_Pressure</source>
            <translation>Basınç</translation>
        </message>
        <message>
            <source>cut_PrintCalibration</source>
            <translation>Yazdırma sonrası kesim kalibrasyonu</translation>
        </message>
        <message>
            <source>cut_PrivacyPolicy2</source>
            <translation>Gizlilik Politikası</translation>
        </message>
        <message>
            <source>cut_Restart</source>
            <translation>Güncellendi. Uygulamayı şimdi yeniden başlatın</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Yeniden dene</translation>
        </message>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Kaydedilmedi</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Kaydedildi</translation>
        </message>
        <message>
            <source>cut_SignIn2</source>
            <translation>Giriş yap</translation>
        </message>
        <message>
            <source>cut_Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>cut_Submit</source>
            <translation>Gönder</translation>
        </message>
        <message>
            <source>cut_ThisComputer</source>
            <translation>Bu bilgisayar</translation>
        </message>
        <message>
            <source>cut_ToolCalibration</source>
            <translation>Bıçak kalibrasyonu</translation>
        </message>
        <message>
            <source>cut_Unit</source>
            <translation>Birim</translation>
        </message>
        <message>
            <source>cut_Update_failed</source>
            <translation>Güncelleme başarısız</translation>
        </message>
        <message>
            <source>cut_UploadImageFailed</source>
            <translation>Resim eklenemedi.</translation>
        </message>
        <message>
            <source>cut_UploadTo</source>
            <translation>Yüklemelerin saklanacağı yer</translation>
        </message>
        <message>
            <source>cut_UserAgreement2</source>
            <translation>Kullanıcı Sözleşmesi</translation>
        </message>
        <message>
            <source>cut_VersionDetected</source>
            <translation>Şu sürüme güncelle: </translation>
        </message>
        <message>
            <source>cut_VersionLatest</source>
            <translation>Kullandığınız sürüm en son sürümdür.</translation>
        </message>
        <message>
            <source>cut_Version_Update</source>
            <translation>Sürüm güncellemesi</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_downloading</source>
            <translation>İndiriliyor</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_enter_officialwebsite_download</source>
            <translation>veya resmi web sitesinden indirin.</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading</source>
            <translation>Güncelleniyor</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>cut_aboutdorvik_upgrading_quit_confirm</source>
            <translation>Çıkarsanız güncelleme durur. Yine de çıkılsın mı?</translation>
        </message>
        <message>
            <source>cut_cutMisaligned</source>
            <translation>Hizasız kesim</translation>
        </message>
        <message>
            <source>cut_cutNotThrough</source>
            <translation>Tam kesilmemiş</translation>
        </message>
        <message>
            <source>cut_cutOverThrough</source>
            <translation>Çok derin kesim</translation>
        </message>
        <message>
            <source>cut_feedback</source>
            <translation>Geri bildirim</translation>
        </message>
        <message>
            <source>cut_feedback2</source>
            <translation>Sorun neydi?</translation>
        </message>
        <message>
            <source>cut_feedbackHint1</source>
            <translation>Bize daha fazlasını anlatın (isteğe bağlı)</translation>
        </message>
        <message>
            <source>cut_inputEmailAddr</source>
            <translation>Yanıt almak isterseniz e-posta adresiniz</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Diğer</translation>
        </message>
        <message>
            <source>cut_printLocNotFull</source>
            <translation>Hizalama çerçevesi eksik yazdırıldı</translation>
        </message>
        <message>
            <source>cut_printScalingIssus</source>
            <translation>Yazdırma ölçekleme sorunu</translation>
        </message>
        <message>
            <source>cut_set_up</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>cut_submitFail</source>
            <translation>Gönderilemedi. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_submitSuccess</source>
            <translation>Geri bildiriminiz için teşekkür ederiz.</translation>
        </message>
        <message>
            <source>cut_MachineSettings</source>
            <translation>Makine ayarları</translation>
        </message>
        <message>
            <source>cut_NicknameModifiedSuccessfully</source>
            <translation>Takma ad değiştirildi</translation>
        </message>
        <message>
            <source>cut_editavatar_success</source>
            <translation>Profil resmi değiştirildi</translation>
        </message>
        <message>
            <source>cut_DeleteAccountFailed</source>
            <translation>Hesap silinemedi. İnternet bağlantınızı kontrol edip tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_StandardMaterialTools</source>
            <translation>Aletlerin bu malzemeyi nasıl keseceğini ayarlayın. Değişiklikler yalnızca sizin kesimlerinize uygulanır.</translation>
        </message>
        <message>
            <source>cut_SaveAsMyMaterial</source>
            <translation>Malzemem olarak kaydet</translation>
        </message>
        <message>
            <source>cut_MaterialNotSavedPrompt</source>
            <translation>Bu malzemedeki değişiklikler kaydedilmedi. Kaydetmeden çıkılsın mı?</translation>
        </message>
        <message>
            <source>cut_KeepEditing</source>
            <translation>Düzenlemeye devam et</translation>
        </message>
        <message>
            <source>cut_LeaveWithoutSaving</source>
            <translation>Kaydetmeden çık</translation>
        </message>
        <message>
            <source>cut_VersionCheckFailed</source>
            <translation>Güncellemeler denetlenemedi (bağlantı yok). Tekrar denemek için tıklayın.</translation>
        </message>
        <message>
            <source>cut_LinkNotOpened</source>
            <translation>Bu sayfa hiçbir web tarayıcısında açılmadı. Adresi:</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Silme başarısız. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_langError_toUpdate</source>
            <translation>Güncellenecek dili seçin</translation>
        </message>
    </context>
    <context>
        <name>Calication</name>
        <message>
            <source>cut_ConsumableOnly</source>
            <translation>Bu malzeme yalnızca şunları destekler: %1</translation>
        </message>
    </context>
    <context>
        <name>WindowControls</name>
        <message>
            <source>cut_window_close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_window_minimize</source>
            <translation>Simge durumuna küçült</translation>
        </message>
        <message>
            <source>cut_window_fullscreen</source>
            <translation>Tam ekran</translation>
        </message>
        <message>
            <source>cut_window_restore</source>
            <translation>Geri yükle</translation>
        </message>
    </context>
    <context>
        <name>WebPages</name>
        <message>
            <source>canvas_restored</source>
            <translation>Kaydedilmemiş tasarımınız tuvale geri getirildi.</translation>
        </message>
        <message>
            <source>add_title</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>add_text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>add_upload</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>tip_upload</source>
            <translation>Bir resim (PNG, JPEG, BMP, GIF, HEIC) veya SVG dosyası ekleyin</translation>
        </message>
        <message>
            <source>add_text_hint</source>
            <translation>Metninizi şimdi yazın: tuvale eklenir. Bir metni değiştirmek için üzerine çift tıklayın.</translation>
        </message>
        <message>
            <source>guide_step_machine</source>
            <translation>Bu sizin makineniz. Takılı olduğunda buradan bağlayın.</translation>
        </message>
        <message>
            <source>guide_step_canvas</source>
            <translation>İlk tasarımınıza başlamak için Yeni tuval'e tıklayın.</translation>
        </message>
        <message>
            <source>guide_step_shape</source>
            <translation>Bir şekil seçin: tuvale eklenir.</translation>
        </message>
        <message>
            <source>guide_step_add</source>
            <translation>Kendi metninizi ekleyin veya bir resim ya da SVG dosyası yükleyin.</translation>
        </message>
        <message>
            <source>guide_step_make</source>
            <translation>Tasarımınız hazır olduğunda kesmek için Üret'e tıklayın.</translation>
        </message>
        <message>
            <source>library_rectangle</source>
            <translation>Dikdörtgen</translation>
        </message>
        <message>
            <source>library_ellipse</source>
            <translation>Elips</translation>
        </message>
        <message>
            <source>library_polygon</source>
            <translation>Çokgen</translation>
        </message>
        <message>
            <source>library_line</source>
            <translation>Çizgi</translation>
        </message>
        <message>
            <source>make_material_name_taken</source>
            <translation>Bu adda bir özel malzeme zaten var.</translation>
        </message>
        <message>
            <source>app_name</source>
            <translation>Dorvik</translation>
        </message>
        <message>
            <source>app_tagline</source>
            <translation>Tasarla, kes.</translation>
        </message>
        <message>
            <source>device_none</source>
            <translation>Makine seçilmedi</translation>
        </message>
        <message>
            <source>device_connected</source>
            <translation>Bağlı</translation>
        </message>
        <message>
            <source>device_disconnected</source>
            <translation>Bağlı değil</translation>
        </message>
        <message>
            <source>device_connect</source>
            <translation>Bağlan</translation>
        </message>
        <message>
            <source>user_login</source>
            <translation>Giriş yap</translation>
        </message>
        <message>
            <source>tip_connect</source>
            <translation>Bir kesim makinesini USB ile bağlayın</translation>
        </message>
        <message>
            <source>tip_login</source>
            <translation>Projelerinizi ve malzemelerinizi bulutta saklamak için giriş yapın</translation>
        </message>
        <message>
            <source>user_account</source>
            <translation>Hesap</translation>
        </message>
        <message>
            <source>user_guest</source>
            <translation>Misafir</translation>
        </message>
        <message>
            <source>user_signed_out</source>
            <translation>Çıkış yapıldı. Lütfen yeniden giriş yapın.</translation>
        </message>
        <message>
            <source>home_new_canvas</source>
            <translation>Yeni tuval</translation>
        </message>
        <message>
            <source>home_sample</source>
            <translation>Örnek proje</translation>
        </message>
        <message>
            <source>home_about</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>home_help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>home_projects</source>
            <translation>Projelerim</translation>
        </message>
        <message>
            <source>home_no_projects</source>
            <translation>Henüz kaydedilmiş proje yok. Yeni bir tuvalle başlayın.</translation>
        </message>
        <message>
            <source>home_loading_projects</source>
            <translation>Projeler yükleniyor…</translation>
        </message>
        <message>
            <source>project_open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>project_make</source>
            <translation>Üret</translation>
        </message>
        <message>
            <source>project_delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>project_untitled</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>project_delete_title</source>
            <translation>Projeyi sil</translation>
        </message>
        <message>
            <source>project_delete_text</source>
            <translation>"{name}" silinsin mi? Bu işlem geri alınamaz.</translation>
        </message>
        <message>
            <source>project_load_failed</source>
            <translation>Proje yüklenemedi.</translation>
        </message>
        <message>
            <source>project_loading</source>
            <translation>Yükleniyor…</translation>
        </message>
        <message>
            <source>canvas_hint</source>
            <translation>Tuvalde tasarlayın, ardından kesmek için Üret'e basın.</translation>
        </message>
        <message>
            <source>library_title</source>
            <translation>Kitaplık</translation>
        </message>
        <message>
            <source>library_shapes</source>
            <translation>Şekiller</translation>
        </message>
        <message>
            <source>library_phrases</source>
            <translation>İfadeler</translation>
        </message>
        <message>
            <source>library_fonts</source>
            <translation>Yazı tipleri</translation>
        </message>
        <message>
            <source>library_circle</source>
            <translation>Daire</translation>
        </message>
        <message>
            <source>library_square</source>
            <translation>Kare</translation>
        </message>
        <message>
            <source>library_triangle</source>
            <translation>Üçgen</translation>
        </message>
        <message>
            <source>library_hexagon</source>
            <translation>Altıgen</translation>
        </message>
        <message>
            <source>library_star</source>
            <translation>Yıldız</translation>
        </message>
        <message>
            <source>library_heart</source>
            <translation>Kalp</translation>
        </message>
        <message>
            <source>library_hello</source>
            <translation>Merhaba</translation>
        </message>
        <message>
            <source>library_birthday</source>
            <translation>İyi ki doğdun</translation>
        </message>
        <message>
            <source>library_font_sans</source>
            <translation>Tırnaksız</translation>
        </message>
        <message>
            <source>library_adding</source>
            <translation>Tuvale ekleniyor…</translation>
        </message>
        <message>
            <source>library_failed</source>
            <translation>İçerik yüklenemedi.</translation>
        </message>
        <message>
            <source>canvas_make</source>
            <translation>Üret</translation>
        </message>
        <message>
            <source>canvas_make_disabled</source>
            <translation>Üretmek için tuvale bir şey ekleyin.</translation>
        </message>
        <message>
            <source>canvas_home</source>
            <translation>Ana sayfa</translation>
        </message>
        <message>
            <source>canvas_ai</source>
            <translation>Yapay Zekâ ile Oluştur</translation>
        </message>
        <message>
            <source>canvas_ai_close</source>
            <translation>Yapay Zekâ ile Oluştur'u kapat</translation>
        </message>
        <message>
            <source>canvas_close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>canvas_close_title</source>
            <translation>Tuval kapatılsın mı?</translation>
        </message>
        <message>
            <source>canvas_close_make</source>
            <translation>Üretim sürüyor. Tuval kapatılıp üretimden çıkılsın mı?</translation>
        </message>
        <message>
            <source>canvas_close_unsaved</source>
            <translation>Tuvalde kaydedilmemiş değişiklikler var. Yine de kapatılsın mı?</translation>
        </message>
        <message>
            <source>box_cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>box_ok</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>box_replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>box_discard</source>
            <translation>Kaydetme</translation>
        </message>
        <message>
            <source>box_save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>box_close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>replace_title</source>
            <translation>Tuval değiştirilsin mi?</translation>
        </message>
        <message>
            <source>replace_text</source>
            <translation>Tuvalde bir tasarım var. Seçtiğiniz projeyle değiştirilsin mi? Kaydedilmemiş değişiklikler kaybolur.</translation>
        </message>
        <message>
            <source>new_canvas_title</source>
            <translation>Yeni bir tuval başlatılsın mı?</translation>
        </message>
        <message>
            <source>new_canvas_text</source>
            <translation>Tuvalde bir tasarım var. Yeni ve boş bir tuval başlatılsın mı? Kaydedilmemiş değişiklikler kaybolur.</translation>
        </message>
        <message>
            <source>close_title</source>
            <translation>Dorvik kapatılsın mı?</translation>
        </message>
        <message>
            <source>close_text</source>
            <translation>Tuvalde kaydedilmemiş değişiklikler var. Kapatmadan önce kaydedilsin mi?</translation>
        </message>
        <message>
            <source>guide_leave_title</source>
            <translation>Eğitimden çıkılsın mı?</translation>
        </message>
        <message>
            <source>guide_leave_text</source>
            <translation>Kendiliğinden yeniden açılmaz; katmanların yanındaki Eğitimler ile yeniden başlatabilirsiniz.</translation>
        </message>
        <message>
            <source>guide_leave</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>make_title</source>
            <translation>Üret</translation>
        </message>
        <message>
            <source>make_step_material</source>
            <translation>Malzeme</translation>
        </message>
        <message>
            <source>make_step_cut</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>make_step_done</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>make_plate</source>
            <translation>Kesim matı: {plate}</translation>
        </message>
        <message>
            <source>make_tools</source>
            <translation>Aletler: {tools}</translation>
        </message>
        <message>
            <source>make_tool</source>
            <translation>Alet: {tools}</translation>
        </message>
        <message>
            <source>make_choose_material</source>
            <translation>Malzemeyi seçin</translation>
        </message>
        <message>
            <source>make_no_materials</source>
            <translation>Henüz malzeme yok. Özel bir malzeme ekleyin.</translation>
        </message>
        <message>
            <source>make_recent</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>make_custom</source>
            <translation>Malzemelerim</translation>
        </message>
        <message>
            <source>make_suggested</source>
            <translation>Önerilenler</translation>
        </message>
        <message>
            <source>make_add_material</source>
            <translation>Yeni malzeme</translation>
        </message>
        <message>
            <source>make_selected</source>
            <translation>Seçilen: {name}</translation>
        </message>
        <message>
            <source>make_load_mat</source>
            <translation>Matı makineye yükleyin.</translation>
        </message>
        <message>
            <source>make_machine_ready</source>
            <translation>Makine hazır.</translation>
        </message>
        <message>
            <source>make_mat_checked</source>
            <translation>Mat kontrol edildi. Kesmek için Başlat'a basın.</translation>
        </message>
        <message>
            <source>make_mat_checked_print</source>
            <translation>Mat kontrol edildi. Sayfayı yazdırıp "Yazdırıldı, devam et"e, ardından kesmek için Başlat'a basın.</translation>
        </message>
        <message>
            <source>make_start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>make_pause</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>make_resume</source>
            <translation>Sürdür</translation>
        </message>
        <message>
            <source>make_continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>make_unload</source>
            <translation>Matı çıkar</translation>
        </message>
        <message>
            <source>make_back</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>make_preparing</source>
            <translation>Kesim hazırlanıyor…</translation>
        </message>
        <message>
            <source>make_cutting</source>
            <translation>Kesiliyor… %{percent}</translation>
        </message>
        <message>
            <source>make_tool_pen</source>
            <translation>{color} kalemi alet tutucuya takın, ardından Devam'a basın.</translation>
        </message>
        <message>
            <source>make_tool_blade</source>
            <translation>Bıçağı alet tutucuya takın, ardından Devam'a basın.</translation>
        </message>
        <message>
            <source>make_mat_finished</source>
            <translation>Bu mat tamamlandı. Matı çıkarıp sonraki matı yükleyin.</translation>
        </message>
        <message>
            <source>make_all_done</source>
            <translation>Tümü tamamlandı!</translation>
        </message>
        <message>
            <source>make_again</source>
            <translation>Yeniden üret</translation>
        </message>
        <message>
            <source>make_finish</source>
            <translation>Bitir</translation>
        </message>
        <message>
            <source>make_unloaded</source>
            <translation>Mat çıkarıldı. Devam etmek için malzemeyi yeniden seçin.</translation>
        </message>
        <message>
            <source>make_cancelled</source>
            <translation>Kesim makinede durduruldu.</translation>
        </message>
        <message>
            <source>make_disconnected</source>
            <translation>Makinenin bağlantısı kesildi.</translation>
        </message>
        <message>
            <source>make_print_size</source>
            <translation>{name} üzerine yazdırın, {content}, ardından kesin.</translation>
        </message>
        <message>
            <source>make_print</source>
            <translation>Yazdır</translation>
        </message>
        <message>
            <source>make_printed</source>
            <translation>Yazdırıldı, devam et</translation>
        </message>
        <message>
            <source>make_print_done</source>
            <translation>Yazdırma bitti. Yazdırılan sayfayı yükleyin.</translation>
        </message>
        <message>
            <source>make_print_first</source>
            <translation>Önce bu sayfayı yazdırın: Yazdır ile yazıcınızı seçersiniz. Listede yazıcı yok mu? Bilgisayarınızın yazıcı ayarlarından bir yazıcı kurun, ardından yeniden Yazdır'a basın.</translation>
        </message>
        <message>
            <source>make_calibration_back</source>
            <translation>Kalibrasyon bitti. Üretime devam edebilirsiniz.</translation>
        </message>
        <message>
            <source>make_calibration_unfinished</source>
            <translation>Kalibrasyon bitmedi: makine önceki kalibrasyonunu korur.</translation>
        </message>
        <message>
            <source>make_pressure</source>
            <translation>Basınç farkı: {value}</translation>
        </message>
        <message>
            <source>make_k7_connected</source>
            <translation>Makine bağlı. Devam edebilirsiniz.</translation>
        </message>
        <message>
            <source>cut_type__ct_jc</source>
            <translation>İnce Uçlu Bıçak</translation>
        </message>
        <message>
            <source>cut_type__ct_hb</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_type__ct_pc</source>
            <translation>Yazdır ve kes</translation>
        </message>
        <message>
            <source>cut_type__ct_bw</source>
            <translation>Dalgalı Bıçak</translation>
        </message>
        <message>
            <source>cut_type__ct_ck</source>
            <translation>Perforasyon Bıçağı</translation>
        </message>
        <message>
            <source>cut_type__ct_yw</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_type__ct_ax</source>
            <translation>Gömme Baskı Aleti</translation>
        </message>
        <message>
            <source>cut_type__ct_dk</source>
            <translation>Gravür Aleti</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferBig</source>
            <translation>Folyo Transfer Aleti – Kalın</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMid</source>
            <translation>Folyo Transfer Aleti - Orta</translation>
        </message>
        <message>
            <source>cut_type_FoilTransferMin</source>
            <translation>Folyo Transfer Aleti – İnce</translation>
        </message>
        <message>
            <source>cut_type__ct_kh</source>
            <translation>Kırım</translation>
        </message>
        <message>
            <source>plate_NoneBasePlate</source>
            <translation>mat yok</translation>
        </message>
        <message>
            <source>plate_CardBasePlate</source>
            <translation>kart matı</translation>
        </message>
        <message>
            <source>plate_GeneralBasePlate</source>
            <translation>standart mat</translation>
        </message>
        <message>
            <source>material_title</source>
            <translation>Malzeme</translation>
        </message>
        <message>
            <source>material_none</source>
            <translation>Malzeme seçilmedi</translation>
        </message>
        <message>
            <source>material_ironable</source>
            <translation>Ütüyle transfer</translation>
        </message>
        <message>
            <source>notice_close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>userinfo_signin</source>
            <translation>Giriş yap</translation>
        </message>
        <message>
            <source>userinfo_change_avatar</source>
            <translation>Profil resmini değiştir</translation>
        </message>
        <message>
            <source>userinfo_settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>userinfo_help</source>
            <translation>Yardım ve Geri Bildirim</translation>
        </message>
        <message>
            <source>userinfo_firmware</source>
            <translation>Donanım yazılımı güncellemesi</translation>
        </message>
        <message>
            <source>userinfo_firmware_none</source>
            <translation>Bağlı makine yok</translation>
        </message>
        <message>
            <source>userinfo_firmware_latest</source>
            <translation>V{version}, en son sürüm</translation>
        </message>
        <message>
            <source>userinfo_firmware_new</source>
            <translation>V{version} kullanılabilir</translation>
        </message>
        <message>
            <source>userinfo_about</source>
            <translation>Dorvik hakkında</translation>
        </message>
        <message>
            <source>userinfo_new</source>
            <translation>Yeni</translation>
        </message>
        <message>
            <source>userinfo_check_update</source>
            <translation>Güncellemeleri denetle</translation>
        </message>
        <message>
            <source>userinfo_logout</source>
            <translation>Çıkış yap</translation>
        </message>
        <message>
            <source>make_material_save_failed</source>
            <translation>Malzeme bu bilgisayara kaydedilemedi.</translation>
        </message>
        <message>
            <source>upload_side_title</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>upload_side_hint</source>
            <translation>Bu panelin yanında bir resim ya da SVG dosyası seçin. Hazır olduğunda tuvale yerleştirilir.</translation>
        </message>
        <message>
            <source>mockup_open</source>
            <translation>Ürün maketleri</translation>
        </message>
        <message>
            <source>mockup_title</source>
            <translation>Logonuz ürünlerde</translation>
        </message>
        <message>
            <source>mockup_text</source>
            <translation>Bir logo resminin web adresini girin ve ürünleri seçin: Dorvik logoyu her birinin üzerine basılmış olarak gösterir.</translation>
        </message>
        <message>
            <source>mockup_address</source>
            <translation>Logo adresi</translation>
        </message>
        <message>
            <source>mockup_products</source>
            <translation>Ürünler</translation>
        </message>
        <message>
            <source>mockup_set_38</source>
            <translation>Çanta, termos bardak, yastık, tişört ve telefon kılıfı</translation>
        </message>
        <message>
            <source>mockup_set_39</source>
            <translation>Kart, defter, yastık, tişört ve telefon kılıfı</translation>
        </message>
        <message>
            <source>mockup_set_40</source>
            <translation>Kart ve defter</translation>
        </message>
        <message>
            <source>mockup_set_41</source>
            <translation>Telefon kılıfı ve termos bardak</translation>
        </message>
        <message>
            <source>mockup_show</source>
            <translation>Maketleri göster</translation>
        </message>
        <message>
            <source>mockup_making</source>
            <translation>Maketler hazırlanıyor…</translation>
        </message>
        <message>
            <source>mockup_fetch_failed</source>
            <translation>Logo alınamadı. Adresi ve ağ bağlantınızı kontrol edip yeniden deneyin.</translation>
        </message>
        <message>
            <source>mockup_none</source>
            <translation>Maket hazırlanamadı: adres, Dorvik'in okuyabileceği bir resme götürmüyor.</translation>
        </message>
        <message>
            <source>mockup_bad_address</source>
            <translation>Logonun https:// veya http:// ile başlayan web adresini girin.</translation>
        </message>
        <message>
            <source>mockup_product_tumbler</source>
            <translation>Termos bardak</translation>
        </message>
        <message>
            <source>mockup_product_pillow</source>
            <translation>Yastık</translation>
        </message>
        <message>
            <source>mockup_product_notebook</source>
            <translation>Defter</translation>
        </message>
        <message>
            <source>mockup_product_bag</source>
            <translation>Çanta</translation>
        </message>
        <message>
            <source>mockup_product_clothing</source>
            <translation>Tişört</translation>
        </message>
        <message>
            <source>mockup_product_card</source>
            <translation>Kart</translation>
        </message>
        <message>
            <source>mockup_product_phone</source>
            <translation>Telefon kılıfı</translation>
        </message>
    </context>
    <context>
        <name>MakePieProgressBar</name>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>cut_Unload</source>
            <translation>Çıkar</translation>
        </message>
        <message>
            <source>cut_Stop</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>cut_Start</source>
            <translation>Başlat</translation>
        </message>
    </context>
    <context>
        <name>Jxen::JxMaskMsgBox</name>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Completed</source>
            <translation>Bitti</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrame</name>
        <message>
            <source>Frame</source>
            <translation>Çerçeve</translation>
        </message>
        <message>
            <source>cut_layer</source>
            <translation>Katmanlar</translation>
        </message>
        <message>
            <source>cut_colorSync</source>
            <translation>Renk eşitleme</translation>
        </message>
        <message>
            <source>cut_LongPressAndDrag</source>
            <translation>Grafik rengini ayarlamak için sürükleyin</translation>
        </message>
        <message>
            <source>cut_ViewTutorial</source>
            <translation>Başlangıç Eğitimi</translation>
        </message>
        <message>
            <source>cut_ViewTutorials</source>
            <translation>Eğitimler</translation>
        </message>
        <message>
            <source>cut_DeleteLayerFromCanvas</source>
            <translation>Seçili katmanları sil</translation>
        </message>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Katmanları sil</translation>
        </message>
        <message>
            <source>cut_MergeMultipleLayers</source>
            <translation>Birden çok katmanı bir katman grubunda birleştir</translation>
        </message>
        <message>
            <source>cut_GroupLayers</source>
            <translation>Grupla</translation>
        </message>
        <message>
            <source>cut_UngroupLayerMultipleLayers</source>
            <translation>Birden çok katmanı geri yükle</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>grubu çöz</translation>
        </message>
        <message>
            <source>cut_CopyLayerToCanvas</source>
            <translation>Katmanları kopyalayıp tuvale yapıştır</translation>
        </message>
        <message>
            <source>cut_CopyAndPaste</source>
            <translation>Kopyala ve yapıştır</translation>
        </message>
        <message>
            <source>cut_UndoPrevious</source>
            <translation>Son adımı geri al</translation>
        </message>
        <message>
            <source>cut_Undo</source>
            <translation>geri al</translation>
        </message>
        <message>
            <source>cut_RedoUndone</source>
            <translation>Geri alınan adımı yinele</translation>
        </message>
        <message>
            <source>cut_Redo</source>
            <translation>yinele</translation>
        </message>
        <message>
            <source>cut_PlaceholderSlice</source>
            <translation>Çakışan kısımda bir dilim çizgisi oluşturur ve grafikleri bu çizgi boyunca böler</translation>
        </message>
        <message>
            <source>cut_slice</source>
            <translation>Dilimle</translation>
        </message>
        <message>
            <source>cut_PlaceholderMerge</source>
            <translation>Birden çok grafik içeren katmanı birleştirir</translation>
        </message>
        <message>
            <source>cut_merge</source>
            <translation>Birleştir</translation>
        </message>
        <message>
            <source>cut_PlaceholderAttach</source>
            <translation>Seçili katmanlar birbirine sabitlenir; kesim veya yazdırma sırasında katmanların birbirine göre konumları değişmez.</translation>
        </message>
        <message>
            <source>cut_attach</source>
            <translation>İliştir</translation>
        </message>
        <message>
            <source>cut_PlaceholderFlatten</source>
            <translation>Seçili katmanlar sabitlenir; kesim veya yazdırma sırasında konumları değişmez.</translation>
        </message>
        <message>
            <source>cut_flat</source>
            <translation>Düzleştir</translation>
        </message>
        <message>
            <source>cut_weld</source>
            <translation>Kaynakla</translation>
        </message>
        <message>
            <source>cut_weld_explain</source>
            <translation>Seçili grafikleri birleştirir, çakışan kısmı siler ve rengi alttaki katmanla aynı tutar</translation>
        </message>
        <message>
            <source>cut_unify</source>
            <translation>Eşitle</translation>
        </message>
        <message>
            <source>cut_unify_explain</source>
            <translation>Grafiklerin işlem türünü ve rengini ilk seçilen grafiğinkiyle eşitler</translation>
        </message>
        <message>
            <source>cut_subtract</source>
            <translation>Çıkar</translation>
        </message>
        <message>
            <source>cut_subtract_explain</source>
            <translation>İlk grafikteki çakışan kısmı siler ve yeni deseni korur</translation>
        </message>
        <message>
            <source>cut_intersect</source>
            <translation>Kesiştir</translation>
        </message>
        <message>
            <source>cut_intersect_explain</source>
            <translation>Yalnızca çakışan kısmı bırakır ve rengi ilk grafikle aynı tutar</translation>
        </message>
        <message>
            <source>cut_differenceSet</source>
            <translation>Dışla</translation>
        </message>
        <message>
            <source>cut_differenceSet_explain</source>
            <translation>Seçili grafiklerin yalnızca çakışan kısımlarını siler; renkler ilk grafiğinkiyle aynı kalır</translation>
        </message>
        <message>
            <source>cut_UndoDifferrnce</source>
            <translation>Dışlamayı geri al</translation>
        </message>
        <message>
            <source>cut_UndoMerge</source>
            <translation>Birleştirmeyi geri al</translation>
        </message>
        <message>
            <source>cut_mergeLayers</source>
            <translation>Katmanları birleştir</translation>
        </message>
        <message>
            <source>cut_UndoUnification</source>
            <translation>Eşitlemeyi geri al</translation>
        </message>
        <message>
            <source>cut_UndoSub</source>
            <translation>Çıkarmayı geri al</translation>
        </message>
        <message>
            <source>cut_UndoIntersect</source>
            <translation>Kesiştirmeyi geri al</translation>
        </message>
        <message>
            <source>cut_UndoMultiple</source>
            <translation>Birden çok işlemi geri al</translation>
        </message>
        <message>
            <source>cut_Separate</source>
            <translation>Ayır</translation>
        </message>
        <message>
            <source>cut_unFlatten</source>
            <translation>Düzleştirmeyi geri al</translation>
        </message>
    </context>
    <context>
        <name>LayerCtrlFrameItem</name>
        <message>
            <source>cut_Hide</source>
            <translation>Gizle</translation>
        </message>
        <message>
            <source>cut_Unhide</source>
            <translation>Göster</translation>
        </message>
        <message>
            <source>cut_Drop</source>
            <translation>Sürükle</translation>
        </message>
        <message>
            <source>cut_Reeor</source>
            <translation>Sorun</translation>
        </message>
        <message>
            <source>cut_PrintCutTooLarge</source>
            <translation>Yazdırıp kesmek için çok büyük</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folyo Transferi</translation>
        </message>
        <message>
            <source>cut_​Scoring</source>
            <translation>​Kırım</translation>
        </message>
        <message>
            <source>cut_SizeLarge</source>
            <translation>Boyut aşımı</translation>
        </message>
        <message>
            <source>cut_AdjustMaterial</source>
            <translation>Lütfen grafikleri %1 boyutuna getirin</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_NotAvailableOn</source>
            <translation>%1 üzerinde kullanılamıyor</translation>
        </message>
        <message>
            <source>cut_CutTypesMismatch</source>
            <translation>%1 ve %2 uyuşmuyor. Makineyi veya işlem türünü değiştirin.</translation>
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
            <translation>Sayfayı değiştir</translation>
        </message>
        <message>
            <source>cut_AutoAdjust</source>
            <translation>Otomatik ayarla</translation>
        </message>
    </context>
    <context>
        <name>CanvasToolBar</name>
        <message>
            <source>cut_Layout</source>
            <translation>Yerleşim</translation>
        </message>
        <message>
            <source>cut_Operate</source>
            <translation>İşlem</translation>
        </message>
        <message>
            <source>cut_Position</source>
            <translation>Konum</translation>
        </message>
        <message>
            <source>cut_Text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>cut_fontSize</source>
            <translation>Boyut</translation>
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
            <translation>Orta</translation>
        </message>
        <message>
            <source>cut_FaceBold</source>
            <translation>Kalın</translation>
        </message>
        <message>
            <source>cut_FaceBlack</source>
            <translation>Çok kalın</translation>
        </message>
        <message>
            <source>cut_FaceItalic</source>
            <translation>İtalik</translation>
        </message>
        <message>
            <source>cut_FaceMediumItalic</source>
            <translation>Orta italik</translation>
        </message>
        <message>
            <source>cut_FaceBoldItalic</source>
            <translation>Kalın italik</translation>
        </message>
        <message>
            <source>cut_FaceBlackItalic</source>
            <translation>Çok kalın italik</translation>
        </message>
        <message>
            <source>cut_FontDrawnInstead</source>
            <translation>%1 burada kullanılamıyor: metin %2 ile çiziliyor</translation>
        </message>
        <message>
            <source>​cut_Scoring</source>
            <translation>​Kırım</translation>
        </message>
        <message>
            <source>cut_AlignVerticalBottom</source>
            <translation>Alta hizala</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Combo</source>
            <translation>Gruplama</translation>
        </message>
        <message>
            <source>cut_ComboMultipleObject</source>
            <translation>Seçili birden çok nesneyi tek bir nesnede birleştir</translation>
        </message>
        <message>
            <source>cut_Copy</source>
            <translation>kopyala</translation>
        </message>
        <message>
            <source>cut_Cut</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>cut_DeselectAll</source>
            <translation>Tüm Seçimi Kaldır</translation>
        </message>
        <message>
            <source>cut_Draw</source>
            <translation>Çizim</translation>
        </message>
        <message>
            <source>cut_Fine</source>
            <translation>İnce</translation>
        </message>
        <message>
            <source>cut_Flip</source>
            <translation>Çevir</translation>
        </message>
        <message>
            <source>cut_FlipHorizontally</source>
            <translation>Yatay Çevir</translation>
        </message>
        <message>
            <source>cut_FlipSelectObject</source>
            <translation>Seçili nesneyi farklı yönlerde çevir</translation>
        </message>
        <message>
            <source>cut_FlipVertically</source>
            <translation>Dikey Çevir</translation>
        </message>
        <message>
            <source>cut_Foil</source>
            <translation>Folyo Transferi</translation>
        </message>
        <message>
            <source>cut_FontSize</source>
            <translation>Boyut</translation>
        </message>
        <message>
            <source>cut_FontStyle</source>
            <translation>Yazı Tipi Stili</translation>
        </message>
        <message>
            <source>cut_HorizontalCenter</source>
            <translation>Yatay ortala</translation>
        </message>
        <message>
            <source>cut_HorizontalDistribution</source>
            <translation>Yatay dağıt</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>cut_LeftAlign</source>
            <translation>Sola hizala</translation>
        </message>
        <message>
            <source>cut_LeftAlign_win</source>
            <translation>Sola hizala</translation>
        </message>
        <message>
            <source>cut_LeftCenter</source>
            <translation>Ortala</translation>
        </message>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Malzeme rengi</translation>
        </message>
        <message>
            <source>cut_ModifyMaterialColor</source>
            <translation>Malzeme rengini değiştir</translation>
        </message>
        <message>
            <source>cut_ModifyPenProperties</source>
            <translation>Kalem özelliklerini değiştir</translation>
        </message>
        <message>
            <source>cut_MoveDown</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>cut_MoveDownOne</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>cut_MoveDownSelectObject</source>
            <translation>Seçili nesneyi aşağı taşı</translation>
        </message>
        <message>
            <source>cut_MoveToFront</source>
            <translation>En üste taşı</translation>
        </message>
        <message>
            <source>cut_MoveUp</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>cut_MoveUpOne</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>cut_MoveUpSelectObject</source>
            <translation>Seçili nesneyi yukarı taşı</translation>
        </message>
        <message>
            <source>cut_MultiOperation</source>
            <translation>Çoklu</translation>
        </message>
        <message>
            <source>cut_NoSetMultiObjectProperties</source>
            <translation>Birden çok işlem nesnesinde özellik ayarı desteklenmiyor.</translation>
        </message>
        <message>
            <source>cut_NoSetProperties</source>
            <translation>Geçerli işlem için ayarlanabilir özellik yok</translation>
        </message>
        <message>
            <source>cut_OperateType</source>
            <translation>İşlem türünü ayarla</translation>
        </message>
        <message>
            <source>cut_Paste</source>
            <translation>yapıştır</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_RightAlign</source>
            <translation>Sağa hizala</translation>
        </message>
        <message>
            <source>cut_RightAlign_win</source>
            <translation>Sağa hizala</translation>
        </message>
        <message>
            <source>cut_SelectAllObject</source>
            <translation>Tümünü Seç (Ctrl + A)</translation>
        </message>
        <message>
            <source>cut_SendToBack</source>
            <translation>En alta taşı</translation>
        </message>
        <message>
            <source>cut_SetSelectObjectAlign</source>
            <translation>Hizalama modunu seçin</translation>
        </message>
        <message>
            <source>cut_Simple_Select_All</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>cut_SwitchToLock</source>
            <translation>Kilitle</translation>
        </message>
        <message>
            <source>cut_SwitchToUnlock</source>
            <translation>Kilidi aç</translation>
        </message>
        <message>
            <source>cut_Thick</source>
            <translation>Kalın</translation>
        </message>
        <message>
            <source>cut_Ungroup</source>
            <translation>grubu çöz</translation>
        </message>
        <message>
            <source>cut_VerticalDistribution</source>
            <translation>Dikey dağıt</translation>
        </message>
        <message>
            <source>cut_VerticallyCenter</source>
            <translation>Dikey Ortala</translation>
        </message>
        <message>
            <source>cut_XAxisLocation</source>
            <translation>X ekseni</translation>
        </message>
        <message>
            <source>cut_YAxisLocation</source>
            <translation>Y ekseni</translation>
        </message>
        <message>
            <source>cut_alignVerTop</source>
            <translation>Üste hizala</translation>
        </message>
        <message>
            <source>cut_ambossing</source>
            <translation>Kabartma</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Temel</translation>
        </message>
        <message>
            <source>cut_canvas_tool_align_center</source>
            <translation>Ortala</translation>
        </message>
        <message>
            <source>cut_canvas_tool_deselectall</source>
            <translation>Tüm Seçimi Kaldır</translation>
        </message>
        <message>
            <source>cut_curve</source>
            <translation>Eğri</translation>
        </message>
        <message>
            <source>cut_elementAlignment</source>
            <translation>Hizalama</translation>
        </message>
        <message>
            <source>cut_fontKerning</source>
            <translation>Harf aralığı</translation>
        </message>
        <message>
            <source>cut_guide</source>
            <translation>Kılavuz</translation>
        </message>
        <message>
            <source>cut_height</source>
            <translation>Yükseklik</translation>
        </message>
        <message>
            <source>cut_hole</source>
            <translation>Perforasyon</translation>
        </message>
        <message>
            <source>cut_lineSpace</source>
            <translation>Satır Aralığı</translation>
        </message>
        <message>
            <source>cut_middle</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>cut_offset2</source>
            <translation>Ofset efekti</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_ripple</source>
            <translation>Dalgalı kesim</translation>
        </message>
        <message>
            <source>cut_rotate</source>
            <translation>Döndür</translation>
        </message>
        <message>
            <source>cut_sculpture</source>
            <translation>Gravür</translation>
        </message>
        <message>
            <source>cut_sunken</source>
            <translation>Gömme baskı</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Çarpıt</translation>
        </message>
        <message>
            <source>cut_width</source>
            <translation>Genişlik</translation>
        </message>
        <message>
            <source>cut_CutHeading</source>
            <translation>Kesim</translation>
        </message>
    </context>
    <context>
        <name>offestoolWidget</name>
        <message>
            <source>cut_Apply</source>
            <translation>Uygula</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Corner</source>
            <translation>Yuvarlak Köşeler</translation>
        </message>
        <message>
            <source>cut_Welding</source>
            <translation>Ofseti Kaynakla</translation>
        </message>
        <message>
            <source>cut_distance</source>
            <translation>Mesafe</translation>
        </message>
    </context>
    <context>
        <name>ColorSetWidget</name>
        <message>
            <source>cut_Opacity</source>
            <translation>Opaklık (Renk seçici işlevi)</translation>
        </message>
    </context>
    <context>
        <name>ColorWorkbench</name>
        <message>
            <source>cut_MaterialColor</source>
            <translation>Malzeme rengi</translation>
        </message>
    </context>
    <context>
        <name>TextCurvePopup</name>
        <message>
            <source>cut_Apply</source>
            <translation>Uygula</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_curveValue</source>
            <translation>Eğri Değeri</translation>
        </message>
    </context>
    <context>
        <name>ElementDistortionPopup</name>
        <message>
            <source>cut_Adjust</source>
            <translation>Ayarla</translation>
        </message>
        <message>
            <source>cut_unwarp</source>
            <translation>Çarpıtmayı Geri Al</translation>
        </message>
        <message>
            <source>cut_warp</source>
            <translation>Çarpıt</translation>
        </message>
    </context>
    <context>
        <name>JxSaveDialog</name>
        <message>
            <source>cut_Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>cut_ProjectName</source>
            <translation>Proje adı</translation>
        </message>
        <message>
            <source>cut_SaveLocation</source>
            <translation>Kaydetme yeri</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Bulut</translation>
        </message>
        <message>
            <source>cut_Local</source>
            <translation>Bu bilgisayar</translation>
        </message>
        <message>
            <source>cut_CommCancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_EnterProjectName</source>
            <translation>Bir proje adı girin</translation>
        </message>
        <message>
            <source>cut_Untitled</source>
            <translation>Adsız</translation>
        </message>
    </context>
    <context>
        <name>JxSaveTipDialog</name>
        <message>
            <source>cut_CommCancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_CommPrompt</source>
            <translation>Not</translation>
        </message>
        <message>
            <source>cut_ReplaceOldSameProject</source>
            <translation>Bu adda bir proje var. Değiştirilsin mi, yoksa bir kopya mı kaydedilsin?</translation>
        </message>
        <message>
            <source>cut_CreateCopy</source>
            <translation>Kopya kaydet</translation>
        </message>
        <message>
            <source>cut_Replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Kaydetme başarısız</translation>
        </message>
        <message>
            <source>cut_SaveFailedMsg</source>
            <translation>Proje kaydedilemedi.</translation>
        </message>
        <message>
            <source>cut_SaveAgain</source>
            <translation>Yeniden kaydet</translation>
        </message>
        <message>
            <source>cut_ContinueToClose</source>
            <translation>Yine de kapat</translation>
        </message>
    </context>
    <context>
        <name>JxSetting</name>
        <message>
            <source>cut_FollowSystem</source>
            <translation>Sistem ayarını kullan</translation>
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
            <translation>En parlak</translation>
        </message>
        <message>
            <source>cut_bright</source>
            <translation>Parlak</translation>
        </message>
        <message>
            <source>cut_moderate</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>cut_dark</source>
            <translation>Koyu</translation>
        </message>
        <message>
            <source>cut_Darkest</source>
            <translation>En koyu</translation>
        </message>
        <message>
            <source>cut_Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>cut_CustomMater</source>
            <translation>Özel malzeme</translation>
        </message>
        <message>
            <source>cut_Saved</source>
            <translation>Kaydedildi</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Resim seç</translation>
        </message>
        <message>
            <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
            <translation>Resimler (*.png *.jpeg *.jpg *.jpe)</translation>
        </message>
        <message>
            <source>cut_SaveFailed</source>
            <translation>Kaydedilmedi</translation>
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
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_UpdateVersion</source>
            <translation>Yeni sürüm var</translation>
        </message>
        <message>
            <source>cut_UpgradeNow</source>
            <translation>Şimdi yükselt</translation>
        </message>
        <message>
            <source>cut_UpgradeLater</source>
            <translation>Daha sonra yükselt</translation>
        </message>
    </context>
    <context>
        <name>JxFontWidget</name>
        <message>
            <source>Form</source>
            <translation>Yazı tipleri</translation>
        </message>
        <message>
            <source>cut_Font</source>
            <translation>Yazı tipleri</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Tümü</translation>
        </message>
        <message>
            <source>cut_Collect</source>
            <translation>Favoriler</translation>
        </message>
        <message>
            <source>cut_RecentUsed</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>cut_Filter</source>
            <translation>Filtre</translation>
        </message>
        <message>
            <source>cut_More</source>
            <translation>Daha fazla</translation>
        </message>
        <message>
            <source>cut_SearchFonts</source>
            <translation>Yazı tipi ara</translation>
        </message>
        <message>
            <source>cut_CommClear</source>
            <translation>Temizle</translation>
        </message>
        <message>
            <source>cut_CSearch</source>
            <translation>Ara</translation>
        </message>
        <message>
            <source>cut_CommClose</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Burada henüz yazı tipi yok</translation>
        </message>
        <message>
            <source>cut_LoadingFailed</source>
            <translation>Yükleme başarısız</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleniyor…</translation>
        </message>
        <message>
            <source>cut_FontNetworkAbnormality</source>
            <translation>Ağ sorunu. </translation>
        </message>
        <message>
            <source>cut_FontNetworkRefresh</source>
            <translation>Tekrar dene</translation>
        </message>
        <message>
            <source>cut_FontLoadingFailed</source>
            <translation>Daha fazla yazı tipi yüklenemedi. </translation>
        </message>
        <message>
            <source>cut_FavoritesSuccess</source>
            <translation>Favorilere eklendi</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesSuccess</source>
            <translation>Favorilerden kaldırıldı</translation>
        </message>
        <message>
            <source>cut_FavoritesFailed</source>
            <translation>Favorilere eklenemedi</translation>
        </message>
        <message>
            <source>cut_RemoveFavoritesFailed</source>
            <translation>Favorilerden kaldırılamadı</translation>
        </message>
        <message>
            <source>cut_FontCatalogueUnavailable</source>
            <translation>Çevrimiçi yazı tiplerine ulaşılamıyor. İnternet bağlantısını kontrol edip tekrar deneyin veya bu bilgisayardaki bir yazı tipini seçin:</translation>
        </message>
        <message>
            <source>cut_BuiltInFont</source>
            <translation>Programda yerleşik</translation>
        </message>
    </context>
    <context>
        <name>JxFontFilterWidget</name>
        <message>
            <source>Form</source>
            <translation>Filtre</translation>
        </message>
        <message>
            <source>cut_Reset</source>
            <translation>Sıfırla</translation>
        </message>
        <message>
            <source>cut_CommConfirm</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>cut_Type</source>
            <translation>Tür</translation>
        </message>
        <message>
            <source>cut_Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>cut_Stylize</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>cut_All</source>
            <translation>Tümü</translation>
        </message>
    </context>
    <context>
        <name>ImageDetailWidget</name>
        <message>
            <source>cut_DeleteImage</source>
            <translation>Resmi sil</translation>
        </message>
        <message>
            <source>cut_AddCanvas</source>
            <translation>Tuvale ekle</translation>
        </message>
        <message>
            <source>cut_CopyId</source>
            <translation>Resim kimliği %1 kopyalandı</translation>
        </message>
    </context>
    <context>
        <name>ToastWidget</name>
        <message>
            <source>cut_Check</source>
            <translation>Görüntüle</translation>
        </message>
    </context>
    <context>
        <name>UploadPageView</name>
        <message>
            <source>Images (%1)</source>
            <translation>Resimler (%1)</translation>
        </message>
        <message>
            <source>cut_UploadImage</source>
            <translation>Resim yükle</translation>
        </message>
        <message>
            <source>cut_DragImgTo</source>
            <translation>Resmi buraya sürükleyin veya</translation>
        </message>
        <message>
            <source>cut_HereAdd</source>
            <translation>eklemek için buraya tıklayın</translation>
        </message>
        <message>
            <source>cut_SelectUnsupportedType</source>
            <translation>Uyumsuz bir dosya türü seçtiniz. Lütfen başka bir dosya türü seçin veya</translation>
        </message>
        <message>
            <source>cut_Types</source>
            <translation>Uyumlu türler: JPG, JPEG, PNG, GIF, SVG, HEIC ve BMP</translation>
        </message>
    </context>
    <context>
        <name>ImageFilterPageView</name>
        <message>
            <source>cut_Local</source>
            <translation>Yerel</translation>
        </message>
        <message>
            <source>cut_Cloud</source>
            <translation>Bulut</translation>
        </message>
        <message>
            <source>cut_UploadedImages</source>
            <translation>Yüklenen resimler</translation>
        </message>
        <message>
            <source>cut_DataEmpty</source>
            <translation>Veri Yok</translation>
        </message>
        <message>
            <source>cut_AddToCanvasSuccess</source>
            <translation>Tuvale eklendi</translation>
        </message>
        <message>
            <source>cut_AddError</source>
            <translation>Eklenemedi. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Warm_Hint</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_DeleteUploadedTip</source>
            <translation>Bu içerik silindikten sonra geri getirilemez. Yine de silinsin mi?</translation>
        </message>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>cut_DeleSuccess</source>
            <translation>Başarıyla silindi</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Silme başarısız. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Ağ sorunu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Upload_failed</source>
            <translation>Yükleme başarısız</translation>
        </message>
        <message>
            <source>cut_filei_ssues</source>
            <translation>Seçilen resim, dosya özelliklerindeki sorunlar nedeniyle yüklenemiyor.</translation>
        </message>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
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
            <translation>Lütfen girin</translation>
        </message>
        <message>
            <source>cut_ImageName</source>
            <translation>Resim adı</translation>
        </message>
        <message>
            <source>cut_NameEmpty</source>
            <translation>Ad boş olamaz.</translation>
        </message>
    </context>
    <context>
        <name>UploadWarningWidget</name>
        <message>
            <source>cut_I_know</source>
            <translation>Anladım</translation>
        </message>
    </context>
    <context>
        <name>AIChatController</name>
        <message>
            <source>cut_Send_failed</source>
            <translation>Gönderilemedi. Yeniden dene</translation>
        </message>
        <message>
            <source>cut_Send_failed2</source>
            <translation>Oluşturma başarısız. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_base</source>
            <translation>Yapay zekâ kesim resmi</translation>
        </message>
        <message>
            <source>cut_pen</source>
            <translation>Yapay zekâ kalem çizimi</translation>
        </message>
        <message>
            <source>cut_PrintThenCut</source>
            <translation>Yapay zekâ yazdır ve kes resmi</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Başarısız</translation>
        </message>
        <message>
            <source>cut_styleMismatch</source>
            <translation>Stil Uyuşmazlığı</translation>
        </message>
        <message>
            <source>cut_OutputQuality</source>
            <translation>Düşük Çıktı Kalitesi</translation>
        </message>
        <message>
            <source>cut_others1</source>
            <translation>Diğer</translation>
        </message>
    </context>
    <context>
        <name>AIChatPanel</name>
        <message>
            <source>cut_AICreation</source>
            <translation>Yapay Zekâ ile Oluştur</translation>
        </message>
        <message>
            <source>cut_Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>cut_more</source>
            <translation>Daha fazla</translation>
        </message>
        <message>
            <source>cut_Describe</source>
            <translation>Ne oluşturmak istediğinizi anlatın</translation>
        </message>
        <message>
            <source>cut_images</source>
            <translation>resim</translation>
        </message>
        <message>
            <source>cut_NetworkError</source>
            <translation>Ağ sorunu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_Reload</source>
            <translation>Yenile</translation>
        </message>
        <message>
            <source>cut_Startcrating</source>
            <translation>Oluşturmaya Başlayın!</translation>
        </message>
        <message>
            <source>cut_Generating</source>
            <translation>Oluşturuluyor…</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Yükleme başarısız</translation>
        </message>
        <message>
            <source>cut_Regenerate</source>
            <translation>Yeniden oluştur</translation>
        </message>
        <message>
            <source>cut_All_Styles</source>
            <translation>Tüm Stiller</translation>
        </message>
        <message>
            <source>cut_Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>cut_CutAfterPrint</source>
            <translation>Yazdırdıktan sonra kes</translation>
        </message>
        <message>
            <source>cut_Cutting</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>cut_AddToCanvas</source>
            <translation>Tuvale ekle</translation>
        </message>
        <message>
            <source>cut_History</source>
            <translation>Geçmiş</translation>
        </message>
        <message>
            <source>cut_record</source>
            <translation>Yalnızca son 60 günün kayıtları saklanır</translation>
        </message>
        <message>
            <source>cut_Loading</source>
            <translation>Yükleme</translation>
        </message>
        <message>
            <source>cut_GoCreate</source>
            <translation>Oluşturmaya Git</translation>
        </message>
        <message>
            <source>cut_SendFailed</source>
            <translation>Gönderilemedi</translation>
        </message>
        <message>
            <source>cut_Retry</source>
            <translation>Yeniden dene</translation>
        </message>
    </context>
    <context>
        <name>SubBridge</name>
        <message>
            <source>cut_NetworkError</source>
            <translation>Ağ sorunu. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_ExternalSignInRefused</source>
            <translation>Giriş doğrulanamadı. Lütfen tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ElementFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ElementMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>FontFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>FontMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ShapeFileService</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ShapeMaterialApi</name>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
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
            <translation>Yazmak için çift tıklayın</translation>
        </message>
    </context>
    <context>
        <name>JxSwitchLangView</name>
        <message>
            <source>cut_Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>cut_ChangeLanguageContent</source>
            <translation>Dil değişikliğini uygulamak için yeniden başlatın</translation>
        </message>
        <message>
            <source>cut_ChangeLanguagePrompt</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>cut_Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>cut_SwitchLanguageRestart</source>
            <translation>Yeniden başlat</translation>
        </message>
    </context>
    <context>
        <name>JxUserInfoViewMgr</name>
        <message>
            <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
            <translation>Resimler (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
        </message>
        <message>
            <source>cut_Fail</source>
            <translation>Başarısız</translation>
        </message>
        <message>
            <source>cut_Inch</source>
            <translation>İnç</translation>
        </message>
        <message>
            <source>cut_LatestVer</source>
            <translation>Kullandığınız sürüm en son sürümdür.</translation>
        </message>
        <message>
            <source>cut_None</source>
            <translation>Her seferinde sor</translation>
        </message>
        <message>
            <source>cut_OnCardMat</source>
            <translation>Kart matında</translation>
        </message>
        <message>
            <source>cut_ReTry</source>
            <translation>Yeniden dene</translation>
        </message>
        <message>
            <source>cut_WithoutMat</source>
            <translation>Matsız</translation>
        </message>
        <message>
            <source>cut_chooseimage</source>
            <translation>Resim seç</translation>
        </message>
        <message>
            <source>cut_cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>cut_langPack_exception</source>
            <translation>Dil paketi güncellenemedi. Görüntü sorunlarını önlemek için lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_langPack_update_exception</source>
            <translation>Makine dil paketi güncelleme hatası</translation>
        </message>
        <message>
            <source>cut_long</source>
            <translation>Uzun mat</translation>
        </message>
        <message>
            <source>cut_onMatGeneral</source>
            <translation>Standart mat</translation>
        </message>
        <message>
            <source>cut_short</source>
            <translation>Kısa mat</translation>
        </message>
        <message>
            <source>cut_tryAgain_language</source>
            <translation>Dil güncellenemedi. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_update_again</source>
            <translation>Yeniden Güncelle</translation>
        </message>
        <message>
            <source>cut_FailToLoad</source>
            <translation>Yüklenemedi</translation>
        </message>
        <message>
            <source>cut_HelpCenterOpening</source>
            <translation>Yardım merkezi web tarayıcınızda açılır.</translation>
        </message>
        <message>
            <source>cut_HelpCenterNotOpened</source>
            <translation>Yardım merkezi hiçbir web tarayıcısında açılmadı. Adresi kopyalandı: bir tarayıcıya yapıştırın.</translation>
        </message>
        <message>
            <source>cut_DeleteFailed</source>
            <translation>Silme başarısız. Lütfen tekrar deneyin.</translation>
        </message>
        <message>
            <source>cut_FirmwareCheckFailed</source>
            <translation>Donanım yazılımı denetlenemedi.</translation>
        </message>
        <message>
            <source>cut_TryAgain</source>
            <translation>Tekrar dene</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>画布</source>
            <translation>Tuval</translation>
        </message>
        <message>
            <source>没有打开的画布</source>
            <translation>Açık tuval yok</translation>
        </message>
        <message>
            <source>新建画布</source>
            <translation>Yeni tuval</translation>
        </message>
        <message>
            <source>打开标签文件</source>
            <translation>Etiket dosyası aç</translation>
        </message>
        <message>
            <source>关闭 Dorvik？</source>
            <translation>Dorvik kapatılsın mı?</translation>
        </message>
        <message>
            <source>关闭画布？</source>
            <translation>Tuval kapatılsın mı?</translation>
        </message>
        <message>
            <source>画布“%1”有未保存的更改。关闭前要保存吗？</source>
            <translation>“%1” tuvalinde kaydedilmemiş değişiklikler var. Kapatmadan önce kaydedilsin mi?</translation>
        </message>
        <message>
            <source>打开的画布</source>
            <translation>Açık tuvaller</translation>
        </message>
        <message>
            <source>切换到 %1？</source>
            <translation>%1 makinesine geçilsin mi?</translation>
        </message>
        <message>
            <source>切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？</source>
            <translation>Makineyi değiştirmek Dorvik'i yeniden başlatır. “%1” tuvalinde kaydedilmemiş değişiklikler var. Yeniden başlatmadan önce kaydedilsin mi?</translation>
        </message>
    </context>
    <context>
        <name>Z5UnsavedQuestion</name>
        <message>
            <source>保存</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>不保存</source>
            <translation>Kaydetme</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>Z5TitleBar</name>
        <message>
            <source>夏日清凉</source>
            <translation>Yaz Esintisi</translation>
        </message>
        <message>
            <source>未命名</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>首页</source>
            <translation>Ana sayfa</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>Bağlı</translation>
        </message>
        <message>
            <source>未连接</source>
            <translation>Bağlı değil</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Ayarlar</translation>
        </message>
    </context>
    <context>
        <name>Z5LoadingMask</name>
        <message>
            <source>上传中...</source>
            <translation>Yükleniyor…</translation>
        </message>
    </context>
    <context>
        <name>Z5LanguageHelper</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ElementPickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>ShapePickerViewModel</name>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
    </context>
    <context>
        <name>AssetList</name>
        <message>
            <source>到底了</source>
            <translation>Sona ulaştınız</translation>
        </message>
    </context>
    <context>
        <name>EditorTabPage</name>
        <message>
            <source>AI创作</source>
            <translation>Yapay Zekâ ile Oluştur</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>元素</source>
            <translation>Öğeler</translation>
        </message>
        <message>
            <source>形状</source>
            <translation>Şekiller</translation>
        </message>
        <message>
            <source>我的项目</source>
            <translation>Projelerim</translation>
        </message>
        <message>
            <source>推荐模版</source>
            <translation>Önerilen şablonlar</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>模板</source>
            <translation>Şablonlar</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Arka plan</translation>
        </message>
    </context>
    <context>
        <name>EditorTopBar</name>
        <message>
            <source>保存</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>制作</source>
            <translation>Üret</translation>
        </message>
        <message>
            <source>打开</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>Dosya</translation>
        </message>
        <message>
            <source>新建</source>
            <translation>Yeni</translation>
        </message>
        <message>
            <source>重做</source>
            <translation>Yinele</translation>
        </message>
        <message>
            <source>最多只能打开%1个画布</source>
            <translation>En fazla %1 tuval açılabilir</translation>
        </message>
        <message>
            <source>打开成功</source>
            <translation>Açıldı</translation>
        </message>
        <message>
            <source>打开失败</source>
            <translation>Dosya açılamadı</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>Kaydedildi</translation>
        </message>
        <message>
            <source>保存失败</source>
            <translation>Dosya kaydedilemedi</translation>
        </message>
        <message>
            <source>从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接</source>
            <translation>Bu düzenleyiciden iş göndermek için Z5 makinesine bağlantı gerekir; bu sürüm bu bağlantıyı sunmuyor</translation>
        </message>
        <message>
            <source>标签文件</source>
            <translation>Etiket dosyaları</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>Tüm dosyalar</translation>
        </message>
    </context>
    <context>
        <name>ElementPanel</name>
        <message>
            <source>元素</source>
            <translation>Öğeler</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Ara</translation>
        </message>
    </context>
    <context>
        <name>FontPickerPopup</name>
        <message>
            <source>更多</source>
            <translation>Daha fazla</translation>
        </message>
        <message>
            <source>网络异常，请检查网络设置</source>
            <translation>Ağ hatası. Lütfen ağ ayarlarınızı kontrol edin.</translation>
        </message>
    </context>
    <context>
        <name>ShapePanel</name>
        <message>
            <source>形状</source>
            <translation>Şekiller</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>推荐模版需要连接服务器，当前无法显示。</source>
            <translation>Önerilen şablonlar sunucudan gelir ve şu anda gösterilemiyor.</translation>
        </message>
        <message>
            <source>「%1」内容区</source>
            <translation>%1 içeriği</translation>
        </message>
        <message>
            <source>占位内容</source>
            <translation>Yer tutucu içerik</translation>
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
            <translation>Yükleniyor…</translation>
        </message>
        <message>
            <source>加载失败，请稍后重试</source>
            <translation>Yükleme başarısız. Lütfen daha sonra tekrar deneyin.</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Veri yok</translation>
        </message>
        <message>
            <source>重新加载</source>
            <translation>Yeniden yükle</translation>
        </message>
    </context>
    <context>
        <name>TextPropertyPanel</name>
        <message>
            <source>下划线</source>
            <translation>Altı çizili</translation>
        </message>
        <message>
            <source>倾斜</source>
            <translation>İtalik</translation>
        </message>
        <message>
            <source>加粗</source>
            <translation>Kalın</translation>
        </message>
        <message>
            <source>字体</source>
            <translation>Yazı tipi</translation>
        </message>
        <message>
            <source>字号</source>
            <translation>Boyut</translation>
        </message>
        <message>
            <source>文字</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>间距</source>
            <translation>Aralık</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Renk</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyPanel</name>
        <message>
            <source>垂直居中</source>
            <translation>Dikey ortala</translation>
        </message>
        <message>
            <source>垂直翻转</source>
            <translation>Dikey çevir</translation>
        </message>
        <message>
            <source>顶部对齐</source>
            <translation>Üste hizala</translation>
        </message>
        <message>
            <source>对齐</source>
            <translation>Hizala</translation>
        </message>
        <message>
            <source>左对齐</source>
            <translation>Sola hizala</translation>
        </message>
        <message>
            <source>右对齐</source>
            <translation>Sağa hizala</translation>
        </message>
        <message>
            <source>布局</source>
            <translation>Yerleşim</translation>
        </message>
        <message>
            <source>底部对齐</source>
            <translation>Alta hizala</translation>
        </message>
        <message>
            <source>水平居中</source>
            <translation>Ortala</translation>
        </message>
        <message>
            <source>水平翻转</source>
            <translation>Yatay çevir</translation>
        </message>
        <message>
            <source>翻转</source>
            <translation>Çevir</translation>
        </message>
        <message>
            <source>锁定比例</source>
            <translation>Oranı kilitle</translation>
        </message>
    </context>
    <context>
        <name>ColorPickerPopup</name>
        <message>
            <source>最近使用</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>颜色</source>
            <translation>Renk</translation>
        </message>
    </context>
    <context>
        <name>UploadImagePanel</name>
        <message>
            <source>上传</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>上传图片</source>
            <translation>Resim yükle</translation>
        </message>
        <message>
            <source>上传失败</source>
            <translation>Yükleme başarısız</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>删除上传记录？</source>
            <translation>Bu yükleme silinsin mi?</translation>
        </message>
        <message>
            <source>删除后记录将无法恢复，确定要删除吗？</source>
            <translation>Silinen bir yükleme geri getirilemez. Silinsin mi?</translation>
        </message>
        <message>
            <source>删除成功</source>
            <translation>Silindi</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>暂无数据</source>
            <translation>Veri yok</translation>
        </message>
    </context>
    <context>
        <name>CanvasWorkspace</name>
        <message>
            <source>复制</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>剪切</source>
            <translation>Kes</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Yapıştır</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>组合</source>
            <translation>Grupla</translation>
        </message>
        <message>
            <source>取消组合</source>
            <translation>Grubu çöz</translation>
        </message>
        <message>
            <source>图片导入失败</source>
            <translation>Resim içe aktarılamadı</translation>
        </message>
    </context>
    <context>
        <name>BasicShapeRow</name>
        <message>
            <source>矩形</source>
            <translation>Dikdörtgen</translation>
        </message>
        <message>
            <source>圆角矩形</source>
            <translation>Yuvarlak köşeli dikdörtgen</translation>
        </message>
        <message>
            <source>椭圆</source>
            <translation>Elips</translation>
        </message>
        <message>
            <source>三角形</source>
            <translation>Üçgen</translation>
        </message>
        <message>
            <source>直线</source>
            <translation>Çizgi</translation>
        </message>
        <message>
            <source>基础形状</source>
            <translation>Temel şekiller</translation>
        </message>
    </context>
    <context>
        <name>GuideMaterial</name>
        <message>
            <source>cut_GuideMaterialVinyl</source>
            <translation>Vinil</translation>
        </message>
    </context>
    <context>
        <name>ImgLoader</name>
        <message>
            <source>cut_PictureNotAPicture</source>
            <translation>Bu dosya açılabilecek bir resim değil. Bir çizim ya da başka türde bir dosya olabilir.</translation>
        </message>
        <message>
            <source>cut_PictureTooLarge</source>
            <translation>Bu resim açılamayacak kadar büyük. Resimler kenar başına en fazla %1 piksel ve %2 megapiksel olabilir.</translation>
        </message>
        <message>
            <source>cut_PictureUnreadable</source>
            <translation>Bu resim okunamadı. Dosya hasarlı ya da eksik olabilir.</translation>
        </message>
        <message>
            <source>cut_PicturesInFileRefused</source>
            <translation>Bu dosyadaki bazı resimler gösterilemedi: kenar başına %1 pikseli ya da %2 megapikseli aşıyor, hasarlı ya da resim değiller.</translation>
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
            <translation>Web sayfasından mesaj!</translation>
        </message>
        <message>
            <source>cut_webInputTitle</source>
            <translation>Web'den gelen giriş metni</translation>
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
            <translation>İnç</translation>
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
